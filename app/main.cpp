// The main block: start-up in its fixed order, the event loop, the last line.
#include "app/uStartup.h"
#include "base/uConsoleLog.h"
#include "base/uDebug.h"
#include "ui/frmTable.h"
#include "ui/uMainForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PrepareProcess();
    TConsoleBuffer::instance(); // the console window shows the log from the first line on
    DebugLog(QStringLiteral("Quelvara starting..."), vlNone);
    QApplication app(argc, argv);
    InstallTranslators(); // the system's language; the log stays English
    QApplication::setApplicationName(QStringLiteral("QUELVARA"));
    InstallQuitSignals();

    if (const int status = RunStartupSteps())
        return status;

    BeginStep(QStringLiteral("-- Initializing Forms... "));
    QApplication::setWindowIcon(ApplicationIcon());
    // Like the element list, the windows live until the process ends: nothing is
    // torn down after the last log line.
    auto *form = new TTableForm;
    EndRunWhenClosed(form);
    EndStep();

    LogReady();
    form->show();
    QApplication::exec();
    LogShutdown();
    return 0;
}
