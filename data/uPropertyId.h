#pragma once
// The numeric element properties by number, for the units that name one without the
// property table (data/uProperties).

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
