#pragma once

#include <QApplication>
#include <QString>

// The application object: its version data and the start-up that shows the
// main window. No data file is opened at start-up, whatever the command line
// holds.
class App : public QApplication {
    Q_OBJECT
public:
    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 0;
    static constexpr int NonReleaseVersion = 0;
    static constexpr int StageCode = 3; // final release

    static QString LongVersion() { return QStringLiteral("Zelkaro Software"); }
    static QString ShortVersion() { return QStringLiteral("2.0.0.0"); }
    static QString PackageInfo() { return QString(); }

    App(int& argc, char** argv);

    // The running application object, or null when none of this class runs.
    static App* instance();

    // The program's own executable file.
    static QString ExecutableFile();

    // Shows the main window (creating it when it does not exist yet).
    void ProcessStartupMythfolio();

private:
    // Every window of the program shows the book icon, drawn at 16, 32, 48
    // and 256 pixels.
    void SetProgramIcon();
};
