// Time of one formula analysis (AnalyseFormula, the report lines included) at the length
// the calculator was designed for (254 bytes), and of the summary that follows it.
// Floor: one pass over the same bytes (classifying each byte and summing digits).
//   ./bench/bench_formula -iterations 20000
#include "bench/benchmain.h"
#include "masscalc/uFormula.h"

namespace {
volatile qint64 gSink = 0; // keeps the floor's result alive
}

class BenchFormula : public QObject
{
    Q_OBJECT
private slots:
    void analyse254_data()
    {
        QTest::addColumn<QByteArray>("formula");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("isFloor");
        // Symbols with counts, repeats and a few rejected characters, as a user types them.
        QByteArray mixed;
        while (mixed.size() < 254)
            mixed += "C6H12O6Ca(OH)2NaClFe2O3KMnO4CuSO4H2SO4";
        mixed.truncate(254);
        QByteArray symbols;
        while (symbols.size() < 254)
            symbols += "NaClH2OFe2O3";
        symbols.truncate(254);
        for (bool summary : {false, true}) {
            const QByteArray suffix = summary ? ", with summary" : "";
            BENCH_PAIR("mixed" + suffix, mixed << summary);
            BENCH_PAIR("symbols" + suffix, symbols << summary);
            BENCH_PAIR("errors" + suffix, QByteArray(254, '(') << summary);
        }
    }

    void analyse254()
    {
        QFETCH(QByteArray, formula);
        QFETCH(bool, summary);
        QFETCH(bool, isFloor);
        QCOMPARE(formula.size(), 254);
        qint64 atoms = 0;
        if (isFloor) {
            QBENCHMARK {
                qint64 acc = 0;
                for (const char c : qAsConst(formula)) {
                    if (c >= 'A' && c <= 'Z')
                        acc += 1000;
                    else if (c >= '0' && c <= '9')
                        acc += c - '0';
                }
                gSink = gSink + acc;
            }
            return;
        }
        QBENCHMARK {
            const TFormulaAnalysis a = AnalyseFormula(formula, true);
            atoms += a.AtomTotal;
            if (summary)
                atoms += FormulaSummary(a).size();
        }
        QVERIFY(atoms >= 0);
    }
};

int main(int argc, char **argv)
{
    return bench::run<BenchFormula>(argc, argv, false);
}

#include "bench_formula.moc"
