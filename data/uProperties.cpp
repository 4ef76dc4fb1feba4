#include "data/uProperties.h"

#include "base/uFormat.h"
#include "text/ustrings.h"

namespace {
const TPropertyInfo kProperties[PropertyCount] = {
    {prYear, "Year", "", true, true, 0.0, false, 0.0, [](const TElement &e) { return double(e.Year); }},
    {prMass, "Mass", "u", false, true, 0.0, false, 0.0, [](const TElement &e) { return e.Mass; }},
    {prMeltingPoint, "Melting point", "K", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.MeltingPoint; }},
    {prBoilingPoint, "Boiling point", "K", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.BoilingPoint; }},
    {prElectronicAffinity, "Electronic affinity", "eV", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.ElectronicAffinity; }},
    {prCovalentRadius, "Covalent radius", "pm", true, true, 0.0, false, 0.0,
     [](const TElement &e) { return double(e.CovalentRadius); }},
    {prVanDerWaalsRadius, "Van der Waals radius", "pm", true, true, 0.0, false, 0.0,
     [](const TElement &e) { return double(e.VanDerWaalsRadius); }},
    {prFirstIonisation, "First ionisation energy", "kJ/mol", false, true, 0.0, false, 0.0,
     [](const TElement &e) { return e.IonisationEnergy.First; }},
    {prSecondIonisation, "Second ionisation energy", "kJ/mol", false, true, 0.0, true, -1.0,
     [](const TElement &e) { return e.IonisationEnergy.Second; }},
    {prThirdIonisation, "Third ionisation energy", "kJ/mol", false, true, 0.0, true, -1.0,
     [](const TElement &e) { return e.IonisationEnergy.Third; }},
    {prElectronegativity, "Electronegativity", "", false, true, -1.0, false, 0.0,
     [](const TElement &e) { return e.Electronegativity; }},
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

QString PropertyText(const TElement &e, TPropertyId id)
{
    if (PropertyIsUnknown(e, id))
        return id == prYear ? ustrings::rsknownfromantiq() : ustrings::rsunknown();
    if (PropertyIsNotApplicable(e, id))
        return ustrings::rsimpossible();
    const double v = PropertyValue(e, id);
    return kProperties[id].IsInteger ? QString::number(qint64(v)) : FloatToStr(v);
}

QString PropertyTextWithUnit(const TElement &e, TPropertyId id)
{
    const QString text = PropertyText(e, id);
    const char *unit = kProperties[id].Unit;
    if (!PropertyIsKnown(e, id) || !*unit)
        return text;
    return text + QLatin1Char(' ') + QLatin1String(unit);
}

QString HalfLifeText(const QString &stored)
{
    if (stored.isEmpty())
        return ustrings::rsnoradioactivity();
    const QString value = stored.left(stored.size() - 1);
    switch (stored.back().unicode()) {
    case 'y': return value + ustrings::rsyears();
    case 'd': return value + ustrings::rsdays();
    case 'h': return value + ustrings::rshours();
    case 'm': return value + ustrings::rsminutes();
    case 's': return value + ustrings::rsseconds();
    default: return stored;
    }
}
