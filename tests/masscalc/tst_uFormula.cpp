// Formula analysis: the symbol table, counts, positions and every report line.
#include "corefixtures.h"
#include "testmain.h"

#include "base/uFormat.h"
#include "data/uElemListClass.h"
#include "masscalc/uFormula.h"

#include <QSet>
#include <cmath>
#include <limits>
#include <random>

namespace {

const QString kRadio = QStringLiteral(" (Artificial et/or radioactive!)");

const TElement &bySymbol(const char *symbol)
{
    const TElement *e = ElemList->BySymbol(QLatin1String(symbol));
    if (!e)
        qFatal("no element %s", symbol);
    return *e;
}

QString analysing(const QString &formula)
{
    return QStringLiteral("Analysing the string \"%1\"...").arg(formula);
}

// The element line for `count` of the element, from the table's name and mass.
QString elementLine(int count, const char *symbol)
{
    const TElement &e = bySymbol(symbol);
    return QStringLiteral("    %1 %2 / Masse Molaire pour un : %3, soit : %4%5")
        .arg(QString::number(count), e.Name, FloatToStr(e.Mass), FloatToStr(count * e.Mass),
             e.HalfLife.isEmpty() ? QString() : kRadio);
}

QString errorLine(int position)
{
    return QStringLiteral("    -- Erreur au caractère %1").arg(position);
}

QString warningLine(const QString &name)
{
    return QStringLiteral("    L'élément %1 a déja été incorporé ! Simplifiez votre formule...").arg(name);
}

QStringList summary(int items, int atoms, double mass)
{
    return {QStringLiteral("A total of %1 differents items have been found.").arg(items),
            QStringLiteral("A total of %1 atoms have been found.").arg(atoms),
            QStringLiteral("Résultat final : %1").arg(FloatToStr(mass))};
}

double mass(const char *symbol)
{
    return bySymbol(symbol).Mass;
}

QStringList report(const QByteArray &formula, bool reportHasLines)
{
    const TFormulaAnalysis a = AnalyseFormula(formula, reportHasLines);
    return a.Lines + FormulaSummary(a);
}

// The 110 symbols the parser accepts.
const char *const kAccepted[] = {
    "Ac", "Ag", "Al", "Am", "Ar", "As", "At", "Au", "B",  "Ba", "Be", "Bh", "Bi", "Bk", "Br", "C",
    "Ca", "Cd", "Ce", "Cf", "Cl", "Cm", "Co", "Cr", "Cs", "Cu", "Db", "Ds", "Dy", "Er", "Es", "Eu",
    "F",  "Fe", "Fm", "Fr", "Ga", "Gd", "Ge", "H",  "He", "Hf", "Hg", "Ho", "Hs", "I",  "In", "Ir",
    "K",  "Kr", "La", "Li", "Lr", "Lu", "Md", "Mg", "Mn", "Mo", "Mt", "N",  "Na", "Nb", "Nd", "Ne",
    "Ni", "No", "Np", "O",  "Os", "P",  "Pa", "Pb", "Pd", "Pm", "Po", "Pr", "Pt", "Pu", "Ra", "Rb",
    "Re", "Rf", "Rg", "Rh", "Rn", "Ru", "S",  "Sb", "Sc", "Se", "Sg", "Si", "Sm", "Sn", "Sr", "Ta",
    "Tb", "Tc", "Te", "Th", "Ti", "Tl", "Tm", "U",  "V",  "W",  "Xe", "Y",  "Zn", "Zr",
};

// The grouped analysis's report with its summary.
QStringList groupedReport(const QByteArray &formula)
{
    const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(formula, false);
    return a.Lines + GroupedFormulaSummary(a);
}

QString groupedError(const char *text, int position)
{
    return QStringLiteral("    -- Error at character %1: ").arg(position) + QLatin1String(text);
}

qint64 groupedCount(const TGroupedFormulaAnalysis &a, const char *symbol)
{
    for (const TFormulaElementTotal &e : a.Elements)
        if (e.Number == bySymbol(symbol).Number)
            return e.Count;
    return 0;
}

} // namespace

class TestFormula : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void acceptedSymbols_data()
    {
        QTest::addColumn<QString>("symbol");
        for (const char *s : kAccepted)
            QTest::addRow("%s", s) << QString::fromLatin1(s);
    }

    // Each accepted symbol, alone and followed by a count, is its own element.
    void acceptedSymbols()
    {
        QFETCH(QString, symbol);
        const TElement *e = ElemList->BySymbol(symbol);
        QVERIFY(e);
        const QByteArray bytes = symbol.toLatin1();
        QCOMPARE(report(bytes, false), QStringList{analysing(symbol)} << elementLine(1, bytes.constData())
                                                                      << summary(1, 1, e->Mass));
        const TFormulaAnalysis a = AnalyseFormula(bytes + "37", false);
        QCOMPARE(a.Items.size(), 1);
        QCOMPARE(a.Items[0].Number, int(e->Number));
        QCOMPARE(a.Items[0].Count, 37);
    }

    // Over every capital and every following byte, what is accepted is exactly the 110
    // symbols, and each names the element whose symbol it spells.
    void tokenTable()
    {
        QSet<QString> accepted;
        for (int c = 'A'; c <= 'Z'; ++c) {
            for (int next = -1; next < 256; ++next) {
                const TFormulaToken t = FormulaToken(uchar(c), next);
                if (t.Number == 0)
                    continue;
                QVERIFY(t.Number >= 1 && t.Number <= ElementCount);
                QString spelled{QChar(c)};
                if (t.Length == 2) {
                    QVERIFY(next >= 'a' && next <= 'z');
                    spelled += QChar(next);
                } else {
                    QCOMPARE(t.Length, 1);
                }
                QCOMPARE(ElementTable()[t.Number - 1].ShortName.trimmed(), spelled);
                accepted.insert(spelled);
            }
        }
        QSet<QString> expected;
        for (const char *s : kAccepted)
            expected.insert(QString::fromLatin1(s));
        QCOMPARE(accepted, expected);
        for (int c = 0; c < 256; ++c)
            if (c < 'A' || c > 'Z')
                QCOMPARE(FormulaToken(uchar(c), 'a').Number, 0);
    }

    void reports_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<bool>("reportHasLines");
        QTest::addColumn<QStringList>("expected");

        const QStringList water = {
            QStringLiteral("    2 Hydrogen / Masse Molaire pour un : 1.00794, soit : 2.01588"),
            QStringLiteral("    1 Oxygen / Masse Molaire pour un : 15.9994, soit : 15.9994"),
            QStringLiteral("A total of 2 differents items have been found."),
            QStringLiteral("A total of 3 atoms have been found."),
            QStringLiteral("Résultat final : 18.01528"),
        };
        QTest::addRow("H2O") << QByteArray("H2O") << false
                             << (QStringList{QStringLiteral("Analysing the string \"H2O\"...")} + water);
        QTest::addRow("H2O after an earlier analysis")
            << QByteArray("H2O") << true
            << (QStringList{QString(), QStringLiteral("Analysing the string \"H2O\"...")} + water);

        QTest::addRow("NaCl") << QByteArray("NaCl") << false
                              << (QStringList{analysing("NaCl"), elementLine(1, "Na"), elementLine(1, "Cl")} +
                                  summary(2, 2, mass("Na") + mass("Cl")));

        QTest::addRow("CH3COOH")
            << QByteArray("CH3COOH") << false
            << QStringList{
                   QStringLiteral("Analysing the string \"CH3COOH\"..."),
                   QStringLiteral("    1 Carbon / Masse Molaire pour un : 12.0107, soit : 12.0107"),
                   QStringLiteral("    3 Hydrogen / Masse Molaire pour un : 1.00794, soit : 3.02382"),
                   QStringLiteral("    L'élément Carbon a déja été incorporé ! Simplifiez votre formule..."),
                   QStringLiteral("    1 Carbon / Masse Molaire pour un : 12.0107, soit : 12.0107"),
                   QStringLiteral("    1 Oxygen / Masse Molaire pour un : 15.9994, soit : 15.9994"),
                   QStringLiteral("    L'élément Oxygen a déja été incorporé ! Simplifiez votre formule..."),
                   QStringLiteral("    1 Oxygen / Masse Molaire pour un : 15.9994, soit : 15.9994"),
                   QStringLiteral(
                       "    L'élément Hydrogen a déja été incorporé ! Simplifiez votre formule..."),
                   QStringLiteral("    1 Hydrogen / Masse Molaire pour un : 1.00794, soit : 1.00794"),
                   QStringLiteral("A total of 6 differents items have been found."),
                   QStringLiteral("A total of 8 atoms have been found."),
                   QStringLiteral("Résultat final : 60.05196"),
               };

        QTest::addRow("Ca(OH)2") << QByteArray("Ca(OH)2") << false
                                 << (QStringList{analysing("Ca(OH)2"), elementLine(1, "Ca"), errorLine(3),
                                                 elementLine(1, "O"), elementLine(1, "H"), errorLine(6),
                                                 errorLine(7)} +
                                     summary(3, 3, mass("Ca") + mass("O") + mass("H")));
        QTest::addRow("Bx") << QByteArray("Bx") << false
                            << (QStringList{analysing("Bx"), errorLine(1), errorLine(2)} + summary(0, 0, 0));
        QTest::addRow("Kx") << QByteArray("Kx") << false
                            << (QStringList{analysing("Kx"), elementLine(1, "K"), errorLine(2)} +
                                summary(1, 1, mass("K")));
        QTest::addRow("H0") << QByteArray("H0") << false
                            << (QStringList{analysing("H0"), elementLine(1, "H"), errorLine(2)} +
                                summary(1, 1, mass("H")));
        QTest::addRow("C123") << QByteArray("C123") << false
                              << (QStringList{analysing("C123"), elementLine(12, "C"), errorLine(4)} +
                                  summary(1, 12, 12 * mass("C")));
        QTest::addRow("Ra") << QByteArray("Ra") << false
                            << (QStringList{
                                    analysing("Ra"),
                                    QStringLiteral("    1 Radium / Masse Molaire pour un : %1, soit : %1")
                                            .arg(FloatToStr(mass("Ra"))) +
                                        kRadio} +
                                summary(1, 1, mass("Ra")));
        QTest::addRow("Yb reads as yttrium")
            << QByteArray("Yb") << false
            << (QStringList{analysing("Yb"), elementLine(1, "Y"), errorLine(2)} + summary(1, 1, mass("Y")));
        QTest::addRow("Cn is two errors")
            << QByteArray("Cn") << false
            << (QStringList{analysing("Cn"), errorLine(1), errorLine(2)} + summary(0, 0, 0));
        QTest::addRow("co") << QByteArray("co") << false
                            << (QStringList{analysing("co"), errorLine(1), errorLine(2)} + summary(0, 0, 0));
        QTest::addRow("Co") << QByteArray("Co") << false
                            << (QStringList{analysing("Co"),
                                            QStringLiteral("    1 Cobalt / Masse Molaire pour "
                                                           "un : %1, soit : %1")
                                                .arg(FloatToStr(mass("Co")))} +
                                summary(1, 1, mass("Co")));
        QTest::addRow("CO") << QByteArray("CO") << false
                            << (QStringList{analysing("CO"), elementLine(1, "C"), elementLine(1, "O")} +
                                summary(2, 2, mass("C") + mass("O")));
        QTest::addRow("two-byte letter")
            << QString::fromUtf8("HéO").toUtf8() << false
            << (QStringList{analysing(QString::fromUtf8("HéO")), elementLine(1, "H"), errorLine(2),
                            errorLine(3), elementLine(1, "O")} +
                summary(2, 2, mass("H") + mass("O")));
        QTest::addRow("blank") << QByteArray(" ") << false
                               << (QStringList{analysing(" "), errorLine(1)} + summary(0, 0, 0));
        QTest::addRow("J and Q") << QByteArray("JQ") << false
                                 << (QStringList{analysing("JQ"), errorLine(1), errorLine(2)} +
                                     summary(0, 0, 0));
        QTest::addRow("pair-only letter at the end")
            << QByteArray("NaA") << false
            << (QStringList{analysing("NaA"), elementLine(1, "Na"), errorLine(3)} +
                summary(1, 1, mass("Na")));
        QTest::addRow("Uu") << QByteArray("Uu") << false
                            << (QStringList{analysing("Uu"), elementLine(1, "U"), errorLine(2)} +
                                summary(1, 1, mass("U")));
        QTest::addRow("H99") << QByteArray("H99") << false
                             << (QStringList{analysing("H99"), elementLine(99, "H")} +
                                 summary(1, 99, 99 * mass("H")));
        QTest::addRow("H100") << QByteArray("H100") << false
                              << (QStringList{analysing("H100"), elementLine(10, "H"), errorLine(4)} +
                                  summary(1, 10, 10 * mass("H")));
        QTest::addRow("H1 counts one")
            << QByteArray("H1O") << false
            << (QStringList{analysing("H1O"), elementLine(1, "H"), elementLine(1, "O")} +
                summary(2, 2, mass("H") + mass("O")));
        QTest::addRow("H09") << QByteArray("H09") << false
                             << (QStringList{analysing("H09"), elementLine(1, "H"), errorLine(2),
                                             errorLine(3)} +
                                 summary(1, 1, mass("H")));
        QTest::addRow("count after a two-letter symbol")
            << QByteArray("Fe2O3") << false
            << (QStringList{analysing("Fe2O3"), elementLine(2, "Fe"), elementLine(3, "O")} +
                summary(2, 5, 2 * mass("Fe") + 3 * mass("O")));
        QTest::addRow("leading multiplier")
            << QByteArray("2H") << false
            << (QStringList{analysing("2H"), errorLine(1), elementLine(1, "H")} + summary(1, 1, mass("H")));
        // Bytes a UTF-8 text never holds are reported like any other stray byte.
        QTest::addRow("0xFF and NUL inside")
            << QByteArray("H\xff"
                          "O\0N",
                          5)
            << false
            << (QStringList{analysing(QString::fromUtf8("H\xff"
                                                        "O\0N",
                                                        5)),
                            elementLine(1, "H"), errorLine(2), elementLine(1, "O"), errorLine(4),
                            elementLine(1, "N")} +
                summary(3, 3, mass("H") + mass("O") + mass("N")));
    }

    void reports()
    {
        QFETCH(QByteArray, formula);
        QFETCH(bool, reportHasLines);
        QFETCH(QStringList, expected);
        QCOMPARE(report(formula, reportHasLines), expected);
    }

    void itemsAndTotals()
    {
        const TFormulaAnalysis a = AnalyseFormula("CH3COOH", false);
        QCOMPARE(a.ItemCount(), qint64(6));
        QCOMPARE(a.AtomTotal, qint64(8));
        QCOMPARE(FloatToStr(a.MassTotal), QStringLiteral("60.05196"));
        const int numbers[] = {6, 1, 6, 8, 8, 1};
        const int counts[] = {1, 3, 1, 1, 1, 1};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(a.Items[i].Number, numbers[i]);
            QCOMPARE(a.Items[i].Count, counts[i]);
        }
        // Nothing carries over from one analysis to the next.
        const TFormulaAnalysis b = AnalyseFormula("C", true);
        QCOMPARE(b.ItemCount(), qint64(1));
        QVERIFY(!b.Lines.join(QLatin1Char('\n')).contains(QStringLiteral("incorpor")));
    }

    // Only rejected bytes are errors (a repeated element is counted all the same).
    void errorCount_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<int>("errors");
        QTest::addRow("none") << QByteArray("H2O") << 0;
        QTest::addRow("repeats are no errors") << QByteArray("CH3COOH") << 0;
        QTest::addRow("brackets") << QByteArray("Ca(OH)2") << 3;
        QTest::addRow("unknown pair") << QByteArray("Bx") << 2;
        QTest::addRow("two bytes of one letter") << QByteArray("\xc3\xa9") << 2;
        QTest::addRow("leading zero count") << QByteArray("H0") << 1;
    }
    void errorCount()
    {
        QFETCH(QByteArray, formula);
        QFETCH(int, errors);
        const TFormulaAnalysis a = AnalyseFormula(formula, false);
        QCOMPARE(a.ErrorCount, errors);
        QCOMPARE(a.Lines.filter(QStringLiteral("-- Erreur au caract")).size(), errors);
    }

    // Standard formulas with groups and hydrates: the molar mass from the table's weights.
    void groupedMasses_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<double>("mass");
        QTest::addRow("Ca(OH)2") << QByteArray("Ca(OH)2") << 74.093;
        QTest::addRow("Al2(SO4)3") << QByteArray("Al2(SO4)3") << 342.151;
        QTest::addRow("[Cu(NH3)4]SO4") << QByteArray("[Cu(NH3)4]SO4") << 227.731;
        QTest::addRow("CuSO4·5H2O") << QByteArray("CuSO4\xc2\xb7"
                                                  "5H2O")
                                    << 249.685;
        QTest::addRow("K4[Fe(CN)6]·3H2O") << QByteArray("K4[Fe(CN)6]\xc2\xb7"
                                                        "3H2O")
                                          << 422.388;
        QTest::addRow("Mg3(PO4)2") << QByteArray("Mg3(PO4)2") << 262.858;
        QTest::addRow("hydrate dot as full stop") << QByteArray("CuSO4.5H2O") << 249.685;
        QTest::addRow("hydrate dot as star") << QByteArray("CuSO4*5H2O") << 249.685;
        QTest::addRow("spaces") << QByteArray(" Ca ( O H ) 2 ") << 74.093;
        QTest::addRow("spaces around the hydrate dot") << QByteArray("CuSO4 \xc2\xb7 5 H2O") << 249.685;
        QTest::addRow("plain formula") << QByteArray("H2O") << 18.01528;
        QTest::addRow("three-digit count") << QByteArray("C100") << 1201.07;
        QTest::addRow("leading multiplier") << QByteArray("2H2O") << 36.03056;
        QTest::addRow("two hydrate parts") << QByteArray("H2O.H2O.2H2O") << 4 * 18.01528;
        QTest::addRow("group without a count") << QByteArray("(H2O)") << 18.01528;
        QTest::addRow("deep nesting") << QByteArray("((((H)2)2)2)2") << 16 * 1.00794;
        QTest::addRow("Yb and Cn are symbols here") << QByteArray("YbCn") << 173.04 + 285;
        QTest::addRow("charge with a caret") << QByteArray("SO4^2-") << 96.0626;
        QTest::addRow("charge") << QByteArray("NH4+") << 18.03846;
        QTest::addRow("charge with spaces") << QByteArray("SO4 ^ 2 - ") << 96.0626;
        QTest::addRow("charge with its number after the sign") << QByteArray("Fe+3") << 55.845;
        QTest::addRow("double sign") << QByteArray("Ca++") << 40.078;
    }
    void groupedMasses()
    {
        QFETCH(QByteArray, formula);
        QFETCH(double, mass);
        const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(formula, false);
        QVERIFY2(std::abs(a.MassTotal - mass) <= 0.002,
                 qPrintable(FloatToStr(a.MassTotal) + QLatin1Char('\n') + a.Lines.join(QLatin1Char('\n'))));
        QCOMPARE(a.ErrorCount, 0);
        double sum = 0;
        for (const TFormulaElementTotal &e : a.Elements)
            sum += e.Mass;
        QCOMPARE(a.MassTotal, sum);
    }

    // The whole report: problems in formula order, then each element once with its total.
    void groupedReports_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("errors");

        QTest::addRow("Ca(OH)2") << QByteArray("Ca(OH)2")
                                 << (QStringList{analysing("Ca(OH)2"), elementLine(1, "Ca"),
                                                 elementLine(2, "O"), elementLine(2, "H")} +
                                     summary(3, 5, mass("Ca") + 2 * mass("O") + 2 * mass("H")))
                                 << 0;
        QTest::addRow("CuSO4·5H2O, elements once")
            << QByteArray("CuSO4\xc2\xb7"
                          "5H2O")
            << (QStringList{analysing(QString::fromUtf8("CuSO4·5H2O")), elementLine(1, "Cu"),
                            elementLine(1, "S"), elementLine(9, "O"), elementLine(10, "H")} +
                summary(4, 21, mass("Cu") + mass("S") + 9 * mass("O") + 10 * mass("H")))
            << 0;
        QTest::addRow("radioactive element")
            << QByteArray("(Ra)2")
            << (QStringList{analysing("(Ra)2"), elementLine(2, "Ra")} + summary(1, 2, 2 * mass("Ra"))) << 0;
        QTest::addRow("charge reported")
            << QByteArray("SO4^2-")
            << (QStringList{analysing("SO4^2-"),
                            QStringLiteral("    Charge 2- at character 4: not counted in the mass"),
                            elementLine(1, "S"), elementLine(4, "O")} +
                summary(2, 5, mass("S") + 4 * mass("O")))
            << 0;
        QTest::addRow("charge written with spaces")
            << QByteArray("NH4 + 2 ")
            << (QStringList{analysing("NH4 + 2 "),
                            QStringLiteral("    Charge +2 at character 5: not counted in the mass"),
                            elementLine(1, "N"), elementLine(4, "H")} +
                summary(2, 5, mass("N") + 4 * mass("H")))
            << 0;
        QTest::addRow("unclosed bracket")
            << QByteArray("Ca(OH2")
            << (QStringList{analysing("Ca(OH2"), groupedError("this bracket is never closed", 3),
                            elementLine(1, "Ca"), elementLine(1, "O"), elementLine(2, "H")} +
                summary(3, 4, mass("Ca") + mass("O") + 2 * mass("H")))
            << 1;
        QTest::addRow("bracket closing nothing")
            << QByteArray("CaOH)2")
            << (QStringList{analysing("CaOH)2"),
                            groupedError("this closing bracket has no opening bracket", 5),
                            elementLine(1, "Ca"), elementLine(1, "O"), elementLine(1, "H")} +
                summary(3, 3, mass("Ca") + mass("O") + mass("H")))
            << 1;
        QTest::addRow("brackets of two kinds")
            << QByteArray("[H)2")
            << (QStringList{analysing("[H)2"), groupedError("this bracket is never closed", 1),
                            groupedError("this bracket does not match the one at character 1", 3),
                            elementLine(1, "H")} +
                summary(1, 1, mass("H")))
            << 2;
        QTest::addRow("unknown symbols, positions in characters")
            << QByteArray("H2O\xc2\xb7Xx2Q")
            << (QStringList{analysing(QString::fromUtf8("H2O·Xx2Q")),
                            groupedError("unknown symbol \"Xx\"", 5), groupedError("unknown symbol \"Q\"", 8),
                            elementLine(2, "H"), elementLine(1, "O")} +
                summary(2, 3, 2 * mass("H") + mass("O")))
            << 2;
        QTest::addRow("small letters")
            << QByteArray("co")
            << (QStringList{analysing("co"), groupedError("unknown symbol \"co\"", 1)} + summary(0, 0, 0))
            << 1;
        QTest::addRow("one error per character")
            << QByteArray("H\xc3\xa9O")
            << (QStringList{analysing(QString::fromUtf8("HéO")), groupedError("unexpected character", 2),
                            elementLine(1, "H"), elementLine(1, "O")} +
                summary(2, 2, mass("H") + mass("O")))
            << 1;
        QTest::addRow("decimal multiplier refused")
            << QByteArray("CaSO4.0.5H2O")
            << (QStringList{analysing("CaSO4.0.5H2O"), groupedError("counts are whole numbers", 7),
                            elementLine(1, "Ca"), elementLine(1, "S"), elementLine(4, "O")} +
                summary(3, 6, mass("Ca") + mass("S") + 4 * mass("O")))
            << 1;
        QTest::addRow("decimal count with a comma")
            << QByteArray("H2,5O")
            << (QStringList{analysing("H2,5O"), groupedError("counts are whole numbers", 2),
                            elementLine(1, "O")} +
                summary(1, 1, mass("O")))
            << 1;
        QTest::addRow("count of zero")
            << QByteArray("H0(O)0")
            << (QStringList{analysing("H0(O)0"), groupedError("a count is at least 1", 2),
                            groupedError("a count is at least 1", 6)} +
                summary(0, 0, 0))
            << 2;
        QTest::addRow("stray number")
            << QByteArray("H2 3")
            << (QStringList{
                    analysing("H2 3"),
                    groupedError("a number must follow a symbol, a closing bracket or a hydrate dot", 4),
                    elementLine(2, "H")} +
                summary(1, 2, 2 * mass("H")))
            << 1;
        QTest::addRow("charge inside the formula")
            << QByteArray("CH3-CH3")
            << (QStringList{analysing("CH3-CH3"), groupedError("a charge can only end the formula", 4),
                            elementLine(2, "C"), elementLine(6, "H")} +
                summary(2, 8, 2 * mass("C") + 6 * mass("H")))
            << 1;
        QTest::addRow("caret without a sign")
            << QByteArray("SO4^2")
            << (QStringList{
                    analysing("SO4^2"),
                    groupedError("a charge is written as a sign with an optional number, as in ^2- or +", 4),
                    elementLine(1, "S"), elementLine(4, "O")} +
                summary(2, 5, mass("S") + 4 * mass("O")))
            << 1;
        QTest::addRow("blanks only")
            << QByteArray(" \t ")
            << (QStringList{analysing(" \t "), QStringLiteral("    -- Error: the formula holds no element")} +
                summary(0, 0, 0))
            << 1;
        QTest::addRow("a charge alone")
            << QByteArray("+")
            << (QStringList{analysing("+"),
                            QStringLiteral("    Charge + at character 1: not counted in "
                                           "the mass"),
                            QStringLiteral("    -- Error: the formula holds no element")} +
                summary(0, 0, 0))
            << 1;
        QTest::addRow("hydrate dot inside brackets")
            << QByteArray("(H2O.H2O)2")
            << (QStringList{analysing("(H2O.H2O)2"),
                            groupedError("a hydrate part cannot start inside brackets", 5),
                            elementLine(8, "H"), elementLine(4, "O")} +
                summary(2, 12, 8 * mass("H") + 4 * mass("O")))
            << 1;
    }
    void groupedReports()
    {
        QFETCH(QByteArray, formula);
        QFETCH(QStringList, expected);
        QFETCH(int, errors);
        QCOMPARE(groupedReport(formula), expected);
        QCOMPARE(AnalyseGroupedFormula(formula, false).ErrorCount, errors);
        // A blank line first when the report already holds lines; nothing else changes.
        QCOMPARE(AnalyseGroupedFormula(formula, true).Lines,
                 QStringList{QString()} + expected.mid(0, expected.size() - 3));
    }

    // Counts and totals never wrap: an item beyond MaxFormulaAtoms is refused with a message.
    void groupedHugeCounts_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<qint64>("hydrogen");
        QTest::addColumn<int>("errorAt");
        QTest::addRow("group count times inner count")
            << QByteArray("(H999999999)999999999") << qint64(0) << 2;
        QTest::addRow("one long count") << QByteArray("OH99999999999999999999999") << qint64(0) << 3;
        QTest::addRow("the largest count") << QByteArray("H1000000000000000") << MaxFormulaAtoms << 0;
        QTest::addRow("sum of two items")
            << QByteArray("H999999999999999H2") << qint64(999999999999999) << 17;
        QTest::addRow("nested counts") << QByteArray("((H)100000000)100000000") << qint64(0) << 5;
        QTest::addRow("hydrate multiplier") << QByteArray("H.1000000000(H10000000)") << qint64(1) << 14;
    }
    void groupedHugeCounts()
    {
        QFETCH(QByteArray, formula);
        QFETCH(qint64, hydrogen);
        QFETCH(int, errorAt);
        const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(formula, false);
        QCOMPARE(groupedCount(a, "H"), hydrogen);
        if (errorAt == 0) {
            QCOMPARE(a.ErrorCount, 0);
        } else {
            QCOMPARE(a.ErrorCount, 1);
            QVERIFY2(a.Lines.contains(
                         groupedError("more than 1000000000000000 atoms of one element, left out", errorAt)),
                     qPrintable(a.Lines.join(QLatin1Char('\n'))));
        }
        for (const TFormulaElementTotal &e : a.Elements)
            QVERIFY(e.Count >= 1 && e.Count <= MaxFormulaAtoms);
        QVERIFY(std::isfinite(a.MassTotal) && a.MassTotal >= 0);
    }

    // Nesting far deeper than any call stack would take, balanced and not.
    void groupedDepth()
    {
        const int depth = 200000;
        QByteArray f = QByteArray(depth, '(') + "H" + QByteArray(depth, ')');
        TGroupedFormulaAnalysis a = AnalyseGroupedFormula(f, false);
        QCOMPARE(a.ErrorCount, 0);
        QCOMPARE(groupedCount(a, "H"), qint64(1));

        f = QByteArray(depth, '[') + "H";
        a = AnalyseGroupedFormula(f, false);
        QCOMPARE(a.ErrorCount, depth);
        QCOMPARE(a.Lines.at(1), groupedError("this bracket is never closed", 1));
        QCOMPARE(groupedCount(a, "H"), qint64(1));

        // 2^4000 atoms: refused at the first group whose count goes beyond the limit.
        f.clear();
        for (int i = 0; i < 4000; ++i)
            f += '(';
        f += 'H';
        for (int i = 0; i < 4000; ++i)
            f += ")2";
        a = AnalyseGroupedFormula(f, false);
        QCOMPARE(a.ErrorCount, 1);
        QVERIFY(a.Elements.isEmpty());
    }

    // On formulas both grammars read alike (symbols the plain table knows, counts 1 to 99),
    // they agree on every element's count and on the mass.
    void groupedAgreesWithPlain()
    {
        QVector<QByteArray> symbols;
        for (const char *s : kAccepted)
            symbols << QByteArray(s);
        std::mt19937 rng(19);
        for (int round = 0; round < 2000; ++round) {
            QByteArray f;
            const int items = 1 + int(rng() % 12);
            for (int i = 0; i < items; ++i) {
                f += symbols[int(rng() % uint(symbols.size()))];
                if (rng() % 2)
                    f += QByteArray::number(1 + int(rng() % 99));
            }
            const TFormulaAnalysis plain = AnalyseFormula(f, false);
            const TGroupedFormulaAnalysis grouped = AnalyseGroupedFormula(f, false);
            QCOMPARE(plain.ErrorCount, 0);
            QCOMPARE(grouped.ErrorCount, 0);
            const QVector<TFormulaElementTotal> merged = FormulaElementTotals(plain);
            QCOMPARE(grouped.Elements.size(), merged.size());
            for (int i = 0; i < merged.size(); ++i) {
                QCOMPARE(grouped.Elements[i].Number, merged[i].Number);
                QCOMPARE(grouped.Elements[i].Count, merged[i].Count);
                QCOMPARE(grouped.Elements[i].Mass, merged[i].Mass);
            }
            QCOMPARE(grouped.AtomTotal, plain.AtomTotal);
            QVERIFY2(std::abs(grouped.MassTotal - plain.MassTotal) <= 1e-9 * plain.MassTotal, f.constData());
        }
    }

    void elementTotals()
    {
        const QVector<TFormulaElementTotal> t = FormulaElementTotals(AnalyseFormula("CH3COOH", false));
        QCOMPARE(t.size(), 3);
        const int numbers[] = {6, 1, 8};
        const qint64 counts[] = {2, 4, 2};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(t[i].Number, numbers[i]);
            QCOMPARE(t[i].Count, counts[i]);
            QCOMPARE(t[i].Mass, double(counts[i]) * ElementTable()[numbers[i] - 1].Mass);
        }
    }

    void composition_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<QVector<double>>("percents");
        QTest::addRow("water") << QByteArray("H2O") << QVector<double>{11.19, 88.81};
        QTest::addRow("sodium chloride") << QByteArray("NaCl") << QVector<double>{39.34, 60.66};
        QTest::addRow("copper sulfate pentahydrate") << QByteArray("CuSO4\xc2\xb7"
                                                                   "5H2O")
                                                     << QVector<double>{25.45, 12.84, 57.67, 4.04};
        QTest::addRow("one element") << QByteArray("(Fe)3") << QVector<double>{100};
        // 100 × m / m rounds above 100 for this mass.
        QTest::addRow("one element, large count") << QByteArray("H99900000010") << QVector<double>{100};
        QTest::addRow("nothing recognised") << QByteArray("Xx") << QVector<double>{};
    }
    void composition()
    {
        QFETCH(QByteArray, formula);
        QFETCH(QVector<double>, percents);
        const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(formula, false);
        const QVector<TCompositionRow> rows = FormulaComposition(a.Elements);
        QCOMPARE(rows.size(), percents.size());
        double sum = 0;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].Number, a.Elements[i].Number);
            QCOMPARE(rows[i].Count, a.Elements[i].Count);
            QCOMPARE(rows[i].Mass, a.Elements[i].Mass);
            QVERIFY2(std::abs(rows[i].Percent - percents[i]) <= 0.005,
                     qPrintable(FloatToStr(rows[i].Percent)));
            QVERIFY(rows[i].Percent >= 0 && rows[i].Percent <= 100);
            sum += rows[i].Percent;
        }
        if (!rows.isEmpty())
            QVERIFY(std::abs(sum - 100) <= 1e-9);
    }

    void compositionWithoutMass()
    {
        QVERIFY(FormulaComposition({}).isEmpty());
        QVERIFY(FormulaComposition({{1, 3, 0.0}}).isEmpty());
        QVERIFY(FormulaComposition({{1, 1, std::numeric_limits<double>::infinity()}}).isEmpty());
    }

    void amounts_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("molarMass");
        QTest::addColumn<double>("moles");
        QTest::addRow("a mole of water") << 18.01528 << 18.01528 << 1.0;
        QTest::addRow("a gram of water") << 1.0 << 18.01528 << 0.0555084350618;
        QTest::addRow("a kilogram of copper sulfate") << 1000.0 << 249.685 << 4.00504635841;
        QTest::addRow("nothing") << 0.0 << 18.01528 << 0.0;
        QTest::addRow("no molar mass") << 10.0 << 0.0 << 0.0;
        QTest::addRow("negative mass") << -5.0 << 18.01528 << 0.0;
        QTest::addRow("not a number") << std::nan("") << 18.01528 << 0.0;
    }
    void amounts()
    {
        QFETCH(double, grams);
        QFETCH(double, molarMass);
        QFETCH(double, moles);
        const double got = AmountFromMass(grams, molarMass);
        QVERIFY2(std::abs(got - moles) <= 1e-11 * std::max(1.0, moles), qPrintable(FloatToStr(got)));
        QVERIFY(std::abs(FormulaUnits(got) - moles * 6.02214076e23) <=
                1e-11 * std::max(1.0, moles * 6.02214076e23));
        if (moles > 0)
            QVERIFY(std::abs(MassFromAmount(moles, molarMass) - grams) <= 1e-9 * grams);
        else
            QCOMPARE(MassFromAmount(grams > 0 ? 0.0 : grams, molarMass), 0.0);
    }

    // Longer formulas, more symbols and more atoms than 8-bit storage would hold.
    void noLimits()
    {
        QByteArray formula(300, '(');
        formula += "H";
        TFormulaAnalysis a = AnalyseFormula(formula, false);
        QCOMPARE(a.Lines.size(), 1 + 300 + 1);
        QCOMPARE(a.Lines[300], errorLine(300));
        QCOMPARE(a.Lines.last(), elementLine(1, "H"));
        QCOMPARE(a.Lines.first(), analysing(QString::fromLatin1(formula)));

        a = AnalyseFormula(QByteArray(40, 'H'), false);
        QCOMPARE(a.ItemCount(), qint64(40));
        QCOMPARE(a.AtomTotal, qint64(40));
        QCOMPARE(a.Lines.count(warningLine(QStringLiteral("Hydrogen"))), 39);

        a = AnalyseFormula("C99H99O99", false);
        QCOMPARE(a.AtomTotal, qint64(297));
        QCOMPARE(FormulaSummary(a).at(1), QStringLiteral("A total of 297 atoms have been found."));

        QByteArray big;
        for (int i = 0; i < 100000; ++i)
            big += "H99";
        a = AnalyseFormula(big, false);
        QCOMPARE(a.ItemCount(), qint64(100000));
        QCOMPARE(a.AtomTotal, qint64(9900000));
        QCOMPARE(FormulaSummary(a).at(0),
                 QStringLiteral("A total of 100000 differents items have been found."));
    }
};

QUELVARA_TEST_MAIN(TestFormula)
#include "tst_uFormula.moc"
