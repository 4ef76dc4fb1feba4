#include "data/uUnits.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "base/uInit.h"
#include "data/uIniDocument.h"
#include "text/ustrings.h"

#include <QDir>
#include <QFileInfo>

namespace {

TDisplayUnits gUnits;
quint64 gGeneration = 0;

// The offsets as doubles, taken to long double: a stored 273.15 is then exactly 0 °C.
constexpr long double KelvinOffset = 273.15;
constexpr long double FahrenheitOffset = 459.67;
constexpr long double FahrenheitPerKelvin = 1.8;

const QString kSection = QStringLiteral("Units");
const QString kTemperatureKey = QStringLiteral("Temperature");
const QString kEnergyKey = QStringLiteral("Energy");

// The names in the settings file, by enumeration value.
const char *const kTemperatureNames[] = {"K", "C", "F"};
const char *const kEnergyNames[] = {"stored", "kJ/mol", "eV"};

bool isTemperature(TUnit u)
{
    return u == unKelvin || u == unCelsius || u == unFahrenheit;
}

bool isEnergy(TUnit u)
{
    return u == unKiloJoulePerMole || u == unElectronVolt;
}

// Temperatures through kelvin, in extended precision.
long double toKelvin(long double v, TUnit from)
{
    switch (from) {
    case unCelsius:
        return v + KelvinOffset;
    case unFahrenheit:
        return (v + FahrenheitOffset) / FahrenheitPerKelvin;
    default:
        return v;
    }
}

long double fromKelvin(long double k, TUnit to)
{
    switch (to) {
    case unCelsius:
        return k - KelvinOffset;
    case unFahrenheit:
        return k * FahrenheitPerKelvin - FahrenheitOffset;
    default:
        return k;
    }
}

void logError(const QString &text)
{
    DebugLog(QStringLiteral("E uUnits.") + text, vlLow);
}

} // namespace

TDisplayUnits DisplayUnits()
{
    return gUnits;
}

void SetDisplayUnits(const TDisplayUnits &units)
{
    if (units == gUnits)
        return;
    gUnits = units;
    ++gGeneration;
    emit DisplayUnitsNotifier()->changed();
}

quint64 DisplayUnitsGeneration()
{
    return gGeneration;
}

TDisplayUnitsNotifier *DisplayUnitsNotifier()
{
    static TDisplayUnitsNotifier notifier;
    return &notifier;
}

TUnit StoredUnit(TPropertyId id)
{
    switch (id) {
    case prMass:
        return unAtomicMass;
    case prMeltingPoint:
    case prBoilingPoint:
        return unKelvin;
    case prElectronicAffinity:
        return unElectronVolt;
    case prCovalentRadius:
    case prVanDerWaalsRadius:
        return unPicometer;
    case prFirstIonisation:
    case prSecondIonisation:
    case prThirdIonisation:
        return unKiloJoulePerMole;
    default:
        return unNone;
    }
}

TUnit DisplayUnit(TPropertyId id, const TDisplayUnits &units)
{
    const TUnit stored = StoredUnit(id);
    if (isTemperature(stored)) {
        switch (units.Temperature) {
        case tuCelsius:
            return unCelsius;
        case tuFahrenheit:
            return unFahrenheit;
        default:
            return unKelvin;
        }
    }
    if (isEnergy(stored)) {
        switch (units.Energy) {
        case euKiloJoulePerMole:
            return unKiloJoulePerMole;
        case euElectronVolt:
            return unElectronVolt;
        default:
            return stored;
        }
    }
    return stored;
}

TUnit DisplayUnit(TPropertyId id)
{
    return DisplayUnit(id, gUnits);
}

bool IsConverted(TPropertyId id)
{
    return DisplayUnit(id) != StoredUnit(id);
}

double ConvertUnit(double value, TUnit from, TUnit to)
{
    if (from == to)
        return value;
    if (isTemperature(from) && isTemperature(to))
        return double(fromKelvin(toKelvin(value, from), to));
    if (from == unElectronVolt && to == unKiloJoulePerMole)
        return double(static_cast<long double>(value) * KiloJoulePerMolePerElectronVolt);
    if (from == unKiloJoulePerMole && to == unElectronVolt)
        return double(static_cast<long double>(value) / KiloJoulePerMolePerElectronVolt);
    return value;
}

double ToDisplay(TPropertyId id, double stored)
{
    return ToDisplay(id, stored, gUnits);
}

double FromDisplay(TPropertyId id, double shown)
{
    return FromDisplay(id, shown, gUnits);
}

double ToDisplay(TPropertyId id, double stored, const TDisplayUnits &units)
{
    return ConvertUnit(stored, StoredUnit(id), DisplayUnit(id, units));
}

double FromDisplay(TPropertyId id, double shown, const TDisplayUnits &units)
{
    return ConvertUnit(shown, DisplayUnit(id, units), StoredUnit(id));
}

QString UnitSymbol(TUnit unit)
{
    switch (unit) {
    case unAtomicMass:
        return QStringLiteral("u");
    case unKelvin:
        return QStringLiteral("K");
    case unCelsius:
        return QStringLiteral("°C");
    case unFahrenheit:
        return QStringLiteral("°F");
    case unKiloJoulePerMole:
        return QStringLiteral("kJ/mol");
    case unElectronVolt:
        return QStringLiteral("eV");
    case unPicometer:
        return QStringLiteral("pm");
    default:
        return QString();
    }
}

QString UnitName(TUnit unit)
{
    switch (unit) {
    case unAtomicMass:
        return ustrings::rsugstrom();
    case unKelvin:
        return ustrings::rskelvin();
    case unCelsius:
        return ustrings::rscelsius();
    case unFahrenheit:
        return ustrings::rsfahrenheit();
    case unKiloJoulePerMole:
        return ustrings::rskilojoulebyvolt();
    case unElectronVolt:
        return ustrings::rselectrovolt();
    case unPicometer:
        return ustrings::rspicometer();
    default:
        return QString();
    }
}

QString DisplayUnitSymbol(TPropertyId id)
{
    return UnitSymbol(DisplayUnit(id));
}

QString DisplayUnitName(TPropertyId id)
{
    return UnitName(DisplayUnit(id));
}

QString DisplayNumberText(TPropertyId id, double shown, bool locale)
{
    const double value = IsConverted(id) ? RoundSignificant(shown, ConvertedDigits) : shown;
    return locale ? FloatToLocaleStr(value) : FloatToStr(value);
}

double StoredFromShown(TPropertyId id, double shown, std::initializer_list<TShownValue> origins,
                       const TDisplayUnits &units)
{
    for (const TShownValue &o : origins)
        if (o.Shown == shown)
            return o.Stored;
    return FromDisplay(id, shown, units);
}

QString DisplayUnitsFileName()
{
    if (DatabaseDir.isEmpty())
        return QString();
    return QDir::cleanPath(DatabaseDir + QStringLiteral("/settings.ini"));
}

bool LoadDisplayUnits(const QString &fileName)
{
    TDisplayUnits units;
    bool clean = true;
    if (!fileName.isEmpty() && QFileInfo::exists(fileName)) {
        IniDocument doc;
        QString error;
        if (!doc.load(fileName, &error)) {
            logError(QStringLiteral("LoadDisplayUnits: ") + fileName + QStringLiteral(": ") + error +
                     QStringLiteral(", the stored units are used"));
            clean = false;
        } else {
            auto pick = [&](const QString &key, const char *const *names, int count, int &out) {
                if (!doc.contains(kSection, key))
                    return;
                const QString value = doc.value(kSection, key).trimmed();
                for (int i = 0; i < count; ++i) {
                    if (value.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
                        out = i;
                        return;
                    }
                }
                logError(QStringLiteral("LoadDisplayUnits: ") + fileName + QStringLiteral(": ") + key +
                         QStringLiteral("=") + value +
                         QStringLiteral(" is no known unit, the stored one is used"));
                clean = false;
            };
            int temperature = tuKelvin, energy = euAsStored;
            pick(kTemperatureKey, kTemperatureNames, 3, temperature);
            pick(kEnergyKey, kEnergyNames, 3, energy);
            units.Temperature = TTemperatureUnit(temperature);
            units.Energy = TEnergyUnit(energy);
        }
    }
    SetDisplayUnits(units);
    return clean;
}

bool SaveDisplayUnits(const QString &fileName, QString *error)
{
    QString why;
    if (fileName.isEmpty()) {
        why = QStringLiteral("no settings file");
    } else {
        IniDocument doc;
        QString readError;
        if (!doc.load(fileName, &readError)) {
            logError(QStringLiteral("SaveDisplayUnits: ") + fileName + QStringLiteral(": ") + readError +
                     QStringLiteral(", the file is replaced"));
            doc.clear();
        }
        doc.setValue(kSection, kTemperatureKey, QLatin1String(kTemperatureNames[gUnits.Temperature]));
        doc.setValue(kSection, kEnergyKey, QLatin1String(kEnergyNames[gUnits.Energy]));
        if (doc.save(fileName, &why))
            return true;
    }
    logError(QStringLiteral("SaveDisplayUnits: ") + fileName + QStringLiteral(": ") + why);
    if (error)
        *error = why;
    return false;
}

bool ChooseDisplayUnits(const TDisplayUnits &units, QString *error)
{
    SetDisplayUnits(units);
    const QString fileName = DisplayUnitsFileName();
    return fileName.isEmpty() || SaveDisplayUnits(fileName, error);
}
