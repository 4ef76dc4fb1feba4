// Formula analysis: the symbol table, counts, positions and every report line.
#include "testmain.h"
#include "corefixtures.h"

#include "base/uFormat.h"
#include "data/uElemListClass.h"
#include "masscalc/uFormula.h"

#include <QSet>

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
