// The main block (Part 1.1): start-up in its fixed order, the event loop, the last line.
#include "app/uDebug.h"
#include "app/uStartup.h"
#include "ui/frmTable.h"
#include "ui/uMainForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PrepareProcess();
    DebugLog(QStringLiteral("Quelvara starting..."), vlNone);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUELVARA"));
    InstallQuitSignals();

    if (const int status = RunStartupSteps())
        return status;

    BeginStep(QStringLiteral("-- Initializing Forms... "));
    QApplication::setWindowIcon(ApplicationIcon());
    // Like the element list, the windows live until the process ends (Part 1.1): nothing is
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
