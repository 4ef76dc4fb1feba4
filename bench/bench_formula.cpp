// Time of one formula analysis (AnalyseFormula, the report lines included) at the length
// the calculator was designed for (254 bytes), and of the summary that follows it.
// Floor: one pass over the same bytes (classifying each byte and summing digits).
//   ./bench/bench_formula -iterations 20000
//
// longest: formulas of the most characters the formula box holds (MaxFormulaLength), as
// the analysis alone and as the "Analyse" handler (btnGoClick: the analysis, the report
// added to the emptied report box, the result), optionally drawn on screen. Floor of the
// handler: the same report text, made beforehand, set on the emptied box directly.
//   ./bench/bench_formula -iterations 20 longest
#include "bench/benchmain.h"
#include "masscalc/frmMassCalculator.h"
#include "masscalc/uFormula.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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
            QBENCHMARK
            {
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
        QBENCHMARK
        {
            const TFormulaAnalysis a = AnalyseFormula(formula, true);
            atoms += a.AtomTotal;
            if (summary)
                atoms += FormulaSummary(a).size();
        }
        QVERIFY(atoms >= 0);
    }

    void longest_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("kind"); // 0 the analysis alone, 1 the handler, 2 the handler drawn
        QTest::addColumn<bool>("isFloor");
        const auto fill = [](const QString &unit) {
            QString f;
            while (f.size() + unit.size() <= MaxFormulaLength)
                f += unit;
            return f.leftJustified(MaxFormulaLength, QLatin1Char('H'));
        };
        const struct {
            const char *name;
            QString formula;
        } formulas[] = {
            {"repeated symbol (a line and a warning each)", fill(QStringLiteral("H"))},
            {"mixed", fill(QStringLiteral("C6H12O6Ca(OH)2NaClFe2O3KMnO4CuSO4H2SO4"))},
            {"3-byte characters (an error line per byte)", QString(MaxFormulaLength, QChar(0x20ac))},
        };
        const char *kinds[] = {"analysis", "Analyse handler", "Analyse handler, drawn"};
        for (int kind = 0; kind < 3; ++kind)
            for (const auto &f : formulas) {
                const QByteArray tag = QByteArray(kinds[kind]) + ", " + f.name + ", " +
                                       QByteArray::number(f.formula.size()) + " chars";
                if (kind == 0)
                    QTest::newRow(tag.constData()) << f.formula << kind << false;
                else
                    BENCH_PAIR(tag, f.formula << kind);
            }
    }
    void longest()
    {
        QFETCH(QString, formula);
        QFETCH(int, kind);
        QFETCH(bool, isFloor);
        QCOMPARE(formula.size(), MaxFormulaLength);
        if (kind == 0) {
            const QByteArray bytes = formula.toUtf8();
            qint64 lines = 0;
            QBENCHMARK
            {
                const TFormulaAnalysis a = AnalyseFormula(bytes, false);
                lines += a.Lines.size() + FormulaSummary(a).size();
            }
            QVERIFY(lines > 0);
            return;
        }
        TMassCalcForm form;
        form.Edit->setText(formula);
        QCOMPARE(form.Edit->text().size(), MaxFormulaLength);
        if (kind == 2) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        form.btnGoClick();
        const QString report = form.Memo->toPlainText();
        QBENCHMARK
        {
            form.Memo->clear();
            if (isFloor)
                form.Memo->setPlainText(report);
            else
                form.btnGoClick();
            if (kind == 2) {
                QCoreApplication::sendPostedEvents();
                form.repaint();
            }
        }
        QCOMPARE(form.Memo->toPlainText(), report);
    }
};

int main(int argc, char **argv)
{
    return bench::run<BenchFormula>(argc, argv, true);
}

#include "bench_formula.moc"
