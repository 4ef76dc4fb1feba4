// The display units: the texts of the property table in each unit the user can choose, the
// conversions both ways, the texts files keep in the stored units, the chart's values and
// titles, and the settings file that keeps the choice.
#include "corefixtures.h"
#include "testmain.h"

#include "base/uInit.h"
#include "data/uChartData.h"
#include "data/uElemDatabase.h"
#include "data/uProperties.h"
#include "data/uUnits.h"

#include <QSignalSpy>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(TPropertyId)
Q_DECLARE_METATYPE(TTemperatureUnit)
Q_DECLARE_METATYPE(TEnergyUnit)

namespace {

const TElement &element(const char *symbol)
{
    for (int n = 1; n <= ElementCount; ++n)
        if (ElemList->Elements[size_t(n)].ShortName == QLatin1String(symbol))
            return ElemList->Elements[size_t(n)];
    qFatal("no element %s", symbol);
}

TDisplayUnits units(TTemperatureUnit t, TEnergyUnit e)
{
    TDisplayUnits u;
    u.Temperature = t;
    u.Energy = e;
    return u;
}

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }
    void cleanup()
    {
        SetDisplayUnits(TDisplayUnits());
        DatabaseDir.clear();
    }

    // (field, element, chosen units) -> the text the views show.
    void displayedText_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<TPropertyId>("property");
        QTest::addColumn<TTemperatureUnit>("temperature");
        QTest::addColumn<TEnergyUnit>("energy");
        QTest::addColumn<QString>("text");

        // Fe melts at 1811 K.
        QTest::newRow("Fe melting K") << "Fe" << prMeltingPoint << tuKelvin << euAsStored << "1811 K";
        QTest::newRow("Fe melting C") << "Fe" << prMeltingPoint << tuCelsius << euAsStored << "1537.85 °C";
        QTest::newRow("Fe melting F") << "Fe" << prMeltingPoint << tuFahrenheit << euAsStored << "2800.13 °F";
        // Helium's 0.95 K, far below zero on both scales.
        QTest::newRow("He melting C") << "He" << prMeltingPoint << tuCelsius << euAsStored << "-272.2 °C";
        QTest::newRow("He melting F") << "He" << prMeltingPoint << tuFahrenheit << euAsStored << "-457.96 °F";
        QTest::newRow("H boiling F") << "H" << prBoilingPoint << tuFahrenheit << euAsStored << "-423.166 °F";
        // 1312 / 96.48533212 = 13.59792..., shown to six significant digits.
        QTest::newRow("H first stored")
            << "H" << prFirstIonisation << tuKelvin << euAsStored << "1312 kJ/mol";
        QTest::newRow("H first kJ") << "H" << prFirstIonisation << tuKelvin << euKiloJoulePerMole
                                    << "1312 kJ/mol";
        QTest::newRow("H first eV") << "H" << prFirstIonisation << tuKelvin << euElectronVolt << "13.5979 eV";
        QTest::newRow("He second eV")
            << "He" << prSecondIonisation << tuKelvin << euElectronVolt << "54.4176 eV";
        // 3.61272 * 96.48533212 = 348.57449...
        QTest::newRow("Cl affinity stored")
            << "Cl" << prElectronicAffinity << tuKelvin << euAsStored << "3.61272 eV";
        QTest::newRow("Cl affinity kJ")
            << "Cl" << prElectronicAffinity << tuKelvin << euKiloJoulePerMole << "348.574 kJ/mol";
        QTest::newRow("Cl affinity eV")
            << "Cl" << prElectronicAffinity << tuKelvin << euElectronVolt << "3.61272 eV";
        QTest::newRow("N affinity kJ")
            << "N" << prElectronicAffinity << tuKelvin << euKiloJoulePerMole << "-6.75397 kJ/mol";
        QTest::newRow("H affinity kJ")
            << "H" << prElectronicAffinity << tuKelvin << euKiloJoulePerMole << "72.7696 kJ/mol";
        // Words stay words in every unit.
        QTest::newRow("Cn melting C") << "Cn" << prMeltingPoint << tuCelsius << euAsStored << "Unknown";
        QTest::newRow("Cn first eV") << "Cn" << prFirstIonisation << tuKelvin << euElectronVolt << "Unknown";
        QTest::newRow("H second eV") << "H" << prSecondIonisation << tuFahrenheit << euElectronVolt
                                     << "Not possible to ionise any further";
        // What has no such unit does not move.
        QTest::newRow("Fe mass") << "Fe" << prMass << tuFahrenheit << euElectronVolt << "55.845 u";
        QTest::newRow("Fe radius") << "Fe" << prCovalentRadius << tuCelsius << euElectronVolt << "132 pm";
    }
    void displayedText()
    {
        QFETCH(QString, symbol);
        QFETCH(TPropertyId, property);
        QFETCH(TTemperatureUnit, temperature);
        QFETCH(TEnergyUnit, energy);
        QFETCH(QString, text);
        const TElement &e = element(symbol.toLatin1().constData());
        const QString storedText = PropertyStoredTextWithUnit(e, property);
        SetDisplayUnits(units(temperature, energy));
        QCOMPARE(PropertyTextWithUnit(e, property), text);
        // Files keep the stored units whatever is chosen.
        QCOMPARE(PropertyStoredTextWithUnit(e, property), storedText);
        SetDisplayUnits(TDisplayUnits());
        QCOMPARE(PropertyTextWithUnit(e, property), storedText);
    }

    // The compact text of a table cell: 4 significant digits in the chosen unit and the
    // language's decimal separator, short forms for unknown and antiquity, nothing for a
    // value that does not apply.
    void cellText_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<TPropertyId>("property");
        QTest::addColumn<TTemperatureUnit>("temperature");
        QTest::addColumn<TEnergyUnit>("energy");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("H mass") << "H" << prMass << tuKelvin << euAsStored << "C"
                                << "1.008";
        QTest::newRow("H mass French") << "H" << prMass << tuKelvin << euAsStored << "fr_FR"
                                       << "1,008";
        QTest::newRow("Fe melting K") << "Fe" << prMeltingPoint << tuKelvin << euAsStored << "C"
                                      << "1811";
        QTest::newRow("Fe melting C") << "Fe" << prMeltingPoint << tuCelsius << euAsStored << "C"
                                      << "1538";
        QTest::newRow("Fe melting F") << "Fe" << prMeltingPoint << tuFahrenheit << euAsStored << "C"
                                      << "2800";
        QTest::newRow("He melting C") << "He" << prMeltingPoint << tuCelsius << euAsStored << "C"
                                      << "-272.2";
        QTest::newRow("He melting C French") << "He" << prMeltingPoint << tuCelsius << euAsStored << "fr_FR"
                                             << "-272,2";
        QTest::newRow("He melting F") << "He" << prMeltingPoint << tuFahrenheit << euAsStored << "C"
                                      << "-458";
        QTest::newRow("Li third") << "Li" << prThirdIonisation << tuKelvin << euAsStored << "C"
                                  << "11820";
        QTest::newRow("H first eV") << "H" << prFirstIonisation << tuKelvin << euElectronVolt << "C"
                                    << "13.6";
        QTest::newRow("Cl affinity kJ")
            << "Cl" << prElectronicAffinity << tuKelvin << euKiloJoulePerMole << "C"
            << "348.6";
        QTest::newRow("Fe radius") << "Fe" << prCovalentRadius << tuKelvin << euAsStored << "C"
                                   << "132";
        QTest::newRow("N year") << "N" << prYear << tuKelvin << euAsStored << "C"
                                << "1772";
        QTest::newRow("Fe year, antiquity") << "Fe" << prYear << tuKelvin << euAsStored << "C"
                                            << "Ant.";
        QTest::newRow("Cn melting unknown") << "Cn" << prMeltingPoint << tuCelsius << euAsStored << "C"
                                            << "?";
        QTest::newRow("He electronegativity unknown")
            << "He" << prElectronegativity << tuKelvin << euAsStored << "C"
            << "?";
        QTest::newRow("H second, not applicable")
            << "H" << prSecondIonisation << tuKelvin << euElectronVolt << "C"
            << "";
    }
    void cellText()
    {
        QFETCH(QString, symbol);
        QFETCH(TPropertyId, property);
        QFETCH(TTemperatureUnit, temperature);
        QFETCH(TEnergyUnit, energy);
        QFETCH(QString, language);
        QFETCH(QString, text);
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        SetDisplayUnits(units(temperature, energy));
        const QString shown = PropertyCellText(element(symbol.toLatin1().constData()), property);
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }

    // A gradient's extremes as the legend writes them: the display unit's full form.
    void valueTextWithUnit_data()
    {
        QTest::addColumn<TPropertyId>("property");
        QTest::addColumn<double>("stored");
        QTest::addColumn<TTemperatureUnit>("temperature");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("kelvin") << prMeltingPoint << 0.95 << tuKelvin << "C"
                                << "0.95 K";
        QTest::newRow("celsius") << prMeltingPoint << 0.95 << tuCelsius << "C"
                                 << "-272.2 °C";
        QTest::newRow("celsius French") << prMeltingPoint << 0.95 << tuCelsius << "fr_FR"
                                        << "-272,2 °C";
        QTest::newRow("fahrenheit") << prBoilingPoint << 5869.0 << tuFahrenheit << "C"
                                    << "10104.5 °F";
        QTest::newRow("mass") << prMass << 1.00794 << tuFahrenheit << "C"
                              << "1.00794 u";
        QTest::newRow("year, no unit") << prYear << 1669.0 << tuKelvin << "C"
                                       << "1669";
    }
    void valueTextWithUnit()
    {
        QFETCH(TPropertyId, property);
        QFETCH(double, stored);
        QFETCH(TTemperatureUnit, temperature);
        QFETCH(QString, language);
        QFETCH(QString, text);
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        SetDisplayUnits(units(temperature, euAsStored));
        const QString shown = PropertyValueTextWithUnit(property, stored);
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }

    void detailsTemperature()
    {
        const TElement &fe = element("Fe");
        QCOMPARE(PropertyDetailText(fe, prMeltingPoint), QStringLiteral("1811 K, 1537.85 °C"));
        SetDisplayUnits(units(tuCelsius, euAsStored));
        QCOMPARE(PropertyDetailText(fe, prMeltingPoint), QStringLiteral("1537.85 °C"));
        SetDisplayUnits(units(tuFahrenheit, euAsStored));
        QCOMPARE(PropertyDetailText(fe, prMeltingPoint), QStringLiteral("2800.13 °F"));
        QCOMPARE(PropertyDetailText(element("Cn"), prMeltingPoint), QStringLiteral("Unknown"));
    }

    void unitNames()
    {
        QCOMPARE(PropertyUnitName(prMeltingPoint), QStringLiteral("Kelvin (K)"));
        QCOMPARE(PropertyUnitName(prElectronicAffinity), QStringLiteral("electrovolt (eV)"));
        QCOMPARE(PropertyUnitName(prElectronegativity), QStringLiteral("Pauling scale"));
        QVERIFY(PropertyUnitName(prYear).isEmpty());
        SetDisplayUnits(units(tuFahrenheit, euKiloJoulePerMole));
        QCOMPARE(PropertyUnitName(prMeltingPoint), QStringLiteral("degree Fahrenheit (°F)"));
        QCOMPARE(PropertyUnitName(prElectronicAffinity), QStringLiteral("kilojoule on mole (kJ.mol-1)"));
        QCOMPARE(PropertyUnitName(prElectronegativity), QStringLiteral("Pauling scale"));
    }

    // Every conversion comes back to the stored value; each keeps the order of values.
    void roundTrip_data()
    {
        QTest::addColumn<TPropertyId>("property");
        QTest::addColumn<TTemperatureUnit>("temperature");
        QTest::addColumn<TEnergyUnit>("energy");
        QTest::newRow("melting C") << prMeltingPoint << tuCelsius << euAsStored;
        QTest::newRow("boiling F") << prBoilingPoint << tuFahrenheit << euAsStored;
        QTest::newRow("affinity kJ") << prElectronicAffinity << tuKelvin << euKiloJoulePerMole;
        QTest::newRow("third eV") << prThirdIonisation << tuKelvin << euElectronVolt;
    }
    void roundTrip()
    {
        QFETCH(TPropertyId, property);
        QFETCH(TTemperatureUnit, temperature);
        QFETCH(TEnergyUnit, energy);
        SetDisplayUnits(units(temperature, energy));
        QVERIFY(IsConverted(property));
        double previous = -1e300;
        for (double stored : ElemList->MinMax.Min(property) == 0
                                 ? QVector<double>{0.95, 14.01, 1811, 3825.5}
                                 : QVector<double>{-0.07, 0.5, 1312, 5250.5}) {
            const double shown = ToDisplay(property, stored);
            QVERIFY(shown > previous);
            previous = shown;
            QVERIFY2(qAbs(FromDisplay(property, shown) - stored) <= 1e-12 * qMax(1.0, qAbs(stored)),
                     qPrintable(QString::number(stored)));
        }
    }

    void storedFromShown()
    {
        SetDisplayUnits(units(tuKelvin, euElectronVolt));
        const TDisplayUnits u = DisplayUnits();
        // He's 2372.3 kJ/mol shown with five decimals is 24.58739 eV, which converted back
        // is below 2372.3: the box's origin gives the stored value back exactly.
        const double shown = std::round(ToDisplay(prFirstIonisation, 2372.3) * 1e5) / 1e5;
        QVERIFY(FromDisplay(prFirstIonisation, shown) != 2372.3);
        QVERIFY(StoredFromShown(prFirstIonisation, shown, {{2372.3, shown}}, u) == 2372.3);
        // A value typed converts.
        QCOMPARE(StoredFromShown(prFirstIonisation, 10.0, {{2372.3, shown}}, u),
                 10.0 * KiloJoulePerMolePerElectronVolt);
        // In the units the box was filled in, not the current ones.
        SetDisplayUnits(TDisplayUnits());
        QCOMPARE(StoredFromShown(prFirstIonisation, 10.0, {}, u), 10.0 * KiloJoulePerMolePerElectronVolt);
        QVERIFY(StoredFromShown(prMeltingPoint, 0.0, {}, units(tuCelsius, euAsStored)) == 273.15);
        // The stored 273.15 is exactly 0 °C, not a rounding residue.
        QVERIFY(ToDisplay(prMeltingPoint, 273.15, units(tuCelsius, euAsStored)) == 0.0);
        QCOMPARE(DisplayNumberText(prMeltingPoint,
                                   ToDisplay(prMeltingPoint, 273.15, units(tuCelsius, euAsStored))),
                 QStringLiteral("0"));
    }

    void notifier()
    {
        QSignalSpy spy(DisplayUnitsNotifier(), &TDisplayUnitsNotifier::changed);
        const quint64 generation = DisplayUnitsGeneration();
        SetDisplayUnits(units(tuCelsius, euAsStored));
        SetDisplayUnits(units(tuCelsius, euAsStored)); // no change, no signal
        QCOMPARE(spy.count(), 1);
        QCOMPARE(DisplayUnitsGeneration(), generation + 1);
    }

    void csvKeepsStoredUnits()
    {
        const TElement &fe = element("Fe");
        const QString cell = DBCsvCellText(fe, dbMeltingPoint);
        SetDisplayUnits(units(tuFahrenheit, euElectronVolt));
        QCOMPARE(DBCsvCellText(fe, dbMeltingPoint), cell);
        QCOMPARE(DBCsvCellText(fe, dbFirstIonisation), QStringLiteral("762.5 kJ/mol"));
        QCOMPARE(DBCellText(fe, dbMeltingPoint), QStringLiteral("2800.13 °F"));
        QVERIFY(DBCsv({26}).contains("1811 K"));
    }

    void chart()
    {
        const TElement &fe = element("Fe");
        QCOMPARE(ChartAxisTitle(cpMeltingPoint), QStringLiteral("Melting point (K)"));
        SetDisplayUnits(units(tuCelsius, euElectronVolt));
        QCOMPARE(ChartAxisTitle(cpMeltingPoint), QStringLiteral("Melting point (°C)"));
        QCOMPARE(ChartAxisTitle(cpFirstIonisation), QStringLiteral("First ionisation energy (eV)"));
        QCOMPARE(ChartAxisTitle(cpElectronegativity), QStringLiteral("Electronegativity (Pauling scale)"));
        QCOMPARE(ChartUnitText(cpMeltingPoint), QStringLiteral("degree Celsius (°C)"));
        QCOMPARE(ChartValue(cpMeltingPoint, fe), 1811.0 - 273.15);
        QCOMPARE(ChartValueText(cpMeltingPoint, fe, true, true), QStringLiteral("1537.85 °C"));
        QCOMPARE(ChartValueText(cpFirstIonisation, element("H"), true, false), QStringLiteral("13.5979"));
        // The bounds follow: carbon's 3825 K is the largest melting point.
        const TChartValueBounds b = ChartValueBounds(*ElemList, cpMeltingPoint);
        QCOMPARE(ChartNumberText(cpMeltingPoint, b.Max), QStringLiteral("3551.85"));
        QCOMPARE(ChartNumberText(cpAtomicNumber, 56.5), QStringLiteral("56.5"));
    }

    void settingsFile()
    {
        QTemporaryDir dir;
        DatabaseDir = dir.path() + QStringLiteral("/db");
        const QString file = DisplayUnitsFileName();
        QCOMPARE(file, dir.path() + QStringLiteral("/db/settings.ini"));
        // No file yet: the stored units, nothing logged.
        {
            testsupport::LogCapture log;
            SetDisplayUnits(units(tuCelsius, euElectronVolt));
            QVERIFY(LoadDisplayUnits(file));
            QCOMPARE(DisplayUnits(), TDisplayUnits());
            QVERIFY(log.text().isEmpty());
        }
        // Written with the folder, read back; another section of the file stays.
        QVERIFY(testsupport::writeAll(file, "[Other]\nKey=1\n"));
        QVERIFY(ChooseDisplayUnits(units(tuFahrenheit, euKiloJoulePerMole)));
        QCOMPARE(testsupport::readAll(file),
                 QByteArray("[Other]\nKey=1\n\n[Units]\nTemperature=F\nEnergy=kJ/mol\n"));
        SetDisplayUnits(TDisplayUnits());
        QVERIFY(LoadDisplayUnits(file));
        QCOMPARE(DisplayUnits(), units(tuFahrenheit, euKiloJoulePerMole));
    }

    void damagedSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TTemperatureUnit>("temperature");
        QTest::addColumn<TEnergyUnit>("energy");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unknown temperature")
            << QByteArray("[Units]\nTemperature=Rankine\nEnergy=eV\n") << tuKelvin << euElectronVolt
            << "Temperature=Rankine is no known unit";
        QTest::newRow("unknown energy") << QByteArray("[Units]\nTemperature=c\nEnergy=\n") << tuCelsius
                                        << euAsStored << "Energy= is no known unit";
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\0U\0", 6) << tuKelvin << euAsStored
                                << "settings.ini: ";
    }
    void damagedSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TTemperatureUnit, temperature);
        QFETCH(TEnergyUnit, energy);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(testsupport::writeAll(file, bytes));
        SetDisplayUnits(units(tuFahrenheit, euKiloJoulePerMole));
        testsupport::LogCapture log;
        QVERIFY(!LoadDisplayUnits(file));
        QCOMPARE(DisplayUnits(), units(temperature, energy));
        QVERIFY2(log.text().contains(QStringLiteral("*** ERROR: uUnits.LoadDisplayUnits: ")),
                 qPrintable(log.text()));
        QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
    }

    void unwritableSettings()
    {
        QTemporaryDir dir;
        // A file where the folder should be: the choice holds, the failure is logged.
        QVERIFY(testsupport::writeAll(dir.filePath(QStringLiteral("db")), "x"));
        DatabaseDir = dir.filePath(QStringLiteral("db"));
        testsupport::LogCapture log;
        QString error;
        QVERIFY(!ChooseDisplayUnits(units(tuCelsius, euAsStored), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(DisplayUnits(), units(tuCelsius, euAsStored));
        QVERIFY(log.text().contains(QStringLiteral("*** ERROR: uUnits.SaveDisplayUnits: ")));
    }
};

QUELVARA_TEST_MAIN(TestUnits)
#include "tst_uUnits.moc"
