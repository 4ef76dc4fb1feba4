#pragma once
// The units the values are shown in. Temperatures are stored in kelvin, the electron
// affinity in eV and the ionisation energies in kJ/mol; the user may read temperatures in
// K, °C or °F and energies as stored, all in kJ/mol or all in eV. Only what is shown
// changes: element data, filters, filter-set files and export files keep the stored units.
// The property table's texts (data/uProperties) and the chart data (data/uChartData) ask
// here, so the views follow the choice without converting anything themselves.
#include "data/uPropertyId.h"

#include <QObject>
#include <QString>

#include <initializer_list>

enum TTemperatureUnit { tuKelvin = 0, tuCelsius, tuFahrenheit };
// euAsStored: ionisation energies in kJ/mol and the electron affinity in eV.
enum TEnergyUnit { euAsStored = 0, euKiloJoulePerMole, euElectronVolt };

struct TDisplayUnits {
    TTemperatureUnit Temperature = tuKelvin;
    TEnergyUnit Energy = euAsStored;
    bool operator==(const TDisplayUnits &o) const
    {
        return Temperature == o.Temperature && Energy == o.Energy;
    }
    bool operator!=(const TDisplayUnits &o) const { return !(*this == o); }
};

// One of the units a value is stored or shown in.
enum TUnit {
    unNone = 0,
    unAtomicMass,
    unKelvin,
    unCelsius,
    unFahrenheit,
    unKiloJoulePerMole,
    unElectronVolt,
    unPicometer
};

// kJ/mol per eV: the elementary charge times the Avogadro constant, over 1000.
constexpr double KiloJoulePerMolePerElectronVolt = 96.48533212;
// A converted value is rounded to this many significant digits for display.
constexpr int ConvertedDigits = 6;

// The current choice; the stored units until SetDisplayUnits.
TDisplayUnits DisplayUnits();
// Changes the choice; DisplayUnitsNotifier() then emits changed().
void SetDisplayUnits(const TDisplayUnits &units);
// Grows by one at every change of the choice (caches of shown texts compare it).
quint64 DisplayUnitsGeneration();

// Emits changed() after the choice changed, for windows that show values.
class TDisplayUnitsNotifier : public QObject
{
    Q_OBJECT
signals:
    void changed();
};
TDisplayUnitsNotifier *DisplayUnitsNotifier();

// The unit the property is stored in, and the one it is shown in under `units`.
TUnit StoredUnit(TPropertyId id);
TUnit DisplayUnit(TPropertyId id, const TDisplayUnits &units);
TUnit DisplayUnit(TPropertyId id);
// Whether the property is shown in another unit than it is stored in.
bool IsConverted(TPropertyId id);
// `value` in unit `from` expressed in unit `to`; unchanged when the two are the same or
// cannot be converted into each other.
double ConvertUnit(double value, TUnit from, TUnit to);
// A stored value in the current display unit, and back. Exactly the value itself when the
// property is shown in its stored unit.
double ToDisplay(TPropertyId id, double stored);
double FromDisplay(TPropertyId id, double shown);
// The same under `units` rather than the current choice.
double ToDisplay(TPropertyId id, double stored, const TDisplayUnits &units);
double FromDisplay(TPropertyId id, double shown, const TDisplayUnits &units);
// The symbol after a number ("K", "°C", "kJ/mol", "eV", "u", "pm"); empty for none.
QString UnitSymbol(TUnit unit);
// The unit in words, as the chart's "Unit:" label writes it ("Kelvin (K)"); empty for none.
QString UnitName(TUnit unit);
// The symbol and words of the property's current display unit.
QString DisplayUnitSymbol(TPropertyId id);
QString DisplayUnitName(TPropertyId id);
// A number already in the property's display unit as the user reads it: the stored form
// (FloatToStr) when the property is not converted, else rounded to ConvertedDigits
// significant digits. `locale` uses the language's decimal separator.
QString DisplayNumberText(TPropertyId id, double shown, bool locale = false);

// The stored value a bound box stands for. A box shows a stored value converted and
// rounded to its decimals; the value it shows when it comes back should be the stored one,
// not the rounded value converted back. An origin is a stored value and what the box
// showed for it.
struct TShownValue {
    double Stored = 0.0;
    double Shown = 0.0;
};
// The stored value of the first origin whose Shown equals `shown`, else FromDisplay under
// `units` (the units the box was filled in).
double StoredFromShown(TPropertyId id, double shown, std::initializer_list<TShownValue> origins,
                       const TDisplayUnits &units);

// The settings file of the choice: DatabaseDir + "settings.ini"; empty before the per-user
// paths are known.
QString DisplayUnitsFileName();
// Reads the choice from the file (section "Units", keys "Temperature" = K, C or F and
// "Energy" = stored, kJ/mol or eV) and makes it current. A missing file gives the stored
// units silently; a file that cannot be read, or a value that is none of these, is logged
// and gives the stored units for what it could not tell. False when something was logged.
bool LoadDisplayUnits(const QString &fileName);
// What the View menu does: makes `units` current and keeps them in DisplayUnitsFileName()
// when the per-user paths are known. False (logged, `error` set) when they could not be
// written; the choice holds for the run all the same.
bool ChooseDisplayUnits(const TDisplayUnits &units, QString *error = nullptr);
// Writes the current choice into the file atomically, keeping its other sections and keys
// (a file that cannot be read is replaced). False, logged and with `error` set, on failure.
bool SaveDisplayUnits(const QString &fileName, QString *error = nullptr);
