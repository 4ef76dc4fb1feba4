#include "corefixtures.h"
#include "testmain.h"

#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"

namespace {
QVector<int> all()
{
    QVector<int> v;
    for (int n = 1; n <= 112; ++n)
        v << n;
    return v;
}
QString symbolAt(const QVector<int> &numbers, int i)
{
    return ElemList->ByNumber(numbers.at(i))->ShortName;
}
} // namespace

class TestElemDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void cellTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addRow("hydrogen mass") << 1 << int(dbMass) << "1.00794 u";
        QTest::addRow("carbon year") << 6 << int(dbYear) << "Known from antiquity";
        QTest::addRow("carbon discoverer") << 6 << int(dbDiscoverer) << "Unknown";
        QTest::addRow("iron melting point") << 26 << int(dbMeltingPoint) << "1811 K";
        QTest::addRow("copernicium melting point") << 112 << int(dbMeltingPoint) << "Unknown";
        QTest::addRow("hydrogen second ionisation")
            << 1 << int(dbSecondIonisation) << "Not possible to ionise any further";
        QTest::addRow("helium affinity 0 is unknown") << 2 << int(dbElectronicAffinity) << "Unknown";
        QTest::addRow("meitnerium configuration") << 109 << int(dbElectronicConf) << "Unknown";
        QTest::addRow("technetium half-life") << 43 << int(dbHalfLife) << "2.6*10^6 years";
        QTest::addRow("iron block") << 26 << int(dbBlock) << "d";
        QTest::addRow("iron family") << 26 << int(dbFamily) << "Transition metal";
    }
    void cellTexts()
    {
        QFETCH(int, number);
        QFETCH(int, column);
        QFETCH(QString, text);
        QCOMPARE(DBCellText(*ElemList->ByNumber(number), column), text);
    }

    void sortingKeepsUnknownLast_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addRow("melting point") << int(dbMeltingPoint) << 10 << "He"
                                       << "C";
        QTest::addRow("mass") << int(dbMass) << 0 << "H"
                              << "Cn";
        QTest::addRow("year") << int(dbYear) << 11 << "P"
                              << "Cn";
        QTest::addRow("electronegativity") << int(dbElectronegativity) << 27 << "Fr"
                                           << "F";
        QTest::addRow("half-life") << int(dbHalfLife) << 81 << ""
                                   << "";
        QTest::addRow("discoverer") << int(dbDiscoverer) << 13 << ""
                                    << "";
        QTest::addRow("name") << int(dbName) << 0 << "Ac"
                              << "Zr";
    }
    void sortingKeepsUnknownLast()
    {
        QFETCH(int, column);
        QFETCH(int, unknown);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        const QVector<int> up = DBSortedNumbers(all(), column, Qt::AscendingOrder);
        const QVector<int> down = DBSortedNumbers(all(), column, Qt::DescendingOrder);
        QCOMPARE(up.size(), 112);
        QCOMPARE(down.size(), 112);
        // The same unknown block ends both orders.
        QCOMPARE(up.mid(112 - unknown), down.mid(112 - unknown));
        if (!lowest.isEmpty()) {
            QCOMPARE(symbolAt(up, 0), lowest);
            QCOMPARE(symbolAt(down, 0), highest);
            QCOMPARE(symbolAt(up, 111 - unknown), highest);
        }
    }

    void halfLife_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::addRow("minutes") << "8.9 m" << 534.0;
        QTest::addRow("seconds") << "30 s" << 30.0;
        QTest::addRow("power of ten") << "2.6*10^6 y" << 2.6e6 * 365.25 * 86400.0;
        QTest::addRow("empty") << "" << -1.0;
        QTest::addRow("junk") << "long" << -1.0;
    }
    void halfLife()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        QCOMPARE(HalfLifeSeconds(text), seconds);
    }

    void csv()
    {
        QCOMPARE(CsvField(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(CsvField(QStringLiteral("a, b")), QStringLiteral("\"a, b\""));
        QCOMPARE(CsvField(QStringLiteral("say \"hi\"")), QStringLiteral("\"say \"\"hi\"\"\""));
        QCOMPARE(CsvField(QStringLiteral("two\nlines")), QStringLiteral("\"two\nlines\""));
        const QByteArray text = DBCsv({1, 2});
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 4); // header, two rows, empty after the last CRLF
        QVERIFY(text.endsWith("\r\n"));
        QVERIFY(lines[0].startsWith("No.,Symbol,Name,"));
        QVERIFY(lines[1].startsWith("1,H,Hydrogen,Non-metal,s,1.00794 u,1766,"));
        // Helium's three discoverers are one quoted field.
        QVERIFY(lines[2].contains(",\""));
        QCOMPARE(DBTabText({26}).count(QLatin1Char('\t')), DBColumnCount - 1);
    }
};

QUELVARA_TEST_MAIN(TestElemDatabase)
#include "tst_uElemDatabase.moc"
