#include "data/uChartData.h"

#include "base/uFormat.h"
#include "data/uElemListClass.h"
#include "data/uProperties.h"
#include "data/uTablePlace.h"
#include "data/uUnits.h"
#include "text/ustrings.h"

#include <algorithm>
#include <cmath>

namespace {

// The lists' items. Captions the property table holds are taken from there; a caption here
// is one the lists word their own way.
// clang-format off
const TChartItem kItems[ChartPropertyCount] = {
    {cpAtomicNumber,       csAtomicNumber, prMass,               QT_TRANSLATE_NOOP("TChartPage", "Atomic number")},
    {cpMass,               csProperty,     prMass,               nullptr},
    {cpMeltingPoint,       csProperty,     prMeltingPoint,       nullptr},
    {cpBoilingPoint,       csProperty,     prBoilingPoint,       nullptr},
    {cpElectronicAffinity, csProperty,     prElectronicAffinity, nullptr},
    {cpCovalentRadius,     csProperty,     prCovalentRadius,     nullptr},
    {cpVanDerWaalsRadius,  csProperty,     prVanDerWaalsRadius,  QT_TRANSLATE_NOOP("TChartPage", "Van Der Waals radius")},
    {cpFirstIonisation,    csProperty,     prFirstIonisation,    nullptr},
    {cpElectronegativity,  csProperty,     prElectronegativity,  nullptr},
    {cpSecondIonisation,   csProperty,     prSecondIonisation,   nullptr},
    {cpThirdIonisation,    csProperty,     prThirdIonisation,    nullptr},
    {cpYear,               csProperty,     prYear,               QT_TRANSLATE_NOOP("TChartPage", "Discovery year")},
    {cpGroup,              csGroup,        prMass,               QT_TRANSLATE_NOOP("TChartPage", "Group")},
    {cpPeriod,             csPeriod,       prMass,               QT_TRANSLATE_NOOP("TChartPage", "Period")},
};
// clang-format on

} // namespace

const TChartItem *ChartItem(int property)
{
    if (property < 0 || property >= ChartPropertyCount)
        return nullptr;
    return &kItems[property];
}

QString ChartCaption(int property)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return QString();
    if (item->Caption)
        return QCoreApplication::translate("TChartPage", item->Caption);
    return PropertyCaption(item->Property);
}

QString ChartUnitText(int property)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return QString();
    const QString name = item->Source == csProperty ? PropertyUnitName(item->Property) : QString();
    return name.isEmpty() ? ustrings::rsnone() : name;
}

QString ChartAxisTitle(int property)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return QString();
    QString unit;
    if (item->Source == csProperty) {
        unit = DisplayUnitSymbol(item->Property);
        if (unit.isEmpty())
            unit = PropertyUnitName(item->Property);
    }
    const QString caption = ChartCaption(property);
    return unit.isEmpty() ? caption : ustrings::rschartaxistitle().arg(caption, unit);
}

double ChartValue(int property, const TElement &e)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return 0.0;
    switch (item->Source) {
    case csAtomicNumber:
        return e.Number;
    case csGroup:
        return ElementGroup(e.Number);
    case csPeriod:
        return ElementPeriod(e.Number);
    case csProperty:
        break;
    }
    return PropertyDisplayValue(e, item->Property);
}

QString ChartNumberText(int property, double value)
{
    const TChartItem *item = ChartItem(property);
    if (item && item->Source == csProperty)
        return DisplayNumberText(item->Property, value);
    return FloatToStr(value);
}

bool ChartValueKnown(int property, const TElement &e)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return false;
    switch (item->Source) {
    case csAtomicNumber:
        return true;
    case csGroup:
        return ElementGroup(e.Number) > 0;
    case csPeriod:
        return ElementPeriod(e.Number) > 0;
    case csProperty:
        break;
    }
    return PropertyIsKnown(e, item->Property);
}

QString ChartValueText(int property, const TElement &e, bool known, bool withUnit)
{
    const TChartItem *item = ChartItem(property);
    if (!item)
        return QString();
    switch (item->Source) {
    case csAtomicNumber:
        return QString::number(e.Number);
    case csGroup:
        return ElementGroup(e.Number) > 0 ? QString::number(ElementGroup(e.Number)) : ustrings::rsnogroup();
    case csPeriod:
        return ElementPeriod(e.Number) > 0 ? QString::number(ElementPeriod(e.Number)) : ustrings::rsunknown();
    case csProperty:
        break;
    }
    if (!known && PropertyIsKnown(e, item->Property))
        return ustrings::rsunknown();
    return withUnit ? PropertyTextWithUnit(e, item->Property) : PropertyText(e, item->Property);
}

TChartValueBounds ChartValueBounds(const TElemList &list, int property)
{
    TChartValueBounds b;
    const TChartItem *item = ChartItem(property);
    if (!item)
        return b;
    b.Integer = item->Source != csProperty || PropertyInfo(item->Property).IsInteger;
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = list.Elements[size_t(n)];
        if (!ChartValueKnown(property, e))
            continue;
        const double v = ChartValue(property, e);
        b.Min = b.Any ? std::min(b.Min, v) : v;
        b.Max = b.Any ? std::max(b.Max, v) : v;
        b.Any = true;
    }
    return b;
}

bool InChartCategory(int category, const TElement &e)
{
    static const TElemFamily families[] = {atAlkaline,   atAlkalieMetal, atTransMetal,
                                           atOtherMetal, atMetalloid,    atNonMetal,
                                           atHalogen,    atNobleGas,     atRareEarth};
    if (category >= 0 && category < 4)
        return e.Bloc == "spdf"[category];
    if (category >= 4 && category < ChartCategoryCount)
        return e.Family == families[category - 4];
    return false;
}

bool InChartSelection(const TElement &e, const TRange &range, const TChartCategories &categories)
{
    if (e.Number < 1 || e.Number > ElementCount || !range[size_t(e.Number)])
        return false;
    for (int c = 0; c < ChartCategoryCount; ++c)
        if (categories[size_t(c)] && InChartCategory(c, e))
            return true;
    return false;
}

TChartValueRule ChartValueRule(int x, int y, const TElement &e)
{
    TChartValueRule rule;
    rule.XKnown = ChartValueKnown(x, e);
    rule.YKnown = ChartValueKnown(y, e);
    rule.Taken = rule.XKnown && rule.YKnown;
    if (x == cpBoilingPoint && y == cpFirstIonisation) {
        // Every known boiling point has a known energy, so all are taken; an unknown one shows as such.
        rule.Taken = rule.XKnown;
    }
    return rule;
}

QVector<TChartValuePoint> SelectChartPoints(const TElemList &list, const TRange &range,
                                            const TChartQuery &query)
{
    QVector<TChartValuePoint> points;
    if (query.X < 0 || query.Y < 0 || query.X >= ChartPropertyCount || query.Y >= ChartPropertyCount)
        return points;
    for (int i = 1; i <= ElementCount; ++i) {
        const TElement &e = list.Elements[size_t(i)];
        if (query.ApplyFilters && !list.IsFiltered(i))
            continue;
        if (!InChartSelection(e, range, query.Categories))
            continue;
        const TChartValueRule rule = ChartValueRule(query.X, query.Y, e);
        if (!rule.Taken && !query.ShowUnknown)
            continue;
        points.append({i, ChartValue(query.X, e), ChartValue(query.Y, e), rule.XKnown, rule.YKnown});
    }
    return points;
}

double NiceInterval(double span, int maxTicks)
{
    if (!(span > 0) || maxTicks < 1)
        return 1.0;
    const double raw = span / maxTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * magnitude >= raw * (1 - 1e-9))
            return f * magnitude;
    return 10.0 * magnitude;
}

TAxisSpan AxisRange(const TAxisInput &input)
{
    double dataMin = input.DataMin, dataMax = input.DataMax;
    if (!input.Any) {
        dataMin = 0.0;
        dataMax = 1.0;
    }
    double span = dataMax - dataMin;
    if (span <= 0)
        span = std::max(std::fabs(dataMin) * 0.1, 1.0);
    const double margin = span * 0.03;
    TAxisSpan r;
    r.Lo = dataMax > dataMin ? dataMin - margin : dataMin - span / 2;
    r.Hi = dataMax > dataMin ? dataMax + margin : dataMax + span / 2;
    if (input.UseMin)
        r.Lo = input.Min;
    if (input.UseMax)
        r.Hi = input.Max;
    if (r.Lo >= r.Hi) {
        // A single bound beyond the data: keep it and show one data span beside it.
        if (input.UseMin && !input.UseMax)
            r.Hi = r.Lo + span;
        else if (input.UseMax && !input.UseMin)
            r.Lo = r.Hi - span;
        else
            r.Hi = r.Lo + 1.0;
    }
    return r;
}
