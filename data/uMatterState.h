#pragma once
// The state of matter of an element at a temperature, decided by the filters the filter
// page's state list builds: the "State of matter at temperature" layout and the state
// filters go through the same comparisons, so that they cannot disagree.
#include "data/uElemListClass.h"

#include <QString>

// The temperatures the state layout's slider offers, in kelvin.
constexpr int StateTempMin = 0;
constexpr int StateTempMax = 6000;

// Solid, liquid or gas at a temperature; unknown when a point the answer needs is unknown.
enum TMatterState { msSolid = 0, msLiquid, msGas, msUnknown };
constexpr int MatterStateCount = 4;

// The items of the filter page's state list, in its order.
enum TStateChoice { scGas = 0, scLiquid, scSolid, scNotGas, scNotLiquid, scNotSolid };

// At most two filters (a melting point and a boiling point range), in the order they are
// added to the filter list.
struct TStateFilters {
    int Count = 0;
    TFilter Filters[2];
};

// The filters that keep the elements of `choice` at `kelvin`, their other ends at the
// extremes of `extremes`: gas keeps a boiling point below the temperature, liquid a
// melting point below and a boiling point above it, solid a melting point above it, "not
// gas" a boiling point above, "not solid" a melting point below. Each filter hides the
// elements whose value lies inside its range, so a value exactly at the temperature is in
// none of gas, liquid and solid. "Not liquid" (solids and gases together) is no range of
// either point: no filter. `showUnknown` becomes each filter's DispUnknow.
TStateFilters StateFilters(TStateChoice choice, double kelvin, const TElemMinMax &extremes, bool showUnknown);

// The state of the element at `kelvin`: the state whose filters (unknown values not shown)
// keep the element, gas first, so that an element whose stored boiling point lies below
// its melting point (it sublimes, as arsenic does) is a gas above the boiling point and a
// solid below it. Exactly at a point, where no filter keeps it, the element is in the
// state below that point: at its melting point a solid, at its boiling point a liquid
// (for a subliming element, at its sublimation point a solid). Unknown when the point
// that would decide is unknown: a boiling point for an element that melted below the
// temperature, a melting point for one that boils above it.
TMatterState MatterStateAt(const TElement &element, double kelvin);

// The state's name as the user reads it ("Liquid").
QString MatterStateName(TMatterState state);
