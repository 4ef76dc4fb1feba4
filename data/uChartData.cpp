#include "data/uChartData.h"

#include "data/uElemListClass.h"
#include "data/uProperties.h"

#include <algorithm>
#include <cmath>

static_assert(int(cpMass) == int(prMass) && int(cpMeltingPoint) == int(prMeltingPoint) &&
                  int(cpBoilingPoint) == int(prBoilingPoint) &&
                  int(cpElectronicAffinity) == int(prElectronicAffinity) &&
                  int(cpCovalentRadius) == int(prCovalentRadius) &&
                  int(cpVanDerWaalsRadius) == int(prVanDerWaalsRadius) &&
                  int(cpFirstIonisation) == int(prFirstIonisation),
              "chart items 1..7 are read through the property table by ordinal");

double ChartValue(int property, const TElement &e)
{
    if (property == cpAtomicNumber)
        return e.Number;
    if (property < cpMass || property >= ChartPropertyCount)
        return 0.0;
    return PropertyValue(e, TPropertyId(property));
}

bool ChartValueKnown(int property, const TElement &e)
{
    if (property == cpAtomicNumber)
        return true;
    if (property < cpMass || property >= ChartPropertyCount)
        return false;
    return PropertyIsKnown(e, TPropertyId(property));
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
