// Saving when the write cannot succeed, and saving over files that must stay what they are,
// for every kind of file the program writes: filter sets, calculator reports, the console
// log, the database's CSV file, the element export and the chart picture.
//
// saveFails: a folder that refuses new files, a path below a regular file, the full device
// and a link to it. targets: a table of (kind of file x content below or above 16 kB) x
// (a file size limit standing in for a full file system, a read-only folder, a pipe, a file
// of another owner, a hard link, a writable file in a read-only folder). A failed save gives
// one message that names the file and the reason, leaves no partial or temporary file,
// keeps the old file's bytes and keeps what the user had in memory; a save that can succeed
// keeps the file's owner, group, mode and links.
#include "testfixtures.h"
#include "testmain.h"

#include "faultsupport.h"

#include "base/uConsoleLog.h"
#include "base/uSaveFile.h"
#include "data/uElemListClass.h"
#include "data/uExport.h"
#include "masscalc/frmMassCalculator.h"
#include "text/ustrings.h"
#include "ui/frmChartPage.h"
#include "ui/frmConsole.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace {

enum TArea { arFilterSet, arReport, arConsole, arDatabase, arExport, arChart };
enum TFault { ftUnwritableFolder, ftParentIsFile, ftDevFull, ftLinkToDevFull };
enum TSize { szSmall, szLarge }; // the content written: below or above 16 kB
enum TTarget {
    tgSizeLimit,      // a regular file on a "full file system": a file size limit
    tgReadOnly,       // a read-only file in a read-only folder
    tgFifo,           // a named pipe nobody reads
    tgSocket,         // a socket
    tgOtherOwner,     // a file of another user and group (root only)
    tgHardLink,       // a file with a second link
    tgInPlace,        // a writable file in a read-only folder
    tgOtherOwnerFull, // the same two under the size limit
    tgHardLinkFull,
};

const char *const kTargetName[] = {"set.qflt", "report.txt", "log.txt", "elements.csv", "H.dat", "chart.png"};
const QByteArray kOldBytes[] = {
    "[FilterSet]\nCount=1\nKind0=1\nMin0=5\nMax0=6\nDispUnknow0=1\n[Mine]\nnote=keep\n",
    "my old report\n",
    "my old log\n",
    "Number;Symbol\n1;H\n",
    "[Global]\nNumber=1\nnote=mine\n",
    "not really a picture\n",
};
constexpr int kBufferSize = 16 * 1024;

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
Q_DECLARE_METATYPE(TSize)
Q_DECLARE_METATYPE(TTarget)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestFaultsSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;

    // Runs the area's save to `path` (`folder` for the export) with content of the given
    // size, gives `answer` when asked to replace a file, and checks that what the user had in
    // memory is still there. Returns the messages shown, questions left out.
    QStringList save(TArea area, const QString &path, const QString &folder,
                     faults::TUnwritableFolder *unwritable, TSize size = szSmall,
                     QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        auto run = [&](const std::function<void()> &action) {
            if (unwritable)
                unwritable->run(action);
            else
                action();
        };
        Dialogs::clearShownMessages();
        Dialogs::clearQueues();
        QStringList messages;
        const bool large = size == szLarge;
        switch (area) {
        case arFilterSet: {
            TFilterPage *page = m_form->filterPage();
            page->btnClearFilterSetClick();
            const int pairs = large ? 300 : 20;
            for (int i = 0; i < pairs; ++i) {
                ElemList->AddFilter(filter(fkMass, 1 + i, 2 + i, true));
                ElemList->AddFilter(filter(fkMeltingPoint, 300.25 + i, 400.5 + i, false));
            }
            page->RefreshFilterList();
            const QString before = describeFilters();
            Dialogs::queueFileName(path);
            for (int i = 0; i < 3; ++i)
                Dialogs::queueButton(QMessageBox::Yes); // any question: replace
            run([&] { page->btnSaveFilterSet->click(); });
            if (describeFilters() != before || page->lvFilters->topLevelItemCount() != 2 * pairs)
                messages << QStringLiteral("<the filters changed>");
            page->btnClearFilterSetClick();
            break;
        }
        case arReport: {
            TMassCalcForm form;
            form.Edit->setText(QStringLiteral("H2O"));
            for (int i = 0; i < (large ? 120 : 1); ++i)
                form.btnGo->click();
            const QString before = form.Memo->toPlainText();
            Dialogs::queueFileName(path);
            Dialogs::queueButton(answer);
            run([&] { form.btnSave->click(); });
            if (form.Memo->toPlainText() != before || before.isEmpty() ||
                form.Edit->text() != QLatin1String("H2O"))
                messages << QStringLiteral("<the report changed>");
            break;
        }
        case arConsole: {
            TConsoleBuffer buffer;
            QStringList lines;
            for (int i = 0; i < (large ? 1500 : 40); ++i)
                lines << QStringLiteral("line %1 of the console log").arg(i);
            buffer.append(lines.join('\n').toUtf8() + '\n');
            TConsoleForm form(&buffer);
            const QString shown = form.mmConsole->toPlainText();
            Dialogs::queueFileName(path);
            Dialogs::queueButton(answer);
            run([&] { form.btnSave->click(); });
            if (buffer.lines() != lines || form.mmConsole->toPlainText() != shown)
                messages << QStringLiteral("<the log changed>");
            break;
        }
        case arDatabase: {
            TElemDBPage *page = m_form->elemDBPage();
            // A few rows through the filters (heavier elements hidden), or the whole table.
            ElemList->ClearFilters();
            if (!large)
                ElemList->AddFilter(filter(fkMass, 40, 1000, false));
            page->cbDBApplyFilters->setChecked(!large);
            page->RefreshElemDB();
            const QVector<int> before = page->VisibleNumbers();
            Dialogs::queueFileName(path);
            Dialogs::queueButton(answer);
            run([&] { page->btnDBExportCSVClick(); });
            if (page->VisibleNumbers() != before || (large && before.size() != ElementCount) ||
                (!large && before.size() >= ElementCount))
                messages << QStringLiteral("<the rows changed>");
            page->cbDBApplyFilters->setChecked(false);
            ElemList->ClearFilters();
            break;
        }
        case arExport: {
            QString error;
            run([&] { error = ExportElementData(folder); });
            if (!error.isEmpty())
                messages << error;
            break;
        }
        case arChart: {
            // The picture of the shown chart: a PNG is small, the same chart as SVG large.
            TChartPage *page = m_form->chartPage();
            m_form->PageControl1->setCurrentWidget(m_form->TabSheet1);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            Dialogs::queueFileName(path);
            Dialogs::queueButton(answer);
            run([&] { page->mnuSavePicture->trigger(); });
            break;
        }
        }
        Dialogs::clearQueues();
        const QStringList questions = Dialogs::shownQuestions();
        for (const QString &m : Dialogs::shownMessages())
            if (!questions.contains(m))
                messages << m;
        return messages;
    }

    // The name of the area's file; a large chart picture is the SVG of the chart.
    static QString targetName(TArea area, TSize size)
    {
        if (area == arChart && size == szLarge)
            return QStringLiteral("chart.svg");
        return QLatin1String(kTargetName[area]);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::initWindowTest());
        ElemList->ClearFilters();
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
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
        } areas[] = {{arFilterSet, "filter set"},  {arReport, "report"}, {arConsole, "console log"},
                     {arDatabase, "database CSV"}, {arExport, "export"}, {arChart, "chart picture"}};
        for (const auto &a : areas) {
            QTest::addRow("%s: unwritable folder", a.name)
                << a.area << ftUnwritableFolder << QString::fromLocal8Bit(std::strerror(EACCES));
            // Filter sets create a missing folder first, the others write straight into it.
            QTest::addRow("%s: parent is a file", a.name)
                << a.area << ftParentIsFile
                << (a.area == arFilterSet ? QStringLiteral("Unable to create the folder")
                                          : QString::fromLocal8Bit(std::strerror(ENOTDIR)));
            // The picture gets a suffix: it is never written to /dev/full itself.
            if (a.area != arExport && a.area != arChart)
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
        const QString name = targetName(area, szSmall);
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

    // The kinds of file, each with content below and above the 16 kB a file device buffers,
    // against the targets that must keep their old bytes or stay the file they are.
    void targets_data()
    {
        QTest::addColumn<TArea>("area");
        QTest::addColumn<TSize>("size");
        QTest::addColumn<TTarget>("target");
        const struct {
            TArea area;
            const char *name;
        } areas[] = {{arFilterSet, "filter set"},  {arReport, "report"}, {arConsole, "console log"},
                     {arDatabase, "database CSV"}, {arExport, "export"}, {arChart, "chart picture"}};
        const struct {
            TTarget target;
            const char *name;
        } targets[] = {{tgSizeLimit, "full file system"},
                       {tgReadOnly, "read-only folder"},
                       {tgFifo, "pipe"},
                       {tgSocket, "socket"},
                       {tgOtherOwner, "other owner"},
                       {tgOtherOwnerFull, "other owner, full file system"},
                       {tgHardLink, "hard link"},
                       {tgHardLinkFull, "hard link, full file system"},
                       {tgInPlace, "writable file in a read-only folder"}};
        for (const auto &a : areas)
            for (TSize size : {szSmall, szLarge})
                for (const auto &t : targets)
                    QTest::addRow("%s, %s: %s", a.name, size == szSmall ? "small" : "large", t.name)
                        << a.area << size << t.target;
    }

    void targets()
    {
        QFETCH(TArea, area);
        QFETCH(TSize, size);
        QFETCH(TTarget, target);
        const bool otherOwner = target == tgOtherOwner || target == tgOtherOwnerFull;
        if (otherOwner && !faults::isRoot())
            QSKIP("only root can give a file to another user");
        testsupport::LogCapture log;

        faults::TOpenTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folderName = area == arExport ? QStringLiteral("datas") : QStringLiteral("folder");
        const QString name = targetName(area, size);
        QByteArray old = kOldBytes[area];
        if (area == arExport && size == szLarge) // a large key added by hand, which the export keeps
            old += "[Mine]\nbig=" + QByteArray(40000, 'x') + "\n";

        // What the save writes when nothing is in the way.
        const QString scratch = root.filePath(QStringLiteral("scratch/") + folderName);
        QVERIFY(testsupport::writeAll(scratch + QLatin1Char('/') + name, old));
        QCOMPARE(save(area, scratch + QLatin1Char('/') + name, scratch + QLatin1Char('/'), nullptr, size),
                 QStringList());
        const QByteArray expected = testsupport::readAll(scratch + QLatin1Char('/') + name);
        QVERIFY(expected != old);
        if (size == szSmall)
            QVERIFY2(expected.size() < kBufferSize, qPrintable(QString::number(expected.size())));
        else
            QVERIFY2(expected.size() > kBufferSize, qPrintable(QString::number(expected.size())));

        const QString folder = root.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + name;
        const QString second = folder + QStringLiteral("/second link");
        const QByteArray p = QFile::encodeName(path);
        std::unique_ptr<faults::TUnwritableFolder> unwritable;
        const QString spare = root.filePath(QStringLiteral("spare"));
        QVERIFY(QDir().mkpath(spare));
        QVERIFY(::chmod(QFile::encodeName(spare).constData(), 0777) == 0);
        bool fails = true;
        QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        qint64 limit = -1;
        int socketFd = -1;

        switch (target) {
        case tgSizeLimit:
        case tgOtherOwnerFull:
        case tgHardLinkFull:
            limit = expected.size() / 2;
            break;
        default:
            break;
        }
        switch (target) {
        case tgFifo:
            old.clear();
            QVERIFY(::mkfifo(p.constData(), 0666) == 0);
            reason = ustrings::ersavepipe();
            break;
        case tgSocket: {
            old.clear();
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(p.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, p.constData(), size_t(p.size()));
            QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            reason = ustrings::ersavepipe();
            break;
        }
        case tgReadOnly:
        case tgInPlace:
            QVERIFY(testsupport::writeAll(path, old));
            if (target == tgInPlace) {
                QVERIFY(::chmod(p.constData(), 0666) == 0);
                fails = false;
                // The export writes every element: all its files are there and writable.
                if (area == arExport)
                    for (int i = 1; i < ElementCount; ++i) {
                        const QString other = ExportFileName(folder, ElementTable()[i].ShortName);
                        QVERIFY(testsupport::writeAll(other, old));
                        QVERIFY(::chmod(QFile::encodeName(other).constData(), 0666) == 0);
                    }
            } else {
                QVERIFY(::chmod(p.constData(), 0444) == 0);
                reason = QString::fromLocal8Bit(std::strerror(EACCES));
            }
            unwritable = std::make_unique<faults::TUnwritableFolder>(folder);
            if (!unwritable->skipReason().isEmpty())
                QSKIP(qPrintable("cannot make a folder unwritable: " + unwritable->skipReason()));
            break;
        default:
            QVERIFY(testsupport::writeAll(path, old));
            fails = limit >= 0;
            if (otherOwner) {
                QVERIFY(::chown(p.constData(), faults::NobodyId, faults::NobodyId) == 0);
                QVERIFY(::chmod(p.constData(), 0640) == 0);
            }
            if (target == tgHardLink || target == tgHardLinkFull)
                QVERIFY(::link(p.constData(), QFile::encodeName(second).constData()) == 0);
            break;
        }
        struct stat before;
        QVERIFY(::stat(p.constData(), &before) == 0);
        const QStringList entriesBefore = faults::entries(folder);

        SetSaveFileSpareFolder(spare);
        QStringList messages;
        if (limit >= 0)
            messages = inLimitedChild(limit, [&] { return save(area, path, folder + '/', nullptr, size); });
        else
            messages = save(area, path, folder + '/', unwritable.get(), size);
        SetSaveFileSpareFolder(QString());
        unwritable.reset();
        if (socketFd >= 0)
            ::close(socketFd);

        struct stat after;
        QVERIFY(::stat(p.constData(), &after) == 0);
        // A failed save and a save in place leave the same file (or pipe), not a new one.
        if (fails || target == tgHardLink || target == tgInPlace)
            QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(faults::entries(spare), QStringList());
        for (const QString &entry : faults::entries(folder))
            QVERIFY2(!entry.startsWith(QLatin1Char('.')), qPrintable(entry)); // no temporary file
        if (fails) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(path), qPrintable(messages.first()));
            QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
            QCOMPARE(faults::entries(folder), entriesBefore);
            if (!old.isEmpty())
                QCOMPARE(testsupport::readAll(path), old);
        } else {
            QCOMPARE(messages, QStringList());
            QCOMPARE(testsupport::readAll(path), expected);
            if (target == tgInPlace)
                QCOMPARE(faults::entries(folder), entriesBefore);
        }
        if (target == tgHardLink || target == tgHardLinkFull) {
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(testsupport::readAll(second), testsupport::readAll(path));
        }
    }

    // Saving over an existing file asks first; only Yes replaces it. A new file is written
    // without a question.
    void replaceOnlyWhenAsked_data()
    {
        QTest::addColumn<TArea>("area");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        const struct {
            TArea area;
            const char *name;
        } areas[] = {{arReport, "report"},
                     {arConsole, "console log"},
                     {arDatabase, "database CSV"},
                     {arChart, "chart picture"}};
        for (const auto &a : areas) {
            QTest::addRow("%s: new file", a.name) << a.area << false << QMessageBox::No;
            QTest::addRow("%s: Yes", a.name) << a.area << true << QMessageBox::Yes;
            QTest::addRow("%s: No", a.name) << a.area << true << QMessageBox::No;
            QTest::addRow("%s: Cancel", a.name) << a.area << true << QMessageBox::Cancel;
        }
    }
    void replaceOnlyWhenAsked()
    {
        QFETCH(TArea, area);
        QFETCH(bool, exists);
        QFETCH(QMessageBox::StandardButton, answer);
        testsupport::LogCapture log;
        QTemporaryDir dir;
        const QString path = dir.filePath(targetName(area, szSmall));
        const QByteArray old = kOldBytes[area];
        if (exists)
            QVERIFY(testsupport::writeAll(path, old));
        QCOMPARE(save(area, path, QString(), nullptr, szSmall, answer), QStringList());
        const QStringList asked = Dialogs::shownQuestions();
        if (!exists) {
            QCOMPARE(asked, QStringList());
            QVERIFY(QFileInfo(path).size() > 0);
        } else {
            QCOMPARE(asked, QStringList{ustrings::rsconfirmoverwrite().arg(path)});
            if (answer == QMessageBox::Yes)
                QVERIFY(testsupport::readAll(path) != old);
            else
                QCOMPARE(testsupport::readAll(path), old);
        }
        QCOMPARE(faults::entries(dir.path()), QStringList{targetName(area, szSmall)});
    }

private:
    // Runs `action` in a child process whose files cannot grow beyond `limit` bytes, as on a
    // full file system; SIGXFSZ is ignored, so a write beyond fails with EFBIG. Returns the
    // messages of the child's action.
    static QStringList inLimitedChild(qint64 limit, const std::function<QStringList()> &action)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return {QStringLiteral("<no pipe>")};
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = ::fork();
        if (pid < 0)
            return {QStringLiteral("<no child>")};
        if (pid == 0) {
            ::close(fds[0]);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit rl;
            ::getrlimit(RLIMIT_FSIZE, &rl);
            rl.rlim_cur = rlim_t(limit);
            if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
                ::_exit(3);
            const QByteArray out = action().join(QChar(0x1f)).toUtf8();
            qint64 done = 0;
            while (done < out.size()) {
                const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
                if (n <= 0)
                    ::_exit(4);
                done += n;
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        QByteArray in;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            in.append(buffer, int(n));
        }
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {QStringLiteral("<the child ended with status %1>").arg(status)};
        return in.isEmpty() ? QStringList() : QString::fromUtf8(in).split(QChar(0x1f));
    }
};

QUELVARA_TEST_MAIN(TestFaultsSave)
#include "tst_faults_save.moc"
