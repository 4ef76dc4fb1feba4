// The main window's export menu item: where it writes and how it reports a failure. The
// export itself is tested in tests/data/tst_uExport.cpp.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uInit.h"
#include "text/ustrings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList datFiles(const QString &folder)
{
    return QDir(folder).entryList({"*.dat"}, QDir::Files, QDir::Name);
}

} // namespace

class TestExportMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }
    void init() { Dialogs::clearShownMessages(); }

    // The menu item writes below the program's own prefix (for a test program, its build
    // folder); the tests leave nothing behind there and never touch an existing "datas".
    void menuItemWritesBelowTheInstallPrefix()
    {
        const QString folder = GetInstallPrefix() + "datas/";
        if (QFileInfo::exists(folder))
            QSKIP("the prefix already holds datas");
        TTableForm main;
        main.MenuItem5->trigger();
        const int written = datFiles(folder).size();
        QDir(folder).removeRecursively();
        QCOMPARE(written, 112);
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void menuItemReportsAFailureInOneErrorBox()
    {
        const QString blocker = GetInstallPrefix() + "datas";
        if (QFileInfo::exists(blocker))
            QSKIP("the prefix already holds datas");
        QVERIFY(testsupport::writeAll(blocker, "in the way"));
        TTableForm main;
        main.MenuItem5->trigger();
        const QStringList shown = Dialogs::shownMessages();
        QFile::remove(blocker);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(ustrings::erexportfolder().arg(blocker + "/", QString())),
                 qPrintable(shown.first()));
    }
};

QUELVARA_TEST_MAIN(TestExportMenu)
#include "tst_exportMenu.moc"
