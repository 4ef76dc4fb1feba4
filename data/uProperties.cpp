#include "data/uProperties.h"

#include "base/uFormat.h"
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

QString PropertyText(const TElement &e, TPropertyId id)
{
    if (PropertyIsUnknown(e, id))
        return id == prYear ? ustrings::rsknownfromantiq() : ustrings::rsunknown();
    if (PropertyIsNotApplicable(e, id))
        return ustrings::rsimpossible();
    const double v = PropertyValue(e, id);
    return kProperties[id].IsInteger ? QString::number(qint64(v)) : FloatToStr(v);
}

QString PropertyCaption(TPropertyId id)
{
    return QCoreApplication::translate("TPropertyInfo", kProperties[id].Key);
}

QString PropertyUnitName(TPropertyId id)
{
    return kProperties[id].UnitName ? kProperties[id].UnitName() : QString();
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
