// Saving when the write cannot succeed: a folder that refuses new files, a path below a
// regular file, the full device and a link to it, for filter sets, calculator reports, the
// console log, the database's CSV file and the element export. Each gives one message that
// names the file and the reason, leaves no partial or temporary file, keeps the old file's
// bytes and keeps what the user had in memory.
#include "testmain.h"
#include "testfixtures.h"

#include "faultsupport.h"

#include "base/uConsoleLog.h"
#include "data/uElemListClass.h"
#include "data/uExport.h"
#include "masscalc/frmMassCalculator.h"
#include "text/ustrings.h"
#include "ui/frmConsole.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstring>
#include <functional>
#include <memory>

namespace {

enum TArea { arFilterSet, arReport, arConsole, arDatabase, arExport };
enum TFault { ftUnwritableFolder, ftParentIsFile, ftDevFull, ftLinkToDevFull };

const char *const kTargetName[] = {"set.qflt", "report.txt", "log.txt", "elements.csv", "H.dat"};
const QByteArray kOldBytes[] = {
    "[FilterSet]\nCount=1\nKind0=1\nMin0=5\nMax0=6\nDispUnknow0=1\n[Mine]\nnote=keep\n",
    "my old report\n",
    "my old log\n",
    "Number;Symbol\n1;H\n",
    "[Global]\nNumber=1\nnote=mine\n",
};

using testsupport::filter;

QString describeFilters()
{
    QStringList parts;
    for (int i = 0; i < ElemList->FilterCount(); ++i) {
        TFilter f;
        ElemList->GetFilter(i, f);
        parts << QStringLiteral("%1:%2..%3:%4").arg(int(f.Kind)).arg(f.Min).arg(f.Max).arg(f.DispUnknow);
    }
    return parts.join(' ');
}

// Entries of /dev that could be left over from a write to /dev/full.
QStringList fullDeviceSiblings()
{
    return QDir(QStringLiteral("/dev"))
        .entryList({QStringLiteral("full*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(TArea)
Q_DECLARE_METATYPE(TFault)

class TestFaultsSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;

    // Runs the area's save to `path` (`folder` for the export) and checks that what the user
    // had in memory is still there. Returns the messages shown, confirmations left out.
    QStringList save(TArea area, const QString &path, const QString &folder,
                     faults::TUnwritableFolder *unwritable)
    {
        auto run = [&](const std::function<void()> &action) {
            if (unwritable)
                unwritable->run(action);
            else
                action();
        };
        Dialogs::clearShownMessages();
        QStringList messages;
        switch (area) {
        case arFilterSet: {
            TFilterPage *page = m_form->filterPage();
            page->btnClearFilterSetClick();
            ElemList->AddFilter(filter(fkMass, 1, 2, true));
            ElemList->AddFilter(filter(fkMeltingPoint, 300, 400, false));
            page->RefreshFilterList();
            const QString before = describeFilters();
            Dialogs::queueFileName(path);
            if (QFileInfo(path).isFile())
                Dialogs::queueButton(QMessageBox::Yes); // replace its filter set: yes
            run([&] { page->btnSaveFilterSet->click(); });
            if (describeFilters() != before || page->lvFilters->topLevelItemCount() != 2)
                messages << QStringLiteral("<the filters changed>");
            page->btnClearFilterSetClick();
            break;
        }
        case arReport: {
            TMassCalcForm form;
            form.Edit->setText(QStringLiteral("H2O"));
            form.btnGo->click();
            const QString before = form.Memo->toPlainText();
            Dialogs::queueFileName(path);
            if (QFileInfo::exists(path))
                Dialogs::queueButton(QMessageBox::Yes); // overwrite: yes
            run([&] { form.btnSave->click(); });
            if (form.Memo->toPlainText() != before || before.isEmpty() ||
                form.Edit->text() != QLatin1String("H2O"))
                messages << QStringLiteral("<the report changed>");
            break;
        }
        case arConsole: {
            TConsoleBuffer buffer;
            buffer.append("first line\nsecond line\n");
            TConsoleForm form(&buffer);
            Dialogs::queueFileName(path);
            run([&] { form.btnSave->click(); });
            if (buffer.lines() != QStringList({"first line", "second line"}) ||
                form.mmConsole->toPlainText() != QLatin1String("first line\nsecond line"))
                messages << QStringLiteral("<the log changed>");
            break;
        }
        case arDatabase: {
            TElemDBPage *page = m_form->elemDBPage();
            const QVector<int> before = page->VisibleNumbers();
            Dialogs::queueFileName(path);
            run([&] { page->btnDBExportCSVClick(); });
            if (page->VisibleNumbers() != before || before.size() != ElementCount)
                messages << QStringLiteral("<the rows changed>");
            break;
        }
        case arExport: {
            QString error;
            run([&] { error = ExportElementData(folder); });
            if (!error.isEmpty())
                messages << error;
            break;
        }
        }
        const QString confirmation = ustrings::rsconfirmoverwrite().arg(path);
        const QString replaceSet = ustrings::rsreplacefilterset().arg(path);
        for (const QString &m : Dialogs::shownMessages())
            if (m != confirmation && m != replaceSet)
                messages << m;
        return messages;
    }

private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        if (!ElemList)
            InitElementList();
        ElemList->ClearFilters();
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanupTestCase()
    {
        m_form.reset();
        ElemList->ClearFilters();
    }

    void saveFails_data()
    {
        QTest::addColumn<TArea>("area");
        QTest::addColumn<TFault>("fault");
        QTest::addColumn<QString>("reason");
        const struct {
            TArea area;
            const char *name;
        } areas[] = {{arFilterSet, "filter set"},
                     {arReport, "report"},
                     {arConsole, "console log"},
                     {arDatabase, "database CSV"},
                     {arExport, "export"}};
        for (const auto &a : areas) {
            QTest::addRow("%s: unwritable folder", a.name)
                << a.area << ftUnwritableFolder << QString::fromLocal8Bit(std::strerror(EACCES));
            // Filter sets create a missing folder first, the others write straight into it.
            QTest::addRow("%s: parent is a file", a.name)
                << a.area << ftParentIsFile
                << (a.area == arFilterSet ? QStringLiteral("Unable to create the folder")
                                          : QString::fromLocal8Bit(std::strerror(ENOTDIR)));
            if (a.area != arExport)
                QTest::addRow("%s: /dev/full", a.name)
                    << a.area << ftDevFull << QString::fromLocal8Bit(std::strerror(ENOSPC));
            QTest::addRow("%s: link to /dev/full", a.name)
                << a.area << ftLinkToDevFull << QString::fromLocal8Bit(std::strerror(ENOSPC));
        }
    }

    void saveFails()
    {
        QFETCH(TArea, area);
        QFETCH(TFault, fault);
        QFETCH(QString, reason);
        testsupport::LogCapture log;

        faults::TOpenTemporaryDir root;
        QVERIFY(root.isValid());
        QString folder = root.filePath(area == arExport ? "datas" : "folder");
        QVERIFY(QDir().mkpath(folder));
        const QString name = QLatin1String(kTargetName[area]);
        QString path = folder + QLatin1Char('/') + name;
        QByteArray old; // the bytes of the file the save must not touch
        QString oldFile;
        QString watched = folder; // the folder where nothing may appear
        std::unique_ptr<faults::TUnwritableFolder> unwritable;
        faults::TFullDeviceGuard device;

        switch (fault) {
        case ftUnwritableFolder:
            old = kOldBytes[area];
            oldFile = path;
            QVERIFY(testsupport::writeAll(path, old));
            unwritable = std::make_unique<faults::TUnwritableFolder>(folder);
            if (!unwritable->skipReason().isEmpty())
                QSKIP(qPrintable("cannot make a folder unwritable: " + unwritable->skipReason()));
            break;
        case ftParentIsFile:
            QVERIFY(QDir(folder).removeRecursively());
            old = "a plain file in the way\n";
            oldFile = root.filePath("plain");
            QVERIFY(testsupport::writeAll(oldFile, old));
            folder = oldFile + (area == arExport ? "/datas" : "");
            path = oldFile + QLatin1Char('/') + (area == arExport ? "datas/" : "") + name;
            watched = root.path();
            break;
        case ftDevFull:
            if (!device.available())
                QSKIP("this system has no /dev/full");
            path = faults::TFullDeviceGuard::path();
            watched.clear();
            break;
        case ftLinkToDevFull:
            if (!device.available())
                QSKIP("this system has no /dev/full");
            QVERIFY(QFile::link(faults::TFullDeviceGuard::path(), path));
            break;
        }
        const QStringList entriesBefore = watched.isEmpty() ? QStringList() : faults::entries(watched);
        const QStringList devBefore = fullDeviceSiblings();

        const QStringList messages =
            save(area, path, area == arExport ? folder + QLatin1Char('/') : QString(), unwritable.get());

        // Should a write ever replace the device, the guard puts it back.
        QVERIFY2(device.intact(), "the save replaced /dev/full by a file");
        QCOMPARE(fullDeviceSiblings(), devBefore);
        QCOMPARE(messages.size(), 1);
        const QString &m = messages.first();
        const QString shownPath = area == arExport && fault == ftParentIsFile ? folder : path;
        QVERIFY2(m.contains(shownPath), qPrintable(m));
        QVERIFY2(m.contains(reason), qPrintable(m));
        if (!watched.isEmpty())
            QCOMPARE(faults::entries(watched), entriesBefore);
        if (!oldFile.isEmpty())
            QCOMPARE(testsupport::readAll(oldFile), old);
        if (fault == ftLinkToDevFull) {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(QFileInfo(path).symLinkTarget(), faults::TFullDeviceGuard::path());
        }
        unwritable.reset();
    }

    // Saving to a device that takes the data (/dev/null) is no fault: it succeeds and the
    // device stays what it was.
    void nullDeviceTakesTheData_data()
    {
        QTest::addColumn<TArea>("area");
        QTest::addRow("filter set") << arFilterSet;
        QTest::addRow("report") << arReport;
        QTest::addRow("console log") << arConsole;
        QTest::addRow("database CSV") << arDatabase;
    }
    void nullDeviceTakesTheData()
    {
        QFETCH(TArea, area);
        const QString null = QStringLiteral("/dev/null");
        struct stat before;
        if (::stat("/dev/null", &before) != 0 || !S_ISCHR(before.st_mode))
            QSKIP("this system has no /dev/null");
        testsupport::LogCapture log;
        const QStringList messages = save(area, null, QString(), nullptr);
        struct stat after;
        QVERIFY(::stat("/dev/null", &after) == 0);
        if (!S_ISCHR(after.st_mode)) {
            // Put the device back before failing.
            ::unlink("/dev/null");
            ::mknod("/dev/null", S_IFCHR | 0666, before.st_rdev);
            ::chmod("/dev/null", 0666);
            QFAIL("the save replaced /dev/null by a file");
        }
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(messages, QStringList());
    }
};

QUELVARA_TEST_MAIN(TestFaultsSave)
#include "tst_faults_save.moc"
