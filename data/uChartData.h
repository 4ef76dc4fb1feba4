#pragma once
// What the property chart plots, without any window: the values of the chart's properties,
// the categories, the choice of points (range, categories, filters and the rules for
// unknown values) and the axis maths (tick interval and full range of an axis).
#include "data/uElements.h"
#include "data/uProperties.h"
#include "data/uRange.h"

#include <QVector>

#include <array>

class TElemList;

// Items of the X and Y property lists, in list order. The first eight keep their indices;
// the ones from cpElectronegativity on came after them.
enum TChartProperty {
    cpAtomicNumber = 0,
    cpMass,
    cpMeltingPoint,
    cpBoilingPoint,
    cpElectronicAffinity,
    cpCovalentRadius,
    cpVanDerWaalsRadius,
    cpFirstIonisation,
    cpElectronegativity,
    cpSecondIonisation,
    cpThirdIonisation,
    cpYear,
    cpGroup,
    cpPeriod,
};
constexpr int ChartPropertyCount = 14;

// Where the values of an item come from.
enum TChartSource {
    csAtomicNumber, // the element's position in table order
    csProperty,     // the property table, with its unknown and not-applicable values
    csGroup,        // the column of the periodic table; none for the two rows below it
    csPeriod,       // the row of the periodic table
};

// One item of the property lists: what it plots and its text in the lists.
struct TChartItem {
    TChartProperty Item;
    TChartSource Source;
    TPropertyId Property; // with csProperty
    const char *Caption;  // source text (context "TChartPage"); null: the property table's caption
};
// The item of that index; null outside the list.
const TChartItem *ChartItem(int property);
// The item's text in the lists; empty outside the list.
QString ChartCaption(int property);
// The "Unit:" label: the property table's unit in words, or "None" for a number without
// unit (atomic number, year, group, period).
QString ChartUnitText(int property);
// The axis title: the caption with the unit symbol in parentheses ("First ionisation
// energy (kJ/mol)"), with the unit in words for a property without symbol
// ("Electronegativity (Pauling scale)"), the caption alone for a number without unit.
QString ChartAxisTitle(int property);

// Items of the category list: the blocks s, p, d, f, then the nine families.
constexpr int ChartCategoryCount = 13;
using TChartCategories = std::array<bool, ChartCategoryCount>;

// The value plotted for an element (its atomic number, group or period, or the property
// table's value in its display unit, data/uUnits) and whether it counts as known; 0 and
// false for an item outside the list. A value the property table calls not applicable, and
// the missing group of an element below the table, count as not known: they are no number
// to plot.
double ChartValue(int property, const TElement &e);
bool ChartValueKnown(int property, const TElement &e);
// A value of the item (as ChartValue gives it) written for the user: FloatToStr, or
// rounded as data/uUnits writes a converted value.
QString ChartNumberText(int property, double value);
// The value as the chart writes it in marks and tooltips: the number (with its unit when
// asked for), or the words for a value that is unknown ("Unknown", "Known from antiquity")
// or does not apply ("Not possible to ionise any further", no group). `known` false with a
// value the table knows (an energy taken against the boiling point) reads "Unknown".
// Empty outside the list.
QString ChartValueText(int property, const TElement &e, bool known, bool withUnit);

// The smallest and largest known value of an item over all elements of the list, whatever
// the range, categories and filters (Any false when no value is known); Integer for the
// items that are whole numbers.
struct TChartValueBounds {
    bool Any = false;
    bool Integer = false;
    double Min = 0.0, Max = 0.0;
};
TChartValueBounds ChartValueBounds(const TElemList &list, int property);
// Whether the element belongs to the category (false outside the list).
bool InChartCategory(int category, const TElement &e);
// Whether the element is in the range selection and in one of the checked categories.
bool InChartSelection(const TElement &e, const TRange &range, const TChartCategories &categories);

// How one element's values enter the chart for a pair of properties.
struct TChartValueRule {
    bool Taken = false; // plotted although "Show atoms with unknown value" is off
    bool XKnown = false;
    bool YKnown = false;
};
TChartValueRule ChartValueRule(int x, int y, const TElement &e);

struct TChartQuery {
    int X = cpAtomicNumber; // property items
    int Y = cpAtomicNumber;
    TChartCategories Categories{};
    bool ApplyFilters = false; // leave out the elements the filters hide
    bool ShowUnknown = false;  // also the elements whose values are not both known
};

// One point as chosen, before it is drawn: a coordinate that is not known holds the stored
// value, which is no number to plot.
struct TChartValuePoint {
    int Number = 0;
    double X = 0.0;
    double Y = 0.0;
    bool XKnown = true;
    bool YKnown = true;
};

// The points of the chart in atomic-number order: every element of the list in the range
// and in a checked category, passing the filters when they apply, whose values the rule
// takes (or every one with ShowUnknown). Empty for a property outside the list.
QVector<TChartValuePoint> SelectChartPoints(const TElemList &list, const TRange &range,
                                            const TChartQuery &query);

// Distance between axis ticks: the smallest of 1, 2 or 5 times a power of ten that gives at
// most maxTicks intervals over the span; 1 for an empty span or no ticks.
double NiceInterval(double span, int maxTicks);

// The data of one axis (over its known values; Any false when there is none) and the user
// bounds switched on for it.
struct TAxisInput {
    bool Any = false;
    double DataMin = 0.0, DataMax = 0.0;
    bool UseMin = false, UseMax = false;
    double Min = 0.0, Max = 0.0;
};
struct TAxisSpan {
    double Lo = 0.0, Hi = 1.0;
};
// The full extent of an axis: the data range with a margin of 3 % of its span on either
// side (half a span around a single value), then the bounds switched on. Never empty or
// inverted.
TAxisSpan AxisRange(const TAxisInput &input);
