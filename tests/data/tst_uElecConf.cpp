#include "testmain.h"

#include "data/uElecConf.h"
#include "data/uElements.h"

#include <QRegularExpression>

class TestElecConf : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        VerboseLevel = vlFull;
        LogIndent = 0;
        DebugResetLineState();
    }
    void cleanup() { VerboseLevel = vlLow; }

    void expand_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("full");
        QTest::addRow("boron") << "[He] 2s2 2p1"
                               << "1s2 2s2 2p1";
        QTest::addRow("hydrogen kept") << "1s1"
                                       << "1s1";
        QTest::addRow("iron") << "[Ar] 3d6 4s2"
                              << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::addRow("copernicium")
            << "[Rn] 5f14 6d10 7s2"
            << "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 "
               "6d10 7s2";
        QTest::addRow("bracket not checked") << "(He] 2s1"
                                             << "1s2 2s1";
        QTest::addRow("surrounding blanks of rest") << "[Ne]   3s1  "
                                                    << "1s2 2s2 2p6 3s1";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("unknown core") << "[Og] 7s2"
                                      << "";
        QTest::addRow("not a core") << "[XHe]"
                                    << "";
        QTest::addRow("no core, no 1") << "2s2"
                                       << "";
    }
    void expand()
    {
        QFETCH(QString, conf);
        QFETCH(QString, full);
        QCOMPARE(ExpandElecConf(conf), full);
    }

    void expandLogs()
    {
        testsupport::LogCapture log;
        ExpandElecConf(QStringLiteral("[Og] 7s2"));
        QVERIFY(log.text().contains(QLatin1String("Expanding [Og] 7s2...")));
        QVERIFY(log.text().contains(QLatin1String("Exited ExpandElecConf with syntax error!")));
    }

    void longTextIsCut()
    {
        const QString conf = QStringLiteral("[Rn] ") + QString(400, QLatin1Char('x'));
        QCOMPARE(ExpandElecConf(conf).size(), 255);
    }

    void dist_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("shells");
        QTest::addColumn<QString>("logged");
        QTest::addRow("hydrogen") << "1s1" << true << QList<int>{1, 0, 0, 0, 0, 0, 0} << "";
        QTest::addRow("helium") << "1s2" << true << QList<int>{2, 0, 0, 0, 0, 0, 0} << "";
        QTest::addRow("neon") << "[He] 2s2 2p6" << true << QList<int>{2, 8, 0, 0, 0, 0, 0} << "";
        QTest::addRow("iron") << "[Ar] 3d6 4s2" << true << QList<int>{2, 8, 14, 2, 0, 0, 0} << "";
        QTest::addRow("copernicium") << "[Rn] 5f14 6d10 7s2" << true << QList<int>{2, 8, 18, 32, 32, 18, 2}
                                     << "";
        QTest::addRow("two digits without limit")
            << "[He] 2p12" << true << QList<int>{2, 12, 0, 0, 0, 0, 0} << "";
        QTest::addRow("empty") << "" << false << QList<int>{0, 0, 0, 0, 0, 0, 0}
                               << "Error while expanding ElecConf... Aborting!";
        QTest::addRow("unknown core") << "[Og] 7s2" << false << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                      << "Error while expanding ElecConf... Aborting!";
        QTest::addRow("shell 8") << "[He] 8s2" << false << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                 << "Malformed electronic configuration \"1s2 8s2\" (first check)";
        QTest::addRow("count not a digit") << "[He] 2sx" << false << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                           << "Malformed electronic configuration \"1s2 2sx\" (second check)";
        QTest::addRow("cut short") << "[He] 2" << false << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                   << "(second check)";
    }
    void dist()
    {
        QFETCH(QString, conf);
        QFETCH(bool, ok);
        QFETCH(QList<int>, shells);
        QFETCH(QString, logged);
        testsupport::LogCapture log;
        TElecDist d;
        d.fill(99);
        QCOMPARE(ElecConfToDist(conf, d), ok);
        for (int s = 1; s <= 7; ++s)
            QCOMPARE(int(d[size_t(s)]), shells[s - 1]);
        if (!logged.isEmpty())
            QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
    }

    // Every known configuration of the built-in table, by rules that do not depend on how
    // it is read: a neutral atom has as many electrons as its atomic number, shell n holds at most
    // 2n² of them, and the full form lists the same electrons without a core.
    void tableConfigurations_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("conf");
        for (int i = 0; i < ElementCount; ++i) {
            const TElement &e = ElementTable()[i];
            QTest::addRow("%s", qPrintable(e.ShortName)) << int(e.Number) << e.ElectronicConf;
        }
    }
    void tableConfigurations()
    {
        QFETCH(int, number);
        QFETCH(QString, conf);
        VerboseLevel = vlNone;
        TElecDist d{};
        // Meitnerium, darmstadtium and roentgenium have no measured ground state.
        if (number >= 109 && number <= 111) {
            QCOMPARE(conf, QString());
            QVERIFY(!ElecConfToDist(conf, d));
            return;
        }
        QVERIFY(ElecConfToDist(conf, d));
        int total = 0;
        for (int n = 1; n <= 7; ++n) {
            QVERIFY2(d[size_t(n)] <= 2 * n * n,
                     qPrintable(QStringLiteral("shell %1: %2").arg(n).arg(d[size_t(n)])));
            total += d[size_t(n)];
        }
        QCOMPARE(total, number);

        const QString full = ExpandElecConf(conf);
        QVERIFY(!full.contains(QLatin1Char('[')));
        int listed = 0;
        const QRegularExpression subshell(QStringLiteral("^[1-7][spdf](\\d+)$"));
        for (const QString &part : full.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = subshell.match(part);
            QVERIFY2(m.hasMatch(), qPrintable(full));
            listed += m.captured(1).toInt();
        }
        QCOMPARE(listed, number);
    }

    // Shell counts of well-known ground states, among them the exceptions to the filling
    // order (chromium, copper, palladium, gold).
    void knownShells_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("shells");
        QTest::addRow("Na") << 11 << QList<int>{2, 8, 1, 0, 0, 0, 0};
        QTest::addRow("Cr") << 24 << QList<int>{2, 8, 13, 1, 0, 0, 0};
        QTest::addRow("Cu") << 29 << QList<int>{2, 8, 18, 1, 0, 0, 0};
        QTest::addRow("Pd") << 46 << QList<int>{2, 8, 18, 18, 0, 0, 0};
        QTest::addRow("La") << 57 << QList<int>{2, 8, 18, 18, 9, 2, 0};
        QTest::addRow("Au") << 79 << QList<int>{2, 8, 18, 32, 18, 1, 0};
        QTest::addRow("Pb") << 82 << QList<int>{2, 8, 18, 32, 18, 4, 0};
        QTest::addRow("U") << 92 << QList<int>{2, 8, 18, 32, 21, 9, 2};
    }
    void knownShells()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, shells);
        VerboseLevel = vlNone;
        TElecDist d{};
        QVERIFY(ElecConfToDist(ElementTable()[number - 1].ElectronicConf, d));
        QList<int> counted;
        for (int n = 1; n <= 7; ++n)
            counted << d[size_t(n)];
        QCOMPARE(counted, shells);
    }
};

QUELVARA_TEST_MAIN(TestElecConf)
#include "tst_uElecConf.moc"
