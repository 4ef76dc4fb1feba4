#include "corefixtures.h"
#include "testmain.h"

#include "data/uCompare.h"
#include "data/uElemListClass.h"
#include "data/uProperties.h"

namespace {

// The symbols of the marked cells of a row, "-" for a row with none.
QString marked(const TCompareTable &table, const QString &key)
{
    const int r = table.rowOf(key);
    if (r < 0)
        return QStringLiteral("<no row>");
    QStringList symbols;
    for (int c = 0; c < table.Numbers.size(); ++c)
        if (table.Rows.at(r).Cells.at(c).Highest)
            symbols << ElemList->ByNumber(table.Numbers.at(c))->ShortName;
    return symbols.isEmpty() ? QStringLiteral("-") : symbols.join(QLatin1Char(','));
}

QStringList texts(const TCompareTable &table, const QString &key)
{
    const int r = table.rowOf(key);
    QStringList t;
    if (r >= 0)
        for (const TCompareCell &cell : table.Rows.at(r).Cells)
            t << cell.Text;
    return t;
}

QVector<int> numbers(const QString &list)
{
    QVector<int> v;
    for (const QString &n : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        v << n.toInt();
    return v;
}

} // namespace

class TestCompare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void highest_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("marked");
        QTest::addRow("Na K Rb melting point") << "11,19,37"
                                               << "Melting point"
                                               << "Na";
        QTest::addRow("Na K Rb van der Waals radius") << "11,19,37"
                                                      << "Van der Waals radius"
                                                      << "Rb";
        QTest::addRow("order does not matter") << "37,11,19"
                                               << "Melting point"
                                               << "Na";
        QTest::addRow("K Rb electronegativity tie") << "19,37"
                                                    << "Electronegativity"
                                                    << "K,Rb";
        QTest::addRow("Na K Rb electronegativity") << "11,19,37"
                                                   << "Electronegativity"
                                                   << "Na";
        QTest::addRow("He Ne electronegativity both unknown") << "2,10"
                                                              << "Electronegativity"
                                                              << "-";
        QTest::addRow("He Ne affinity both unknown") << "2,10"
                                                     << "Electronic affinity"
                                                     << "-";
        QTest::addRow("H He second ionisation: one value known") << "1,2"
                                                                 << "Second ionisation energy"
                                                                 << "-";
        QTest::addRow("H He Li second ionisation") << "1,2,3"
                                                   << "Second ionisation energy"
                                                   << "Li";
        QTest::addRow("H He Li third ionisation: one value known") << "1,2,3"
                                                                   << "Third ionisation energy"
                                                                   << "-";
        QTest::addRow("Fe Na year: antiquity is not compared") << "26,11"
                                                               << "Year"
                                                               << "-";
        QTest::addRow("Au Fe Na K year tie") << "79,26,11,19"
                                             << "Year"
                                             << "Na,K";
        QTest::addRow("Fe Cn melting point unknown") << "26,112"
                                                     << "Melting point"
                                                     << "-";
        QTest::addRow("H Cn mass") << "1,112"
                                   << "Mass"
                                   << "Cn";
        QTest::addRow("text rows are never marked") << "11,19"
                                                    << "Name"
                                                    << "-";
        QTest::addRow("atomic number is not compared") << "11,19"
                                                       << "Atomic number"
                                                       << "-";
    }
    void highest()
    {
        QFETCH(QString, elements);
        QFETCH(QString, row);
        QFETCH(QString, marked);
        const TCompareTable table = BuildCompareTable(*ElemList, numbers(elements));
        QVERIFY(!table.isEmpty());
        QCOMPARE(::marked(table, row), marked);
    }

    void cellTexts_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("names") << "11,19,37"
                               << "Name" << QStringList{"Sodium", "Potassium", "Rubidium"};
        QTest::addRow("symbols") << "11,19,37"
                                 << "Symbol" << QStringList{"Na", "K", "Rb"};
        QTest::addRow("atomic numbers") << "11,19"
                                        << "Atomic number" << QStringList{"11", "19"};
        QTest::addRow("families") << "11,2"
                                  << "Family" << QStringList{"Alkaline", "Noble gas"};
        QTest::addRow("blocks") << "11,2"
                                << "Block" << QStringList{"s", "p"};
        QTest::addRow("configurations") << "11,109"
                                        << "Electron configuration" << QStringList{"[Ne] 3s1", "Unknown"};
        QTest::addRow("melting points with unit")
            << "11,19,37"
            << "Melting point" << QStringList{"370.87 K", "336.53 K", "312.46 K"};
        QTest::addRow("H second ionisation")
            << "1,2"
            << "Second ionisation energy"
            << QStringList{"Not possible to ionise any further", "5250.5 kJ/mol"};
        QTest::addRow("unknown, not a marker value")
            << "2,10"
            << "Electronegativity" << QStringList{"Unknown", "Unknown"};
        QTest::addRow("affinity 0 is unknown")
            << "2,11"
            << "Electronic affinity" << QStringList{"Unknown", "0.547926 eV"};
        QTest::addRow("radius in pm") << "11,12"
                                      << "Van der Waals radius" << QStringList{"227 pm", "Unknown"};
        QTest::addRow("year") << "26,11"
                              << "Year" << QStringList{"Known from antiquity", "1807"};
        QTest::addRow("discoverers one per line")
            << "2,11"
            << "Discoverers"
            << QStringList{"Pierre Janssen,\nNorman Lockyer,\nEdward Frankland", "Humphry Davy"};
        QTest::addRow("discoverer unknown") << "26,11"
                                            << "Discoverers" << QStringList{"Unknown", "Humphry Davy"};
    }
    void cellTexts()
    {
        QFETCH(QString, elements);
        QFETCH(QString, row);
        QFETCH(QStringList, texts);
        const TCompareTable table = BuildCompareTable(*ElemList, numbers(elements));
        QCOMPARE(::texts(table, row), texts);
    }

    // Every property of the property table has one row, in its unit, and every row one cell
    // per element.
    void everyProperty()
    {
        const TCompareTable table = BuildCompareTable(*ElemList, {1, 26, 79, 112});
        QCOMPARE(table.Numbers, (QVector<int>{1, 26, 79, 112}));
        for (int p = 0; p < PropertyCount; ++p) {
            int rows = 0;
            for (const TCompareRow &row : table.Rows)
                if (row.Property == p) {
                    ++rows;
                    QVERIFY(row.Numeric);
                    QCOMPARE(row.Key, QString::fromLatin1(PropertyInfo(TPropertyId(p)).Key));
                }
            QVERIFY2(rows == 1, PropertyInfo(TPropertyId(p)).Key);
        }
        for (const TCompareRow &row : table.Rows) {
            QCOMPARE(row.Cells.size(), 4);
            QVERIFY(!row.Caption.isEmpty());
            for (const TCompareCell &cell : row.Cells)
                QVERIFY2(!cell.Text.isEmpty(), qPrintable(row.Key));
        }
        QStringList keys;
        for (const TCompareRow &row : table.Rows)
            keys << row.Key;
        QCOMPARE(keys.first(), QStringLiteral("Name"));
        QCOMPARE(keys.mid(keys.size() - 2), (QStringList{"Year", "Discoverers"}));
        QCOMPARE(table.Rows.at(table.rowOf("Year")).Caption, QStringLiteral("Discovery year"));
        // The electronegativity's cells have no unit: its caption names the scale.
        QCOMPARE(table.Rows.at(table.rowOf("Electronegativity")).Caption,
                 QStringLiteral("Electronegativity (Pauling scale)"));
        QCOMPARE(table.Rows.at(table.rowOf("Melting point")).Caption, QStringLiteral("Melting point"));
    }

    // A known value is never the stored marker: unknown and not-applicable cells are not
    // known, whatever number is stored.
    void markerValuesAreNotKnown()
    {
        for (int a = 1; a <= ElementCount; a += 4) {
            const int b = a == ElementCount ? 1 : a + 1;
            const TCompareTable table = BuildCompareTable(*ElemList, {a, b});
            for (const TCompareRow &row : table.Rows) {
                if (!row.Numeric)
                    continue;
                for (int c = 0; c < 2; ++c) {
                    const TElement &e = *ElemList->ByNumber(table.Numbers.at(c));
                    const TCompareCell &cell = row.Cells.at(c);
                    QCOMPARE(cell.Known, PropertyIsKnown(e, TPropertyId(row.Property)));
                    QVERIFY(!cell.Highest || cell.Known);
                }
            }
        }
    }

    void shownTextAndDescription()
    {
        const TCompareTable table = BuildCompareTable(*ElemList, {11, 19});
        const TCompareRow &melting = table.Rows.at(table.rowOf("Melting point"));
        QCOMPARE(CompareShownText(melting.Cells.at(0)), QStringLiteral("370.87 K ") + CompareMarker());
        QCOMPARE(CompareShownText(melting.Cells.at(1)), QStringLiteral("336.53 K"));
        QCOMPARE(CompareCellDescription(melting.Cells.at(0)),
                 QStringLiteral("Highest value of the compared elements"));
        QVERIFY(CompareCellDescription(melting.Cells.at(1)).isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addRow("none") << "";
        QTest::addRow("one") << "11";
        QTest::addRow("five") << "1,2,3,4,5";
        QTest::addRow("twice the same") << "11,11";
        QTest::addRow("no element 0") << "0,11";
        QTest::addRow("no element 113") << "11,113";
        QTest::addRow("negative") << "-1,11";
    }
    void refused()
    {
        QFETCH(QString, elements);
        const TCompareTable table = BuildCompareTable(*ElemList, numbers(elements));
        QVERIFY(table.isEmpty());
        QVERIFY(table.Rows.isEmpty());
    }

    void canCompare_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("can");
        for (int n = 0; n <= 6; ++n)
            QTest::addRow("%d", n) << n << (n >= 2 && n <= 4);
    }
    void canCompare()
    {
        QFETCH(int, count);
        QFETCH(bool, can);
        QCOMPARE(CanCompare(count), can);
    }
};

QUELVARA_TEST_MAIN(TestCompare)
#include "tst_uCompare.moc"
