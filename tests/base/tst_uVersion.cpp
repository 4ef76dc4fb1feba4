#include "testmain.h"

#include "base/uVersion.h"

#include <QDate>
#include <QRegularExpression>
#include <QSysInfo>
#include <sys/utsname.h>

Q_DECLARE_METATYPE(TVerRec)

// The back end the program is built for.
const QString kBackend = QStringLiteral("QT %1").arg(QT_VERSION_MAJOR);

class TestVersion : public QObject
{
    Q_OBJECT
private slots:
    void versionText_data()
    {
        QTest::addColumn<TVerRec>("version");
        QTest::addColumn<QString>("text");
        QTest::addRow("program") << ProgramVersion << QStringLiteral("0.90.16-223 alpha ") + kBackend;
        QTest::addRow("release candidate")
            << TVerRec{1, 2, 3, 4, vsReleaseCandidate} << QStringLiteral("1.2.3-4RC ") + kBackend;
        QTest::addRow("final") << TVerRec{1, 2, 3, 4, vsFinal} << QStringLiteral("1.2.3-4 ") + kBackend;
        QTest::addRow("beta") << TVerRec{1, 2, 3, 4, vsBeta} << QStringLiteral("1.2.3-4 beta ") + kBackend;
        QTest::addRow("alpha zeros") << TVerRec{0, 0, 0, 0, vsAlpha}
                                     << QStringLiteral("0.0.0-0 alpha ") + kBackend;
        QTest::addRow("largest fields")
            << TVerRec{255, 255, 255, 65535, vsFinal} << QStringLiteral("255.255.255-65535 ") + kBackend;
        QTest::addRow("no leading zeros")
            << TVerRec{1, 5, 7, 9, vsFinal} << QStringLiteral("1.5.7-9 ") + kBackend;
    }
    void versionText()
    {
        QFETCH(TVerRec, version);
        QFETCH(QString, text);
        QCOMPARE(GetVersionText(version), text);
    }

    void programVersion()
    {
        QCOMPARE(int(ProgramVersion.Major), 0);
        QCOMPARE(int(ProgramVersion.Minor), 90);
        QCOMPARE(int(ProgramVersion.Release), 16);
        QCOMPARE(int(ProgramVersion.Build), 223);
        QCOMPARE(ProgramVersion.Stade, vsAlpha);
    }

    void backends()
    {
        const char *const expected[] = {"GTK 1", "GTK 2",  "GTK 3", "Win32/Win64",
                                        "WinCE", "Carbon", "QT 4",  "QT 5"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QString::fromLatin1(GuiBackendNames[i]), QString::fromLatin1(expected[i]));
        QCOMPARE(QString::fromLatin1(GuiBackendNames[13]), QStringLiteral("QT 6"));
        QCOMPARE(QString::fromLatin1(GuiBackendNames[RunningGuiBackend()]), kBackend);
    }

    void buildDate_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain") << "2018/07/18"
                               << "2018-07-18";
        QTest::addRow("short fields") << "2018/7/8"
                                      << "2018-07-08";
        QTest::addRow("epoch") << "1970/01/01"
                               << "1970-01-01";
    }
    void buildDate()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, shown);
        QCOMPARE(FormatBuildDate(recorded), shown);
    }

    void buildDateOfThisBuild()
    {
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(GetBuildDate()).hasMatch(),
                 qPrintable(GetBuildDate()));
    }

    void libraryRevision_data()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("text");
        QTest::addRow("none") << ""
                              << "inconnue";
        QTest::addRow("blanks") << "   "
                                << "inconnue";
        QTest::addRow("revision") << "57972"
                                  << "svn 57972";
        QTest::addRow("trimmed") << "  57972 "
                                 << "svn 57972";
    }
    void libraryRevision()
    {
        QFETCH(QString, revision);
        QFETCH(QString, text);
        QCOMPARE(FormatLibraryRevision(revision), text);
    }

    void buildTexts()
    {
        QCOMPARE(GetOSName(), QStringLiteral("Linux"));
#if defined(__x86_64__)
        QCOMPARE(GetCPUName(), QStringLiteral("x86_64"));
#endif
        QCOMPARE(GetLibraryVersion(), QStringLiteral(QT_VERSION_STR));
        QCOMPARE(GetLibraryName(), QStringLiteral("Qt"));
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(GetCompilerVersion()).hasMatch());
        QVERIFY(!GetCompilerName().isEmpty());
        QVERIFY(GetBuildSystem().startsWith("Linux "));
    }

    // The two lines from what the test knows by itself: the version, the processor family,
    // the compiler that builds this test, the Qt it is compiled against, and the machine
    // it runs on (the build machine, for a test run in the build tree).
    void logLines()
    {
#if defined(__x86_64__)
        const QString cpu = QStringLiteral("x86_64");
#elif defined(__aarch64__)
        const QString cpu = QStringLiteral("arm64");
#else
        const QString cpu = QSysInfo::buildCpuArchitecture(); // no literal for this processor
#endif
#if defined(__clang__)
        const QString compiler = QStringLiteral("Clang %1.%2.%3")
                                     .arg(__clang_major__)
                                     .arg(__clang_minor__)
                                     .arg(__clang_patchlevel__);
#else
        const QString compiler =
            QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#endif
        struct utsname machine;
        QCOMPARE(uname(&machine), 0);

        const QRegularExpression version(QStringLiteral("^   Main: Version: 0\\.90\\.16-223 alpha ") +
                                         kBackend + QStringLiteral("-Linux-") +
                                         QRegularExpression::escape(cpu) +
                                         QStringLiteral(" \\((\\d{4}-\\d{2}-\\d{2})\\)$"));
        const QRegularExpressionMatch v = version.match(VersionLogLine());
        QVERIFY2(v.hasMatch(), qPrintable(VersionLogLine()));
        const QDate built = QDate::fromString(v.captured(1), Qt::ISODate);
        QVERIFY2(built.isValid() && built >= QDate(2018, 1, 1) && built <= QDate::currentDate().addDays(1),
                 qPrintable(v.captured(1)));

        const QRegularExpression compilerLine(
            QStringLiteral("^   Main: Compiler: ") + QRegularExpression::escape(compiler) +
            QStringLiteral(" / Qt " QT_VERSION_STR " rev (inconnue|svn \\S+) on Linux \\S+ ") +
            QRegularExpression::escape(QString::fromLatin1(machine.machine)) + QStringLiteral(" \\S.*$"));
        QVERIFY2(compilerLine.match(CompilerLogLine()).hasMatch(), qPrintable(CompilerLogLine()));
    }
};

QUELVARA_TEST_MAIN(TestVersion)
#include "tst_uVersion.moc"
