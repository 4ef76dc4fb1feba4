// Random formulas, arbitrary bytes and very long input through the analysis: no crash, and
// the report always accounts for every byte of the formula.
#include "testmain.h"
#include "corefixtures.h"

#include "data/uElemListClass.h"
#include "masscalc/uFormula.h"

#include <QSet>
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
