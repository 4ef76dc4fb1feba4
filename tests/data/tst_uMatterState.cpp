#include "data/uKnownInYear.h"
#include "data/uMatterState.h"

#include "corefixtures.h"
#include "testmain.h"

#include <QStringList>

namespace {
const TElement &bySymbol(const QString &symbol)
{
    const TElement *e = ElemList->BySymbol(symbol);
    if (!e)
        qFatal("no element %s", qPrintable(symbol));
    return *e;
}

TElement made(double melting, double boiling)
{
    TElement e;
    e.MeltingPoint = melting;
    e.BoilingPoint = boiling;
    return e;
}

QString letterOf(TStateChoice choice)
{
    return choice == scGas      ? QStringLiteral("g")
           : choice == scLiquid ? QStringLiteral("l")
                                : QStringLiteral("s");
}
} // namespace

class TestMatterState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }
    void cleanup() { ElemList->ClearFilters(); }

    void stateFollowsTheFilters_data();
    void stateFollowsTheFilters();
    void unknownPoints_data();
    void unknownPoints();
    void filtersOfEachChoice_data();
    void filtersOfEachChoice();
    void roomTemperature();
    void knownCount_data();
    void knownCount();
    void knownIn1869();
};

// For each element and temperature: the state the layout shows, and which of the gas ("g"),
// liquid ("l") and solid ("s") filters built at that temperature keep the element in the
// element list. Away from the points exactly one filter keeps it and the state is that
// one's; exactly at a point none does; a subliming element (arsenic: stored boiling point
// 887 K, melting point 1090 K) is kept by the gas and the solid filter between the two.
void TestMatterState::stateFollowsTheFilters_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("keptBy");
    auto row = [](const char *symbol, double kelvin, TMatterState state, const char *keptBy) {
        QTest::addRow("%s at %g K", symbol, kelvin)
            << QString::fromLatin1(symbol) << kelvin << int(state) << QString::fromLatin1(keptBy);
    };
    row("Fe", 298, msSolid, "s");
    row("Br", 298, msLiquid, "l");
    row("Hg", 298, msLiquid, "l");
    row("N", 298, msGas, "g");
    row("Ga", 298, msSolid, "s");
    row("Ga", 303, msLiquid, "l");
    row("Hg", 234, msSolid, "s");
    row("Hg", 630, msGas, "g");
    row("He", 0, msSolid, "s"); // melting point 0.95 K
    row("He", 6000, msGas, "g");
    row("W", 6000, msGas, "g");
    row("Re", 5868, msLiquid, "l"); // the highest boiling point, 5869 K
    // Exactly at a point: the state below it.
    row("Br", 265.8, msSolid, "");
    row("Br", 332, msLiquid, "");
    row("Fr", 300, msSolid, ""); // melting point recorded as 300 K
    // Sublimation: gas above the stored boiling point, even below the melting point.
    row("As", 886, msSolid, "s");
    row("As", 887, msSolid, "s"); // not a gas at its own boiling point
    row("As", 888, msGas, "gs");
    row("As", 1090, msGas, "g");
    row("As", 1100, msGas, "g");
    // A melting point but no boiling point.
    row("Fm", 298, msSolid, "s");
    row("Fm", 1800, msSolid, "");
    row("Fm", 2000, msUnknown, "");
    // Neither point.
    row("Lr", 298, msUnknown, "");
}

void TestMatterState::stateFollowsTheFilters()
{
    QFETCH(QString, symbol);
    QFETCH(double, kelvin);
    QFETCH(int, state);
    QFETCH(QString, keptBy);
    const TElement &e = bySymbol(symbol);
    QCOMPARE(int(MatterStateAt(e, kelvin)), state);
    for (TStateChoice choice : {scGas, scLiquid, scSolid}) {
        ElemList->ClearFilters();
        const TStateFilters filters = StateFilters(choice, kelvin, ElemList->MinMax, false);
        for (int i = 0; i < filters.Count; ++i)
            ElemList->AddFilter(filters.Filters[i]);
        QVERIFY2(ElemList->IsFiltered(e.Number) == keptBy.contains(letterOf(choice)),
                 qPrintable(letterOf(choice)));
    }
}

// Unknown when the point that decides is unknown (0 marks an unknown point).
void TestMatterState::unknownPoints_data()
{
    QTest::addColumn<double>("melting");
    QTest::addColumn<double>("boiling");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("state");
    QTest::addRow("no melting point, boils below") << 0.0 << 200.0 << 298.0 << int(msGas);
    QTest::addRow("no melting point, boils above") << 0.0 << 400.0 << 298.0 << int(msUnknown);
    QTest::addRow("no melting point, at the boiling point") << 0.0 << 298.0 << 298.0 << int(msUnknown);
    QTest::addRow("no boiling point, melts above") << 400.0 << 0.0 << 298.0 << int(msSolid);
    QTest::addRow("no boiling point, melted below") << 200.0 << 0.0 << 298.0 << int(msUnknown);
    QTest::addRow("neither point") << 0.0 << 0.0 << 298.0 << int(msUnknown);
    QTest::addRow("both points at the temperature") << 298.0 << 298.0 << 298.0 << int(msSolid);
}

void TestMatterState::unknownPoints()
{
    QFETCH(double, melting);
    QFETCH(double, boiling);
    QFETCH(double, kelvin);
    QFETCH(int, state);
    QCOMPARE(int(MatterStateAt(made(melting, boiling), kelvin)), state);
}

// The filters the filter page adds for each item of its state list, in the order it adds
// them: their kinds, ranges and unknown flag are what filter-set files and the log show.
void TestMatterState::filtersOfEachChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("showUnknown");
    QTest::addColumn<QString>("expected"); // kind:min:max per filter, space-separated
    QTest::addRow("gas") << int(scGas) << false << "3:300:9";
    QTest::addRow("liquid") << int(scLiquid) << true << "2:300:5 3:3:300";
    QTest::addRow("solid") << int(scSolid) << false << "2:1:300";
    QTest::addRow("not gas") << int(scNotGas) << false << "3:3:300";
    QTest::addRow("not liquid") << int(scNotLiquid) << false << "";
    QTest::addRow("not solid") << int(scNotSolid) << true << "2:300:5";
}

void TestMatterState::filtersOfEachChoice()
{
    QFETCH(int, choice);
    QFETCH(bool, showUnknown);
    QFETCH(QString, expected);
    TElemMinMax mm;
    mm.MinMeltingPoint = 1;
    mm.MaxMeltingPoint = 5;
    mm.MinBoilingPoint = 3;
    mm.MaxBoilingPoint = 9;
    const TStateFilters filters = StateFilters(TStateChoice(choice), 300, mm, showUnknown);
    QStringList got;
    for (int i = 0; i < filters.Count; ++i) {
        const TFilter &f = filters.Filters[i];
        got << QStringLiteral("%1:%2:%3").arg(int(f.Kind)).arg(f.Min).arg(f.Max);
        QCOMPARE(f.DispUnknow, showUnknown);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
}

// At 298 K, of the elements with both points known, bromine and mercury alone are liquid,
// and every one of them has a state.
void TestMatterState::roomTemperature()
{
    QStringList liquids;
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = ElemList->Elements[std::size_t(n)];
        if (!PropertyIsKnown(e, prMeltingPoint) || !PropertyIsKnown(e, prBoilingPoint))
            continue;
        const TMatterState state = MatterStateAt(e, 298);
        QVERIFY2(state != msUnknown, qPrintable(e.ShortName));
        if (state == msLiquid)
            liquids << e.ShortName;
    }
    QCOMPARE(liquids, (QStringList{QStringLiteral("Br"), QStringLiteral("Hg")}));
}

// Elements known in a year: at the slider's first year the eleven known from antiquity in
// this data, at its last year all of them (the latest discovery, copernicium, is of 1996).
void TestMatterState::knownCount_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addRow("first year") << KnownYearFirst << 11;
    QTest::addRow("1669, phosphorus") << 1669 << 12;
    QTest::addRow("1995") << 1995 << 111;
    QTest::addRow("last year") << KnownYearLast << 112;
}

void TestMatterState::knownCount()
{
    QFETCH(int, year);
    QFETCH(int, count);
    QCOMPARE(KnownElementCount(ElemList->Elements, year), count);
}

// 1869, the year of the first periodic system: 62 elements in this data, which dates
// fluorine from its isolation in 1886.
void TestMatterState::knownIn1869()
{
    QStringList known;
    for (int n = 1; n <= ElementCount; ++n)
        if (KnownInYear(ElemList->Elements[std::size_t(n)], 1869))
            known << ElemList->Elements[std::size_t(n)].ShortName;
    const QStringList expected =
        QStringLiteral("H Li Be B C N O Na Mg Al Si P S Cl K Ca Ti V Cr Mn Fe Co Ni Cu "
                       "Zn As Se Br Rb Sr Y Zr Nb Mo Ru Rh Pd Ag Cd In Sn Sb Te I Cs "
                       "Ba La Ce Tb Er Ta W Os Ir Pt Au Hg Tl Pb Bi Th U")
            .split(QLatin1Char(' '));
    QCOMPARE(known, expected);
    QCOMPARE(KnownElementCount(ElemList->Elements, 1869), int(expected.size()));
}

QUELVARA_TEST_MAIN(TestMatterState)
#include "tst_uMatterState.moc"
