// Random formulas, arbitrary bytes and very long input through the analysis: no crash, and
// the report always accounts for every byte of the formula.
#include "corefixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"
#include "masscalc/uFormula.h"

#include <QSet>
#include <array>
#include <cmath>
#include <random>

namespace {

const QString kError = QStringLiteral("    -- Erreur au caractère ");
const QString kWarning = QStringLiteral("    L'élément ");
const QString kMolar = QStringLiteral(" / Masse Molaire pour un : ");

const char kTextAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()[]+-. ";

QByteArray randomFormula(std::mt19937 &rng, int length, int mode)
{
    static const QByteArray symbols = [] {
        QByteArray all;
        for (int n = 0; n < ElementCount; ++n)
            all += ElementTable()[n].ShortName.trimmed().toLatin1() + ' ';
        return all;
    }();
    static const QList<QByteArray> symbolList = symbols.trimmed().split(' ');

    QByteArray f;
    f.reserve(length + 4);
    while (f.size() < length) {
        switch (mode) {
        case 0: // any byte
            f += char(rng() % 256);
            break;
        case 1: // letters, digits and punctuation
            f += kTextAlphabet[rng() % (sizeof kTextAlphabet - 1)];
            break;
        default: // mostly real symbols and counts, now and then a stray byte
            f += symbolList[int(rng() % uint(symbolList.size()))];
            if (rng() % 2)
                f += QByteArray::number(int(rng() % 120));
            if (rng() % 8 == 0)
                f += char(rng() % 256);
            break;
        }
    }
    f.truncate(length);
    return f;
}

// The report must account for each byte exactly once: either as an error line at its
// position, or as part of a recognised symbol with its count, in formula order.
void checkAnalysis(const QByteArray &f, const TFormulaAnalysis &a)
{
    QVERIFY(!a.Lines.isEmpty());
    QVERIFY(a.Lines.first().startsWith(QStringLiteral("Analysing the string \"")));

    QVector<int> errors;
    int elementLines = 0, warnings = 0;
    for (int i = 1; i < a.Lines.size(); ++i) {
        const QString &line = a.Lines[i];
        if (line.startsWith(kError)) {
            bool ok = false;
            const int pos = line.mid(kError.size()).toInt(&ok);
            QVERIFY(ok);
            QVERIFY(pos >= 1 && pos <= f.size());
            QVERIFY(errors.isEmpty() || pos > errors.last());
            errors << pos;
        } else if (line.startsWith(kWarning)) {
            ++warnings;
        } else {
            QVERIFY2(line.contains(kMolar), qPrintable(line));
            ++elementLines;
        }
    }
    QCOMPARE(elementLines, a.Items.size());
    QCOMPARE(a.ErrorCount, errors.size());

    QSet<int> distinct;
    qint64 atoms = 0;
    double mass = 0;
    for (const TFormulaItem &item : a.Items) {
        QVERIFY(item.Number >= 1 && item.Number <= ElementCount);
        QVERIFY(item.Count >= 1 && item.Count <= 99);
        distinct.insert(item.Number);
        atoms += item.Count;
        mass += item.Count * ElementTable()[item.Number - 1].Mass;
    }
    QCOMPARE(warnings, a.Items.size() - distinct.size());
    QCOMPARE(a.AtomTotal, atoms);
    QVERIFY(std::abs(a.MassTotal - mass) <= 1e-9 * std::max(1.0, mass));

    int pos = 0, err = 0, item = 0;
    auto isError = [&](int p) { return err < errors.size() && errors[err] == p + 1; };
    auto isDigit = [&](int p, char lo) { return p < f.size() && f[p] >= lo && f[p] <= '9'; };
    while (pos < f.size()) {
        if (isError(pos)) {
            ++err;
            ++pos;
            continue;
        }
        QVERIFY2(item < a.Items.size(), qPrintable(QStringLiteral("byte %1 unaccounted").arg(pos + 1)));
        const QByteArray symbol = ElementTable()[a.Items[item].Number - 1].ShortName.trimmed().toLatin1();
        QCOMPARE(f.mid(pos, symbol.size()), symbol);
        pos += symbol.size();
        int count = 1;
        if (isDigit(pos, '1')) {
            QVERIFY(!isError(pos));
            count = f[pos++] - '0';
            if (isDigit(pos, '0')) {
                QVERIFY(!isError(pos));
                count = 10 * count + (f[pos++] - '0');
            }
        }
        QCOMPARE(a.Items[item].Count, count);
        ++item;
    }
    QCOMPARE(err, errors.size());
    QCOMPARE(item, a.Items.size());
}

// A random well-formed formula of the grouped grammar, written out while its atoms are
// counted: hydrate parts with multipliers, nested groups of both kinds with counts, spaces
// and a charge now and then. `atoms` gets each element's expected total.
class TGroupedFormulaMaker
{
public:
    explicit TGroupedFormulaMaker(std::mt19937 &rng) : Rng(rng) {}

    QByteArray make(std::array<qint64, ElementCount + 1> &atoms)
    {
        atoms.fill(0);
        QByteArray f;
        const int parts = 1 + int(Rng() % 3);
        for (int p = 0; p < parts; ++p) {
            if (p > 0)
                f += pick({"\xc2\xb7", ".", "*", " \xc2\xb7 "});
            qint64 multiplier = 1;
            if (Rng() % 3 == 0) {
                multiplier = 1 + qint64(Rng() % 12);
                f += QByteArray::number(multiplier);
            }
            group(f, atoms, multiplier, 0);
        }
        if (Rng() % 5 == 0)
            f += pick({"+", "-", "^2-", "^3+", "++", " ^ 2 -"});
        return f;
    }

private:
    QByteArray pick(std::initializer_list<const char *> options)
    {
        return QByteArray(options.begin()[Rng() % options.size()]);
    }

    qint64 count(QByteArray &f)
    {
        if (Rng() % 2)
            return 1;
        const qint64 n = 1 + qint64(Rng() % 150);
        if (Rng() % 6 == 0)
            f += ' ';
        f += QByteArray::number(n);
        return n;
    }

    // The items of one group; depth stays small (the recursion is the test's, not the parser's).
    void group(QByteArray &f, std::array<qint64, ElementCount + 1> &atoms, qint64 multiplier, int depth)
    {
        const int items = 1 + int(Rng() % 4);
        for (int i = 0; i < items; ++i) {
            if (depth < 5 && Rng() % 4 == 0) {
                const bool square = Rng() % 2;
                QByteArray inner;
                std::array<qint64, ElementCount + 1> innerAtoms{};
                group(inner, innerAtoms, 1, depth + 1);
                f += square ? '[' : '(';
                f += inner;
                f += square ? ']' : ')';
                const qint64 n = count(f);
                for (int e = 1; e <= ElementCount; ++e)
                    atoms[size_t(e)] += innerAtoms[size_t(e)] * n * multiplier;
            } else {
                const int number = 1 + int(Rng() % ElementCount);
                f += ElementTable()[number - 1].ShortName.trimmed().toLatin1();
                atoms[size_t(number)] += count(f) * multiplier;
            }
            if (Rng() % 8 == 0)
                f += ' ';
        }
    }

    std::mt19937 &Rng;
};

} // namespace

class TestFormulaFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    void randomFormulas()
    {
        std::mt19937 rng(20240531u);
        for (int i = 0; i < 3000; ++i) {
            const int length = (i % 100 == 99) ? 1000 + int(rng() % 19000) : int(rng() % 300);
            const QByteArray f = randomFormula(rng, length, i % 3);
            const TFormulaAnalysis a = AnalyseFormula(f, i % 2 == 0);
            TFormulaAnalysis unseparated = a;
            if (i % 2 == 0) {
                QCOMPARE(a.Lines.first(), QString());
                unseparated.Lines.removeFirst();
            }
            checkAnalysis(f, unseparated);
            if (QTest::currentTestFailed()) {
                qWarning("failing formula (hex): %s", f.toHex().constData());
                return;
            }
        }
    }

    // Well-formed grouped formulas against the counts their maker expects.
    void groupedFormulas()
    {
        std::mt19937 rng(19u);
        TGroupedFormulaMaker maker(rng);
        std::array<qint64, ElementCount + 1> atoms{};
        for (int i = 0; i < 3000; ++i) {
            const QByteArray f = maker.make(atoms);
            const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(f, false);
            QVERIFY2(a.ErrorCount == 0, f.constData());
            std::array<qint64, ElementCount + 1> got{};
            double mass = 0.0;
            qint64 total = 0;
            for (const TFormulaElementTotal &e : a.Elements) {
                QVERIFY2(got[size_t(e.Number)] == 0, f.constData()); // each element once
                got[size_t(e.Number)] = e.Count;
                mass += e.Mass;
                total += e.Count;
            }
            for (int e = 1; e <= ElementCount; ++e)
                QVERIFY2(got[size_t(e)] == atoms[size_t(e)],
                         qPrintable(QStringLiteral("%1: element %2").arg(QString::fromUtf8(f)).arg(e)));
            QCOMPARE(a.MassTotal, mass);
            QCOMPARE(a.AtomTotal, total);
        }
    }

    // Arbitrary bytes through the grouped grammar: every line accounted for, totals that
    // hold together, nothing beyond the limits.
    void groupedRandomBytes()
    {
        std::mt19937 rng(4u);
        for (int i = 0; i < 3000; ++i) {
            const int length = (i % 100 == 99) ? 1000 + int(rng() % 19000) : int(rng() % 300);
            QByteArray f = randomFormula(rng, length, i % 3);
            for (int k = 0; k < f.size(); k += 1 + int(rng() % 7))
                if (rng() % 3 == 0)
                    f[k] = "()[].*^+- "[rng() % 10];
            const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(f, false);
            QCOMPARE(a.Lines.size(), 1 + a.ErrorCount + a.ChargeCount + a.Elements.size());
            double mass = 0.0;
            qint64 total = 0;
            QSet<int> seen;
            for (const TFormulaElementTotal &e : a.Elements) {
                QVERIFY(e.Number >= 1 && e.Number <= ElementCount && !seen.contains(e.Number));
                seen.insert(e.Number);
                QVERIFY(e.Count >= 1 && e.Count <= MaxFormulaAtoms);
                QCOMPARE(e.Mass, double(e.Count) * ElementTable()[e.Number - 1].Mass);
                mass += e.Mass;
                total += e.Count;
            }
            QCOMPARE(a.MassTotal, mass);
            QCOMPARE(a.AtomTotal, total);
            if (QTest::currentTestFailed()) {
                qWarning("failing formula (hex): %s", f.toHex().constData());
                return;
            }
        }
    }

    void veryLongFormulas_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("any byte") << 0;
        QTest::addRow("text") << 1;
        QTest::addRow("symbols") << 2;
    }

    void veryLongFormulas()
    {
        QFETCH(int, mode);
        std::mt19937 rng(7u + uint(mode));
        const QByteArray f = randomFormula(rng, 256 * 1024, mode);
        checkAnalysis(f, AnalyseFormula(f, false));
    }
};

QUELVARA_TEST_MAIN(TestFormulaFuzz)
#include "tst_uFormulaFuzz.moc"
