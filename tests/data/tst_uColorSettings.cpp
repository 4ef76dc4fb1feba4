#include "data/uColorSettings.h"

#include "testmain.h"

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

TElement element(char bloc, TElemFamily family)
{
    TElement e;
    e.Bloc = bloc;
    e.Family = family;
    return e;
}

// Extremes over which every gradient of these tests runs: 0..100 for every property.
TElemMinMax extremes()
{
    TElemMinMax mm;
    mm.MinMass = mm.MinMeltingPoint = mm.MinBoilingPoint = mm.MinElectronicAffinity = 0;
    mm.MaxMass = mm.MaxMeltingPoint = mm.MaxBoilingPoint = mm.MaxElectronicAffinity = 100;
    mm.MinFirstIonisation = mm.MinSecondIonisation = mm.MinThirdIonisation = mm.MinElectronegativity = 0;
    mm.MaxFirstIonisation = mm.MaxSecondIonisation = mm.MaxThirdIonisation = mm.MaxElectronegativity = 100;
    mm.MinYear = mm.MinCovalentRadius = mm.MinVanDerWaalsRadius = 0;
    mm.MaxYear = mm.MaxCovalentRadius = mm.MaxVanDerWaalsRadius = 100;
    return mm;
}
} // namespace

class TestColorSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { ResetColorSettings(); }
    void cleanupTestCase() { ResetColorSettings(); }

    void defaults_data();
    void defaults();
    void roundHalfEven_data();
    void roundHalfEven();
    void gradientMidpoint();
    void gradientEndpoints_data();
    void gradientEndpoints();
    void gradientRoundingOrder_data();
    void gradientRoundingOrder();
    void gradientEqualExtremes();
    void gradientSystemColor();
    void blocAndFamilyRules_data();
    void blocAndFamilyRules();
    void unknownBlocOrFamilyLeavesCell();
    void gradientRule_data();
    void gradientRule();
    void layoutOutsideRange();
    void changedSettingsApply();
};

void TestColorSettings::defaults_data()
{
    QTest::addColumn<QColor>("actual");
    QTest::addColumn<QColor>("expected");
    QTest::addRow("bloc s") << BlocColorBG['s'] << kNavy;
    QTest::addRow("bloc p") << BlocColorBG['p'] << kGreen;
    QTest::addRow("bloc d") << BlocColorBG['d'] << kPurple;
    QTest::addRow("bloc f") << BlocColorBG['f'] << kMaroon;
    for (char b : {'s', 'p', 'd', 'f'})
        QTest::addRow("bloc %c text", b) << BlocColorFG[b] << kWhite;
    const QColor family[FamilyCount] = {QColor(0x008080), QColor(0x808080), QColor(0x808000), kNavy,
                                        kMaroon,          kGreen,           kPurple,          kBlack,
                                        QColor(0x55557F)};
    for (int f = 0; f < FamilyCount; ++f) {
        QTest::addRow("family %d", f) << FamilyColorBG[std::size_t(f)] << family[f];
        QTest::addRow("family %d text", f) << FamilyColorFG[std::size_t(f)] << kWhite;
    }
    QTest::addRow("gradient min") << GradMinColor << kNavy;
    QTest::addRow("gradient max") << GradMaxColor << kMaroon;
    QTest::addRow("unknown") << GradUnknowColor << kBlack;
    QTest::addRow("not applicable") << GradNonApplColor << kGreen;
    QTest::addRow("gradient text") << GradTextColor << kWhite;
}

void TestColorSettings::defaults()
{
    QFETCH(QColor, actual);
    QFETCH(QColor, expected);
    QCOMPARE(actual.name(), expected.name());
}

void TestColorSettings::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("0.5") << 0.5 << 0;
    QTest::addRow("1.5") << 1.5 << 2;
    QTest::addRow("2.5") << 2.5 << 2;
    QTest::addRow("63.5") << 63.5 << 64;
    QTest::addRow("64.5") << 64.5 << 64;
    QTest::addRow("-0.5") << -0.5 << 0;
    QTest::addRow("-1.5") << -1.5 << -2;
    QTest::addRow("-2.5") << -2.5 << -2;
    QTest::addRow("2.49") << 2.49 << 2;
    QTest::addRow("2.51") << 2.51 << 3;
    QTest::addRow("-2.51") << -2.51 << -3;
}

void TestColorSettings::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

void TestColorSettings::gradientMidpoint()
{
    QCOMPARE(GradientColorInt(0, 100, 50, kNavy, kMaroon).name(), QStringLiteral("#400040"));
    QCOMPARE(GradientColorReal(kNavy, kMaroon, 0.0, 1.0, 0.5).name(), QStringLiteral("#400040"));
}

void TestColorSettings::gradientEndpoints_data()
{
    QTest::addColumn<QColor>("minColor");
    QTest::addColumn<QColor>("maxColor");
    QTest::addRow("navy to maroon") << kNavy << kMaroon;
    QTest::addRow("odd components") << QColor(3, 251, 17) << QColor(254, 1, 200);
    QTest::addRow("white to black") << kWhite << kBlack;
}

void TestColorSettings::gradientEndpoints()
{
    QFETCH(QColor, minColor);
    QFETCH(QColor, maxColor);
    QCOMPARE(GradientColorReal(minColor, maxColor, 1.00794, 285.0, 1.00794), minColor);
    QCOMPARE(GradientColorReal(minColor, maxColor, 1.00794, 285.0, 285.0), maxColor);
    QCOMPARE(GradientColorInt(-2000, 1985, -2000, minColor, maxColor), minColor);
    QCOMPARE(GradientColorInt(-2000, 1985, 1985, minColor, maxColor), maxColor);
}

// The real gradient rounds the step and adds it to the start; the integer gradient rounds
// the sum. Both round halves to even, so the two differ on odd starting components.
void TestColorSettings::gradientRoundingOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("realResult");
    QTest::addColumn<int>("intResult");
    QTest::addRow("0 to 1") << 0 << 1 << 0 << 0;         // 0 + round(0.5); round(0.5)
    QTest::addRow("0 to 3") << 0 << 3 << 2 << 2;         // round(1.5) = 2
    QTest::addRow("0 to 5") << 0 << 5 << 2 << 2;         // round(2.5) = 2
    QTest::addRow("1 to 2") << 1 << 2 << 1 << 2;         // 1 + round(0.5) = 1; round(1.5) = 2
    QTest::addRow("3 to 4") << 3 << 4 << 3 << 4;         // 3 + 0; round(3.5) = 4
    QTest::addRow("2 to 3") << 2 << 3 << 2 << 2;         // 2 + 0; round(2.5) = 2
    QTest::addRow("255 to 0") << 255 << 0 << 127 << 128; // 255 + round(-127.5) = 127; round(127.5) = 128
}

void TestColorSettings::gradientRoundingOrder()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, realResult);
    QFETCH(int, intResult);
    const QColor lo(from, from, from);
    const QColor hi(to, to, to);
    QCOMPARE(GradientColorReal(lo, hi, 10.0, 20.0, 15.0), QColor(realResult, realResult, realResult));
    QCOMPARE(GradientColorInt(10, 20, 15, lo, hi), QColor(intResult, intResult, intResult));
}

void TestColorSettings::gradientEqualExtremes()
{
    QCOMPARE(GradientColorReal(kNavy, kMaroon, 5.0, 5.0, 5.0), kNavy);
    QCOMPARE(GradientColorInt(7, 7, 7, kNavy, kMaroon), kNavy);
}

void TestColorSettings::gradientSystemColor()
{
    // A colour given in HSV (or as a system colour) is taken by its RGB value.
    const QColor hsv = QColor::fromHsv(240, 255, 128);
    QCOMPARE(GradientColorReal(hsv, kMaroon, 0.0, 1.0, 0.0).name(), hsv.name());
    QCOMPARE(GradientColorInt(0, 2, 1, hsv, QColor(0x80, 0x00, 0x00)).name(), QStringLiteral("#400040"));
}

void TestColorSettings::blocAndFamilyRules_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<char>("bloc");
    QTest::addColumn<int>("family");
    QTest::addColumn<QColor>("expected");
    QTest::addRow("bloc s") << 0 << 's' << int(atNonMetal) << kNavy;
    QTest::addRow("bloc p") << 0 << 'p' << int(atNobleGas) << kGreen;
    QTest::addRow("bloc d") << 0 << 'd' << int(atTransMetal) << kPurple;
    QTest::addRow("bloc f") << 0 << 'f' << int(atRareEarth) << kMaroon;
    QTest::addRow("metalloid") << 1 << 'p' << int(atMetalloid) << QColor(0x55557F);
    QTest::addRow("noble gas") << 1 << 'p' << int(atNobleGas) << kBlack;
    QTest::addRow("alkaline") << 1 << 's' << int(atAlkaline) << QColor(0x008080);
    QTest::addRow("alkalie metal") << 1 << 's' << int(atAlkalieMetal) << kNavy;
}

void TestColorSettings::blocAndFamilyRules()
{
    QFETCH(int, layout);
    QFETCH(char, bloc);
    QFETCH(int, family);
    QFETCH(QColor, expected);
    TCellColors colors;
    QVERIFY(LayoutCellColors(layout, element(bloc, TElemFamily(family)), extremes(), colors));
    QCOMPARE(colors.Background, expected);
    QCOMPARE(colors.Text, kWhite);
}

void TestColorSettings::unknownBlocOrFamilyLeavesCell()
{
    TCellColors colors{Qt::red, Qt::blue};
    QVERIFY(!LayoutCellColors(0, element('g', atNonMetal), extremes(), colors));
    QVERIFY(!LayoutCellColors(1, element('s', TElemFamily(9)), extremes(), colors));
    QCOMPARE(colors.Background, QColor(Qt::red));
    QCOMPARE(colors.Text, QColor(Qt::blue));
    // A write through an unknown letter reaches no block.
    BlocColorBG['x'] = Qt::yellow;
    for (char b : {'s', 'p', 'd', 'f'})
        QVERIFY(BlocColorBG[b] != QColor(Qt::yellow));
}

void TestColorSettings::gradientRule_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("value"); // stored into the layout's property
    QTest::addColumn<QColor>("expected");
    const QColor mid(0x40, 0x00, 0x40);
    QTest::addRow("mass at minimum") << 2 << 0.0 << kBlack; // 0 is an unknown mass
    QTest::addRow("mass midpoint") << 2 << 50.0 << mid;
    QTest::addRow("mass maximum") << 2 << 100.0 << kMaroon;
    QTest::addRow("year 0") << 3 << 0.0 << kBlack;
    QTest::addRow("year midpoint") << 3 << 50.0 << mid;
    QTest::addRow("melting point 0") << 4 << 0.0 << kBlack;
    QTest::addRow("boiling point 0") << 5 << 0.0 << kBlack;
    QTest::addRow("affinity 0 is a value") << 6 << 0.0 << kNavy;
    QTest::addRow("covalent radius 0") << 7 << 0.0 << kBlack;
    QTest::addRow("covalent radius max") << 7 << 100.0 << kMaroon;
    QTest::addRow("van der Waals radius 0") << 8 << 0.0 << kBlack;
    QTest::addRow("first ionisation 0") << 9 << 0.0 << kBlack;
    QTest::addRow("first ionisation maximum") << 9 << 100.0 << kMaroon;
    QTest::addRow("second ionisation 0") << 10 << 0.0 << kBlack;
    QTest::addRow("second ionisation -1") << 10 << -1.0 << kGreen;
    QTest::addRow("second ionisation midpoint") << 10 << 50.0 << mid;
    QTest::addRow("third ionisation -1") << 11 << -1.0 << kGreen;
    QTest::addRow("third ionisation 0") << 11 << 0.0 << kBlack;
    QTest::addRow("electronegativity -1") << 12 << -1.0 << kBlack;
    QTest::addRow("electronegativity 0 is a value") << 12 << 0.0 << kNavy;
}

void TestColorSettings::gradientRule()
{
    QFETCH(int, layout);
    QFETCH(double, value);
    QFETCH(QColor, expected);
    TElement e = element('s', atNonMetal);
    switch (LayoutInfo(layout).Property) {
    case prYear:
        e.Year = int32_t(value);
        break;
    case prMass:
        e.Mass = value;
        break;
    case prMeltingPoint:
        e.MeltingPoint = value;
        break;
    case prBoilingPoint:
        e.BoilingPoint = value;
        break;
    case prElectronicAffinity:
        e.ElectronicAffinity = value;
        break;
    case prCovalentRadius:
        e.CovalentRadius = int32_t(value);
        break;
    case prVanDerWaalsRadius:
        e.VanDerWaalsRadius = int32_t(value);
        break;
    case prFirstIonisation:
        e.IonisationEnergy.First = value;
        break;
    case prSecondIonisation:
        e.IonisationEnergy.Second = value;
        break;
    case prThirdIonisation:
        e.IonisationEnergy.Third = value;
        break;
    case prElectronegativity:
        e.Electronegativity = value;
        break;
    }
    TCellColors colors;
    QVERIFY(LayoutCellColors(layout, e, extremes(), colors));
    QCOMPARE(colors.Background, expected);
    QCOMPARE(colors.Text, kWhite);
}

void TestColorSettings::layoutOutsideRange()
{
    TCellColors colors;
    QVERIFY(!LayoutCellColors(-1, element('s', atNonMetal), extremes(), colors));
    QVERIFY(!LayoutCellColors(LayoutCount, element('s', atNonMetal), extremes(), colors));
}

void TestColorSettings::changedSettingsApply()
{
    BlocColorBG['d'] = Qt::yellow;
    FamilyColorFG[atNobleGas] = Qt::red;
    GradTextColor = Qt::cyan;
    GradUnknowColor = Qt::gray;
    TCellColors colors;
    QVERIFY(LayoutCellColors(0, element('d', atTransMetal), extremes(), colors));
    QCOMPARE(colors.Background, QColor(Qt::yellow));
    QVERIFY(LayoutCellColors(1, element('p', atNobleGas), extremes(), colors));
    QCOMPARE(colors.Text, QColor(Qt::red));
    QVERIFY(LayoutCellColors(2, element('s', atNonMetal), extremes(), colors));
    QCOMPARE(colors.Background, QColor(Qt::gray));
    QCOMPARE(colors.Text, QColor(Qt::cyan));
    ResetColorSettings();
    QCOMPARE(BlocColorBG['d'], kPurple);
}

QUELVARA_TEST_MAIN(TestColorSettings)
#include "tst_uColorSettings.moc"
