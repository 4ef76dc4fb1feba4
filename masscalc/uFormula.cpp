#include "masscalc/uFormula.h"

#include "base/uFormat.h"
#include "text/ustrings.h"

#include <cstdint>

namespace {

// How a capital letter starts a token.
enum TFirstLetterKind : uint8_t {
    flNoSymbol,  // J, Q: never a symbol
    flChecked,   // a symbol alone, but a lower-case letter after it must be a listed second letter
    flUnchecked, // a symbol alone whatever follows, unless a listed second letter follows
    flPairOnly,  // only the start of a two-letter symbol
};

struct TFirstLetter {
    TFirstLetterKind Kind;
    const char *Seconds;
};

// The accepted symbols, by first letter. Yb and Cn are deliberately missing: Yb reads as
// yttrium followed by a stray "b", Cn as two errors.
constexpr TFirstLetter FirstLetters[26] = {
    {flPairOnly, "cglmrstu"},  // A
    {flChecked, "aehikr"},     // B
    {flChecked, "adeflmorsu"}, // C
    {flPairOnly, "bsy"},       // D
    {flPairOnly, "rsu"},       // E
    {flChecked, "emr"},        // F
    {flPairOnly, "ade"},       // G
    {flChecked, "efgos"},      // H
    {flChecked, "nr"},         // I
    {flNoSymbol, ""},          // J
    {flUnchecked, "r"},        // K
    {flPairOnly, "airu"},      // L
    {flPairOnly, "dgnot"},     // M
    {flChecked, "abdeinop"},   // N
    {flUnchecked, "s"},        // O
    {flChecked, "abdmortu"},   // P
    {flNoSymbol, ""},          // Q
    {flPairOnly, "abefghnu"},  // R
    {flChecked, "bcegimnr"},   // S
    {flPairOnly, "abcehilm"},  // T
    {flUnchecked, ""},         // U
    {flUnchecked, ""},         // V
    {flUnchecked, ""},         // W
    {flPairOnly, "e"},         // X
    {flUnchecked, ""},         // Y
    {flPairOnly, "nr"},        // Z
};

// Atomic numbers behind the letter table, resolved once against the built-in table:
// column 0 is the capital alone, column 1 + (c - 'a') the capital followed by c.
struct TSymbolLookup {
    uint8_t Number[26][27] = {};

    TSymbolLookup()
    {
        const TElement *table = ElementTable();
        auto find = [table](const QString &symbol) -> uint8_t {
            for (int row = 0; row < ElementCount; ++row)
                if (table[row].ShortName.trimmed() == symbol)
                    return uint8_t(row + 1);
            return 0;
        };
        for (int first = 0; first < 26; ++first) {
            const TFirstLetter &fl = FirstLetters[first];
            const QChar capital(char16_t(u'A' + first));
            if (fl.Kind == flChecked || fl.Kind == flUnchecked)
                Number[first][0] = find(QString(capital));
            for (const char *s = fl.Seconds; *s; ++s)
                Number[first][1 + (*s - 'a')] = find(QString(capital) + QLatin1Char(*s));
        }
    }
};

const TSymbolLookup &symbolLookup()
{
    static const TSymbolLookup lookup;
    return lookup;
}

// The byte at a 1-based position, -1 outside the formula.
int byteAt(const QByteArray &formula, int position)
{
    return position >= 1 && position <= formula.size() ? int(uchar(formula.at(position - 1))) : -1;
}

bool isLower(int c)
{
    return c >= 'a' && c <= 'z';
}

const QString kIndent = QStringLiteral("    ");

// The report's fixed texts, made once: they are never translated.
const QString &molarMassLine()
{
    static const QString text = ustrings::rsmolarmassline();
    return text;
}
const QString &radioactiveText()
{
    static const QString text = ustrings::rsradioactive();
    return text;
}
const QString &charErrorLine()
{
    static const QString text = ustrings::rscharerror();
    return text;
}
const QString &repeatLine()
{
    static const QString text = ustrings::rsalreadyincorporated();
    return text;
}

// FloatToStr of an element's mass, kept per atomic number: an analysis writes it for
// every symbol it reads. Checked against the mass, so any record may be passed; one cache
// per thread keeps the analysis safe to run anywhere.
const QString &massText(const TElement &element)
{
    struct TCached {
        double Mass = 0.0;
        QString Text;
    };
    thread_local std::array<TCached, ElementCount + 1> cache;
    const int number = element.Number;
    if (number < 1 || number > ElementCount) {
        thread_local QString other;
        other = FloatToStr(element.Mass);
        return other;
    }
    TCached &c = cache[size_t(number)];
    if (c.Text.isEmpty() || !(c.Mass == element.Mass)) {
        c.Mass = element.Mass;
        c.Text = FloatToStr(element.Mass);
    }
    return c.Text;
}

} // namespace

TFormulaToken FormulaToken(unsigned char current, int next)
{
    if (current < 'A' || current > 'Z')
        return {};
    const int first = current - 'A';
    const uint8_t *row = symbolLookup().Number[first];
    if (isLower(next) && row[1 + (next - 'a')] != 0)
        return {row[1 + (next - 'a')], 2};
    switch (FirstLetters[first].Kind) {
    case flChecked:
        if (isLower(next))
            return {};
        return row[0] ? TFormulaToken{row[0], 1} : TFormulaToken{};
    case flUnchecked:
        return row[0] ? TFormulaToken{row[0], 1} : TFormulaToken{};
    case flNoSymbol:
    case flPairOnly:
        break;
    }
    return {};
}

void ReportFormulaError(TFormulaAnalysis &analysis)
{
    analysis.Lines << kIndent + charErrorLine().arg(analysis.Position);
    ++analysis.ErrorCount;
}

void AddFormulaElement(TFormulaAnalysis &analysis, const TElement &element)
{
    const int number = element.Number;
    const bool known = number >= 1 && number <= ElementCount;
    if (known && analysis.Incorporated[size_t(number)])
        analysis.Lines << kIndent + repeatLine().arg(element.Name);
    if (known)
        analysis.Incorporated[size_t(number)] = true;

    if (element.ShortName.trimmed().size() == 2)
        ++analysis.Position;

    int count = 1;
    const int d1 = byteAt(analysis.Formula, analysis.Position + 1);
    if (d1 >= '1' && d1 <= '9') {
        ++analysis.Position;
        count = d1 - '0';
        const int d2 = byteAt(analysis.Formula, analysis.Position + 1);
        if (d2 >= '0' && d2 <= '9') {
            ++analysis.Position;
            count = 10 * count + (d2 - '0');
        }
    }
    analysis.Items.append({number, count});

    const double mass = count * element.Mass;
    const QString &oneMass = massText(element);
    QString line = kIndent + molarMassLine().arg(QString::number(count), element.Name, oneMass,
                                                 count == 1 ? oneMass : FloatToStr(mass));
    if (!element.HalfLife.isEmpty())
        line += radioactiveText();
    analysis.Lines << line;

    analysis.MassTotal += mass;
    analysis.AtomTotal += count;
}

TFormulaAnalysis AnalyseFormula(const QByteArray &formula, bool reportHasLines)
{
    TFormulaAnalysis analysis;
    if (reportHasLines)
        analysis.Lines << QString();
    analysis.Lines << ustrings::rsanalysing().arg(QString::fromUtf8(formula.constData(), formula.size()));
    analysis.Formula = formula;

    const TElement *table = ElementTable();
    // Every byte is examined, to the end: a byte that starts no symbol is reported and skipped.
    for (analysis.Position = 1; analysis.Position <= formula.size(); ++analysis.Position) {
        const TFormulaToken token =
            FormulaToken(uchar(formula.at(analysis.Position - 1)), byteAt(formula, analysis.Position + 1));
        if (token.Number != 0)
            AddFormulaElement(analysis, table[token.Number - 1]);
        else
            ReportFormulaError(analysis);
    }
    return analysis;
}

QStringList FormulaSummary(const TFormulaAnalysis &analysis)
{
    return {ustrings::rstotalitems().arg(analysis.ItemCount()),
            ustrings::rstotalatoms().arg(analysis.AtomTotal),
            ustrings::rsfinalresult().arg(FloatToStr(analysis.MassTotal))};
}
