// The chart's core: values and categories of the elements, the choice of points for a pair
// of properties (range, categories, filters and the rules for unknown values) and the axis
// maths. Expectations are literal values of the element table.
#include "testmain.h"

#include "data/uChartData.h"
#include "data/uElemListClass.h"

#include <QSet>

namespace {

TChartCategories categories(const QSet<int> &checked)
{
    TChartCategories c{};
    for (int i : checked)
        c[size_t(i)] = true;
    return c;
}

TChartCategories allCategories()
{
    TChartCategories c{};
    c.fill(true);
    return c;
}

TRange rangeOf(const QString &text)
{
    const TRange saved = RangeSelection;
    const bool ok = ApplyRange(text);
    Q_ASSERT(ok);
    Q_UNUSED(ok)
    const TRange r = RangeSelection;
    RangeSelection = saved;
    return r;
}

} // namespace

class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!ElemList)
            InitElementList();
        QVERIFY(ElemList);
    }
    void cleanup() { ElemList->ClearFilters(); }

    void values_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("known");
        QTest::addRow("iron's atomic number") << int(cpAtomicNumber) << 26 << 26.0 << true;
        QTest::addRow("iron's mass") << int(cpMass) << 26 << 55.845 << true;
        QTest::addRow("iron's melting point") << int(cpMeltingPoint) << 26 << 1811.0 << true;
        QTest::addRow("meitnerium's melting point") << int(cpMeltingPoint) << 109 << 0.0 << false;
        QTest::addRow("helium's boiling point") << int(cpBoilingPoint) << 2 << 4.216 << true;
        QTest::addRow("helium's affinity, stored 0: unknown")
            << int(cpElectronicAffinity) << 2 << 0.0 << false;
        QTest::addRow("nitrogen's negative affinity") << int(cpElectronicAffinity) << 7 << -0.07 << true;
        QTest::addRow("carbon's covalent radius") << int(cpCovalentRadius) << 6 << 77.0 << true;
        QTest::addRow("iron's van der waals radius") << int(cpVanDerWaalsRadius) << 26 << 0.0 << false;
        QTest::addRow("hydrogen's ionisation") << int(cpFirstIonisation) << 1 << 1312.0 << true;
        QTest::addRow("copernicium's ionisation") << int(cpFirstIonisation) << 112 << 0.0 << false;
        QTest::addRow("caesium's covalent radius") << int(cpCovalentRadius) << 55 << 244.0 << true;
        QTest::addRow("chlorine's affinity") << int(cpElectronicAffinity) << 17 << 3.61272 << true;
        QTest::addRow("fluorine's electronegativity") << int(cpElectronegativity) << 9 << 3.98 << true;
        QTest::addRow("francium's electronegativity") << int(cpElectronegativity) << 87 << 0.7 << true;
        QTest::addRow("helium's electronegativity, stored -1")
            << int(cpElectronegativity) << 2 << -1.0 << false;
        QTest::addRow("hydrogen's second ionisation, none") << int(cpSecondIonisation) << 1 << -1.0 << false;
        QTest::addRow("helium's second ionisation") << int(cpSecondIonisation) << 2 << 5250.5 << true;
        QTest::addRow("copernicium's second ionisation, unknown")
            << int(cpSecondIonisation) << 112 << 0.0 << false;
        QTest::addRow("helium's third ionisation, none") << int(cpThirdIonisation) << 2 << -1.0 << false;
        QTest::addRow("beryllium's third ionisation") << int(cpThirdIonisation) << 4 << 14848.7 << true;
        QTest::addRow("gold's third ionisation, unknown") << int(cpThirdIonisation) << 79 << 0.0 << false;
        QTest::addRow("hydrogen's discovery") << int(cpYear) << 1 << 1766.0 << true;
        QTest::addRow("carbon, known from antiquity") << int(cpYear) << 6 << 0.0 << false;
        QTest::addRow("copernicium's discovery") << int(cpYear) << 112 << 1996.0 << true;
        QTest::addRow("mercury's group") << int(cpGroup) << 80 << 12.0 << true;
        QTest::addRow("mercury's period") << int(cpPeriod) << 80 << 6.0 << true;
        QTest::addRow("hydrogen's group") << int(cpGroup) << 1 << 1.0 << true;
        QTest::addRow("lanthanum's group") << int(cpGroup) << 57 << 3.0 << true;
        QTest::addRow("cerium has no group") << int(cpGroup) << 58 << 0.0 << false;
        QTest::addRow("cerium's period") << int(cpPeriod) << 58 << 6.0 << true;
        QTest::addRow("lawrencium has no group") << int(cpGroup) << 103 << 0.0 << false;
        QTest::addRow("copernicium's group") << int(cpGroup) << 112 << 12.0 << true;
        QTest::addRow("copernicium's period") << int(cpPeriod) << 112 << 7.0 << true;
        QTest::addRow("an item beyond the list") << ChartPropertyCount << 1 << 0.0 << false;
        QTest::addRow("no item") << -1 << 1 << 0.0 << false;
    }
    void values()
    {
        QFETCH(int, property);
        QFETCH(int, number);
        QFETCH(double, value);
        QFETCH(bool, known);
        const TElement &e = ElemList->Elements[size_t(number)];
        QCOMPARE(ChartValue(property, e), value);
        QCOMPARE(ChartValueKnown(property, e), known);
    }

    // The lists' items in order (the first eight keep their indices), their texts, the
    // "Unit:" label and the axis title with the unit.
    void items_data()
    {
        // clang-format off
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("title");
        QTest::addRow("0") << 0 << "Atomic number" << "None" << "Atomic number";
        QTest::addRow("1") << 1 << "Mass" << "ugstrom (u)" << "Mass (u)";
        QTest::addRow("2") << 2 << "Melting point" << "Kelvin (K)" << "Melting point (K)";
        QTest::addRow("3") << 3 << "Boiling point" << "Kelvin (K)" << "Boiling point (K)";
        QTest::addRow("4") << 4 << "Electronic affinity" << "electrovolt (eV)" << "Electronic affinity (eV)";
        QTest::addRow("5") << 5 << "Covalent radius" << "picometer (pm)" << "Covalent radius (pm)";
        QTest::addRow("6") << 6 << "Van Der Waals radius" << "picometer (pm)" << "Van Der Waals radius (pm)";
        QTest::addRow("7") << 7 << "First ionisation energy" << "kilojoule on mole (kJ.mol-1)"
                           << "First ionisation energy (kJ/mol)";
        QTest::addRow("8") << 8 << "Electronegativity" << "Pauling scale" << "Electronegativity (Pauling scale)";
        QTest::addRow("9") << 9 << "Second ionisation energy" << "kilojoule on mole (kJ.mol-1)"
                           << "Second ionisation energy (kJ/mol)";
        QTest::addRow("10") << 10 << "Third ionisation energy" << "kilojoule on mole (kJ.mol-1)"
                            << "Third ionisation energy (kJ/mol)";
        QTest::addRow("11") << 11 << "Discovery year" << "None" << "Discovery year";
        QTest::addRow("12") << 12 << "Group" << "None" << "Group";
        QTest::addRow("13") << 13 << "Period" << "None" << "Period";
        QTest::addRow("beyond the list") << 14 << "" << "" << "";
        QTest::addRow("no item") << -1 << "" << "" << "";
        // clang-format on
    }
    void items()
    {
        QFETCH(int, property);
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QFETCH(QString, title);
        QCOMPARE(ChartCaption(property), caption);
        QCOMPARE(ChartUnitText(property), unit);
        QCOMPARE(ChartAxisTitle(property), title);
        const TChartItem *item = ChartItem(property);
        QCOMPARE(item != nullptr, !caption.isEmpty());
        if (item)
            QCOMPARE(int(item->Item), property);
    }

    // What marks and tooltips write for a value: the number, with its unit when asked, or
    // the words for a value that is unknown or does not apply.
    void valueTexts_data()
    {
        // clang-format off
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("known"); // as the chart's rule takes it
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("withUnit");
        QTest::addRow("iron's atomic number") << int(cpAtomicNumber) << 26 << true << "26" << "26";
        QTest::addRow("chlorine's affinity") << int(cpElectronicAffinity) << 17 << true << "3.61272"
                                             << "3.61272 eV";
        QTest::addRow("caesium's covalent radius") << int(cpCovalentRadius) << 55 << true << "244" << "244 pm";
        QTest::addRow("fluorine's electronegativity") << int(cpElectronegativity) << 9 << true << "3.98"
                                                      << "3.98";
        QTest::addRow("helium's electronegativity") << int(cpElectronegativity) << 2 << false << "Unknown"
                                                    << "Unknown";
        QTest::addRow("hydrogen's second ionisation")
            << int(cpSecondIonisation) << 1 << false << "Not possible to ionise any further"
            << "Not possible to ionise any further";
        QTest::addRow("lithium's third ionisation") << int(cpThirdIonisation) << 3 << true << "11815"
                                                    << "11815 kJ/mol";
        QTest::addRow("copernicium's third ionisation") << int(cpThirdIonisation) << 112 << false << "Unknown"
                                                        << "Unknown";
        QTest::addRow("carbon's discovery") << int(cpYear) << 6 << false << "Known from antiquity"
                                            << "Known from antiquity";
        QTest::addRow("hydrogen's discovery") << int(cpYear) << 1 << true << "1766" << "1766";
        QTest::addRow("mercury's group") << int(cpGroup) << 80 << true << "12" << "12";
        QTest::addRow("mercury's period") << int(cpPeriod) << 80 << true << "6" << "6";
        QTest::addRow("cerium's group") << int(cpGroup) << 58 << false << "No group (row below the table)"
                                        << "No group (row below the table)";
        QTest::addRow("a known energy the rule does not take")
            << int(cpElectronicAffinity) << 17 << false << "Unknown" << "Unknown";
        QTest::addRow("beyond the list") << ChartPropertyCount << 1 << true << "" << "";
        // clang-format on
    }
    void valueTexts()
    {
        QFETCH(int, property);
        QFETCH(int, number);
        QFETCH(bool, known);
        QFETCH(QString, text);
        QFETCH(QString, withUnit);
        const TElement &e = ElemList->Elements[size_t(number)];
        QCOMPARE(ChartValueText(property, e, known, false), text);
        QCOMPARE(ChartValueText(property, e, known, true), withUnit);
    }

    // The "Max value:" and "Min value:" labels: the known values of all elements, never an
    // internal marker (hydrogen's -1 for a second ionisation energy, 0 for an old discovery).
    void bounds_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addRow("atomic number") << int(cpAtomicNumber) << true << 1.0 << 112.0;
        QTest::addRow("mass") << int(cpMass) << false << 1.00794 << 285.0;
        QTest::addRow("affinity") << int(cpElectronicAffinity) << false << -0.07 << 3.61272;
        QTest::addRow("first ionisation") << int(cpFirstIonisation) << false << 375.7 << 2372.3;
        QTest::addRow("electronegativity") << int(cpElectronegativity) << false << 0.7 << 3.98;
        QTest::addRow("second ionisation") << int(cpSecondIonisation) << false << 965.2 << 7298.1;
        QTest::addRow("third ionisation") << int(cpThirdIonisation) << false << 1850.3 << 14848.7;
        QTest::addRow("discovery year") << int(cpYear) << true << 1669.0 << 1996.0;
        QTest::addRow("group") << int(cpGroup) << true << 1.0 << 18.0;
        QTest::addRow("period") << int(cpPeriod) << true << 1.0 << 7.0;
    }
    void bounds()
    {
        QFETCH(int, property);
        QFETCH(bool, integer);
        QFETCH(double, min);
        QFETCH(double, max);
        const TChartValueBounds b = ChartValueBounds(*ElemList, property);
        QVERIFY(b.Any);
        QCOMPARE(b.Integer, integer);
        QCOMPARE(b.Min, min);
        QCOMPARE(b.Max, max);
        QVERIFY(!ChartValueBounds(*ElemList, ChartPropertyCount).Any);
    }

    // The first eight items read as they always did: their bounds are the element list's
    // minima and maxima.
    void boundsOfTheFirstItemsAreTheListsOnes()
    {
        for (int item = cpMass; item <= cpFirstIonisation; ++item) {
            const TPropertyId id = ChartItem(item)->Property;
            const TChartValueBounds b = ChartValueBounds(*ElemList, item);
            QCOMPARE(b.Min, ElemList->MinMax.Min(id));
            QCOMPARE(b.Max, ElemList->MinMax.Max(id));
        }
    }

    // The categories of an element: its block (items 0..3) and its family (items 4..12).
    void categoriesOfElements_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSet<int>>("in");
        QTest::addRow("hydrogen: s bloc, non-metal") << 1 << QSet<int>{0, 9};
        QTest::addRow("helium: p bloc, noble gas") << 2 << QSet<int>{1, 11};
        QTest::addRow("fluorine: p bloc, halogen") << 9 << QSet<int>{1, 10};
        QTest::addRow("sodium: s bloc, alkaline") << 11 << QSet<int>{0, 4};
        QTest::addRow("iron: d bloc, transition metal") << 26 << QSet<int>{2, 6};
        QTest::addRow("arsenic: p bloc, metalloid") << 33 << QSet<int>{1, 8};
        QTest::addRow("lanthanum: f bloc, rare earth") << 57 << QSet<int>{3, 12};
    }
    void categoriesOfElements()
    {
        QFETCH(int, number);
        QFETCH(QSet<int>, in);
        const TElement &e = ElemList->Elements[size_t(number)];
        QSet<int> got;
        for (int c = -1; c <= ChartCategoryCount; ++c)
            if (InChartCategory(c, e))
                got.insert(c);
        QCOMPARE(got, in);
    }

    void selection_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QSet<int>>("checked");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("in");
        QTest::addRow("in range and category") << "20-30" << QSet<int>{2} << 26 << true;
        QTest::addRow("out of range") << "1-25" << QSet<int>{2} << 26 << false;
        QTest::addRow("no checked category holds it") << "1-112" << QSet<int>{0, 1, 3, 4} << 26 << false;
        QTest::addRow("a family holds it") << "26" << QSet<int>{6} << 26 << true;
        QTest::addRow("nothing checked") << "1-112" << QSet<int>{} << 1 << false;
        QTest::addRow("empty range") << ";" << QSet<int>{0, 1, 2, 3} << 1 << false;
    }
    void selection()
    {
        QFETCH(QString, range);
        QFETCH(QSet<int>, checked);
        QFETCH(int, number);
        QFETCH(bool, in);
        QCOMPARE(InChartSelection(ElemList->Elements[size_t(number)], rangeOf(range), categories(checked)),
                 in);
    }

    // Which values count as known for a pair of properties, and whether the point is taken
    // without "Show atoms with unknown value".
    void valueRules_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("number"); // 0: an element with a boiling point but no known energies
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("xKnown");
        QTest::addColumn<bool>("yKnown");
        QTest::addRow("iron, mass / melting point") << 1 << 2 << 26 << true << true << true;
        QTest::addRow("meitnerium, mass / melting point") << 1 << 2 << 109 << false << true << false;
        QTest::addRow("iron, number / van der waals") << 0 << 6 << 26 << false << true << false;
        QTest::addRow("helium, melting point / affinity") << 2 << 4 << 2 << false << true << false;
        QTest::addRow("helium, boiling point / affinity") << 3 << 4 << 2 << false << true << false;
        QTest::addRow("nitrogen, boiling point / affinity") << 3 << 4 << 7 << true << true << true;
        QTest::addRow("rutherfordium, affinity / affinity") << 4 << 4 << 104 << false << false << false;
        QTest::addRow("rutherfordium, boiling point / affinity") << 3 << 4 << 104 << false << false << false;
        QTest::addRow("hydrogen, boiling point / ionisation") << 3 << 7 << 1 << true << true << true;
        QTest::addRow("made up, boiling point / ionisation") << 3 << 7 << 0 << true << true << false;
        QTest::addRow("made up, melting point / ionisation") << 2 << 7 << 0 << false << true << false;
        QTest::addRow("copernicium, boiling point / ionisation") << 3 << 7 << 112 << false << false << false;
    }
    void valueRules()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, number);
        QFETCH(bool, taken);
        QFETCH(bool, xKnown);
        QFETCH(bool, yKnown);
        TElement madeUp;
        madeUp.Number = 50;
        madeUp.Mass = 100;
        madeUp.MeltingPoint = 300;
        madeUp.BoilingPoint = 900;
        const TElement &e = number ? ElemList->Elements[size_t(number)] : madeUp;
        const TChartValueRule rule = ChartValueRule(x, y, e);
        QCOMPARE(rule.Taken, taken);
        QCOMPARE(rule.XKnown, xKnown);
        QCOMPARE(rule.YKnown, yKnown);
    }

    void points_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("showUnknown");
        QTest::addColumn<bool>("massFilter"); // hides the masses from 1 to 20
        QTest::addColumn<QVector<int>>("numbers");
        QTest::addColumn<QVector<int>>("unknown"); // of these, the ones not both known
        QTest::addRow("boiling point / affinity")
            << 3 << 4 << "1-12" << false << false << QVector<int>{1, 3, 5, 6, 7, 8, 9, 11} << QVector<int>{};
        QTest::addRow("with the unknown ones")
            << 3 << 4 << "1-12" << true << false << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
            << QVector<int>{2, 4, 10, 12};
        QTest::addRow("melting point / affinity leaves out the stored 0")
            << 2 << 4 << "1-4" << false << false << QVector<int>{1, 3} << QVector<int>{};
        QTest::addRow("mass / melting point")
            << 1 << 2 << "107-112" << false << false << QVector<int>{} << QVector<int>{};
        QTest::addRow("mass / melting point, unknown shown")
            << 1 << 2 << "107-112" << true << false << QVector<int>{107, 108, 109, 110, 111, 112}
            << QVector<int>{107, 108, 109, 110, 111, 112};
        QTest::addRow("filters applied")
            << 0 << 0 << "1-12" << false << true << QVector<int>{10, 11, 12} << QVector<int>{};
        QTest::addRow("second ionisation leaves hydrogen out")
            << 0 << int(cpSecondIonisation) << "1-3" << false << false << QVector<int>{2, 3}
            << QVector<int>{};
        QTest::addRow("second ionisation, hydrogen shown")
            << 0 << int(cpSecondIonisation) << "1-3" << true << false << QVector<int>{1, 2, 3}
            << QVector<int>{1};
        QTest::addRow("third ionisation leaves hydrogen and helium out")
            << int(cpThirdIonisation) << 0 << "1-4" << false << false << QVector<int>{3, 4} << QVector<int>{};
        QTest::addRow("discovery year leaves carbon out")
            << 0 << int(cpYear) << "5-7" << false << false << QVector<int>{5, 7} << QVector<int>{};
        QTest::addRow("discovery year, carbon shown")
            << 0 << int(cpYear) << "5-7" << true << false << QVector<int>{5, 6, 7} << QVector<int>{6};
        QTest::addRow("electronegativity leaves neon out")
            << int(cpElectronegativity) << int(cpFirstIonisation) << "9-11" << false << false
            << QVector<int>{9, 11} << QVector<int>{};
        QTest::addRow("group / period leaves the row below out")
            << int(cpGroup) << int(cpPeriod) << "56-59;71-72" << false << false << QVector<int>{56, 57, 72}
            << QVector<int>{};
        QTest::addRow("group / period, row below shown")
            << int(cpGroup) << int(cpPeriod) << "56-59;71-72" << true << false
            << QVector<int>{56, 57, 58, 59, 71, 72} << QVector<int>{58, 59, 71};
        QTest::addRow("an item beyond the list")
            << 0 << ChartPropertyCount << "1-12" << true << false << QVector<int>{} << QVector<int>{};
    }
    void points()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, range);
        QFETCH(bool, showUnknown);
        QFETCH(bool, massFilter);
        QFETCH(QVector<int>, numbers);
        QFETCH(QVector<int>, unknown);
        TFilter f;
        f.Kind = fkMass;
        f.Min = 1;
        f.Max = 20;
        ElemList->AddFilter(f); // only counts when the query applies the filters
        TChartQuery query;
        query.X = x;
        query.Y = y;
        query.Categories = allCategories();
        query.ApplyFilters = massFilter;
        query.ShowUnknown = showUnknown;
        const QVector<TChartValuePoint> points = SelectChartPoints(*ElemList, rangeOf(range), query);
        QVector<int> gotNumbers, gotUnknown;
        for (const TChartValuePoint &p : points) {
            gotNumbers << p.Number;
            if (!p.XKnown || !p.YKnown)
                gotUnknown << p.Number;
            const TElement &e = ElemList->Elements[size_t(p.Number)];
            QCOMPARE(p.X, ChartValue(x, e));
            QCOMPARE(p.Y, ChartValue(y, e));
        }
        QCOMPARE(gotNumbers, numbers);
        QCOMPARE(gotUnknown, unknown);
    }

    void niceInterval_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<double>("interval");
        QTest::addRow("exact ten") << 100.0 << 10 << 10.0;
        QTest::addRow("rounded up to ten") << 100.0 << 12 << 10.0;
        QTest::addRow("two") << 10.0 << 6 << 2.0;
        QTest::addRow("five tenths") << 3.0 << 7 << 0.5;
        QTest::addRow("two tenths") << 1.0 << 5 << 0.2;
        QTest::addRow("five hundredths") << 0.5 << 12 << 0.05;
        QTest::addRow("large") << 3e6 << 10 << 5e5;
        QTest::addRow("narrow bound range") << 1e-6 << 12 << 1e-7;
        QTest::addRow("empty span") << 0.0 << 5 << 1.0;
        QTest::addRow("inverted span") << -4.0 << 5 << 1.0;
        QTest::addRow("no ticks") << 10.0 << 0 << 1.0;
    }
    void niceInterval()
    {
        QFETCH(double, span);
        QFETCH(int, maxTicks);
        QFETCH(double, interval);
        const double got = NiceInterval(span, maxTicks);
        QCOMPARE(got, interval);
        if (span > 0 && maxTicks > 0)
            QVERIFY(span / got <= maxTicks + 1e-9); // never more intervals than asked for
    }

    void axisRange_data()
    {
        QTest::addColumn<bool>("any");
        QTest::addColumn<double>("dataMin");
        QTest::addColumn<double>("dataMax");
        QTest::addColumn<bool>("useMin");
        QTest::addColumn<double>("min");
        QTest::addColumn<bool>("useMax");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addRow("no data") << false << 0.0 << 0.0 << false << 0.0 << false << 0.0 << -0.03 << 1.03;
        QTest::addRow("atomic numbers")
            << true << 1.0 << 112.0 << false << 0.0 << false << 0.0 << -2.33 << 115.33;
        QTest::addRow("one value") << true << 5.0 << 5.0 << false << 0.0 << false << 0.0 << 4.5 << 5.5;
        QTest::addRow("one large value")
            << true << 400.0 << 400.0 << false << 0.0 << false << 0.0 << 380.0 << 420.0;
        QTest::addRow("both bounds") << true << 1.0 << 112.0 << true << 20.0 << true << 60.0 << 20.0 << 60.0;
        QTest::addRow("a minimum") << true << 1.0 << 112.0 << true << 20.0 << false << 0.0 << 20.0 << 115.33;
        QTest::addRow("a minimum above the data")
            << true << 1.0 << 112.0 << true << 200.0 << false << 0.0 << 200.0 << 311.0;
        QTest::addRow("a maximum below the data")
            << true << 1.0 << 112.0 << false << 0.0 << true << -500.0 << -611.0 << -500.0;
        QTest::addRow("inverted bounds")
            << true << 1.0 << 112.0 << true << 10.0 << true << 5.0 << 10.0 << 11.0;
    }
    void axisRange()
    {
        QFETCH(bool, any);
        QFETCH(double, dataMin);
        QFETCH(double, dataMax);
        QFETCH(bool, useMin);
        QFETCH(double, min);
        QFETCH(bool, useMax);
        QFETCH(double, max);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const TAxisSpan span = AxisRange({any, dataMin, dataMax, useMin, useMax, min, max});
        QCOMPARE(span.Lo, lo);
        QCOMPARE(span.Hi, hi);
        QVERIFY(span.Lo < span.Hi);
    }
};

QUELVARA_TEST_MAIN(TestChartData)
#include "tst_uChartData.moc"
