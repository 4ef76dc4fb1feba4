#include "data/uProperties.h"

#include "base/uFormat.h"
#include "data/uUnits.h"
#include "text/ustrings.h"

namespace {
// The keys are also the English captions (translated by PropertyCaption).
const TPropertyInfo kProperties[PropertyCount] = {
    {prYear, QT_TRANSLATE_NOOP("TPropertyInfo", "Year"), "", true, true, 0.0, false, 0.0,
     [](const TElement &e) { return double(e.Year); }, nullptr},
    {prMass, QT_TRANSLATE_NOOP("TPropertyInfo", "Mass"), "u", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.Mass; }, ustrings::rsugstrom},
    {prMeltingPoint, QT_TRANSLATE_NOOP("TPropertyInfo", "Melting point"), "K", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.MeltingPoint; }, ustrings::rskelvin},
    {prBoilingPoint, QT_TRANSLATE_NOOP("TPropertyInfo", "Boiling point"), "K", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.BoilingPoint; }, ustrings::rskelvin},
    {prElectronicAffinity, QT_TRANSLATE_NOOP("TPropertyInfo", "Electronic affinity"), "eV", false, true, 0.0,
     false, 0.0, [](const TElement &e) { return e.ElectronicAffinity; }, ustrings::rselectrovolt},
    {prCovalentRadius, QT_TRANSLATE_NOOP("TPropertyInfo", "Covalent radius"), "pm", true, true, 0.0, false,
     0.0, [](const TElement &e) { return double(e.CovalentRadius); }, ustrings::rspicometer},
    {prVanDerWaalsRadius, QT_TRANSLATE_NOOP("TPropertyInfo", "Van der Waals radius"), "pm", true, true, 0.0,
     false, 0.0, [](const TElement &e) { return double(e.VanDerWaalsRadius); }, ustrings::rspicometer},
    {prFirstIonisation, QT_TRANSLATE_NOOP("TPropertyInfo", "First ionisation energy"), "kJ/mol", false, true,
     0.0, false, 0.0, [](const TElement &e) { return e.IonisationEnergy.First; },
     ustrings::rskilojoulebyvolt},
    {prSecondIonisation, QT_TRANSLATE_NOOP("TPropertyInfo", "Second ionisation energy"), "kJ/mol", false,
     true, 0.0, true, -1.0, [](const TElement &e) { return e.IonisationEnergy.Second; },
     ustrings::rskilojoulebyvolt},
    {prThirdIonisation, QT_TRANSLATE_NOOP("TPropertyInfo", "Third ionisation energy"), "kJ/mol", false, true,
     0.0, true, -1.0, [](const TElement &e) { return e.IonisationEnergy.Third; },
     ustrings::rskilojoulebyvolt},
    {prElectronegativity, QT_TRANSLATE_NOOP("TPropertyInfo", "Electronegativity"), "", false, true, -1.0,
     false, 0.0, [](const TElement &e) { return e.Electronegativity; }, ustrings::rspaulingunit},
};
} // namespace

const TPropertyInfo &PropertyInfo(TPropertyId id)
{
    return kProperties[id];
}

double PropertyValue(const TElement &e, TPropertyId id)
{
    return kProperties[id].Get(e);
}

bool PropertyIsUnknown(const TElement &e, TPropertyId id)
{
    const TPropertyInfo &p = kProperties[id];
    return p.HasUnknown && p.Get(e) == p.UnknownValue;
}

bool PropertyIsNotApplicable(const TElement &e, TPropertyId id)
{
    const TPropertyInfo &p = kProperties[id];
    return p.HasNotApplicable && p.Get(e) == p.NotApplicableValue;
}

bool PropertyIsKnown(const TElement &e, TPropertyId id)
{
    return !PropertyIsUnknown(e, id) && !PropertyIsNotApplicable(e, id);
}

namespace {
// The value's text in the display unit, or in the stored unit with `stored`.
QString valueText(const TElement &e, TPropertyId id, bool stored)
{
    if (PropertyIsUnknown(e, id))
        return id == prYear ? ustrings::rsknownfromantiq() : ustrings::rsunknown();
    if (PropertyIsNotApplicable(e, id))
        return ustrings::rsimpossible();
    const double v = PropertyValue(e, id);
    if (kProperties[id].IsInteger)
        return QString::number(qint64(v));
    return stored ? FloatToStr(v) : DisplayNumberText(id, ToDisplay(id, v));
}

QString withUnit(const TElement &e, TPropertyId id, const QString &text, const QString &unit)
{
    if (!PropertyIsKnown(e, id) || unit.isEmpty())
        return text;
    return text + QLatin1Char(' ') + unit;
}
} // namespace

QString PropertyText(const TElement &e, TPropertyId id)
{
    return valueText(e, id, false);
}

QString PropertyStoredText(const TElement &e, TPropertyId id)
{
    return valueText(e, id, true);
}

double PropertyDisplayValue(const TElement &e, TPropertyId id)
{
    return ToDisplay(id, PropertyValue(e, id));
}

QString PropertyCaption(TPropertyId id)
{
    return QCoreApplication::translate("TPropertyInfo", kProperties[id].Key);
}

QString PropertyUnitName(TPropertyId id)
{
    if (StoredUnit(id) != unNone)
        return DisplayUnitName(id);
    return kProperties[id].UnitName ? kProperties[id].UnitName() : QString();
}

QString PropertyTextWithUnit(const TElement &e, TPropertyId id)
{
    return withUnit(e, id, PropertyText(e, id), DisplayUnitSymbol(id));
}

QString PropertyStoredTextWithUnit(const TElement &e, TPropertyId id)
{
    return withUnit(e, id, PropertyStoredText(e, id), QLatin1String(kProperties[id].Unit));
}

QString PropertyDetailText(const TElement &e, TPropertyId id)
{
    if (StoredUnit(id) != unKelvin || !PropertyIsKnown(e, id) || DisplayUnit(id) != unKelvin)
        return PropertyTextWithUnit(e, id);
    // In kelvin the details add the value in degrees Celsius.
    const double kelvin = PropertyValue(e, id);
    const double celsius = ConvertUnit(kelvin, unKelvin, unCelsius);
    return FloatToStr(kelvin) + QStringLiteral(" K, ") + FloatToStr(celsius) + QStringLiteral(" °C");
}

QString PropertyCellText(const TElement &e, TPropertyId id)
{
    if (PropertyIsNotApplicable(e, id))
        return QString();
    if (PropertyIsUnknown(e, id))
        return id == prYear ? ustrings::rsantiquityshort() : ustrings::rsunknownshort();
    return FloatToLocaleStr(RoundSignificant(PropertyDisplayValue(e, id), 4));
}

QString PropertyValueTextWithUnit(TPropertyId id, double stored)
{
    const QString number = DisplayNumberText(id, ToDisplay(id, stored), true);
    const QString unit = DisplayUnitSymbol(id);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString HalfLifeText(const QString &stored)
{
    if (stored.isEmpty())
        return ustrings::rsnoradioactivity();
    const QString value = stored.left(stored.size() - 1);
    switch (stored.back().unicode()) {
    case 'y':
        return value + ustrings::rsyears();
    case 'd':
        return value + ustrings::rsdays();
    case 'h':
        return value + ustrings::rshours();
    case 'm':
        return value + ustrings::rsminutes();
    case 's':
        return value + ustrings::rsseconds();
    default:
        return stored;
    }
}
