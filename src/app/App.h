#pragma once

#include "data/ProgramVersion.h"

#include <QApplication>
#include <QString>

// The application object: its version data and the start-up that shows the
// main window. No data file is opened at start-up, whatever the command line
// holds. A file-size limit makes writes fail rather than end the program.
class App : public QApplication {
    Q_OBJECT
public:
    static constexpr int MajorVersion = ProgramVersion::Major;
    static constexpr int MinorVersion = ProgramVersion::Minor;
    static constexpr int BugVersion = ProgramVersion::Bug;
    static constexpr int NonReleaseVersion = ProgramVersion::NonRelease;
    static constexpr int StageCode = ProgramVersion::StageCode;

    static QString LongVersion() { return QStringLiteral("Zelkaro Software"); }
    static QString ShortVersion() { return ProgramVersion::Short(); }
    static QString PackageInfo() { return QString(); }

    App(int& argc, char** argv);

    // The running application object, or null when none of this class runs.
    static App* instance();

    // The program's own executable file.
    static QString ExecutableFile();

    // Shows the main window (creating it when it does not exist yet).
    void ProcessStartupMythfolio();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every window of the program shows the book icon, drawn at 16, 32, 48
    // and 256 pixels. The title bar shows a small image; the 256-pixel one,
    // which costs more to decode and hand to the window system than the
    // rest together, follows the main window's first frame, or comes before
    // any other window shows.
    void SetProgramIcon();
    void AddLargestIconImage();

    bool mIconWhole = false;
};
