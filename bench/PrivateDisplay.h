#pragma once

#include <QProcess>
#include <QString>

// A private X server for the start-up runs: Xvfb on a display it picks
// itself, with openbox managing its windows as a desktop's window manager
// does, where both are installed. Both stop with the object.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The display's name (":N"); empty when no Xvfb is installed or it did
    // not start.
    const QString& Name() const { return mName; }
    bool HasWindowManager() const { return mHasWindowManager; }

private:
    void StartServer(const QString& xvfb);
    void StartWindowManager(const QString& openbox, const QString& xprop);
    bool WindowManagerAnnounced(const QString& xprop) const;
    static void Stop(QProcess& process);

    QProcess mServer;
    QProcess mWindowManager;
    QString mName;
    bool mHasWindowManager = false;
};
