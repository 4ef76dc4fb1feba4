// The place of each element in the periodic table: literal groups and periods of telling
// elements, and checks against the table's block column and the lengths of the periods.
#include "corefixtures.h"
#include "testmain.h"

#include "data/uTablePlace.h"

class TestTablePlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void place_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("period");
        QTest::addRow("H") << 1 << 1 << 1;
        QTest::addRow("He") << 2 << 18 << 1;
        QTest::addRow("Li") << 3 << 1 << 2;
        QTest::addRow("Be") << 4 << 2 << 2;
        QTest::addRow("B") << 5 << 13 << 2;
        QTest::addRow("Ne") << 10 << 18 << 2;
        QTest::addRow("Na") << 11 << 1 << 3;
        QTest::addRow("Al") << 13 << 13 << 3;
        QTest::addRow("Cl") << 17 << 17 << 3;
        QTest::addRow("K") << 19 << 1 << 4;
        QTest::addRow("Sc") << 21 << 3 << 4;
        QTest::addRow("Fe") << 26 << 8 << 4;
        QTest::addRow("Zn") << 30 << 12 << 4;
        QTest::addRow("Ga") << 31 << 13 << 4;
        QTest::addRow("Kr") << 36 << 18 << 4;
        QTest::addRow("Y") << 39 << 3 << 5;
        QTest::addRow("Xe") << 54 << 18 << 5;
        QTest::addRow("Cs") << 55 << 1 << 6;
        QTest::addRow("Ba") << 56 << 2 << 6;
        QTest::addRow("La") << 57 << 3 << 6;
        QTest::addRow("Ce, row below") << 58 << 0 << 6;
        QTest::addRow("Lu, row below") << 71 << 0 << 6;
        QTest::addRow("Hf") << 72 << 4 << 6;
        QTest::addRow("Au") << 79 << 11 << 6;
        QTest::addRow("Hg") << 80 << 12 << 6;
        QTest::addRow("Rn") << 86 << 18 << 6;
        QTest::addRow("Fr") << 87 << 1 << 7;
        QTest::addRow("Ac") << 89 << 3 << 7;
        QTest::addRow("Th, row below") << 90 << 0 << 7;
        QTest::addRow("Lr, row below") << 103 << 0 << 7;
        QTest::addRow("Rf") << 104 << 4 << 7;
        QTest::addRow("Cn") << 112 << 12 << 7;
        QTest::addRow("no element 0") << 0 << 0 << 0;
        QTest::addRow("no element 113") << 113 << 0 << 0;
        QTest::addRow("negative") << -5 << 0 << 0;
    }
    void place()
    {
        QFETCH(int, number);
        QFETCH(int, group);
        QFETCH(int, period);
        QCOMPARE(ElementGroup(number), group);
        QCOMPARE(ElementPeriod(number), period);
    }

    // Every element against the table's block column: groups 1 and 2 are the s block,
    // 3 to 12 the d block (with lanthanum and actinium, which the table puts in the f block),
    // 13 to 18 the p block (helium too); the elements without a group are the f block.
    void groupsMatchTheBlocks()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = ElemList->Elements[size_t(n)];
            const int g = ElementGroup(n);
            char block = 'f';
            if (g >= 1 && g <= 2)
                block = 's';
            else if (g >= 3 && g <= 12)
                block = (n == 57 || n == 89) ? 'f' : 'd';
            else if (g >= 13)
                block = 'p';
            QVERIFY2(e.Bloc == block, qPrintable(e.ShortName));
        }
    }

    // Periods hold 2, 8, 8, 18, 18 and 32 elements; the table ends at copernicium, the
    // 26th of period 7. Each group holds at most one element per period.
    void periodLengths()
    {
        QVector<int> count(8, 0);
        QSet<QPair<int, int>> places;
        for (int n = 1; n <= ElementCount; ++n) {
            const int p = ElementPeriod(n);
            QVERIFY(p >= 1 && p <= 7);
            ++count[p];
            if (ElementGroup(n) > 0)
                QVERIFY2(!places.contains({ElementGroup(n), p}), qPrintable(QString::number(n)));
            places.insert({ElementGroup(n), p});
        }
        QCOMPARE(count, (QVector<int>{0, 2, 8, 8, 18, 18, 32, 26}));
    }
};

QUELVARA_TEST_MAIN(TestTablePlace)
#include "tst_uTablePlace.moc"
