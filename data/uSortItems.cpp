#include "data/uSortItems.h"

#include "text/ustrings.h"

#include <QCoreApplication>

namespace {

// Captions the property table holds are taken from there; a caption here is one the sort
// box words its own way.
// clang-format off
const TSortItem kItems[SortItemCount] = {
    {estNumber,                 false, prMass,               QT_TRANSLATE_NOOP("TListPage", "Atomic number"),           nullptr},
    {estName,                   false, prMass,               QT_TRANSLATE_NOOP("TListPage", "Alphabetically (Name)"),   nullptr},
    {estSymbol,                 false, prMass,               QT_TRANSLATE_NOOP("TListPage", "Alphabetically (Symbol)"), nullptr},
    {estDiscoveryDate,          true,  prYear,               QT_TRANSLATE_NOOP("TListPage", "Discovery year"),
                                                             QT_TRANSLATE_NOOP("TListPage", "Discovery")},
    {estMass,                   true,  prMass,               nullptr,                                                   nullptr},
    {estMeltingPoint,           true,  prMeltingPoint,       nullptr,                                                   nullptr},
    {estBoilingPoint,           true,  prBoilingPoint,       nullptr,                                                   nullptr},
    {estElectronicAffinity,     true,  prElectronicAffinity, nullptr,                                                   nullptr},
    {estCovalentRadius,         true,  prCovalentRadius,     nullptr,                                                   nullptr},
    {estVanDerWaalsRadius,      true,  prVanDerWaalsRadius,  QT_TRANSLATE_NOOP("TListPage", "Van Der Waals radius"),    nullptr},
    {estFirstIonisationEnergy,  true,  prFirstIonisation,    nullptr,                                                   nullptr},
    {estSecondIonisationEnergy, true,  prSecondIonisation,   nullptr,                                                   nullptr},
    {estThirdIonisationEnergy,  true,  prThirdIonisation,    nullptr,                                                   nullptr},
    {estElectronegativity,      true,  prElectronegativity,  nullptr,                                                   nullptr},
};
// clang-format on

} // namespace

const TSortItem *SortItem(int index)
{
    if (index < 0 || index >= SortItemCount)
        return nullptr;
    return &kItems[index];
}

QString SortItemCaption(int index)
{
    const TSortItem *item = SortItem(index);
    if (!item)
        return QString();
    if (item->Caption)
        return QCoreApplication::translate("TListPage", item->Caption);
    return PropertyCaption(item->Property);
}

QString SortColumnCaption(int index)
{
    const TSortItem *item = SortItem(index);
    if (!item)
        return QString();
    if (item->Column)
        return QCoreApplication::translate("TListPage", item->Column);
    return item->ShowsProperty ? SortItemCaption(index) : ustrings::rsname();
}
