// Black-box test of the start-up sequence and shutdown: runs the built program
// with a temporary HOME on the offscreen platform, reads its log as it comes, and ends it
// with SIGTERM (or SIGINT) once it is ready.
#include "testmain.h"
#include "testprogram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

using testsupport::endInt;
using testsupport::endSelf;
using testsupport::endTerm;
using testsupport::TEnd;
using testsupport::TRun;

class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_next = 0;

    QString newHome()
    {
        const QString home = m_tmp.path() + QString("/home%1").arg(m_next++);
        QDir().mkpath(home);
        return home;
    }

    static QProcessEnvironment environment(const QString &home)
    {
        return testsupport::programEnvironment(home);
    }

    static TRun run(const QProcessEnvironment &env, TEnd end) { return testsupport::runProgram(env, end); }

    // `expected` appear in this order among `lines` (other lines may come in between).
    static bool inOrder(const QStringList &lines, const QStringList &expected, QString *missing)
    {
        int at = 0;
        for (const QString &e : expected) {
            while (at < lines.size() && lines[at] != e)
                ++at;
            if (at == lines.size()) {
                *missing = e;
                return false;
            }
            ++at;
        }
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    void firstAndSecondRun()
    {
        const QString home = newHome();
        const QString user = home + "/.quelvara/";
        const TRun first = run(environment(home), endTerm);
        QVERIFY2(first.finished, qPrintable(first.diag()));
        QVERIFY2(!first.crashed, qPrintable(first.diag()));
        QVERIFY2(first.status == 0, qPrintable(first.diag()));
        QVERIFY(QFileInfo(user + "db").isDir());
        QVERIFY(QFileInfo(user + "pics").isDir());
        QString missing;
        const QStringList startup = {
            "Quelvara starting...",
            "-- Initializing paths...",
            "      User path is: " + user + " created successfully...",
            "      Database path is: " + user + "db created successfully...",
            "      Pictures path is: " + user + "pics created successfully...",
            "-- Ok",
            "-- Initializing icons...",
            "-- Ok",
            "-- Initializing elements list class... ",
            "-- Ok",
            "-- Initializing Forms... ",
            "-- Ok",
            "-- Application is now ready and running...",
        };
        QVERIFY2(inOrder(first.lines, startup, &missing), qPrintable(missing + "\n" + first.diag()));
        QCOMPARE(first.lines.first(), QStringLiteral("Quelvara starting..."));
        QCOMPARE(first.lines.last(), QStringLiteral("-- That's all folks!"));
        QVERIFY(first.raw.endsWith("-- That's all folks!\n"));

        // The two "Main:" lines follow the ready line at the run's indentation.
        const int ready = first.lines.indexOf("-- Application is now ready and running...");
        QVERIFY(ready >= 0 && ready + 2 < first.lines.size());
        const QRegularExpression version(
            QStringLiteral(
                "^ {9}Main: Version: 0\\.90\\.16-223 alpha QT %1-Linux-\\S+ \\(\\d{4}-\\d\\d-\\d\\d\\)$")
                .arg(QT_VERSION_MAJOR));
        QVERIFY2(version.match(first.lines[ready + 1]).hasMatch(), qPrintable(first.lines[ready + 1]));
        const QRegularExpression compiler("^ {9}Main: Compiler: \\S+ \\d+\\.\\d+\\.\\d+ / Qt " +
                                          QRegularExpression::escape(QT_VERSION_STR) +
                                          " rev \\S.* on Linux .+$");
        QVERIFY2(compiler.match(first.lines[ready + 2]).hasMatch(), qPrintable(first.lines[ready + 2]));

        const TRun second = run(environment(home), endTerm);
        QVERIFY2(second.finished, qPrintable(second.diag()));
        QVERIFY2(second.status == 0, qPrintable(second.diag()));
        const QStringList paths = {"-- Initializing paths...", "      User path is: " + user,
                                   "      Database path is: " + user + "db/",
                                   "         Pictures path is: " + user + "pics/", "-- Ok"};
        QVERIFY2(inOrder(second.lines, paths, &missing), qPrintable(missing + "\n" + second.diag()));
        QVERIFY(!second.raw.contains("created successfully"));
        QCOMPARE(second.lines.last(), QStringLiteral("-- That's all folks!"));
    }

    void entryIsAFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shownName");
        QTest::addRow("user dir") << ".quelvara" << 10 << ".quelvara";
        QTest::addRow("db") << ".quelvara/db" << 11 << ".quelvara/db";
        QTest::addRow("pics") << ".quelvara/pics" << 13 << ".quelvara/pic";
    }
    void entryIsAFile()
    {
        QFETCH(QString, entry);
        QFETCH(int, status);
        QFETCH(QString, shownName);
        const QString home = newHome();
        if (entry.contains('/'))
            QVERIFY(QDir(home).mkdir(".quelvara"));
        QFile file(home + "/" + entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const TRun result = run(environment(home), endSelf);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        QVERIFY(!result.crashed);
        QVERIFY2(result.status == status, qPrintable(result.diag()));
        QCOMPARE(result.lines.size() >= 4, true);
        QCOMPARE(result.lines[result.lines.size() - 2], "      *** ERROR: uInit.InitPaths: " + shownName +
                                                            " is a file, can't create this directory");
        QCOMPARE(result.lines.last(),
                 QStringLiteral("      *** Please correct that either by erasing the file or "
                                "moving it elsewhere before running Quelvara again."));
        QVERIFY(!result.raw.contains("ready and running"));
        if (status == 13) {
            QVERIFY(result.lines.contains("      User path is: " + home + "/.quelvara/"));
            QVERIFY(result.lines.contains("      Database path is: " + home +
                                          "/.quelvara/db created successfully..."));
        }
    }

    void homeUnset()
    {
        const QString temp = m_tmp.path() + "/tmpdir";
        QVERIFY(QDir().mkpath(temp));
        QProcessEnvironment env = environment(QString());
        env.remove("TEMP");
        env.remove("TMP");
        env.insert("TMPDIR", temp);
        const TRun result = run(env, endTerm);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        QVERIFY2(result.status == 0, qPrintable(result.diag()));
        QVERIFY(QFileInfo(temp + "/.quelvara/pics").isDir());
        QVERIFY(result.lines.contains("      User path is: " + temp + "/.quelvara/ created successfully..."));
    }

    void cannotCreate()
    {
        // HOME names a file: the per-user directory cannot be made (also as root).
        const QString home = m_tmp.path() + "/home-is-a-file";
        QFile file(home);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const TRun result = run(environment(home), endSelf);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        QVERIFY2(result.status == 1, qPrintable(result.diag()));
        QVERIFY(result.lines.size() >= 2);
        QCOMPARE(result.lines.at(result.lines.size() - 2),
                 "      *** ERROR: uInit.InitPaths: can't create directory " + home +
                     "/.quelvara/: Not a directory");
        QCOMPARE(result.lines.last(),
                 QStringLiteral("      *** Please set HOME to an existing directory you can "
                                "write to before running Quelvara again."));
        QVERIFY(!result.raw.contains("ready and running"));
    }

    void sigintEndsLikeExit()
    {
        const TRun result = run(environment(newHome()), endInt);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        QVERIFY(!result.crashed);
        QVERIFY2(result.status == 0, qPrintable(result.diag()));
        QCOMPARE(result.lines.last(), QStringLiteral("-- That's all folks!"));
    }

    // QUELVARA_LOG_LEVEL sets the log's threshold for the run. At "high" the paths step
    // also says where the program found its prefix, manual and installed pictures (here
    // the build tree's: the prefix is the program's directory + "../", the manual the
    // source tree's); at "none" only the lines logged at every threshold remain; any other
    // value is reported and the default threshold kept.
    void logLevelFromEnvironment()
    {
        const QString programDir = QFileInfo(QStringLiteral(QUELVARA_EXE)).absolutePath() + "/";
        const QString prefix = programDir + "../";

        QProcessEnvironment env = environment(newHome());
        env.insert("QUELVARA_LOG_LEVEL", "high");
        const TRun high = run(env, endTerm);
        QVERIFY2(high.finished && high.status == 0, qPrintable(high.diag()));
        QString missing;
        const QStringList paths = {
            "-- Initializing paths...",
            "      Found prefix: " + prefix,
            "      Manual path is: " +
                QDir::cleanPath(QStringLiteral(QUELVARA_SOURCE_DIR "/doc/manual.html")),
            "      Installed pictures path is missing: " + prefix + "share/quelvara/pics/",
            "-- Ok",
            "-- Initializing icons...",
        };
        QVERIFY2(inOrder(high.lines, paths, &missing), qPrintable(missing + "\n" + high.diag()));

        env = environment(newHome());
        env.insert("QUELVARA_LOG_LEVEL", "none");
        const TRun none = run(env, endTerm);
        QVERIFY2(none.finished && none.status == 0, qPrintable(none.diag()));
        QCOMPARE(none.lines.size(), 5);
        QCOMPARE(none.lines.at(0), QStringLiteral("Quelvara starting..."));
        QCOMPARE(none.lines.at(1), QStringLiteral("-- Application is now ready and running..."));
        QVERIFY2(none.lines.at(2).contains("Main: Version: "), qPrintable(none.diag()));
        QVERIFY2(none.lines.at(3).contains("Main: Compiler: "), qPrintable(none.diag()));
        QCOMPARE(none.lines.at(4), QStringLiteral("-- That's all folks!"));

        env = environment(newHome());
        env.insert("QUELVARA_LOG_LEVEL", "loud");
        const TRun other = run(env, endTerm);
        QVERIFY2(other.finished && other.status == 0, qPrintable(other.diag()));
        QCOMPARE(other.lines.first(),
                 QStringLiteral("! WARNING: QUELVARA_LOG_LEVEL is none, low, high or full, not loud"));
        QVERIFY2(
            inOrder(other.lines, {"Quelvara starting...", "-- Initializing paths...", "-- Ok"}, &missing),
            qPrintable(missing + "\n" + other.diag()));
        QVERIFY2(!other.raw.contains("Found prefix: "), qPrintable(other.diag()));
    }
};

QUELVARA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
