#include "data/uColorSettings.h"

#include "data/uKnownInYear.h"
#include "data/uMatterState.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kMetalloid(0x55, 0x55, 0x7F);

const TBlocColors kBlocBG(kNavy, kGreen, kPurple, kMaroon);
const TBlocColors kBlocFG(kWhite, kWhite, kWhite, kWhite);

// Indexed by TElemFamily.
const TFamilyColors kFamilyBG = {kTeal, kGrey, kOlive, kNavy, kMaroon, kGreen, kPurple, kBlack, kMetalloid};
const TFamilyColors kFamilyFG = {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite};

// The items of cbxLayout. Captions the property table holds are taken from there; a caption
// here is one the list words its own way.
// clang-format off
const TLayoutInfo kLayouts[LayoutCount] = {
    {lrBloc,     prYear,               QT_TRANSLATE_NOOP("TTableForm", "Standard (electronic blocs)")},
    {lrFamily,   prYear,               QT_TRANSLATE_NOOP("TTableForm", "Family")},
    {lrGradient, prMass,               nullptr},
    {lrGradient, prYear,               QT_TRANSLATE_NOOP("TTableForm", "Discovery year")},
    {lrGradient, prMeltingPoint,       nullptr},
    {lrGradient, prBoilingPoint,       nullptr},
    {lrGradient, prElectronicAffinity, nullptr},
    {lrGradient, prCovalentRadius,     nullptr},
    {lrGradient, prVanDerWaalsRadius,  QT_TRANSLATE_NOOP("TTableForm", "Van Der Waals radius")},
    {lrGradient, prFirstIonisation,    QT_TRANSLATE_NOOP("TTableForm", "First ionization energy")},
    {lrGradient, prSecondIonisation,   QT_TRANSLATE_NOOP("TTableForm", "Second ionization energy")},
    {lrGradient, prThirdIonisation,    QT_TRANSLATE_NOOP("TTableForm", "Third ionization energy")},
    {lrGradient, prElectronegativity,  nullptr},
    {lrKnownInYear, prYear,            QT_TRANSLATE_NOOP("TTableForm", "Known in year")},
    {lrMatterState, prMeltingPoint,    QT_TRANSLATE_NOOP("TTableForm", "State of matter at temperature")},
};
// clang-format on

int clampComponent(int c)
{
    return std::clamp(c, 0, 255);
}
} // namespace

TBlocColors BlocColorBG = kBlocBG;
TBlocColors BlocColorFG = kBlocFG;
TFamilyColors FamilyColorBG = kFamilyBG;
TFamilyColors FamilyColorFG = kFamilyFG;
QColor GradMinColor = kNavy;
QColor GradMaxColor = kMaroon;
QColor GradUnknowColor = kBlack;
QColor GradNonApplColor = kGreen;
QColor GradTextColor = kWhite;

void ResetColorSettings()
{
    ApplyColorScheme(DefaultColorScheme());
}

TColorScheme DefaultColorScheme()
{
    return TColorScheme{kBlocBG, kBlocFG, kFamilyBG, kFamilyFG, kNavy, kMaroon, kBlack, kGreen, kWhite};
}

TColorScheme ColorBlindSafeScheme()
{
    // Okabe and Ito, "Color Universal Design" (2002).
    const QColor orange(0xE6, 0x9F, 0x00);
    const QColor skyBlue(0x56, 0xB4, 0xE9);
    const QColor bluishGreen(0x00, 0x9E, 0x73);
    const QColor yellow(0xF0, 0xE4, 0x42);
    const QColor blue(0x00, 0x72, 0xB2);
    const QColor vermilion(0xD5, 0x5E, 0x00);
    const QColor reddishPurple(0xCC, 0x79, 0xA7);

    // The s, p and d blocks keep the hue of their defaults (blue, green, purple).
    const TBlocColors blocBG(blue, bluishGreen, reddishPurple, orange); // s, p, d, f
    TFamilyColors familyBG;
    familyBG[atAlkaline] = bluishGreen;
    familyBG[atRareEarth] = yellow;
    familyBG[atNonMetal] = kWhite;
    familyBG[atAlkalieMetal] = blue;
    familyBG[atOtherMetal] = vermilion;
    familyBG[atHalogen] = skyBlue;
    familyBG[atTransMetal] = reddishPurple;
    familyBG[atNobleGas] = kBlack;
    familyBG[atMetalloid] = orange;

    TBlocColors blocFG = blocBG;
    for (char bloc : {'s', 'p', 'd', 'f'})
        blocFG[bloc] = ReadableTextColor(blocBG[bloc]);
    TFamilyColors familyFG;
    for (std::size_t f = 0; f < familyBG.size(); ++f)
        familyFG[f] = ReadableTextColor(familyBG[f]);

    TColorScheme scheme = DefaultColorScheme();
    scheme.BlocBG = blocBG;
    scheme.BlocFG = blocFG;
    scheme.FamilyBG = familyBG;
    scheme.FamilyFG = familyFG;
    // Viridis from its middle (#21918C) to its end (#FDE725): black text reads on all of
    // it, which no single text colour does over the whole of viridis.
    scheme.GradMin = QColor(0x21, 0x91, 0x8C);
    scheme.GradMax = QColor(0xFD, 0xE7, 0x25);
    scheme.GradUnknow = kWhite;
    scheme.GradNonAppl = vermilion;
    scheme.GradText = kBlack;
    return scheme;
}

TColorScheme CurrentColorScheme()
{
    return TColorScheme{BlocColorBG,  BlocColorFG,     FamilyColorBG,    FamilyColorFG, GradMinColor,
                        GradMaxColor, GradUnknowColor, GradNonApplColor, GradTextColor};
}

void ApplyColorScheme(const TColorScheme &scheme)
{
    BlocColorBG = scheme.BlocBG;
    BlocColorFG = scheme.BlocFG;
    FamilyColorBG = scheme.FamilyBG;
    FamilyColorFG = scheme.FamilyFG;
    GradMinColor = scheme.GradMin;
    GradMaxColor = scheme.GradMax;
    GradUnknowColor = scheme.GradUnknow;
    GradNonApplColor = scheme.GradNonAppl;
    GradTextColor = scheme.GradText;
}

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor &background)
{
    return ContrastRatio(background, kWhite) > ContrastRatio(background, kBlack) ? kWhite : kBlack;
}

int RoundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return static_cast<int>(2.0 * std::round(value / 2.0));
    return static_cast<int>(nearest);
}

QColor GradientColorReal(const QColor &minColor, const QColor &maxColor, double min, double max, double v)
{
    if (max == min)
        return minColor.toRgb();
    const QColor lo = minColor.toRgb();
    const QColor hi = maxColor.toRgb();
    const double t = (v - min) / (max - min);
    auto mix = [t](int a, int b) { return clampComponent(a + RoundHalfEven(t * (b - a))); };
    return QColor(mix(lo.red(), hi.red()), mix(lo.green(), hi.green()), mix(lo.blue(), hi.blue()));
}

QColor GradientColorInt(int32_t min, int32_t max, int32_t v, const QColor &minColor, const QColor &maxColor)
{
    if (max == min)
        return minColor.toRgb();
    const QColor lo = minColor.toRgb();
    const QColor hi = maxColor.toRgb();
    const double x = (double(v) - double(min)) / (double(max) - double(min));
    auto mix = [x](int a, int b) { return clampComponent(RoundHalfEven(a + x * (b - a))); };
    return QColor(mix(lo.red(), hi.red()), mix(lo.green(), hi.green()), mix(lo.blue(), hi.blue()));
}

bool IsValidLayout(int layout)
{
    return layout >= 0 && layout < LayoutCount;
}

const TLayoutInfo &LayoutInfo(int layout)
{
    return kLayouts[layout];
}

QString LayoutCaption(int layout)
{
    if (!IsValidLayout(layout))
        return QString();
    const TLayoutInfo &info = kLayouts[layout];
    if (info.Caption)
        return QCoreApplication::translate("TTableForm", info.Caption);
    return PropertyCaption(info.Property);
}

QColor MatterStateColor(int state)
{
    switch (state) {
    case msSolid:
        return QColor(0x00, 0x72, 0xB2); // blue
    case msLiquid:
        return QColor(0x00, 0x9E, 0x73); // bluish green
    case msGas:
        return QColor(0xE6, 0x9F, 0x00); // orange
    default:
        return GradUnknowColor;
    }
}

QColor NotYetKnownColor()
{
    return QColor(0xD3, 0xD3, 0xD3);
}

bool LayoutCellColors(int layout, const TElement &element, const TElemMinMax &extremes, TCellColors &colors,
                      const TLayoutParams &params)
{
    if (!IsValidLayout(layout))
        return false;
    const TLayoutInfo &info = kLayouts[layout];
    switch (info.Rule) {
    case lrBloc:
        if (!TBlocColors::IsBloc(element.Bloc))
            return false;
        colors.Background = BlocColorBG[element.Bloc];
        colors.Text = BlocColorFG[element.Bloc];
        return true;
    case lrFamily: {
        const int family = element.Family;
        if (family < 0 || family >= FamilyCount)
            return false;
        colors.Background = FamilyColorBG[std::size_t(family)];
        colors.Text = FamilyColorFG[std::size_t(family)];
        return true;
    }
    case lrGradient: {
        const TPropertyId id = info.Property;
        if (PropertyIsUnknown(element, id)) {
            colors.Background = GradUnknowColor;
        } else if (PropertyIsNotApplicable(element, id)) {
            colors.Background = GradNonApplColor;
        } else {
            const double v = PropertyValue(element, id);
            const double min = extremes.Min(id);
            const double max = extremes.Max(id);
            if (PropertyInfo(id).IsInteger)
                colors.Background =
                    GradientColorInt(int32_t(min), int32_t(max), int32_t(v), GradMinColor, GradMaxColor);
            else
                colors.Background = GradientColorReal(GradMinColor, GradMaxColor, min, max, v);
        }
        colors.Text = GradTextColor;
        return true;
    }
    case lrKnownInYear:
        if (!TBlocColors::IsBloc(element.Bloc))
            return false;
        if (KnownInYear(element, params.Year)) {
            colors.Background = BlocColorBG[element.Bloc];
            colors.Text = BlocColorFG[element.Bloc];
        } else {
            colors.Background = NotYetKnownColor();
            colors.Text = ReadableTextColor(colors.Background);
        }
        return true;
    case lrMatterState:
        colors.Background = MatterStateColor(MatterStateAt(element, params.Kelvin));
        colors.Text = ReadableTextColor(colors.Background);
        return true;
    }
    return false;
}
