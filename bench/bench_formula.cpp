// Time of one formula analysis at the length the calculator was designed for (254 bytes).
#include "data/uElemListClass.h"
#include "masscalc/uFormula.h"

#include <QCoreApplication>
#include <QtTest>

class BenchFormula : public QObject
{
    Q_OBJECT
private slots:
    void analyse254_data()
    {
        QTest::addColumn<QByteArray>("formula");
        // Symbols with counts, repeats and a few rejected characters, as a user types them.
        QByteArray mixed;
        while (mixed.size() < 254)
            mixed += "C6H12O6Ca(OH)2NaClFe2O3KMnO4CuSO4H2SO4";
        mixed.truncate(254);
        QTest::addRow("mixed") << mixed;
        QByteArray symbols;
        while (symbols.size() < 254)
            symbols += "NaClH2OFe2O3";
        symbols.truncate(254);
        QTest::addRow("symbols") << symbols;
        QTest::addRow("errors") << QByteArray(254, '(');
    }

    void analyse254()
    {
        QFETCH(QByteArray, formula);
        QCOMPARE(formula.size(), 254);
        qint64 atoms = 0;
        QBENCHMARK
        {
            const TFormulaAnalysis a = AnalyseFormula(formula, true);
            atoms += a.AtomTotal + FormulaSummary(a).size();
        }
        QVERIFY(atoms >= 0);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchFormula bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_formula.moc"
