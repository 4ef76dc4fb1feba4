#include "corefixtures.h"
#include "testmain.h"

#include "base/uFormat.h"
#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"
#include "data/uIsotopes.h"

#include <QMap>

#include <cmath>

namespace {

const TIsotope *find(const QString &symbol, int massNumber)
{
    const TElement *e = ElemList->BySymbol(symbol);
    if (!e)
        return nullptr;
    for (const TIsotope &iso : IsotopesOf(e->Number))
        if (iso.MassNumber == massNumber)
            return &iso;
    return nullptr;
}

bool hasAbundances(int number)
{
    for (const TIsotope &iso : IsotopesOf(number))
        if (IsotopeHasAbundance(iso))
            return true;
    return false;
}

double abundanceSum(int number)
{
    double sum = 0.0;
    for (const TIsotope &iso : IsotopesOf(number))
        if (IsotopeHasAbundance(iso))
            sum += iso.Abundance;
    return sum;
}

// The abundance-weighted mean of the isotopic masses: the element's atomic weight.
double meanMass(int number)
{
    double sum = 0.0;
    for (const TIsotope &iso : IsotopesOf(number))
        if (IsotopeHasAbundance(iso))
            sum += iso.Abundance * iso.Mass;
    return sum / 100.0;
}

// Elements whose atomic weight is not compared with the table's mass within 0.01 u, with the
// reason. For an interval the mean must lie inside it (IUPAC's bounds); for a revised weight
// it must equal that weight within 0.01 u.
struct TMassException {
    const char *Symbol;
    double Low;
    double High; // equal to Low: a revised weight, compared within 0.01 u
    const char *Reason;
};

const TMassException kMassExceptions[] = {
    // Standard atomic weight given as an interval: the composition varies in nature.
    {"H", 1.00784, 1.00811, "interval"},
    {"Li", 6.938, 6.997, "interval"},
    {"B", 10.806, 10.821, "interval"},
    {"C", 12.0096, 12.0116, "interval"},
    {"N", 14.00643, 14.00728, "interval"},
    {"O", 15.99903, 15.99977, "interval"},
    {"Mg", 24.304, 24.307, "interval"},
    {"Si", 28.084, 28.086, "interval"},
    {"S", 32.059, 32.076, "interval"},
    {"Cl", 35.446, 35.457, "interval"},
    {"Br", 79.901, 79.907, "interval"},
    {"Tl", 204.382, 204.385, "interval"},
    // Lead: radiogenic 206Pb, 207Pb and 208Pb make its composition vary widely; IUPAC gives
    // an interval since 2020, and its representative composition has two or three digits.
    {"Pb", 206.14, 207.94, "interval"},
    // The element table holds the 2005 standard atomic weight; IUPAC revised it from the
    // measurements behind the 2009 compositions.
    {"Zn", 65.38, 65.38, "revised in 2007 from 65.409"},
    {"Ge", 72.63, 72.63, "revised in 2009 from 72.64"},
    {"Mo", 95.96, 95.96, "revised in 2009 from 95.94"},
    {"Yb", 173.054, 173.054, "revised in 2007 from 173.04"},
};

const TMassException *massException(const QString &symbol)
{
    for (const TMassException &x : kMassExceptions)
        if (symbol == QLatin1String(x.Symbol))
            return &x;
    return nullptr;
}

} // namespace

class TestIsotopes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void everyElementHasIsotopes()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TIsotopeSpan span = IsotopesOf(n);
            QVERIFY2(!span.isEmpty(), qPrintable(ElemList->Elements[n].ShortName));
            int previous = 0;
            for (const TIsotope &iso : span) {
                const QString name = QString::number(iso.MassNumber) + ElemList->Elements[n].ShortName;
                QCOMPARE(iso.Number, n);
                QVERIFY2(iso.MassNumber > previous, qPrintable(name));
                QVERIFY2(iso.MassNumber >= n, qPrintable(name));
                previous = iso.MassNumber;
                // A mass lies within a quarter unit of its mass number: a misplaced digit shows here.
                QVERIFY2(iso.Mass == 0.0 || std::abs(iso.Mass - iso.MassNumber) < 0.25, qPrintable(name));
                QVERIFY2(iso.Abundance == kNoAbundance || (iso.Abundance > 0.0 && iso.Abundance <= 100.0),
                         qPrintable(name));
                // Every isotope is in the table for its abundance or for its half-life.
                QVERIFY2(IsotopeHasAbundance(iso) || !IsotopeIsStable(iso), qPrintable(name));
                if (!IsotopeIsStable(iso))
                    QVERIFY2(HalfLifeSeconds(QString::fromLatin1(iso.HalfLife)) > 0, qPrintable(name));
            }
        }
    }

    void outsideTheTable()
    {
        QVERIFY(IsotopesOf(0).isEmpty());
        QVERIFY(IsotopesOf(113).isEmpty());
        QVERIFY(IsotopesOf(-5).isEmpty());
    }

    void radioactivityAgreesWithTheElementTable()
    {
        // An element the table calls radioactive has no stable isotope; every other element
        // occurs in nature and so has abundances.
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = ElemList->Elements[n];
            if (e.HalfLife.isEmpty()) {
                QVERIFY2(hasAbundances(n), qPrintable(e.ShortName));
            } else {
                for (const TIsotope &iso : IsotopesOf(n))
                    QVERIFY2(!IsotopeIsStable(iso),
                             qPrintable(QString::number(iso.MassNumber) + e.ShortName));
            }
        }
    }

    void elementsWithoutStableIsotopeListSeveral()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = ElemList->Elements[n];
            if (!e.HalfLife.isEmpty() && !hasAbundances(n))
                QVERIFY2(IsotopesOf(n).Count >= 2 && IsotopesOf(n).Count <= 4, qPrintable(e.ShortName));
        }
    }

    void abundancesSumTo100()
    {
        int withAbundances = 0;
        for (int n = 1; n <= ElementCount; ++n) {
            if (!hasAbundances(n))
                continue;
            ++withAbundances;
            const double sum = abundanceSum(n);
            QVERIFY2(std::abs(sum - 100.0) <= 0.1, qPrintable(ElemList->Elements[n].ShortName +
                                                              QStringLiteral(": ") + QString::number(sum)));
        }
        // Hydrogen to bismuth without technetium and promethium, then thorium, protactinium
        // and uranium.
        QCOMPARE(withAbundances, 83 - 2 + 3);
    }

    void meanMassIsTheAtomicWeight()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            if (!hasAbundances(n))
                continue;
            const TElement &e = ElemList->Elements[n];
            const double mean = meanMass(n);
            const QString what = e.ShortName + QStringLiteral(": mean ") + QString::number(mean, 'f', 5) +
                                 QStringLiteral(", table ") + QString::number(e.Mass, 'f', 5);
            const TMassException *x = massException(e.ShortName);
            if (!x)
                QVERIFY2(std::abs(mean - e.Mass) <= 0.01, qPrintable(what));
            else if (x->Low == x->High)
                QVERIFY2(std::abs(mean - x->Low) <= 0.01, qPrintable(what));
            else
                QVERIFY2(mean >= x->Low && mean <= x->High, qPrintable(what));
        }
    }

    void massExceptionsAreJustified()
    {
        for (const TMassException &x : kMassExceptions) {
            const TElement *e = ElemList->BySymbol(QLatin1String(x.Symbol));
            QVERIFY2(e && hasAbundances(e->Number), x.Symbol);
            if (x.Low == x.High) {
                // A revised weight is listed only where the table's older weight does not match.
                QVERIFY2(std::abs(meanMass(e->Number) - e->Mass) > 0.01, x.Symbol);
                QVERIFY2(std::abs(x.Low - e->Mass) > 0.01, x.Symbol);
            } else {
                // The table's conventional weight lies inside the interval too.
                QVERIFY2(e->Mass >= x.Low && e->Mass <= x.High, x.Symbol);
            }
        }
    }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("massNumber");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("abundance");
        QTest::addColumn<QString>("halfLife");

        // clang-format off
        QTest::newRow("1H") << "H" << 1 << 1.007825032 << "99.9885" << "Stable";
        QTest::newRow("12C") << "C" << 12 << 12.0 << "98.93" << "Stable";
        QTest::newRow("35Cl") << "Cl" << 35 << 34.96885268 << "75.76" << "Stable";
        QTest::newRow("37Cl") << "Cl" << 37 << 36.96590259 << "24.24" << "Stable";
        QTest::newRow("56Fe") << "Fe" << 56 << 55.9349375 << "91.754" << "Stable";
        QTest::newRow("40K") << "K" << 40 << 39.96399848 << "0.0117" << "1.248*10^9 years";
        QTest::newRow("209Bi") << "Bi" << 209 << 208.9803987 << "100" << "2.01*10^19 years";
        QTest::newRow("99Tc") << "Tc" << 99 << 98.9062547 << "Traces at most" << "2.111*10^5 years";
        QTest::newRow("226Ra") << "Ra" << 226 << 226.0254098 << "Traces at most" << "1600 years";
        QTest::newRow("232Th") << "Th" << 232 << 232.0380553 << "100" << "1.40*10^10 years";
        QTest::newRow("235U") << "U" << 235 << 235.0439299 << "0.7204" << "7.04*10^8 years";
        QTest::newRow("238U") << "U" << 238 << 238.0507882 << "99.2742" << "4.468*10^9 years";
        QTest::newRow("244Pu") << "Pu" << 244 << 244.064204 << "Traces at most" << "8.13*10^7 years";
        QTest::newRow("285Cn") << "Cn" << 285 << 285.17411 << "Traces at most" << "30 seconds";
        // clang-format on
    }

    void tellingRows()
    {
        QFETCH(QString, symbol);
        QFETCH(int, massNumber);
        QFETCH(double, mass);
        QFETCH(QString, abundance);
        QFETCH(QString, halfLife);
        const TIsotope *iso = find(symbol, massNumber);
        QVERIFY(iso);
        QCOMPARE(iso->Mass, mass);
        QCOMPARE(IsotopeMassText(*iso), FloatToStr(mass));
        QCOMPARE(IsotopeAbundanceText(*iso), abundance);
        QCOMPARE(IsotopeHalfLifeText(*iso), halfLife);
    }

    void radiumHalfLifeAsStored()
    {
        // Written like the element table's half-lives, and radium's longest-lived isotope is
        // the one the element table names.
        const TIsotope *ra = find(QStringLiteral("Ra"), 226);
        QVERIFY(ra);
        QCOMPARE(QString::fromLatin1(ra->HalfLife), QStringLiteral("1600 y"));
        QCOMPARE(QString::fromLatin1(ra->HalfLife), ElemList->BySymbol(QStringLiteral("Ra"))->HalfLife);
    }

    void ironIsotopes()
    {
        QMap<int, double> got;
        for (const TIsotope &iso : IsotopesOf(26))
            got.insert(iso.MassNumber, iso.Abundance);
        const QMap<int, double> expected{{54, 5.845}, {56, 91.754}, {57, 2.119}, {58, 0.282}};
        QCOMPARE(got, expected);
    }

    void unknownValuesAreWords()
    {
        TIsotope iso{1, 1, 0.0, kNoAbundance, ""};
        QCOMPARE(IsotopeMassText(iso), QStringLiteral("Unknown"));
        QCOMPARE(IsotopeAbundanceText(iso), QStringLiteral("Traces at most"));
        QCOMPARE(IsotopeHalfLifeText(iso), QStringLiteral("Stable"));
        iso.HalfLife = nullptr;
        QVERIFY(IsotopeIsStable(iso));
        QCOMPARE(IsotopeHalfLifeText(iso), QStringLiteral("Stable"));
        iso.Abundance = 0.0; // never shown as a measured 0 %
        QCOMPARE(IsotopeAbundanceText(iso), QStringLiteral("Traces at most"));
    }
};

QUELVARA_TEST_MAIN(TestIsotopes)
#include "tst_uIsotopes.moc"
