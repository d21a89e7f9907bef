#include "support/KilledExport.h"

#include "app/ExportWorkFolder.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

bool LeaveKilledExport(const QString& target)
{
    // A child process makes the folder and is killed, so that nothing of the
    // export's own clean-up runs, as after a real kill.
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            ExportWorkFolder work(target);
            const QDir folder = QFileInfo(work.DocumentPath()).dir();
            WriteFile(work.DocumentPath(), "half a document");
            WriteFile(work.DocumentPath() + ".Ab12Cd", "half a zip");
            if (folder.mkdir("inner"))
                WriteFile(folder.filePath("inner/part"), "part");
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}
