#include "data/uMatterState.h"

#include "text/ustrings.h"

#include <limits>

TStateFilters StateFilters(TStateChoice choice, double kelvin, const TElemMinMax &extremes, bool showUnknown)
{
    TFilter melting;
    melting.Kind = fkMeltingPoint;
    melting.Min = extremes.Min(prMeltingPoint);
    melting.Max = extremes.Max(prMeltingPoint);
    melting.DispUnknow = showUnknown;
    TFilter boiling = melting;
    boiling.Kind = fkBoilingPoint;
    boiling.Min = extremes.Min(prBoilingPoint);
    boiling.Max = extremes.Max(prBoilingPoint);

    TStateFilters result;
    auto add = [&result](const TFilter &f) { result.Filters[result.Count++] = f; };
    switch (choice) {
    case scGas:
        boiling.Min = kelvin;
        add(boiling);
        break;
    case scLiquid:
        melting.Min = kelvin;
        boiling.Max = kelvin;
        add(melting);
        add(boiling);
        break;
    case scSolid:
        melting.Max = kelvin;
        add(melting);
        break;
    case scNotGas:
        boiling.Max = kelvin;
        add(boiling);
        break;
    case scNotSolid:
        melting.Min = kelvin;
        add(melting);
        break;
    case scNotLiquid:
        break;
    }
    return result;
}

namespace {
// Extremes that hold every value, so that the filters' far ends leave no element out.
TElemMinMax openExtremes()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    TElemMinMax open;
    open.MinMeltingPoint = -inf;
    open.MaxMeltingPoint = inf;
    open.MinBoilingPoint = -inf;
    open.MaxBoilingPoint = inf;
    return open;
}

bool keeps(TStateChoice choice, const TElement &element, double kelvin, const TElemMinMax &open)
{
    const TStateFilters filters = StateFilters(choice, kelvin, open, false);
    for (int i = 0; i < filters.Count; ++i)
        if (!FilterKeeps(filters.Filters[i], element))
            return false;
    return true;
}
} // namespace

TMatterState MatterStateAt(const TElement &element, double kelvin)
{
    static const TElemMinMax open = openExtremes();
    if (keeps(scGas, element, kelvin, open))
        return msGas;
    if (keeps(scLiquid, element, kelvin, open))
        return msLiquid;
    if (keeps(scSolid, element, kelvin, open))
        return msSolid;
    // On a point itself, or a point unknown.
    if (!PropertyIsKnown(element, prMeltingPoint))
        return msUnknown;
    if (element.MeltingPoint == kelvin)
        return msSolid;
    if (PropertyIsKnown(element, prBoilingPoint) && element.BoilingPoint == kelvin)
        return msLiquid; // melted below it, or the solid filter would have kept it
    return msUnknown;
}

QString MatterStateName(TMatterState state)
{
    switch (state) {
    case msSolid:
        return ustrings::rsstatesolid();
    case msLiquid:
        return ustrings::rsstateliquid();
    case msGas:
        return ustrings::rsstategas();
    case msUnknown:
        break;
    }
    return ustrings::rsunknown();
}
