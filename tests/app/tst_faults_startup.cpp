// Start-up with a home directory that cannot be written: the built program is run with a
// read-only HOME (and read-only per-user folders), once before its folders exist and once
// after. A folder that cannot be made ends start-up with one error line and status 1, before
// any window; folders already in place need no writing and the program runs as usual.
// File permissions stop no write of root: as root the program is run as the user "nobody",
// who owns the home directory.
#include "testmain.h"
#include "testprogram.h"

#include "base/uQtCompat.h"
#include "faultsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::TRun;

// Runs the program as "nobody" when the test runs as root.
class TProgram : public TSetupProcess
{
public:
    bool asNobody = false;

    TProgram()
        : TSetupProcess([this] {
              if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(faults::NobodyId) != 0 ||
                               ::setuid(faults::NobodyId) != 0))
                  ::_exit(97);
          })
    {
    }
};

QStringList allEntries(const QString &folder)
{
    QStringList out;
    for (const QString &e : faults::entries(folder)) {
        out << e;
        if (QFileInfo(folder + "/" + e).isDir())
            for (const QString &sub : allEntries(folder + "/" + e))
                out << e + "/" + sub;
    }
    return out;
}

} // namespace

class TestFaultsStartup : public QObject
{
    Q_OBJECT

    faults::TOpenTemporaryDir m_tmp;
    int m_next = 0;
    QStringList m_restore; // folders whose permissions go back to 0755 at the end

    void setMode(const QString &path, mode_t mode)
    {
        const QByteArray p = QFile::encodeName(path);
        if (faults::isRoot())
            QVERIFY(::chown(p.constData(), faults::NobodyId, faults::NobodyId) == 0);
        QVERIFY(::chmod(p.constData(), mode) == 0);
        m_restore << path;
    }

    static TRun run(const QString &home, bool endByTerm)
    {
        TProgram process;
        process.asNobody = faults::isRoot();
        QProcessEnvironment env = testsupport::programEnvironment(home);
        env.remove("XDG_RUNTIME_DIR");
        return testsupport::runProgram(process, env, endByTerm ? testsupport::endTerm : testsupport::endSelf);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        if (faults::isRoot()) {
            // The program, its folders and the homes must be open to "nobody".
            faults::TAsNobody nobody;
            if (!nobody.ok())
                QSKIP("this root process cannot act as the user nobody, so permissions cannot be tested");
            if (::access(QUELVARA_EXE, X_OK) != 0 ||
                ::access(QFile::encodeName(m_tmp.path()).constData(), X_OK) != 0)
                QSKIP("the user nobody cannot run " QUELVARA_EXE " or reach the temporary folder");
        }
    }

    void cleanupTestCase()
    {
        for (const QString &path : m_restore)
            ::chmod(QFile::encodeName(path).constData(), 0755);
    }

    void readOnlyHome_data()
    {
        QTest::addColumn<QStringList>("present");  // folders below HOME that exist
        QTest::addColumn<QStringList>("readOnly"); // folders (HOME is ".") without write permission
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("missing"); // the folder that cannot be made

        QTest::addRow("first run in a read-only home")
            << QStringList() << QStringList{"."} << 1 << ".quelvara/";
        QTest::addRow("read-only per-user folder without db")
            << QStringList{".quelvara"} << QStringList{".", ".quelvara"} << 1 << ".quelvara/db";
        QTest::addRow("read-only per-user folder without pics")
            << QStringList{".quelvara", ".quelvara/db"} << QStringList{".", ".quelvara"} << 1
            << ".quelvara/pics";
        QTest::addRow("read-only home, folders in place")
            << QStringList{".quelvara", ".quelvara/db", ".quelvara/pics"} << QStringList{"."} << 0 << "";
        QTest::addRow("everything read-only")
            << QStringList{".quelvara", ".quelvara/db", ".quelvara/pics"}
            << QStringList{".", ".quelvara", ".quelvara/db", ".quelvara/pics"} << 0 << "";
    }

    void readOnlyHome()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, readOnly);
        QFETCH(int, status);
        QFETCH(QString, missing);

        const QString home = m_tmp.filePath(QStringLiteral("home%1").arg(m_next++));
        QVERIFY(QDir().mkpath(home));
        for (const QString &folder : present)
            QVERIFY(QDir(home).mkpath(folder));
        // Every folder belongs to the user; the deepest are closed first.
        for (const QString &folder : present)
            setMode(home + "/" + folder, 0755);
        setMode(home, 0755);
        for (auto it = readOnly.crbegin(); it != readOnly.crend(); ++it)
            setMode(home + "/" + *it, 0555);
        const QStringList before = allEntries(home);

        const TRun result = run(home, status == 0);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        if (faults::isRoot() && result.status == 97)
            QSKIP("the program could not be started as the user nobody");
        QVERIFY2(!result.crashed, qPrintable(result.diag()));
        QVERIFY2(result.status == status, qPrintable(result.diag()));
        QVERIFY2(!result.err.contains("runtime error") && !result.err.contains("Sanitizer"),
                 qPrintable(result.err));
        QCOMPARE(allEntries(home), before);

        const QString user = home + "/.quelvara/";
        if (status != 0) {
            QVERIFY(result.lines.size() >= 2);
            QCOMPARE(result.lines.at(result.lines.size() - 2),
                     "      *** ERROR: uInit.InitPaths: can't create directory " + home + "/" + missing +
                         ": " + QString::fromLocal8Bit(std::strerror(EACCES)));
            // What to do about it.
            const QString parent =
                QFileInfo(home + "/" + missing.chopped(missing.endsWith('/') ? 1 : 0)).absolutePath();
            QCOMPARE(result.lines.last(),
                     "      *** Please make " + parent +
                         " writable, or set HOME to a directory you can write to, before "
                         "running Quelvara again.");
            QCOMPARE(result.lines.filter("*** ERROR").size(), 1);
            QVERIFY(!result.raw.contains("ready and running"));
            QVERIFY(!result.raw.contains("Initializing Forms"));
        } else {
            QVERIFY2(result.lines.contains("      User path is: " + user), qPrintable(result.diag()));
            QVERIFY(result.lines.contains("      Database path is: " + user + "db/"));
            QVERIFY(result.lines.contains("         Pictures path is: " + user + "pics/"));
            QVERIFY(!result.raw.contains("*** ERROR: uInit"));
            QVERIFY(result.raw.contains("-- Application is now ready and running...\n"));
            QCOMPARE(result.lines.last(), QStringLiteral("-- That's all folks!"));
        }
    }

    // A per-user directory that is a link to nothing: status 1, and the log says what to do.
    void danglingUserLink()
    {
        const QString home = m_tmp.filePath(QStringLiteral("home%1").arg(m_next++));
        QVERIFY(QDir().mkpath(home));
        setMode(home, 0755);
        QVERIFY(QFile::link(home + "/gone", home + "/.quelvara"));
        const TRun result = run(home, false);
        QVERIFY2(result.finished, qPrintable(result.diag()));
        if (faults::isRoot() && result.status == 97)
            QSKIP("the program could not be started as the user nobody");
        QVERIFY2(result.status == 1, qPrintable(result.diag()));
        QVERIFY(result.lines.size() >= 2);
        QCOMPARE(result.lines.at(result.lines.size() - 2),
                 "      *** ERROR: uInit.InitPaths: can't create directory " + home +
                     "/.quelvara/: " + QString::fromLocal8Bit(std::strerror(EEXIST)));
        QCOMPARE(result.lines.last(), "      *** " + home + "/.quelvara is a symbolic link to " + home +
                                          "/gone, which does not exist: create that directory or remove the "
                                          "link before running Quelvara again.");
        QVERIFY(!result.raw.contains("Initializing Forms"));
        QVERIFY(!QFileInfo::exists(home + "/gone"));
    }
};

QUELVARA_TEST_MAIN(TestFaultsStartup)
#include "tst_faults_startup.moc"
