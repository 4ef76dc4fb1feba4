#include "testmain.h"

#include "base/uDebug.h"
#include "base/uInit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

class TestInit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root; // the fixture folder, no trailing "/"

    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.path();
        QVERIFY(QDir().mkpath(m_root + "/u/my dir"));
        touch(m_root + "/x");
        qputenv("QV_TEST_DIR", m_root.toUtf8());
        qputenv("QV_TEST_SLASHED", (m_root + "/").toUtf8());
        qputenv("QV_TEST_EMPTY", "");
        qunsetenv("UNSET_VARIABLE_X");
    }

    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
    }

    void expandPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("code");
        const QString r = m_root;
        const QString home = qEnvironmentVariable("HOME");

        // The documented cases.
        QTest::addRow("quotes, double slash, escape, existing dir")
            << "'" + r + "/u//my%20dir/'" << r + "/u/my dir/" << 4096;
        QTest::addRow("same, missing") << "'" + r + "/v//my%20dir/'" << r + "/v/my dir/" << 0;
        QTest::addRow("file URL to a file") << "file://" + r + "/x" << r + "/x" << 8192;
        QTest::addRow("file URL") << "file:///home/u/x"
                                  << "/home/u/x" << 0;
        QTest::addRow("HOME variable") << "$(HOME)/x" << home + "/x" << 0;
        QTest::addRow("colon in last component") << "/tmp/a:b"
                                                 << "/tmp/a:b" << -1024;
        QTest::addRow("colon in a directory") << "/a:b/c"
                                              << "/a:b/c" << -(8192 + 58);
        QTest::addRow("bad escape") << "%zz"
                                    << "%zz" << -257;
        QTest::addRow("unset variable") << "$(UNSET_VARIABLE_X)"
                                        << "$(UNSET_VARIABLE_X)" << -4097;

        // Step 1: blanks and control characters at both ends.
        QTest::addRow("trim") << " \t" + r + "/u \n\r" << r + "/u/" << 4096;
        QTest::addRow("empty") << ""
                               << "" << 0;
        QTest::addRow("blanks only") << "   "
                                     << "" << 0;
        // Step 2.
        QTest::addRow("quotes everywhere") << "'" + r + "/'u'" << r + "/u/" << 4096;
        // Step 3: everything up to the first "file://" goes.
        QTest::addRow("file URL in the middle") << "junkfile://" + r + "/x" << r + "/x" << 8192;
        QTest::addRow("second file URL kept")
            << "file://" + r + "/file://x" << r + "/file://x" << -(8192 + 58);
        // Step 4.
        QTest::addRow("escape at end, one digit")
            << r + "/ab%4" << r + "/ab%4" << -(256 + int(r.toUtf8().size()) + 4);
        QTest::addRow("escape at the very end") << "ab%"
                                                << "ab%" << -259;
        QTest::addRow("decoded percent decodes again") << r + "/%2541" << r + "/A" << 0;
        QTest::addRow("upper and lower hex") << r + "/%4a%4B" << r + "/JK" << 0;
        QTest::addRow("escape of a slash") << r + "%2Fu" << r + "/u/" << 4096;
        // Step 5.
        QTest::addRow("variable") << "$(QV_TEST_DIR)/x" << r + "/x" << 8192;
        QTest::addRow("variable then double slash") << "$(QV_TEST_SLASHED)/u" << r + "/u/" << 4096;
        QTest::addRow("two variables") << "$(QV_TEST_DIR)$(QV_TEST_EMPTY_NOT)" << r + "$(QV_TEST_EMPTY_NOT)"
                                       << -(4096 + int(r.toUtf8().size()) + 1);
        QTest::addRow("empty variable") << "a$(QV_TEST_EMPTY)"
                                        << "a$(QV_TEST_EMPTY)" << -4098;
        QTest::addRow("unclosed reference") << "ab$(HOME"
                                            << "ab$(HOME" << -515;
        QTest::addRow("empty name") << "$()"
                                    << "$()" << -4097;
        // Step 6.
        QTest::addRow("many double slashes") << r + "///u////" << r + "/u/" << 4096;
        QTest::addRow("leading double slash stops the step") << "//srv//share"
                                                             << "//srv//share" << 0;
        QTest::addRow("double slash after colon stays") << "http://a//b"
                                                        << "http://a/b" << -(8192 + 58);
        QTest::addRow("triple slash after colon") << "x:///y//z"
                                                  << "x:///y/z" << -(8192 + 58);
        // Step 7: the later character in the list wins.
        QTest::addRow("control character") << "a\x01"
                                              "b"
                                           << "a\x01"
                                              "b"
                                           << -(8192 + 1);
        QTest::addRow("control then star") << "a\x01*b"
                                           << "a\x01*b" << -(8192 + 42);
        QTest::addRow("question and bar") << "/x|y?z"
                                          << "/x|y?z" << -(8192 + 124);
        QTest::addRow("less and greater") << "/x>y<z"
                                          << "/x>y<z" << -(8192 + 62);
        QTest::addRow("tab inside") << "/x\ty"
                                    << "/x\ty" << -(8192 + 9);
        // Step 8 after earlier failures.
        QTest::addRow("bad escape then colon") << "/p%zz/a:b"
                                               << "/p%zz/a:b" << -1024;
        QTest::addRow("backslash component") << "/a:b\\c"
                                             << "/a:b\\c" << -(8192 + 58);
        QTest::addRow("colon after backslash") << "/a\\b:c"
                                               << "/a\\b:c" << -1024;
        // Step 9.
        QTest::addRow("existing dir gets slash") << r + "/u" << r + "/u/" << 4096;
        QTest::addRow("file keeps no slash") << r + "/x" << r + "/x" << 8192;
        QTest::addRow("missing") << r + "/nothing" << r + "/nothing" << 0;
    }
    void expandPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        QFETCH(int, code);
        QString out = QStringLiteral("not set");
        QCOMPARE(ExpandPath(path, out), code);
        QCOMPARE(out, result);
    }

    void expandPathInPlace()
    {
        QString text = "'" + m_root + "//u'";
        QCOMPARE(ExpandPath(text, text), 4096);
        QCOMPARE(text, m_root + "/u/");
    }

    void homeDirectory_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("tmp");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("expected");
        QTest::addRow("home") << "/h/me"
                              << "/t1"
                              << ""
                              << ""
                              << "/h/me/";
        QTest::addRow("home with slash") << "/h/me/"
                                         << ""
                                         << ""
                                         << ""
                                         << "/h/me/";
        QTest::addRow("TEMP") << ""
                              << "/t1"
                              << "/t2"
                              << "/t3"
                              << "/t1/";
        QTest::addRow("TMP") << ""
                             << ""
                             << "/t2/"
                             << "/t3"
                             << "/t2/";
        QTest::addRow("TMPDIR") << ""
                                << ""
                                << ""
                                << "/t3"
                                << "/t3/";
        QTest::addRow("nothing") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "/tmp/";
    }
    void homeDirectory()
    {
        QFETCH(QString, home);
        QFETCH(QString, temp);
        QFETCH(QString, tmp);
        QFETCH(QString, tmpdir);
        QFETCH(QString, expected);
        const QByteArray saved[] = {qgetenv("HOME"), qgetenv("TEMP"), qgetenv("TMP"), qgetenv("TMPDIR")};
        const char *names[] = {"HOME", "TEMP", "TMP", "TMPDIR"};
        const QString values[] = {home, temp, tmp, tmpdir};
        for (int i = 0; i < 4; ++i) {
            if (values[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values[i].toUtf8());
        }
        const QString got = HomeDirectory();
        for (int i = 0; i < 4; ++i) {
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        }
        QCOMPARE(got, expected);
    }

    void programDirAndPrefix()
    {
        QCOMPARE(GetProgramDir(), QCoreApplication::applicationDirPath() + "/");
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        QString expected;
        QCOMPARE(ExpandPath(GetProgramDir() + "../", expected), 4096);
        QCOMPARE(GetInstallPrefix(), expected);
        QVERIFY(expected.endsWith("/../"));
        QVERIFY(!log.text().contains("dev mode"));
        QVERIFY(log.text().contains("Found prefix: " + expected + "\n"));
    }

    void devModePrefix_data()
    {
        QTest::addColumn<QStringList>("installed"); // system folders present below the fixture root
        QTest::addColumn<QString>("prefix");        // "" for the normalised candidate
        QTest::addRow("usr local") << QStringList{"/usr/local/share/quelvara"} << "/usr/local/";
        QTest::addRow("usr") << QStringList{"/usr/share/quelvara"} << "/usr/";
        QTest::addRow("usr wins over usr local")
            << QStringList{"/usr/share/quelvara", "/usr/local/share/quelvara"} << "/usr/";
        QTest::addRow("neither") << QStringList{"/usr/share/other"} << "";
    }
    void devModePrefix()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, prefix);
        const QString root = m_root + "/prefix-" + QTest::currentDataTag();
        for (const QString &dir : installed)
            QVERIFY(QDir().mkpath(root + dir));
        SetSystemRoot(root);
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        // A program directory whose name is no valid path (":" in it) is taken for dev mode.
        const QString got = InstallPrefixFor("/opt/my:app/bin/");
        SetSystemRoot(QString());
        const QString expected = prefix.isEmpty() ? QStringLiteral("/opt/my:app/bin/../") : root + prefix;
        QCOMPARE(got, expected);
        QCOMPARE(log.lines().size(), 2);
        QCOMPARE(log.lines().at(0).mid(11), QStringLiteral("Invalid installation prefix, is it dev mode?"));
        QCOMPARE(log.lines().at(1).mid(11), "Found prefix: " + expected);
    }

    void missingProgramDirIsDevMode()
    {
        SetSystemRoot(m_root + "/no-system"); // whatever is installed on this machine
        testsupport::LogCapture log;
        const QString got = InstallPrefixFor(m_root + "/gone/bin/");
        SetSystemRoot(QString());
        QCOMPARE(got, m_root + "/gone/bin/../");
        QCOMPARE(log.lines().size(), 1); // the prefix line is vlHigh
        QCOMPARE(log.lines().at(0).mid(11), QStringLiteral("Invalid installation prefix, is it dev mode?"));
    }

    void systemPath()
    {
        QCOMPARE(SystemPath("/usr/share/icons/"), QStringLiteral("/usr/share/icons/"));
        SetSystemRoot("/some/root/");
        QCOMPARE(SystemPath("/usr/share/icons/"), QStringLiteral("/some/root/usr/share/icons/"));
        SetSystemRoot(QString());
        QCOMPARE(SystemPath("/usr/"), QStringLiteral("/usr/"));
    }

    // In-process counterpart of the black-box test: the codes and lines of InitPaths.
    void initPaths_data()
    {
        QTest::addColumn<QString>("fileEntry"); // made a file before the run ("" none)
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lastLine");
        QTest::addRow("fresh") << "" << 0 << "";
        QTest::addRow("user dir is a file")
            << ".quelvara" << 10
            << "*** Please correct that either by erasing the file or moving it "
               "elsewhere before running Quelvara again.";
        QTest::addRow("db is a file") << ".quelvara/db" << 11 << "";
        QTest::addRow("pics is a file") << ".quelvara/pics" << 13 << "";
    }
    void initPaths()
    {
        QFETCH(QString, fileEntry);
        QFETCH(int, status);
        QFETCH(QString, lastLine);
        QTemporaryDir home;
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        if (!fileEntry.isEmpty()) {
            if (fileEntry.contains('/'))
                QVERIFY(QDir(home.path()).mkdir(".quelvara"));
            touch(home.path() + "/" + fileEntry);
        }
        testsupport::LogCapture log;
        const int got = InitPaths();
        qputenv("HOME", savedHome);
        QCOMPARE(got, status);
        const QStringList lines = log.lines();
        QVERIFY(!lines.isEmpty());
        if (!lastLine.isEmpty())
            QCOMPARE(lines.last().mid(11), lastLine);
        const QString user = home.path() + "/.quelvara/";
        QCOMPARE(UserDir, user);
        if (status == 0) {
            QCOMPARE(lines[0].mid(11), "User path is: " + user + " created successfully...");
            QCOMPARE(lines[1].mid(11), "Database path is: " + user + "db created successfully...");
            QCOMPARE(lines[2].mid(11), "Pictures path is: " + user + "pics created successfully...");
            QCOMPARE(DatabaseDir, user + "db");
            QCOMPARE(PicturesDir, user + "pics");
            QVERIFY(QFileInfo(user + "pics").isDir());
            // The second run finds everything.
            log.clear();
            qputenv("HOME", home.path().toUtf8());
            QCOMPARE(InitPaths(), 0);
            qputenv("HOME", savedHome);
            const QStringList again = log.lines();
            QCOMPARE(again[0].mid(11), "User path is: " + user);
            QCOMPARE(again[1].mid(11), "Database path is: " + user + "db/");
            QCOMPARE(again[2].mid(11), "   Pictures path is: " + user + "pics/");
            QCOMPARE(PicturesDir, user + "pics/");
        } else {
            const QString name = fileEntry == ".quelvara/pics" ? ".quelvara/pic" : fileEntry;
            QCOMPARE(lines[lines.size() - 2].mid(11),
                     "*** ERROR: uInit.InitPaths: " + name + " is a file, can't create this directory");
        }
    }

    void cannotCreate_data()
    {
        QTest::addColumn<QString>("homeBelow");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice"); // %1: the fixture folder
        QTest::addRow("home is a file")
            << "x"
            << "Not a directory"
            << "*** Please set HOME to an existing directory you can write to before running Quelvara again.";
        QTest::addRow("home missing")
            << "missing"
            << "No such file or directory"
            << "*** Please set HOME to an existing directory you can write to before running Quelvara again.";
        QTest::addRow("dangling link")
            << "dangling"
            << "File exists"
            << "*** %1/dangling/.quelvara is a symbolic link to %1/dangling/gone, which does not exist: "
               "create that directory or remove the link before running Quelvara again.";
    }
    void cannotCreate()
    {
        QFETCH(QString, homeBelow);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        if (homeBelow == QLatin1String("dangling") && !QFileInfo(m_root + "/dangling").isDir()) {
            QVERIFY(QDir().mkpath(m_root + "/dangling"));
            QVERIFY(QFile::link(m_root + "/dangling/gone", m_root + "/dangling/.quelvara"));
        }
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", (m_root + "/" + homeBelow).toUtf8());
        testsupport::LogCapture log;
        const int got = InitPaths();
        qputenv("HOME", savedHome);
        QCOMPARE(got, 1);
        QCOMPARE(log.lines().size(), 2);
        QCOMPARE(log.lines().at(0).mid(11), "*** ERROR: uInit.InitPaths: can't create directory " + m_root +
                                                "/" + homeBelow + "/.quelvara/: " + reason);
        QCOMPARE(log.lines().at(1).mid(11), advice.arg(m_root));
    }

    // Several first starts at the same moment: whichever makes a directory, every start
    // finds it there and goes on.
    void concurrentFirstStarts()
    {
        constexpr int rounds = 20;
        constexpr int starts = 8;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir home;
            QVERIFY(home.isValid());
            int gate[2];
            QVERIFY(::pipe(gate) == 0);
            std::fflush(stdout);
            pid_t children[starts];
            for (pid_t &child : children) {
                child = ::fork();
                QVERIFY(child >= 0);
                if (child == 0) {
                    ::close(gate[1]);
                    char byte;
                    while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
                    }
                    qputenv("HOME", home.path().toUtf8());
                    testsupport::LogCapture quiet;
                    ::_exit(InitPaths());
                }
            }
            ::close(gate[0]);
            ::close(gate[1]); // all start now
            for (pid_t child : children) {
                int status = -1;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status));
                QCOMPARE(WEXITSTATUS(status), 0);
            }
            QVERIFY(QFileInfo(home.path() + "/.quelvara/db").isDir());
            QVERIFY(QFileInfo(home.path() + "/.quelvara/pics").isDir());
        }
    }
};

QUELVARA_TEST_MAIN(TestInit)
#include "tst_uInit.moc"
