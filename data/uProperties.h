#pragma once
// The one description of the eleven numeric element properties: which field, which unit,
// and which stored values mean "unknown" or "not applicable". Colouring, list, details,
// filters and chart all read this table instead of repeating per-field rules.
#include "data/uElements.h"

// Same order as the filter kinds (TFilterKind), so a filter kind is a property id.
enum TPropertyId {
    prYear = 0,
    prMass,
    prMeltingPoint,
    prBoilingPoint,
    prElectronicAffinity,
    prCovalentRadius,
    prVanDerWaalsRadius,
    prFirstIonisation,
    prSecondIonisation,
    prThirdIonisation,
    prElectronegativity,
};
constexpr int PropertyCount = 11;

struct TPropertyInfo {
    TPropertyId Id;
    const char *Key;        // plain English name, for logs and files; the caption's source text
    const char *Unit;       // "u", "K", "eV", "pm", "kJ/mol", "" (year, electronegativity)
    bool IsInteger;         // stored as an integer field
    bool HasUnknown;        // UnknownValue marks an unknown value
    double UnknownValue;
    bool HasNotApplicable;  // NotApplicableValue marks a value that does not apply
    double NotApplicableValue;
    double (*Get)(const TElement &);
    QString (*UnitName)(); // the unit in words ("Kelvin (K)"); null for a year
};

const TPropertyInfo &PropertyInfo(TPropertyId id);
double PropertyValue(const TElement &e, TPropertyId id);
bool PropertyIsUnknown(const TElement &e, TPropertyId id);
bool PropertyIsNotApplicable(const TElement &e, TPropertyId id);
// Neither unknown nor not applicable.
bool PropertyIsKnown(const TElement &e, TPropertyId id);

// The property's name as the user reads it ("Melting point").
QString PropertyCaption(TPropertyId id);
// The unit in words, as the chart's "Unit:" label writes it ("Kelvin (K)", "Pauling scale");
// empty for the year, which has none.
QString PropertyUnitName(TPropertyId id);

// The value as the user reads it, without unit: the number (integers in decimal, the others
// through FloatToStr), or the property's text for an unknown value ("Unknown", "Known from
// antiquity" for a year) or for a value that does not apply ("Not possible to ionise any
// further").
QString PropertyText(const TElement &e, TPropertyId id);
// The same, followed by a blank and the unit when the value is known and has a unit.
QString PropertyTextWithUnit(const TElement &e, TPropertyId id);

// The half-life as the user reads it ("8.9 minutes"), or the text for an element that is
// not particularly radioactive.
QString HalfLifeText(const QString &stored);
