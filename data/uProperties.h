#pragma once
// The one description of the eleven numeric element properties: which field, which unit,
// and which stored values mean "unknown" or "not applicable". Colouring, list, details,
// filters and chart all read this table instead of repeating per-field rules.
#include "data/uElements.h"
#include "data/uPropertyId.h"

struct TPropertyInfo {
    TPropertyId Id;
    const char *Key;  // plain English name, for logs and files; the caption's source text
    const char *Unit; // "u", "K", "eV", "pm", "kJ/mol", "" (year, electronegativity)
    bool IsInteger;   // stored as an integer field
    bool HasUnknown;  // UnknownValue marks an unknown value
    double UnknownValue;
    bool HasNotApplicable; // NotApplicableValue marks a value that does not apply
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

// The value in the unit it is shown in (data/uUnits); the stored value when not converted.
double PropertyDisplayValue(const TElement &e, TPropertyId id);

// The property's name as the user reads it ("Melting point").
QString PropertyCaption(TPropertyId id);
// The unit in words, as the chart's "Unit:" label writes it ("Kelvin (K)", "Pauling scale");
// empty for the year, which has none. The texts below follow the display units of
// data/uUnits; the "Stored" ones keep the stored units (for files).
QString PropertyUnitName(TPropertyId id);

// The value as the user reads it, without unit: the number (integers in decimal, the others
// through FloatToStr, a converted value rounded to 6 significant digits), or the property's
// text for an unknown value ("Unknown", "Known from antiquity" for a year) or for a value
// that does not apply ("Not possible to ionise any further").
QString PropertyText(const TElement &e, TPropertyId id);
// The same, followed by a blank and the unit when the value is known and has a unit.
QString PropertyTextWithUnit(const TElement &e, TPropertyId id);
// The same two in the stored units, whatever the display units.
QString PropertyStoredText(const TElement &e, TPropertyId id);
QString PropertyStoredTextWithUnit(const TElement &e, TPropertyId id);
// The details page's text: PropertyTextWithUnit, except that a temperature shown in kelvin
// is followed by its value in degrees Celsius ("1811 K, 1537.85 °C").
QString PropertyDetailText(const TElement &e, TPropertyId id);

// The value in the compact form a table cell has room for: the display value rounded to 4
// significant digits, in the language's decimal separator, without unit ("1,008", "1538",
// "-272,2"); "?" (translated) for an unknown value, the short form of "known from
// antiquity" for a year of 0, and nothing for a value that does not apply.
QString PropertyCellText(const TElement &e, TPropertyId id);
// A stored value of the property (an extreme of a gradient, for example) in its display
// unit as the user reads it, followed by a blank and the unit when it has one.
QString PropertyValueTextWithUnit(TPropertyId id, double stored);

// The half-life as the user reads it ("8.9 minutes"), or the text for an element that is
// not particularly radioactive.
QString HalfLifeText(const QString &stored);
