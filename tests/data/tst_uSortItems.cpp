// The items of the list tab's sort box: the sort each one sets, the property the third
// column then shows, the item's caption and the column's.
#include "data/uSortItems.h"
#include "testmain.h"

class TestSortItems : public QObject
{
    Q_OBJECT
private slots:
    void items_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("property"); // -1: the column shows the names
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("column");
        auto row = [](int index, TElemSortType sort, int property, const char *caption, const char *column) {
            QTest::addRow("%d %s", index, caption)
                << index << int(sort) << property << QString::fromUtf8(caption) << QString::fromUtf8(column);
        };
        row(0, estNumber, -1, "Atomic number", "Name");
        row(1, estName, -1, "Alphabetically (Name)", "Name");
        row(2, estSymbol, -1, "Alphabetically (Symbol)", "Name");
        row(3, estDiscoveryDate, prYear, "Discovery year", "Discovery");
        row(4, estMass, prMass, "Mass", "Mass");
        row(5, estMeltingPoint, prMeltingPoint, "Melting point", "Melting point");
        row(6, estBoilingPoint, prBoilingPoint, "Boiling point", "Boiling point");
        row(7, estElectronicAffinity, prElectronicAffinity, "Electronic affinity", "Electronic affinity");
        row(8, estCovalentRadius, prCovalentRadius, "Covalent radius", "Covalent radius");
        row(9, estVanDerWaalsRadius, prVanDerWaalsRadius, "Van Der Waals radius", "Van Der Waals radius");
        row(10, estFirstIonisationEnergy, prFirstIonisation, "First ionisation energy",
            "First ionisation energy");
        row(11, estSecondIonisationEnergy, prSecondIonisation, "Second ionisation energy",
            "Second ionisation energy");
        row(12, estThirdIonisationEnergy, prThirdIonisation, "Third ionisation energy",
            "Third ionisation energy");
        row(13, estElectronegativity, prElectronegativity, "Electronegativity", "Electronegativity");
    }
    void items()
    {
        QFETCH(int, index);
        QFETCH(int, sort);
        QFETCH(int, property);
        QFETCH(QString, caption);
        QFETCH(QString, column);
        const TSortItem *item = SortItem(index);
        QVERIFY(item);
        QCOMPARE(int(item->Sort), sort);
        QCOMPARE(item->ShowsProperty, property >= 0);
        if (property >= 0)
            QCOMPARE(int(item->Property), property);
        QCOMPARE(SortItemCaption(index), caption);
        QCOMPARE(SortColumnCaption(index), column);
    }

    void outsideTheList_data()
    {
        QTest::addColumn<int>("index");
        QTest::addRow("-1") << -1;
        QTest::addRow("14") << 14;
    }
    void outsideTheList()
    {
        QFETCH(int, index);
        QVERIFY(!SortItem(index));
        QCOMPARE(SortItemCaption(index), QString());
        QCOMPARE(SortColumnCaption(index), QString());
    }
};

QUELVARA_TEST_MAIN(TestSortItems)
#include "tst_uSortItems.moc"
