// The atomic writer on its own: what a replaced file keeps (mode, owner, links, the link
// it is reached through), an in-place write that fails half-way and is put back, signals
// raised by a failing write, and targets that are not regular files.
#include "testmain.h"

#include "faultsupport.h"

#include "base/uSaveFile.h"
#include "text/ustrings.h"

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct stat statOf(const QString &path)
{
    struct stat st;
    std::memset(&st, 0, sizeof st);
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void newFileFollowsTheUmask()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(027);
        const QString path = dir.filePath("new.txt");
        QString error;
        const bool ok = SaveFileContents(path, "abc", &error);
        ::umask(old);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(statOf(path).st_mode & 07777, mode_t(0640));
        QCOMPARE(testsupport::readAll(path), QByteArray("abc"));
        QCOMPARE(faults::entries(dir.path()), QStringList{"new.txt"});
    }

    // A name as long as a file system allows still gets its temporary file beside it.
    void longName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(250, 'n') + ".txt");
        QString error;
        QVERIFY2(SaveFileContents(path, "abc", &error), qPrintable(error));
        QCOMPARE(testsupport::readAll(path), QByteArray("abc"));
        QCOMPARE(faults::entries(dir.path()).size(), 1);
    }

    void replacedFileKeepsItsMode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(testsupport::writeAll(path, "old"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
        QVERIFY(SaveFileContents(path, "new"));
        QCOMPARE(statOf(path).st_mode & 07777, mode_t(0604));
        QCOMPARE(testsupport::readAll(path), QByteArray("new"));
    }

    // Through a link the link stays and its target gets the content, also a target that
    // does not exist yet.
    void symbolicLinkIsFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addRow("existing target") << true;
        QTest::addRow("dangling link") << false;
    }
    void symbolicLinkIsFollowed()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        const QString target = dir.filePath("target.txt");
        const QString link = dir.filePath("link.txt");
        if (targetExists)
            QVERIFY(testsupport::writeAll(target, "old"));
        QVERIFY(QFile::link(target, link));
        QString error;
        QVERIFY2(SaveFileContents(link, "new", &error), qPrintable(error));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testsupport::readAll(target), QByteArray("new"));
    }

    // Content that grows and content that shrinks, written in place through a second link.
    void hardLinkKeepsBothNames_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("now");
        QTest::addRow("grows") << QByteArray("short") << QByteArray(100000, 'g');
        QTest::addRow("shrinks") << QByteArray(100000, 'o') << QByteArray("short");
    }
    void hardLinkKeepsBothNames()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        const QString second = dir.filePath("second.txt");
        QVERIFY(testsupport::writeAll(path, old));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0);
        const ino_t inode = statOf(path).st_ino;
        QString error;
        QVERIFY2(SaveFileContents(path, now, &error), qPrintable(error));
        QCOMPARE(statOf(path).st_ino, inode);
        QCOMPARE(testsupport::readAll(path), now);
        QCOMPARE(testsupport::readAll(second), now);
        QCOMPARE(faults::entries(dir.path()), QStringList({"file.txt", "second.txt"}));
    }

    // The in-place write fails after part of the new content: the old content is written
    // back; should that fail too, the copy of the old content stays and the reason names it.
    void inPlaceFailureIsPutBack_data()
    {
        QTest::addColumn<qint64>("after");
        QTest::addColumn<bool>("restoreFails");
        QTest::addRow("nothing written") << qint64(0) << false;
        QTest::addRow("part written") << qint64(5000) << false;
        QTest::addRow("part written, restore fails") << qint64(5000) << true;
    }
    void inPlaceFailureIsPutBack()
    {
        QFETCH(qint64, after);
        QFETCH(bool, restoreFails);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        const QString second = dir.filePath("second.txt");
        const QByteArray old(3000, 'o');
        QVERIFY(testsupport::writeAll(path, old));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0);

        SetSaveFileInPlaceFault(after, ENOSPC, restoreFails);
        QString error;
        const bool ok = SaveFileContents(path, QByteArray(20000, 'n'), &error);
        SetSaveFileInPlaceFault(-1, 0);
        QVERIFY(!ok);
        QVERIFY2(error.startsWith(reasonOf(ENOSPC)), qPrintable(error));
        if (!restoreFails) {
            QCOMPARE(error, reasonOf(ENOSPC));
            QCOMPARE(testsupport::readAll(path), old);
            QCOMPARE(testsupport::readAll(second), old);
            QCOMPARE(faults::entries(dir.path()), QStringList({"file.txt", "second.txt"}));
            return;
        }
        QStringList copies =
            faults::entries(dir.path()).filter(QRegularExpression("^\\.file\\.txt\\.old\\."));
        QCOMPARE(copies.size(), 1);
        const QString copy = dir.filePath(copies.first());
        QCOMPARE(error, ustrings::ersaveoldcopy().arg(reasonOf(ENOSPC), copy));
        QCOMPARE(testsupport::readAll(copy), old);
        QCOMPARE(statOf(copy).st_mode & 0077, mode_t(0)); // the user's data stays private
    }

    // A writable file in a folder that refuses new files: written in place, the copies go to
    // the spare folder and are gone afterwards. A file without write permission is refused.
    void readOnlyFolder_data()
    {
        QTest::addColumn<mode_t>("fileMode");
        QTest::addColumn<bool>("ok");
        QTest::addRow("writable file") << mode_t(0666) << true;
        QTest::addRow("read-only file") << mode_t(0444) << false;
    }
    void readOnlyFolder()
    {
        QFETCH(mode_t, fileMode);
        QFETCH(bool, ok);
        faults::TOpenTemporaryDir root;
        const QString folder = root.filePath("folder");
        const QString spare = root.filePath("spare");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(spare));
        QVERIFY(::chmod(QFile::encodeName(spare).constData(), 0777) == 0);
        const QString path = folder + "/file.txt";
        QVERIFY(testsupport::writeAll(path, "old content"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), fileMode) == 0);
        SetSaveFileSpareFolder(spare);
        bool saved = false;
        QString error;
        {
            faults::TUnwritableFolder unwritable(folder);
            if (!unwritable.skipReason().isEmpty()) {
                SetSaveFileSpareFolder(QString());
                QSKIP(qPrintable(unwritable.skipReason()));
            }
            unwritable.run([&] { saved = SaveFileContents(path, "new content", &error); });
        }
        SetSaveFileSpareFolder(QString());
        QCOMPARE(saved, ok);
        QCOMPARE(faults::entries(folder), QStringList{"file.txt"});
        QCOMPARE(faults::entries(spare), QStringList());
        QCOMPARE(testsupport::readAll(path), QByteArray(ok ? "new content" : "old content"));
        if (!ok)
            QCOMPARE(error, reasonOf(EACCES));
    }

    // A file size limit ends a process with SIGXFSZ unless the writer holds the signal back:
    // here the child keeps the default action and must live to report the error.
    void fileSizeLimitIsAnError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(testsupport::writeAll(path, "old"));
        std::fflush(stdout);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit rl;
            ::getrlimit(RLIMIT_FSIZE, &rl);
            rl.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &rl);
            QString error;
            const bool ok = SaveFileContents(path, QByteArray(5000, 'x'), &error);
            ::_exit(!ok && error == reasonOf(EFBIG) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFEXITED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(testsupport::readAll(path), QByteArray("old"));
        QCOMPARE(faults::entries(dir.path()), QStringList{"file.txt"});
    }

    // A really full file system, where this process may mount a small one: the old file
    // keeps its bytes, also when it has a second link and is written in place.
    void fullFileSystem_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("hardLink");
        for (int size : {4000, 40000})
            for (bool link : {false, true})
                QTest::addRow("%d bytes%s", size, link ? ", hard link" : "") << size << link;
    }
    void fullFileSystem()
    {
        QFETCH(int, size);
        QFETCH(bool, hardLink);
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (::mount("quelvara-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            QSKIP(qPrintable("cannot mount a small file system here: " + reasonOf(errno)));
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
        } unmount{mountPoint};

        const QString path = dir.filePath("set.qflt");
        const QByteArray old(153, 'o');
        QVERIFY(testsupport::writeAll(path, old));
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(dir.filePath("second")).constData()) == 0);
        {
            // Fill what is left.
            QFile filler(dir.filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
        }
        const QStringList before = faults::entries(dir.path());
        QString error;
        QVERIFY(!SaveFileContents(path, QByteArray(size, 'n'), &error));
        QCOMPARE(error, reasonOf(ENOSPC));
        QCOMPARE(testsupport::readAll(path), old);
        QCOMPARE(faults::entries(dir.path()), before);
    }

    // A pipe is refused even while someone holds it open for reading (the write could
    // block for ever); a directory is no file; /dev/null takes the data.
    void otherTargets()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QString error;
        QVERIFY(!SaveFileContents(fifo, QByteArray(1 << 20, 'x'), &error));
        ::close(reader);
        QCOMPARE(error, ustrings::ersavepipe());

        QVERIFY(!SaveFileContents(dir.path(), "x", &error));
        QCOMPARE(error, reasonOf(EISDIR));

        if (QFileInfo("/dev/null").exists()) {
            QVERIFY2(SaveFileContents("/dev/null", "x", &error), qPrintable(error));
            QVERIFY(S_ISCHR(statOf("/dev/null").st_mode));
        }
        QCOMPARE(faults::entries(dir.path()), QStringList{"fifo"});
    }
};

QUELVARA_TEST_MAIN(TestSaveFile)
#include "tst_uSaveFile.moc"
