#include "testmain.h"

#include "data/uElecConf.h"

class TestElecConf : public QObject
{
    Q_OBJECT
private slots:
    void init() { VerboseLevel = vlFull; LogIndent = 0; DebugResetLineState(); }
    void cleanup() { VerboseLevel = vlLow; }

    void expand_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("full");
        QTest::addRow("boron") << "[He] 2s2 2p1" << "1s2 2s2 2p1";
        QTest::addRow("hydrogen kept") << "1s1" << "1s1";
        QTest::addRow("iron") << "[Ar] 3d6 4s2" << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::addRow("copernicium") << "[Rn] 5f14 6d10 7s2"
                                     << "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 "
                                        "6d10 7s2";
        QTest::addRow("bracket not checked") << "(He] 2s1" << "1s2 2s1";
        QTest::addRow("surrounding blanks of rest") << "[Ne]   3s1  " << "1s2 2s2 2p6 3s1";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("unknown core") << "[Og] 7s2" << "";
        QTest::addRow("not a core") << "[XHe]" << "";
        QTest::addRow("no core, no 1") << "2s2" << "";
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
        QTest::addRow("two digits without limit") << "[He] 2p12" << true << QList<int>{2, 12, 0, 0, 0, 0, 0}
                                                  << "";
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
};

QUELVARA_TEST_MAIN(TestElecConf)
#include "tst_uElecConf.moc"
