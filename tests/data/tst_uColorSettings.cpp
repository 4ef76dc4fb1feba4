/*
 * Tests how a table cell gets its background and text colour from the global colour settings, and
 * whether the two built-in colour schemes meet set contrast and distinctness limits. The rule
 * tests build a bare element, pass it to LayoutCellColors with fixed extremes and compare the
 * colours that come back. The palette tests measure schemes with luminance and colour-difference
 * helpers defined here, so the tested code is not judged by its own arithmetic. The settings are
 * shared by the whole process, so init() resets them before each test and each data row. A
 * function ending in _data fills the table that the test of the same name reads with QFETCH.
 */
#include "data/uColorSettings.h"
#include "data/uKnownInYear.h"
#include "data/uMatterState.h"

#include "testmain.h"

#include <QSet>
#include <cmath>

namespace {
// QColor's == compares the way a colour was specified as well as its components. These constants
// are given as RGB, so a QCOMPARE against them also requires an RGB result; tests that only care
// about the shade compare name() instead.
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Sets only the two fields that the bloc and family rules need. The others keep the defaults of
// TElement, and a test that needs a mass, year or temperature sets it afterwards.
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
    // With 0 to 100 everywhere, a property value reads as a percentage of the gradient: 50 between
    // navy and maroon gives #400040. A property left out here would make its gradient test depend
    // on the defaults of TElemMinMax.
    TElemMinMax mm;
    mm.MinMass = mm.MinMeltingPoint = mm.MinBoilingPoint = mm.MinElectronicAffinity = 0;
    mm.MaxMass = mm.MaxMeltingPoint = mm.MaxBoilingPoint = mm.MaxElectronicAffinity = 100;
    mm.MinFirstIonisation = mm.MinSecondIonisation = mm.MinThirdIonisation = mm.MinElectronegativity = 0;
    mm.MaxFirstIonisation = mm.MaxSecondIonisation = mm.MaxThirdIonisation = mm.MaxElectronegativity = 100;
    mm.MinYear = mm.MinCovalentRadius = mm.MinVanDerWaalsRadius = 0;
    mm.MaxYear = mm.MaxCovalentRadius = mm.MaxVanDerWaalsRadius = 100;
    return mm;
}

// --- an independent reckoning of contrast and colour difference for the palette tests ---

// WCAG 2.1 relative luminance, written out from its definition.
double wcagLuminance(const QColor &c)
{
    // Undoes the sRGB transfer curve for one 8-bit channel. The limit here is 0.03928 and the one
    // in seenAs() is 0.04045, yet both split 8-bit values alike: 10/255 is about 0.0392 and 11/255
    // about 0.0431, with no channel value in between.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double wcagContrast(const QColor &a, const QColor &b)
{
    // The lighter colour has to be on top of the fraction, so the arguments may come in either
    // order and the result is at least 1. Black and white give (1 + 0.05) / (0 + 0.05) = 21, equal
    // colours give 1.
    double l1 = wcagLuminance(a), l2 = wcagLuminance(b);
    if (l1 < l2)
        std::swap(l1, l2);
    return (l1 + 0.05) / (l2 + 0.05);
}

// Full-severity colour-vision deficiency simulation on linear RGB (Machado, Oliveira and
// Fernandes, IEEE TVCG 2009), then CIE L*a*b* (D65) and the CIE 1976 colour difference.
enum TVision { visNormal, visProtan, visDeutan, visTritan };

// Indexed by TVision, so the matrices must stay in the order of the enum. Each row sums to about
// 1, which keeps greys nearly grey under each vision; the identity matrix leaves normal vision
// unchanged.
const double kVision[4][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.308268}},
};

// A colour as coordinates in which plain distance approximates visible difference. L runs from 0
// for black to 100 for white; a and b are close to 0 for greys.
struct TLab {
    double L, a, b;
};

// Goes from 8-bit sRGB to linear light, applies the vision matrix, then converts through XYZ to
// L*a*b*. The matrix must act on linear values, so the transfer curve has to be undone first.
TLab seenAs(const QColor &c, TVision vision)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double in[3] = {linear(c.red()), linear(c.green()), linear(c.blue())};
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        const double *m = kVision[vision][i];
        // The matrices can push a component out of range: pure green under protanopia gets a red
        // of 1.052583, and pure red gets a blue of -0.003882. Clamping brings these back to 1 and
        // 0, colours a screen can show, before the conversion goes on.
        rgb[i] = std::clamp(m[0] * in[0] + m[1] * in[1] + m[2] * in[2], 0.0, 1.0);
    }
    // Dividing by 0.95047 and 1.08883 scales x and z to the D65 white. For white the sums are
    // 0.9505 and 1.089, so x, y and z all come out at about 1 and a and b at about 0.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) {
        // Near black the cube root is replaced by a straight line that meets it at the limit. For
        // t = 0 it gives 16/116, and 116 * 16/116 - 16 makes the lightness of black exactly 0.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return TLab{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Both colours go through the same simulated vision, and the result is the straight-line distance
// between them. Black against white is about 100 with normal vision, so kDistinct asks for roughly
// a tenth of that span.
double deltaE(const QColor &c1, const QColor &c2, TVision vision)
{
    const TLab p = seenAs(c1, vision), q = seenAs(c2, vision);
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// Colours a reader tells apart at a glance on neighbouring cells.
constexpr double kDistinct = 10.0;
// WCAG AA for normal text.
constexpr double kReadable = 4.5;

QVector<QColor> blocBackgrounds(const TColorScheme &s)
{
    // The bloc tables are indexed by the bloc letter itself, not by a number from 0 to 3.
    return {s.BlocBG['s'], s.BlocBG['p'], s.BlocBG['d'], s.BlocBG['f']};
}

QVector<QColor> familyBackgrounds(const TColorScheme &s)
{
    return QVector<QColor>(s.FamilyBG.begin(), s.FamilyBG.end());
}

// Every colour of a scheme, in one fixed order.
QVector<QColor> schemeColors(const TColorScheme &s)
{
    // The order has no meaning of its own, but two lists can only be compared element by element
    // if both are built here. A colour added to TColorScheme must be added here too, or the scheme
    // comparisons will not notice when it differs.
    QVector<QColor> colors;
    for (char b : {'s', 'p', 'd', 'f'})
        colors << s.BlocBG[b] << s.BlocFG[b];
    for (std::size_t f = 0; f < s.FamilyBG.size(); ++f)
        colors << s.FamilyBG[f] << s.FamilyFG[f];
    colors << s.GradMin << s.GradMax << s.GradUnknow << s.GradNonAppl << s.GradText;
    return colors;
}

QVector<QColor> currentColors()
{
    // Reads the settings as they stand now, so a test can call it before and after a change or a
    // reset.
    return schemeColors(CurrentColorScheme());
}

// The backgrounds a gradient layout gives, from minimum to maximum in 100 steps.
QVector<QColor> gradientSteps(const TColorScheme &s)
{
    QVector<QColor> steps;
    // Both ends are included, which makes 101 colours: i = 0 gives GradMin and i = 100 gives
    // GradMax.
    for (int i = 0; i <= 100; ++i)
        steps << GradientColorReal(s.GradMin, s.GradMax, 0, 100, i);
    return steps;
}

void addVisionRows()
{
    // The vision travels as an int and the test casts it back to TVision. The column is added here
    // together with its rows, so a data function that calls this needs no column of its own.
    QTest::addColumn<int>("vision");
    QTest::addRow("normal vision") << int(visNormal);
    QTest::addRow("protanopia") << int(visProtan);
    QTest::addRow("deuteranopia") << int(visDeutan);
    QTest::addRow("tritanopia") << int(visTritan);
}
} // namespace

// The class is declared in a .cpp file, so the .moc file has to be included at the end for its
// slots to be known to Qt Test. The private slots run in the order of their declaration, apart
// from init(), cleanupTestCase() and the _data functions, which Qt Test calls by their special
// names.
class TestColorSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row as well as each plain test, so a test may leave the settings
    // changed, as stateAndYearColoursStandApart() does after applying the safe scheme. It does not
    // run before a _data function, which sees whatever the previous test left behind.
    void init() { ResetColorSettings(); }
    // init() only cleans up ahead of a test, so changes made by the last one are undone here.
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
    void layoutItems_data();
    void layoutItems();
    void changedSettingsApply();

    void contrastRatio_data();
    void contrastRatio();
    void readableTextColor_data();
    void readableTextColor();
    void defaultSchemeIsTheDefaults();
    void schemeAppliesAndReads();
    void colorBlindSafeUsesOkabeIto();
    void colorBlindSafeColoursAreDistinct_data();
    void colorBlindSafeColoursAreDistinct();
    void colorBlindSafeTextIsReadable_data();
    void colorBlindSafeTextIsReadable();
    void colorBlindSafeGradient();
    void colorBlindSafeGradientTextIsReadable();
    void colorBlindSafeSpecialValuesStandApart_data();
    void colorBlindSafeSpecialValuesStandApart();
    void stateAndYearColoursStandApart_data();
    void stateAndYearColoursStandApart();
    void knownInYearRule_data();
    void knownInYearRule();
    void matterStateRule_data();
    void matterStateRule();
};

// The actual column is filled from the globals while the table is built, before init() has run for
// the first row. Declared as the first test, it therefore records the colours the settings hold
// before any test of this class has touched them. Placed after a test that leaves colours changed,
// it would record those instead.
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
    // Entry f is compared with family f, so the list must follow the numeric order of TElemFamily.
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
    // name() gives #rrggbb, so the comparison ignores how a colour was specified and its alpha.
    QCOMPARE(actual.name(), expected.name());
}

void TestColorSettings::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // The halves tell this rounding from the usual one: 0.5 goes to 0 and 2.5 to 2, where
    // std::round would give 1 and 3. Values that are not halves go to the nearest integer, as 2.49
    // and 2.51 show, and negative halves mirror the positive ones.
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
    // Red runs from 0 to 128 and blue from 128 to 0, so both are 64, or 0x40, halfway. The two
    // functions order their arguments differently: the integer one takes the range and value
    // first, the real one takes the colours first.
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
    // Both ends must return the given colours exactly, without a rounding step off. The ranges are
    // chosen to be awkward: 1.00794 has no exact binary form, and the integer range starts below
    // zero and crosses it.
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
    // A grey puts the same component in all three channels, and 15 is the middle of 10 to 20. Each
    // channel therefore shows how half the step from one component to the other is rounded.
    const QColor lo(from, from, from);
    const QColor hi(to, to, to);
    QCOMPARE(GradientColorReal(lo, hi, 10.0, 20.0, 15.0), QColor(realResult, realResult, realResult));
    QCOMPARE(GradientColorInt(10, 20, 15, lo, hi), QColor(intResult, intResult, intResult));
}

void TestColorSettings::gradientEqualExtremes()
{
    // The range has no width, so the position within it would be 0 divided by 0. The expected
    // answer is the minimum colour.
    QCOMPARE(GradientColorReal(kNavy, kMaroon, 5.0, 5.0, 5.0), kNavy);
    QCOMPARE(GradientColorInt(7, 7, 7, kNavy, kMaroon), kNavy);
}

void TestColorSettings::gradientSystemColor()
{
    // A colour given in HSV (or as a system colour) is taken by its RGB value.
    const QColor hsv = QColor::fromHsv(240, 255, 128);
    // This HSV colour is navy, #000080. The names are compared because a result in RGB would not
    // equal the HSV original under QColor's ==, even with the same shade.
    QCOMPARE(GradientColorReal(hsv, kMaroon, 0.0, 1.0, 0.0).name(), hsv.name());
    QCOMPARE(GradientColorInt(0, 2, 1, hsv, QColor(0x80, 0x00, 0x00)).name(), QStringLiteral("#400040"));
}

void TestColorSettings::blocAndFamilyRules_data()
{
    // Layout 0 colours by bloc and layout 1 by family. The rows with the noble gas show the
    // difference: the same element is green under the first and black under the second.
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
    // Red and blue are markers. When LayoutCellColors returns false it must not have written to
    // the cell, so both must still be there. Family 9 lies just past the nine families, numbered
    // from 0, whose colours defaults_data() lists.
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
    // The extremes are 0 to 100, so 0 would be the minimum colour, navy, if it were taken as a
    // value. Black shows that the check for an unknown value comes before the gradient.
    QTest::addRow("mass at minimum") << 2 << 0.0 << kBlack; // 0 is an unknown mass
    QTest::addRow("mass midpoint") << 2 << 50.0 << mid;
    QTest::addRow("mass maximum") << 2 << 100.0 << kMaroon;
    QTest::addRow("year 0") << 3 << 0.0 << kBlack;
    QTest::addRow("year midpoint") << 3 << 50.0 << mid;
    QTest::addRow("melting point 0") << 4 << 0.0 << kBlack;
    QTest::addRow("boiling point 0") << 5 << 0.0 << kBlack;
    QTest::addRow("affinity 0 is unknown") << 6 << 0.0 << kBlack;
    QTest::addRow("covalent radius 0") << 7 << 0.0 << kBlack;
    QTest::addRow("covalent radius max") << 7 << 100.0 << kMaroon;
    QTest::addRow("van der Waals radius 0") << 8 << 0.0 << kBlack;
    QTest::addRow("first ionisation 0") << 9 << 0.0 << kBlack;
    QTest::addRow("first ionisation maximum") << 9 << 100.0 << kMaroon;
    QTest::addRow("second ionisation 0") << 10 << 0.0 << kBlack;
    // For the second and third ionisation 0 and -1 mean different things: 0 is unknown and gives
    // black, -1 is not applicable and gives green.
    QTest::addRow("second ionisation -1") << 10 << -1.0 << kGreen;
    QTest::addRow("second ionisation midpoint") << 10 << 50.0 << mid;
    QTest::addRow("third ionisation -1") << 11 << -1.0 << kGreen;
    QTest::addRow("third ionisation 0") << 11 << 0.0 << kBlack;
    // Here -1 is the unknown value, which leaves 0 as a real one. As the minimum of 0 to 100 it
    // gets navy, unlike the zeros of the other gradient layouts.
    QTest::addRow("electronegativity -1") << 12 << -1.0 << kBlack;
    QTest::addRow("electronegativity 0 is a value") << 12 << 0.0 << kNavy;
}

void TestColorSettings::gradientRule()
{
    QFETCH(int, layout);
    QFETCH(double, value);
    QFETCH(QColor, expected);
    TElement e = element('s', atNonMetal);
    // The layout itself says which field takes the value, so a row needs only a layout number and
    // a number to store. Whether each layout names the right property is not decided here but in
    // layoutItems().
    switch (LayoutInfo(layout).Property) {
    case prYear:
        // The whole-number fields take the value by a cast; the rows for them use only 0, 50 and
        // 100, so nothing is cut off.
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
    // These are the nearest indexes outside the list on either side: LayoutCount is one past the
    // last valid layout.
    QVERIFY(!LayoutCellColors(-1, element('s', atNonMetal), extremes(), colors));
    QVERIFY(!LayoutCellColors(LayoutCount, element('s', atNonMetal), extremes(), colors));
}

// The items of the table's layout list: rule, property and caption, the property table's
// caption where the list does not word it its own way.
void TestColorSettings::layoutItems_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("property"); // gradient layouts
    QTest::addColumn<QString>("caption");
    // Uses the layout number as the row's name. A property of -1 marks a layout that is not a
    // gradient, and layoutItems() then skips the property check.
    auto row = [](int layout, TLayoutRule rule, int property, const char *caption) {
        QTest::addRow("%d", layout) << layout << int(rule) << property << QString::fromUtf8(caption);
    };
    row(0, lrBloc, -1, "Standard (electronic blocs)");
    row(1, lrFamily, -1, "Family");
    row(2, lrGradient, prMass, "Mass");
    row(3, lrGradient, prYear, "Discovery year");
    row(4, lrGradient, prMeltingPoint, "Melting point");
    row(5, lrGradient, prBoilingPoint, "Boiling point");
    row(6, lrGradient, prElectronicAffinity, "Electronic affinity");
    row(7, lrGradient, prCovalentRadius, "Covalent radius");
    row(8, lrGradient, prVanDerWaalsRadius, "Van Der Waals radius");
    row(9, lrGradient, prFirstIonisation, "First ionization energy");
    row(10, lrGradient, prSecondIonisation, "Second ionization energy");
    row(11, lrGradient, prThirdIonisation, "Third ionization energy");
    row(12, lrGradient, prElectronegativity, "Electronegativity");
    row(13, lrKnownInYear, -1, "Known in year");
    row(14, lrMatterState, -1, "State of matter at temperature");
}

void TestColorSettings::layoutItems()
{
    QFETCH(int, layout);
    QFETCH(int, rule);
    QFETCH(int, property);
    QFETCH(QString, caption);
    QVERIFY(IsValidLayout(layout));
    QCOMPARE(int(LayoutInfo(layout).Rule), rule);
    if (property >= 0)
        QCOMPARE(int(LayoutInfo(layout).Property), property);
    QCOMPARE(LayoutCaption(layout), caption);
    QCOMPARE(LayoutCaption(-1), QString());
    QCOMPARE(LayoutCaption(LayoutCount), QString());
}

void TestColorSettings::changedSettingsApply()
{
    // Assigning to the globals must be enough, with no further call to make a change take effect.
    BlocColorBG['d'] = Qt::yellow;
    FamilyColorFG[atNobleGas] = Qt::red;
    GradTextColor = Qt::cyan;
    GradUnknowColor = Qt::gray;
    TCellColors colors;
    QVERIFY(LayoutCellColors(0, element('d', atTransMetal), extremes(), colors));
    QCOMPARE(colors.Background, QColor(Qt::yellow));
    QVERIFY(LayoutCellColors(1, element('p', atNobleGas), extremes(), colors));
    QCOMPARE(colors.Text, QColor(Qt::red));
    // element() sets no mass, and the gray expected here relies on the default mass counting as
    // unknown. One call thus checks both the unknown colour and the gradient text colour.
    QVERIFY(LayoutCellColors(2, element('s', atNonMetal), extremes(), colors));
    QCOMPARE(colors.Background, QColor(Qt::gray));
    QCOMPARE(colors.Text, QColor(Qt::cyan));
    // Called inside the test because the reset itself is being checked: the yellow set for bloc d
    // must turn back into purple.
    ResetColorSettings();
    QCOMPARE(BlocColorBG['d'], kPurple);
}

void TestColorSettings::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratios are given to two decimals. Black and white appear in both orders because the
    // ratio must not depend on which colour comes first.
    QTest::addRow("black on white") << kBlack << kWhite << 21.0;
    QTest::addRow("white on black") << kWhite << kBlack << 21.0;
    QTest::addRow("same colour") << kNavy << kNavy << 1.0;
    QTest::addRow("#767676 on white, the lightest AA grey") << QColor(0x767676) << kWhite << 4.54;
    QTest::addRow("#777777 on white, just short") << QColor(0x777777) << kWhite << 4.48;
    QTest::addRow("navy on white") << kNavy << kWhite << 16.01;
    QTest::addRow("pure red on black") << QColor(Qt::red) << kBlack << 5.25;
}

void TestColorSettings::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Rounds to hundredths before comparing, since the table holds rounded values: navy on white
    // is 1.05 / 0.0656, or about 16.01.
    QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
    QCOMPARE(std::round(wcagContrast(a, b) * 100) / 100, ratio); // the tests' own reckoning agrees
    // Leaves room for small differences in constants between the two luminance formulas, while a
    // wrong channel weight would still show.
    QVERIFY(std::fabs(RelativeLuminance(a) - wcagLuminance(a)) < 1e-3);
}

void TestColorSettings::readableTextColor_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // Black and white contrast equally with a background whose luminance is about 0.179, where
    // both reach about 4.58. The better of the two therefore stays above the 4.5 of kReadable for
    // any opaque background.
    QTest::addRow("navy") << kNavy << kWhite;
    QTest::addRow("black") << kBlack << kWhite;
    QTest::addRow("white") << kWhite << kBlack;
    QTest::addRow("yellow") << QColor(Qt::yellow) << kBlack;
    // #767676 passes with white (4.54) but contrasts a little more with black (4.62).
    QTest::addRow("#767676") << QColor(0x767676) << kBlack;
    // White reaches about 7.0 here and black only about 3.0.
    QTest::addRow("#595959") << QColor(0x595959) << kWhite;
    // Black reaches about 5.4 and white about 3.9, although the colour may look dark enough for
    // white text.
    QTest::addRow("vermilion") << QColor(0xD55E00) << kBlack;
    QTest::addRow("Okabe-Ito blue") << QColor(0x0072B2) << kWhite;
    QTest::addRow("a system colour") << QColor(Qt::darkBlue) << kWhite;
}

void TestColorSettings::readableTextColor()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QCOMPARE(ReadableTextColor(background).name(), text.name());
}

void TestColorSettings::defaultSchemeIsTheDefaults()
{
    // Two settings are changed first so that a DefaultColorScheme() which merely copied the
    // current settings would be caught. The scheme must differ from the changed settings and match
    // them again after the reset.
    BlocColorBG['s'] = Qt::yellow;
    GradNonApplColor = Qt::cyan;
    const QVector<QColor> scheme = schemeColors(DefaultColorScheme());
    QVERIFY(currentColors() != scheme);
    ResetColorSettings();
    QCOMPARE(currentColors(), scheme);
    QCOMPARE(DefaultColorScheme().GradNonAppl, kGreen);
    QCOMPARE(DefaultColorScheme().BlocBG['d'], kPurple);
}

void TestColorSettings::schemeAppliesAndReads()
{
    const TColorScheme safe = ColorBlindSafeScheme();
    ApplyColorScheme(safe);
    QCOMPARE(currentColors(), schemeColors(safe));
    // These lines read the globals directly. currentColors() goes through CurrentColorScheme(),
    // and a scheme kept aside but never written to the settings could pass that comparison alone.
    QCOMPARE(BlocColorBG['s'], safe.BlocBG['s']);
    QCOMPARE(FamilyColorFG[atNobleGas], safe.FamilyFG[atNobleGas]);
    QCOMPARE(GradNonApplColor, safe.GradNonAppl);
    QCOMPARE(GradTextColor, safe.GradText);
    // The rules colour with it at once.
    TCellColors colors;
    QVERIFY(LayoutCellColors(1, element('p', atHalogen), extremes(), colors));
    QCOMPARE(colors.Background, safe.FamilyBG[atHalogen]);
    QCOMPARE(colors.Text, safe.FamilyFG[atHalogen]);
    ResetColorSettings();
    QCOMPARE(currentColors(), schemeColors(DefaultColorScheme()));
}

void TestColorSettings::colorBlindSafeUsesOkabeIto()
{
    // Okabe-Ito's eight colours, and white for the ninth family.
    const QSet<QRgb> okabeIto = {0x000000, 0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                 0x0072B2, 0xD55E00, 0xCC79A7, 0xFFFFFF};
    const TColorScheme safe = ColorBlindSafeScheme();
    QSet<QRgb> used;
    for (const QColor &c : blocBackgrounds(safe) + familyBackgrounds(safe)) {
        // rgb() carries the alpha in its top byte, while the set holds plain RRGGBB values. The
        // mask turns 0xFFE69F00 into 0xE69F00 so that the lookup can match.
        QVERIFY2(okabeIto.contains(c.rgb() & 0xFFFFFF), qPrintable(c.name()));
        used.insert(c.rgb() & 0xFFFFFF);
    }
    // Each colour in use was found in the set above, so equal sizes mean that all nine are used.
    // Blocs and families may share colours, since a set counts a repeated one once.
    QCOMPARE(used.size(), okabeIto.size());
    QVERIFY(schemeColors(safe) != schemeColors(DefaultColorScheme()));
}

void TestColorSettings::colorBlindSafeColoursAreDistinct_data()
{
    addVisionRows();
}

void TestColorSettings::colorBlindSafeColoursAreDistinct()
{
    QFETCH(int, vision);
    const TColorScheme safe = ColorBlindSafeScheme();
    // Blocs and families are checked separately, because a layout shows one group or the other and
    // a colour may serve in both. Starting j after i takes each pair once, six pairs for the four
    // blocs.
    for (const QVector<QColor> &group : {blocBackgrounds(safe), familyBackgrounds(safe)}) {
        for (int i = 0; i < group.size(); ++i)
            for (int j = i + 1; j < group.size(); ++j) {
                const double d = deltaE(group[i], group[j], TVision(vision));
                QVERIFY2(
                    d >= kDistinct,
                    qPrintable(QStringLiteral("%1 / %2: %3").arg(group[i].name(), group[j].name()).arg(d)));
            }
    }
}

void TestColorSettings::colorBlindSafeTextIsReadable_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const TColorScheme safe = ColorBlindSafeScheme();
    for (char b : {'s', 'p', 'd', 'f'})
        QTest::addRow("bloc %c", b) << safe.BlocBG[b] << safe.BlocFG[b];
    for (int f = 0; f < FamilyCount; ++f)
        QTest::addRow("family %d", f) << safe.FamilyBG[std::size_t(f)] << safe.FamilyFG[std::size_t(f)];
    // Both special backgrounds share the text colour of the gradient, so GradText has to be
    // readable on them as well as on each gradient step.
    QTest::addRow("unknown value") << safe.GradUnknow << safe.GradText;
    QTest::addRow("not applicable") << safe.GradNonAppl << safe.GradText;
}

void TestColorSettings::colorBlindSafeTextIsReadable()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QVERIFY2(text == kBlack || text == kWhite, qPrintable(text.name()));
    const double ratio = wcagContrast(background, text);
    QVERIFY2(ratio >= kReadable,
             qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(ratio)));
    // And it is the better of the two.
    const QColor other = text == kBlack ? kWhite : kBlack;
    // Passing the limit is not enough: a background can reach 4.5 with both colours, as #767676
    // does with 4.54 for white and 4.62 for black, and then the higher one is required.
    QVERIFY(ratio >= wcagContrast(background, other));
}

void TestColorSettings::colorBlindSafeGradient()
{
    const TColorScheme safe = ColorBlindSafeScheme();
    // Viridis from its middle to its end.
    QCOMPARE(safe.GradMin.name(), QStringLiteral("#21918c"));
    QCOMPARE(safe.GradMax.name(), QStringLiteral("#fde725"));
    // Lightness rises all the way, so the order of values reads without hue.
    const QVector<QColor> steps = gradientSteps(safe);
    // Starts at 1 because each step is compared with the one before it. Equal luminance is
    // accepted, since neighbouring steps may round to the same 8-bit colour.
    for (int i = 1; i < steps.size(); ++i)
        QVERIFY2(wcagLuminance(steps[i]) >= wcagLuminance(steps[i - 1]), qPrintable(steps[i].name()));
    // A rising lightness could still be too flat to read, so the two ends must also differ by a
    // contrast of at least 3.
    QVERIFY(wcagContrast(safe.GradMin, safe.GradMax) >= 3.0);
}

void TestColorSettings::colorBlindSafeGradientTextIsReadable()
{
    const TColorScheme safe = ColorBlindSafeScheme();
    // One text colour serves the whole gradient, so it is measured on all 101 steps and not only
    // at the ends.
    for (const QColor &step : gradientSteps(safe)) {
        const double ratio = wcagContrast(step, safe.GradText);
        QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("%1: %2").arg(step.name()).arg(ratio)));
    }
}

void TestColorSettings::colorBlindSafeSpecialValuesStandApart_data()
{
    addVisionRows();
}

void TestColorSettings::colorBlindSafeSpecialValuesStandApart()
{
    QFETCH(int, vision);
    const TColorScheme safe = ColorBlindSafeScheme();
    const TVision v = TVision(vision);
    QVERIFY(deltaE(safe.GradUnknow, safe.GradNonAppl, v) >= kDistinct);
    // A special colour too close to some step would read as an ordinary value at that point of the
    // gradient, so both are held against each step under each vision.
    for (const QColor &step : gradientSteps(safe)) {
        QVERIFY2(deltaE(safe.GradUnknow, step, v) >= kDistinct, qPrintable(step.name()));
        QVERIFY2(deltaE(safe.GradNonAppl, step, v) >= kDistinct, qPrintable(step.name()));
    }
}

// The four state colours, and the grey of the elements not yet known beside the block
// colours, stay apart under each vision, with the default settings and with the
// colour-blind safe scheme (whose unknown colour the unknown state takes).
void TestColorSettings::stateAndYearColoursStandApart_data()
{
    QTest::addColumn<int>("vision");
    QTest::addColumn<bool>("safe");
    // Indexed by TVision in the loop below, so the names must keep the order of the enum. With two
    // schemes and four visions the table has eight rows.
    const char *visions[] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
    for (bool safe : {false, true})
        for (int v = visNormal; v <= visTritan; ++v)
            QTest::addRow("%s, %s", safe ? "colour-blind safe" : "defaults", visions[v]) << v << safe;
}

void TestColorSettings::stateAndYearColoursStandApart()
{
    QFETCH(int, vision);
    QFETCH(bool, safe);
    // Rows for the defaults need no call, because init() has just reset the settings, even when
    // the row before applied the safe scheme.
    if (safe)
        ApplyColorScheme(ColorBlindSafeScheme());
    const TVision v = TVision(vision);
    for (int a = 0; a < MatterStateCount; ++a)
        for (int b = a + 1; b < MatterStateCount; ++b)
            QVERIFY2(deltaE(MatterStateColor(a), MatterStateColor(b), v) >= kDistinct,
                     qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    // The grey is compared with the current bloc colours because the two appear side by side in
    // the known-in-year layout.
    for (char bloc : {'s', 'p', 'd', 'f'})
        QVERIFY2(deltaE(NotYetKnownColor(), BlocColorBG[bloc], v) >= kDistinct,
                 qPrintable(QString(QChar(bloc))));
}

// Known from antiquity (year 0) or discovered in the year or before: the block colours;
// discovered later: the grey with its readable text.
void TestColorSettings::knownInYearRule_data()
{
    QTest::addColumn<int>("discovered");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("known");
    // Year 0 stands for antiquity and must count as known even in the first year offered. The rows
    // around 1869 fix the boundary: 1868 and 1869 are known in 1869, 1870 is not.
    QTest::addRow("antiquity, first year") << 0 << KnownYearFirst << true;
    QTest::addRow("discovered in the year") << 1869 << 1869 << true;
    QTest::addRow("discovered the year before") << 1868 << 1869 << true;
    QTest::addRow("discovered the year after") << 1870 << 1869 << false;
    QTest::addRow("last year of the slider") << 1996 << KnownYearLast << true;
}

void TestColorSettings::knownInYearRule()
{
    QFETCH(int, discovered);
    QFETCH(int, year);
    QFETCH(bool, known);
    TElement e = element('d', atTransMetal);
    e.Year = discovered;
    TLayoutParams params;
    params.Year = year;
    TCellColors colors;
    QVERIFY(LayoutCellColors(KnownInYearLayout, e, extremes(), colors, params));
    if (known) {
        // Expected values come from the current settings rather than fixed colours, so this checks
        // which rule was chosen and not the palette.
        QCOMPARE(colors.Background, BlocColorBG['d']);
        QCOMPARE(colors.Text, BlocColorFG['d']);
    } else {
        QCOMPARE(colors.Background, NotYetKnownColor());
        QCOMPARE(colors.Text, ReadableTextColor(NotYetKnownColor()));
    }
    // KnownInYear() must give the same answer as the colouring, so that other code asking it
    // agrees with what the cell shows.
    QCOMPARE(KnownInYear(e, year), known);
    // A letter that is no block leaves the cell as it is, as the block layout does.
    e.Bloc = 'g';
    QVERIFY(!LayoutCellColors(KnownInYearLayout, e, extremes(), colors, params));
}

// The state layout colours by MatterStateAt at the temperature of the parameters.
void TestColorSettings::matterStateRule_data()
{
    QTest::addColumn<double>("melting");
    QTest::addColumn<double>("boiling");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("state");
    // The temperature stays at 298 and the two points move around it: below melting at 300 is
    // solid, between 200 and 600 is liquid, above boiling at 250 is gas.
    QTest::addRow("solid") << 300.0 << 600.0 << 298.0 << int(msSolid);
    QTest::addRow("liquid") << 200.0 << 600.0 << 298.0 << int(msLiquid);
    QTest::addRow("gas") << 200.0 << 250.0 << 298.0 << int(msGas);
    // Zero stands for missing data. Taken as real temperatures, both points would lie below 298
    // and the state would come out as gas.
    QTest::addRow("unknown") << 0.0 << 0.0 << 298.0 << int(msUnknown);
}

void TestColorSettings::matterStateRule()
{
    QFETCH(double, melting);
    QFETCH(double, boiling);
    QFETCH(double, kelvin);
    QFETCH(int, state);
    TElement e = element('p', atNonMetal);
    e.MeltingPoint = melting;
    e.BoilingPoint = boiling;
    TLayoutParams params;
    params.Kelvin = kelvin;
    TCellColors colors;
    QVERIFY(LayoutCellColors(MatterStateLayout, e, extremes(), colors, params));
    QCOMPARE(colors.Background, MatterStateColor(state));
    QCOMPARE(colors.Text, ReadableTextColor(colors.Background));
    // The other layouts do not read the parameters.
    TCellColors plain;
    // Layout 4 is the melting point gradient. It is coloured once with the default parameters and
    // once with the temperature set, and only the equality of the two backgrounds matters here,
    // not which colour they have.
    QVERIFY(LayoutCellColors(4, e, extremes(), plain));
    QVERIFY(LayoutCellColors(4, e, extremes(), colors, params));
    QCOMPARE(colors.Background, plain.Background);
}

QUELVARA_TEST_MAIN(TestColorSettings)
#include "tst_uColorSettings.moc"
