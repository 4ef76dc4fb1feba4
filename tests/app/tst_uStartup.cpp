// The process set-up done before the application object: a reader of the log that goes
// away does not end the program, and the web browser started from it (with everything the
// browser starts) gets the default action of SIGPIPE back.
#include "testmain.h"

#include "app/uStartup.h"
#include "base/uUtils.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <unistd.h>

class TestStartupProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        PrepareProcess();
    }

    void brokenPipeIsAWriteError()
    {
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        ::close(fds[0]);
        errno = 0;
        QCOMPARE(::write(fds[1], "x", 1), ssize_t(-1)); // still running
        QCOMPARE(errno, EPIPE);
        ::close(fds[1]);
    }

    // A fake browser writes the signals it ignores and blocks, as the kernel shows them:
    // SIGPIPE is in neither, whether the program set it up itself or was started with it
    // ignored and blocked.
    void browserGetsDefaultSigpipe_data()
    {
        QTest::addColumn<bool>("inherited");
        QTest::addRow("set up by the program") << false;
        QTest::addRow("ignored and blocked by whoever started it") << true;
    }
    void browserGetsDefaultSigpipe()
    {
        QFETCH(bool, inherited);
        const QString folder = m_tmp.filePath("bin");
        QVERIFY(QDir().mkpath(folder));
        const QString out = m_tmp.filePath("status");
        QFile::remove(out);
        QFile script(folder + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QString("#!/bin/sh\n{ grep -E '^Sig(Ign|Blk):' /proc/self/status; echo END; } > '%1.part'\n"
                    "mv '%1.part' '%1'\n")
                .arg(out)
                .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        struct sigaction saved;
        sigset_t savedMask;
        ::sigaction(SIGPIPE, nullptr, &saved);
        ::sigprocmask(SIG_SETMASK, nullptr, &savedMask);
        if (inherited) {
            ::signal(SIGPIPE, SIG_IGN);
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            ::sigprocmask(SIG_BLOCK, &pipe, nullptr);
        }
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", (folder + ":/usr/bin:/bin").toUtf8());
        const bool started = OpenWebPage("https://example.org/");
        qputenv("PATH", savedPath);
        ::sigaction(SIGPIPE, &saved, nullptr);
        ::sigprocmask(SIG_SETMASK, &savedMask, nullptr);
        QVERIFY(started);

        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(out) && timer.elapsed() < 20000)
            QTest::qWait(20);
        const QByteArray text = testsupport::readAll(out);
        QVERIFY2(text.endsWith("END\n"), text.constData());
        for (const QByteArray &line : text.split('\n')) {
            if (!line.startsWith("Sig"))
                continue;
            bool ok = false;
            const qulonglong mask = line.mid(line.indexOf(':') + 1).trimmed().toULongLong(&ok, 16);
            QVERIFY2(ok, text.constData());
            QVERIFY2(!(mask & (1ULL << (SIGPIPE - 1))), text.constData());
        }
    }
};

QUELVARA_TEST_MAIN(TestStartupProcess)
#include "tst_uStartup.moc"
