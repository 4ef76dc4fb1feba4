#include "testmain.h"

#include "data/uElements.h"
#include "data/uProperties.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <functional>

namespace {

// The symbols in atomic-number order, as every chemist lists them.
const char *const kSymbols =
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br "
    "Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er "
    "Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md "
    "No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn";

const TElement &elem(int number)
{
    return ElementTable()[number - 1];
}

int numberOf(const QString &symbol)
{
    const QStringList all = QString::fromLatin1(kSymbols).split(' ');
    const int i = all.indexOf(symbol);
    return i < 0 ? 0 : i + 1;
}

// "He Be Ac..Cn": single symbols and inclusive ranges in atomic-number order.
QSet<QString> symbolSet(const char *list)
{
    QSet<QString> result;
    const QStringList all = QString::fromLatin1(kSymbols).split(' ');
    for (const QString &item : QString::fromLatin1(list).split(' ', Qt::SkipEmptyParts)) {
        const int dots = item.indexOf(QLatin1String(".."));
        if (dots < 0) {
            result.insert(item);
            continue;
        }
        const int from = numberOf(item.left(dots));
        const int to = numberOf(item.mid(dots + 2));
        for (int n = from; n >= 1 && n <= to; ++n)
            result.insert(all[n - 1]);
    }
    return result;
}

QSet<QString> elementsWhere(const std::function<bool(const TElement &)> &pred)
{
    QSet<QString> result;
    for (int n = 1; n <= ElementCount; ++n)
        if (pred(elem(n)))
            result.insert(elem(n).ShortName);
    return result;
}

QString describe(const QSet<QString> &got, const QSet<QString> &expected)
{
    QStringList extra = (got - expected).values();
    QStringList missing = (expected - got).values();
    extra.sort();
    missing.sort();
    return QStringLiteral("unexpected: %1; missing: %2").arg(extra.join(' '), missing.join(' '));
}

#define COMPARE_SETS(got, expected)                                                                          \
    do {                                                                                                     \
        const QSet<QString> g_ = (got), e_ = (expected);                                                     \
        QVERIFY2(g_ == e_, qPrintable(describe(g_, e_)));                                                    \
    } while (false)

using TElemPredicate = std::function<bool(const TElement &)>;

TElemPredicate unknownOf(TPropertyId id)
{
    return [id](const TElement &e) { return PropertyIsUnknown(e, id); };
}

TElemPredicate notApplicableOf(TPropertyId id)
{
    return [id](const TElement &e) { return PropertyIsNotApplicable(e, id); };
}

int electronCount(const QString &conf, bool *wellFormed)
{
    static const QRegularExpression shell(QStringLiteral("^([1-7])([spdf])([0-9]{1,2})$"));
    static const QHash<QString, int> cores = {{"[He]", 2},  {"[Ne]", 10}, {"[Ar]", 18},
                                              {"[Kr]", 36}, {"[Xe]", 54}, {"[Rn]", 86}};
    *wellFormed = true;
    int count = 0;
    int lastOrder = -1;
    const QStringList parts = conf.split(' ');
    for (int i = 0; i < parts.size(); ++i) {
        if (i == 0 && cores.contains(parts[i])) {
            count += cores.value(parts[i]);
            continue;
        }
        const QRegularExpressionMatch m = shell.match(parts[i]);
        if (!m.hasMatch()) {
            *wellFormed = false;
            return -1;
        }
        // Sub-shells are written by shell number, then by sub-shell letter.
        const int order = m.captured(1).toInt() * 4 + QStringLiteral("spdf").indexOf(m.captured(2));
        if (order <= lastOrder)
            *wellFormed = false;
        lastOrder = order;
        count += m.captured(3).toInt();
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(TElemPredicate)

class TestElemTable : public QObject
{
    Q_OBJECT
private slots:
    void symbolsAndNumbers()
    {
        const QStringList expected = QString::fromLatin1(kSymbols).split(' ');
        QCOMPARE(expected.size(), ElementCount);
        static const QRegularExpression form(QStringLiteral("^[A-Z][a-z]?$"));
        QSet<QString> seen;
        for (int k = 0; k < ElementCount; ++k) {
            const TElement &e = ElementTable()[k];
            QCOMPARE(int(e.Number), k + 1);
            QCOMPARE(e.ShortName, expected[k]);
            QVERIFY2(form.match(e.ShortName).hasMatch(), qPrintable(e.ShortName));
            QVERIFY2(!seen.contains(e.ShortName), qPrintable(e.ShortName));
            seen.insert(e.ShortName);
        }
    }

    void names()
    {
        static const QRegularExpression form(QStringLiteral("^[A-Z][a-z]+$"));
        QSet<QString> seen;
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = elem(n);
            QVERIFY2(form.match(e.Name).hasMatch(), qPrintable(e.Name));
            QVERIFY2(!seen.contains(e.Name), qPrintable(e.Name));
            seen.insert(e.Name);
            QVERIFY2(!e.Etymology.isEmpty() && e.Etymology.endsWith('.'), qPrintable(e.Name));
        }
        // A few names whose spelling varies between English-speaking countries.
        QCOMPARE(elem(13).Name, QStringLiteral("Aluminium"));
        QCOMPARE(elem(16).Name, QStringLiteral("Sulfur"));
        QCOMPARE(elem(55).Name, QStringLiteral("Caesium"));
    }

    void unknownEntries_data()
    {
        QTest::addColumn<TElemPredicate>("holdsMarker");
        QTest::addColumn<QString>("expected");

        QTest::addRow("melting point 0") << unknownOf(prMeltingPoint) << "Lr..Cn";
        QTest::addRow("boiling point 0") << unknownOf(prBoilingPoint) << "Bk Es..Cn";
        QTest::addRow("covalent radius 0") << unknownOf(prCovalentRadius) << "Bk..Cn";
        QTest::addRow("van der Waals radius known")
            << TElemPredicate([](const TElement &e) { return PropertyIsKnown(e, prVanDerWaalsRadius); })
            << "H He B C N O F Ne Na Al Si P S Cl Ar K As Se Br Kr Rb Sb Te I Xe Cs Bi U Hs";
        QTest::addRow("first ionisation 0") << unknownOf(prFirstIonisation) << "Rf..Cn";
        QTest::addRow("first ionisation -1") << notApplicableOf(prFirstIonisation) << "";
        QTest::addRow("second ionisation 0")
            << unknownOf(prSecondIonisation) << "Po At Rn Fr Pa Np..Md Rf..Cn";
        QTest::addRow("second ionisation -1") << notApplicableOf(prSecondIonisation) << "H";
        QTest::addRow("third ionisation 0")
            << unknownOf(prThirdIonisation) << "Ta W Os Ir Pt Au Po..Ac Pa..Md Rf..Cn";
        QTest::addRow("third ionisation -1") << notApplicableOf(prThirdIonisation) << "H He";
        QTest::addRow("electronegativity -1")
            << unknownOf(prElectronegativity) << "He Ne Ar Kr Pm Eu Tb Yb Rn Am..Cn";
        QTest::addRow("electron affinity 0.0")
            << TElemPredicate([](const TElement &e) { return e.ElectronicAffinity == 0.0; })
            << "He Be Ne Mg Ar Mn Zn Kr Cd Xe Hf Hg Rn Fr Ra Ac..Cn";
        QTest::addRow("electron affinity 0 is unknown")
            << unknownOf(prElectronicAffinity) << "He Be Ne Mg Ar Mn Zn Kr Cd Xe Hf Hg Rn Fr Ra Ac..Cn";
        QTest::addRow("mass 0") << unknownOf(prMass) << "";
        QTest::addRow("year 0") << unknownOf(prYear) << "C S Fe Cu As Ag Sn Sb Au Hg Pb";
        QTest::addRow("CAS empty") << TElemPredicate([](const TElement &e) { return e.CAS.isEmpty(); })
                                   << "S Cl Sc Ga";
        QTest::addRow("discoverer empty")
            << TElemPredicate([](const TElement &e) { return e.Discoverer.isEmpty(); })
            << "C S Fe Cu As Ag Sn Sb Au Hg Pb Rf Db";
        QTest::addRow("configuration empty")
            << TElemPredicate([](const TElement &e) { return e.ElectronicConf.isEmpty(); }) << "Mt Ds Rg";
        QTest::addRow("half-life given")
            << TElemPredicate([](const TElement &e) { return !e.HalfLife.isEmpty(); }) << "Tc Pm Po..Cn";
        QTest::addRow("whole-number mass")
            << TElemPredicate([](const TElement &e) { return e.Mass == std::floor(e.Mass); })
            << "Tc Pm Po..Ac Np..Cn";
        QTest::addRow("negative radius") << TElemPredicate([](const TElement &e) {
            return e.CovalentRadius < 0 || e.VanDerWaalsRadius < 0;
        }) << "";
    }
    void unknownEntries()
    {
        QFETCH(TElemPredicate, holdsMarker);
        QFETCH(QString, expected);
        COMPARE_SETS(elementsWhere(holdsMarker), symbolSet(qPrintable(expected)));
    }

    void families_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("members");
        QTest::addRow("alkaline") << int(atAlkaline) << "Li Na K Rb Cs Fr";
        QTest::addRow("rare earth") << int(atRareEarth) << "La..Lu";
        QTest::addRow("non-metal") << int(atNonMetal) << "H C N O P S Se";
        QTest::addRow("alkalie metal") << int(atAlkalieMetal) << "Be Mg Ca Sr Ba Ra";
        QTest::addRow("other metal") << int(atOtherMetal) << "Al Ga In Sn Tl Pb Bi Ac..Lr";
        QTest::addRow("halogen") << int(atHalogen) << "F Cl Br I At";
        QTest::addRow("transition metal") << int(atTransMetal) << "Sc..Zn Y..Cd Hf..Hg Rf..Cn";
        QTest::addRow("noble gas") << int(atNobleGas) << "He Ne Ar Kr Xe Rn";
        QTest::addRow("metalloid") << int(atMetalloid) << "B Si Ge As Sb Te Po";
    }
    void families()
    {
        QFETCH(int, family);
        QFETCH(QString, members);
        COMPARE_SETS(elementsWhere([family](const TElement &e) { return int(e.Family) == family; }),
                     symbolSet(qPrintable(members)));
    }

    void blocks_data()
    {
        QTest::addColumn<char>("bloc");
        QTest::addColumn<QString>("members");
        QTest::addColumn<int>("count");
        QTest::addRow("s") << 's' << "H Li Be Na Mg K Ca Rb Sr Cs Ba Fr Ra" << 13;
        QTest::addRow("p") << 'p' << "He B..Ne Al..Ar Ga..Kr In..Xe Tl..Rn" << 31;
        QTest::addRow("d") << 'd' << "Sc..Zn Y..Cd Hf..Hg Rf..Cn" << 38;
        QTest::addRow("f") << 'f' << "La..Lu Ac..Lr" << 30;
    }
    void blocks()
    {
        QFETCH(char, bloc);
        QFETCH(QString, members);
        QFETCH(int, count);
        const QSet<QString> got = elementsWhere([bloc](const TElement &e) { return e.Bloc == bloc; });
        COMPARE_SETS(got, symbolSet(qPrintable(members)));
        QCOMPARE(got.size(), count);
    }

    void tellingRows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("discoverers");
        QTest::addColumn<QString>("etymologyWord");
        QTest::addColumn<int>("family");
        QTest::addColumn<char>("bloc");
        QTest::addColumn<double>("melting");
        QTest::addColumn<double>("boiling");
        QTest::addColumn<double>("affinity");
        QTest::addColumn<QString>("conf");
        QTest::addColumn<int>("covalent");
        QTest::addColumn<int>("vanDerWaals");
        QTest::addColumn<double>("ie1");
        QTest::addColumn<double>("ie2");
        QTest::addColumn<double>("ie3");
        QTest::addColumn<double>("electronegativity");
        QTest::addColumn<QString>("halfLife");

        QTest::addRow("H") << 1 << "Hydrogen"
                           << "H" << 1.00794 << "1333-74-0" << 1766 << 1 << "gennao" << int(atNonMetal) << 's'
                           << 14.01 << 20.28 << 0.754204 << "1s1" << 31 << 120 << 1312.0 << -1.0 << -1.0
                           << 2.2 << "";
        QTest::addRow("He") << 2 << "Helium"
                            << "He" << 4.002602 << "7440-59-7" << 1895 << 3 << "helios" << int(atNobleGas)
                            << 'p' << 0.95 << 4.216 << 0.0 << "1s2" << 28 << 120 << 2372.3 << 5250.5 << -1.0
                            << -1.0 << "";
        QTest::addRow("C") << 6 << "Carbon"
                           << "C" << 12.0107 << "7440-44-0" << 0 << 0 << "carboneum" << int(atNonMetal) << 'p'
                           << 3825.0 << 5100.0 << 1.26212 << "[He] 2s2 2p2" << 77 << 185 << 1086.5 << 2352.6
                           << 4620.5 << 2.55 << "";
        QTest::addRow("Tc") << 43 << "Technetium"
                            << "Tc" << 98.0 << "7440-26-8" << 1937 << 2 << "artificial" << int(atTransMetal)
                            << 'd' << 2430.0 << 4538.0 << 0.55 << "[Kr] 4d5 5s2" << 147 << 0 << 702.0
                            << 1470.0 << 2850.0 << 2.1 << "2.6*10^6 y";
        QTest::addRow("Cn") << 112 << "Copernicium"
                            << "Cn" << 285.0 << "54084-26-3" << 1996 << 4 << "astronomer" << int(atTransMetal)
                            << 'd' << 0.0 << 0.0 << 0.0 << "[Rn] 5f14 6d10 7s2" << 0 << 0 << 0.0 << 0.0 << 0.0
                            << -1.0 << "8.9 m";
    }
    void tellingRows()
    {
        QFETCH(int, number);
        const TElement &e = elem(number);
        QCOMPARE(int(e.Number), number);
        QTEST(e.Name, "name");
        QTEST(e.ShortName, "symbol");
        QTEST(e.Mass, "mass");
        QTEST(e.CAS, "cas");
        QTEST(int(e.Year), "year");
        const int names = e.Discoverer.isEmpty() ? 0 : int(e.Discoverer.split(QStringLiteral(", ")).size());
        QTEST(names, "discoverers");
        QFETCH(QString, etymologyWord);
        QVERIFY2(e.Etymology.contains(etymologyWord), qPrintable(e.Etymology));
        QTEST(int(e.Family), "family");
        QTEST(e.Bloc, "bloc");
        QTEST(e.MeltingPoint, "melting");
        QTEST(e.BoilingPoint, "boiling");
        QTEST(e.ElectronicAffinity, "affinity");
        QTEST(e.ElectronicConf, "conf");
        QTEST(int(e.CovalentRadius), "covalent");
        QTEST(int(e.VanDerWaalsRadius), "vanDerWaals");
        QTEST(e.IonisationEnergy.First, "ie1");
        QTEST(e.IonisationEnergy.Second, "ie2");
        QTEST(e.IonisationEnergy.Third, "ie3");
        QTEST(e.Electronegativity, "electronegativity");
        QTEST(e.HalfLife, "halfLife");
        QCOMPARE(e.Wikipedia, QStringLiteral("https://en.wikipedia.org/wiki/") + e.Name);
    }

    void massesOfRadioactiveElements()
    {
        // Whole mass numbers are checked with the unknown entries; these keep their real weights.
        QCOMPARE(elem(90).Mass, 232.03806);
        QCOMPARE(elem(91).Mass, 231.03588);
        QCOMPARE(elem(92).Mass, 238.02891);
        // Curium and berkelium share their reference mass number.
        QCOMPARE(elem(96).Mass, 247.0);
        QCOMPARE(elem(97).Mass, 247.0);
    }

    void massesIncrease()
    {
        // Pairs in which the heavier atom has the lower atomic number (or both the same mass).
        const QSet<QString> expected = {"Ar-K",  "Co-Ni", "Te-I",  "Th-Pa", "U-Np",
                                        "Pu-Am", "Cm-Bk", "Bh-Hs", "Ds-Rg"};
        QSet<QString> inversions;
        for (int n = 1; n < ElementCount; ++n)
            if (elem(n).Mass >= elem(n + 1).Mass)
                inversions.insert(elem(n).ShortName + '-' + elem(n + 1).ShortName);
        COMPARE_SETS(inversions, expected);
        QCOMPARE(elem(1).Mass, 1.00794);
    }

    void halfLifeNotation()
    {
        static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+)?(\\*10\\^[0-9]+)? [ydhms]$"));
        for (int n = 1; n <= ElementCount; ++n) {
            const QString h = elem(n).HalfLife;
            QVERIFY2(h.isEmpty() || form.match(h).hasMatch(), qPrintable(elem(n).Name + ": " + h));
        }
        QCOMPARE(elementsWhere([](const TElement &e) { return !e.HalfLife.isEmpty(); }).size(), 31);
    }

    void casNumbers()
    {
        static const QRegularExpression form(QStringLiteral("^([0-9]{2,7})-([0-9]{2})-([0-9])$"));
        QSet<QString> seen;
        for (int n = 1; n <= ElementCount; ++n) {
            const QString cas = elem(n).CAS;
            if (cas.isEmpty())
                continue;
            const QRegularExpressionMatch m = form.match(cas);
            QVERIFY2(m.hasMatch(), qPrintable(elem(n).Name + ": " + cas));
            // The last digit checks the others: weights 1, 2, 3... from the right.
            const QString digits = m.captured(1) + m.captured(2);
            int sum = 0;
            for (int i = 0; i < digits.size(); ++i)
                sum += (i + 1) * digits[digits.size() - 1 - i].digitValue();
            QVERIFY2(sum % 10 == m.captured(3).toInt(), qPrintable(elem(n).Name + ": " + cas));
            QVERIFY2(!seen.contains(cas), qPrintable(cas));
            seen.insert(cas);
        }
    }

    void years()
    {
        int minYear = 100000, maxYear = 0;
        for (int n = 1; n <= ElementCount; ++n) {
            const int y = elem(n).Year;
            if (y == 0)
                continue;
            QVERIFY2(y >= 1600 && y <= 2000, qPrintable(elem(n).Name));
            minYear = qMin(minYear, y);
            maxYear = qMax(maxYear, y);
        }
        QCOMPARE(minYear, 1669);
        QCOMPARE(elem(15).Year, 1669);
        QCOMPARE(maxYear, 1996);
        QCOMPARE(elem(112).Year, 1996);
        QCOMPARE(elem(104).Year, 1964);
        COMPARE_SETS(elementsWhere([](const TElement &e) { return e.Year == 1898; }),
                     symbolSet("Ne Kr Xe Po Rn Ra"));
    }

    void discoverers()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const QString d = elem(n).Discoverer;
            if (d.isEmpty())
                continue;
            QVERIFY2(!d.contains(';') && !d.contains('\t'), qPrintable(d));
            for (const QString &name : d.split(QStringLiteral(", "))) {
                QVERIFY2(!name.isEmpty() && name == name.trimmed() && !name.contains(','), qPrintable(d));
                QVERIFY2(name.at(0).isUpper(), qPrintable(d));
            }
        }
    }

    void configurations()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = elem(n);
            if (e.ElectronicConf.isEmpty())
                continue;
            bool wellFormed = false;
            const int count = electronCount(e.ElectronicConf, &wellFormed);
            QVERIFY2(wellFormed, qPrintable(e.Name + ": " + e.ElectronicConf));
            QVERIFY2(count == n, qPrintable(e.Name + ": " + e.ElectronicConf));
        }
        QCOMPARE(elem(26).ElectronicConf, QStringLiteral("[Ar] 3d6 4s2"));
        QCOMPARE(elem(54).ElectronicConf, QStringLiteral("[Kr] 4d10 5s2 5p6"));
        QCOMPARE(elem(86).ElectronicConf, QStringLiteral("[Xe] 4f14 5d10 6s2 6p6"));
    }

    void wikipedia()
    {
        QCOMPARE(QString::fromLatin1(WikipediaBaseAddress), QStringLiteral("https://en.wikipedia.org/wiki/"));
        for (int n = 1; n <= ElementCount; ++n) {
            const QString article = n == 80 ? QStringLiteral("Mercury_(element)") : elem(n).Name;
            QCOMPARE(elem(n).Wikipedia, QString::fromLatin1(WikipediaBaseAddress) + article);
        }
    }

    void meltingBelowBoiling()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = elem(n);
            if (e.MeltingPoint == 0.0 || e.BoilingPoint == 0.0)
                continue;
            // Arsenic sublimes at normal pressure; its melting point is measured under pressure.
            if (e.ShortName == QLatin1String("As")) {
                QVERIFY(e.MeltingPoint > e.BoilingPoint);
                continue;
            }
            QVERIFY2(e.MeltingPoint < e.BoilingPoint, qPrintable(e.Name));
        }
    }

    void plausibleRanges_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // Generous bounds around the real extremes; a misplaced digit leaves them.
        QTest::addRow("mass") << int(prMass) << 1.0 << 290.0;
        QTest::addRow("melting point") << int(prMeltingPoint) << 0.9 << 3900.0;
        QTest::addRow("boiling point") << int(prBoilingPoint) << 4.0 << 5900.0;
        QTest::addRow("electron affinity") << int(prElectronicAffinity) << -0.07 << 3.7;
        QTest::addRow("covalent radius") << int(prCovalentRadius) << 28.0 << 260.0;
        QTest::addRow("van der Waals radius") << int(prVanDerWaalsRadius) << 120.0 << 350.0;
        QTest::addRow("first ionisation") << int(prFirstIonisation) << 370.0 << 2400.0;
        QTest::addRow("second ionisation") << int(prSecondIonisation) << 950.0 << 7400.0;
        QTest::addRow("third ionisation") << int(prThirdIonisation) << 1800.0 << 15000.0;
        QTest::addRow("electronegativity") << int(prElectronegativity) << 0.7 << 4.0;
    }
    void plausibleRanges()
    {
        QFETCH(int, property);
        QFETCH(double, low);
        QFETCH(double, high);
        const TPropertyId id = TPropertyId(property);
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = elem(n);
            if (!PropertyIsKnown(e, id))
                continue;
            const double v = PropertyValue(e, id);
            QVERIFY2(v >= low && v <= high, qPrintable(e.Name + ": " + QString::number(v)));
        }
    }

    void smallestAffinityIsNitrogen()
    {
        for (int n = 1; n <= ElementCount; ++n)
            if (n != 7)
                QVERIFY2(elem(n).ElectronicAffinity > elem(7).ElectronicAffinity, qPrintable(elem(n).Name));
        QCOMPARE(elem(7).ElectronicAffinity, -0.07);
    }

    void ionisationEnergiesIncrease()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const TIonisationEnergy &ie = elem(n).IonisationEnergy;
            if (ie.First > 0 && ie.Second > 0)
                QVERIFY2(ie.First < ie.Second, qPrintable(elem(n).Name));
            if (ie.Second > 0 && ie.Third > 0)
                QVERIFY2(ie.Second < ie.Third, qPrintable(elem(n).Name));
        }
    }

    void familyNames_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("text");
        QTest::addRow("alkaline") << int(atAlkaline) << "Alkaline";
        QTest::addRow("rare earth") << int(atRareEarth) << "Rare earth";
        QTest::addRow("non-metal") << int(atNonMetal) << "Non-metal";
        QTest::addRow("alkalie metal") << int(atAlkalieMetal) << "Alkalie metal";
        QTest::addRow("other metal") << int(atOtherMetal) << "Other metal";
        QTest::addRow("halogen") << int(atHalogen) << "Halogen";
        QTest::addRow("transition metal") << int(atTransMetal) << "Transition metal";
        QTest::addRow("noble gas") << int(atNobleGas) << "Noble gas";
        QTest::addRow("metalloid") << int(atMetalloid) << "Metalloid";
        QTest::addRow("below the range") << -1 << "Unknown";
        QTest::addRow("above the range") << FamilyCount << "Unknown";
    }
    void familyNames()
    {
        QFETCH(int, family);
        QTEST(FamilyName(family), "text");
    }
};

QUELVARA_TEST_MAIN(TestElemTable)
#include "tst_uElemTable.moc"
