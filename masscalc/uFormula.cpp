#include "masscalc/uFormula.h"

#include "base/uFormat.h"
#include "text/ustrings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// ---- Groups and hydrates ----

namespace {

// Every symbol of the table by its letters: column 0 is the capital alone, column
// 1 + (c - 'a') the capital followed by c. Unlike the plain grammar's table it holds all 112.
struct TFullSymbolLookup {
    uint8_t Number[26][27] = {};

    TFullSymbolLookup()
    {
        const TElement *table = ElementTable();
        for (int row = 0; row < ElementCount; ++row) {
            const QString symbol = table[row].ShortName.trimmed();
            if (symbol.isEmpty() || symbol.at(0) < QLatin1Char('A') || symbol.at(0) > QLatin1Char('Z'))
                continue;
            const int first = symbol.at(0).unicode() - 'A';
            if (symbol.size() == 1)
                Number[first][0] = uint8_t(row + 1);
            else if (symbol.size() == 2 && isLower(symbol.at(1).unicode()))
                Number[first][1 + (symbol.at(1).unicode() - 'a')] = uint8_t(row + 1);
        }
    }
};

const TFullSymbolLookup &fullSymbolLookup()
{
    static const TFullSymbolLookup lookup;
    return lookup;
}

enum TGroupTokenKind : uint8_t {
    gtElement, // a symbol with its count
    gtOpen,    // "(" or "["
    gtClose,   // ")" or "]" with the group's count
    gtPart,    // the start of a part (the formula's start or a hydrate dot) with its multiplier
};

struct TGroupToken {
    TGroupTokenKind Kind = gtElement;
    bool Active = true;    // false: reported, and no longer a bracket or a part start
    char Bracket = 0;      // '(' or '[' for both brackets of a pair
    int Number = 0;        // element
    qint64 Count = 1;      // count or multiplier: 1..MaxFormulaAtoms, 0 refused
    int Position = 0;      // character of the token
    int CountPosition = 0; // character of its count (0: none)
    qint64 Part = 1;       // element: the multiplier of its part
};

struct TGroupMessage {
    int Position = 0;
    QString Text;
};

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(int c)
{
    return c == ' ' || c == '\t';
}

// a × b for counts in 0..MaxFormulaAtoms + 1, where MaxFormulaAtoms + 1 stands for "too large":
// never wraps.
qint64 multiplyCounts(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    if (a > MaxFormulaAtoms / b)
        return MaxFormulaAtoms + 1;
    const qint64 p = a * b;
    return p > MaxFormulaAtoms ? MaxFormulaAtoms + 1 : p;
}

class TGroupedScanner
{
public:
    explicit TGroupedScanner(const QByteArray &formula) : F(formula), N(formula.size())
    {
        // Character positions: a byte that continues a UTF-8 sequence adds none.
        Pos.resize(size_t(N) + 1);
        int p = 1;
        for (int i = 0; i < N; ++i) {
            Pos[size_t(i)] = p;
            if ((uchar(F.at(i)) & 0xC0) != 0x80)
                ++p;
        }
        Pos[size_t(N)] = p;
    }

    void run(TGroupedFormulaAnalysis &result)
    {
        tokenize();
        matchBrackets();
        applyMultipliers();
        total(result);
        std::stable_sort(
            Messages.begin(), Messages.end(),
            [](const TGroupMessage &a, const TGroupMessage &b) { return a.Position < b.Position; });
        for (const TGroupMessage &m : Messages)
            result.Lines << kIndent + m.Text;
        result.Lines += ElementLines;
        result.ErrorCount = Errors;
        result.ChargeCount = Charges;
    }

private:
    int at(int i) const { return i >= 0 && i < N ? int(uchar(F.at(i))) : -1; }
    int skipSpaces(int i) const
    {
        while (isSpace(at(i)))
            ++i;
        return i;
    }
    void error(int position, const QString &text)
    {
        Messages.append({position, text});
        ++Errors;
    }

    // Reads the digits at `i` (saturating at MaxFormulaAtoms + 1) and moves past them.
    qint64 readDigits(int &i) const
    {
        qint64 value = 0;
        for (; isDigit(at(i)); ++i)
            value = std::min(MaxFormulaAtoms + 1, value * 10 + (at(i) - '0'));
        return value;
    }

    // A count after a symbol or a closing bracket, when digits follow (after spaces): 1 when
    // none, 0 when refused with a message. `fractionAfterDot`: a "." between digits is
    // a decimal point here rather than a hydrate dot (a multiplier).
    qint64 readCount(int &i, int *countPosition, bool fractionAfterDot)
    {
        const int start = skipSpaces(i);
        if (!isDigit(at(start)))
            return 1;
        i = start;
        *countPosition = Pos[size_t(start)];
        qint64 value = readDigits(i);
        const int sep = at(i);
        if ((sep == ',' || (sep == '.' && fractionAfterDot)) && isDigit(at(i + 1))) {
            ++i;
            readDigits(i);
            error(*countPosition, ustrings::ergrpwhole().arg(*countPosition));
            return 0;
        }
        if (value == 0) {
            error(*countPosition, ustrings::ergrpzero().arg(*countPosition));
            return 0;
        }
        if (value > MaxFormulaAtoms) {
            error(*countPosition, ustrings::ergrptoolarge().arg(*countPosition).arg(MaxFormulaAtoms));
            return 0;
        }
        return value;
    }

    void startPart(int &i, int position)
    {
        TGroupToken t;
        t.Kind = gtPart;
        t.Position = position;
        t.Count = readCount(i, &t.CountPosition, true);
        Tokens.append(t);
    }

    // A charge at `i` ("^" and/or a sign, spaces between its pieces allowed): reported when
    // it ends the formula, an error otherwise.
    void readCharge(int &i)
    {
        const int start = i;
        const int position = Pos[size_t(i)];
        QString text; // the charge without "^" and spaces: "2-", "+", "+3"
        int j = i;
        if (at(j) == '^')
            j = skipSpaces(j + 1);
        bool leadingDigits = false;
        for (; isDigit(at(j)); ++j) {
            text += QLatin1Char(char(at(j)));
            leadingDigits = true;
        }
        j = skipSpaces(j);
        const int sign = at(j);
        const bool ok = sign == '+' || sign == '-';
        for (; ok && at(j) == sign; ++j)
            text += QLatin1Char(char(sign));
        if (ok && !leadingDigits) {
            const int k = skipSpaces(j);
            if (isDigit(at(k)))
                for (j = k; isDigit(at(j)); ++j)
                    text += QLatin1Char(char(at(j)));
        }
        if (!ok) {
            error(position, ustrings::ergrpchargeform().arg(position));
            i = std::max(j, start + 1);
            return;
        }
        i = j;
        if (skipSpaces(j) != N) {
            error(position, ustrings::ergrpchargeplace().arg(position));
            return;
        }
        Messages.append({position, ustrings::rsgrpcharge().arg(text).arg(position)});
        ++Charges;
    }

    void tokenize()
    {
        const TFullSymbolLookup &symbols = fullSymbolLookup();
        int i = skipSpaces(0);
        startPart(i, Pos[size_t(i)]);
        while (i < N) {
            const int c = at(i);
            const int position = Pos[size_t(i)];
            if (isSpace(c)) {
                ++i;
            } else if ((c >= 'A' && c <= 'Z') || isLower(c)) {
                int j = i + 1;
                while (isLower(at(j)))
                    ++j;
                int number = 0;
                if (c >= 'A' && c <= 'Z' && j - i == 1)
                    number = symbols.Number[c - 'A'][0];
                else if (c >= 'A' && c <= 'Z' && j - i == 2)
                    number = symbols.Number[c - 'A'][1 + (at(i + 1) - 'a')];
                TGroupToken t;
                t.Number = number;
                t.Position = position;
                if (number == 0)
                    error(position, ustrings::ergrpunknown().arg(position).arg(
                                        QString::fromLatin1(F.constData() + i, j - i)));
                i = j;
                t.Count = readCount(i, &t.CountPosition, false);
                if (number != 0)
                    Tokens.append(t);
            } else if (c == '(' || c == '[') {
                TGroupToken t;
                t.Kind = gtOpen;
                t.Bracket = char(c);
                t.Position = position;
                Tokens.append(t);
                ++i;
            } else if (c == ')' || c == ']') {
                TGroupToken t;
                t.Kind = gtClose;
                t.Bracket = c == ')' ? '(' : '[';
                t.Position = position;
                ++i;
                t.Count = readCount(i, &t.CountPosition, false);
                Tokens.append(t);
            } else if (c == '.' || c == '*' || (c == 0xC2 && at(i + 1) == 0xB7)) {
                i += c == 0xC2 ? 2 : 1;
                startPart(i, position);
            } else if (c == '^' || c == '+' || c == '-') {
                readCharge(i);
            } else if (isDigit(c)) {
                error(position, ustrings::ergrpnumber().arg(position));
                readDigits(i);
            } else {
                // One character, whatever its bytes.
                error(position, ustrings::ergrpchar().arg(position));
                ++i;
                while ((at(i) & 0xC0) == 0x80)
                    ++i;
            }
        }
    }

    void matchBrackets()
    {
        std::vector<int> open;
        for (int k = 0; k < Tokens.size(); ++k) {
            TGroupToken &t = Tokens[k];
            if (t.Kind == gtOpen) {
                open.push_back(k);
            } else if (t.Kind == gtClose) {
                if (open.empty()) {
                    t.Active = false;
                    error(t.Position, ustrings::ergrpunopened().arg(t.Position));
                } else if (Tokens[open.back()].Bracket != t.Bracket) {
                    t.Active = false;
                    error(t.Position,
                          ustrings::ergrpmismatch().arg(t.Position).arg(Tokens[open.back()].Position));
                } else {
                    open.pop_back();
                }
            } else if (t.Kind == gtPart && !open.empty()) {
                t.Active = false;
                error(t.Position, ustrings::ergrpdotinside().arg(t.Position));
            }
        }
        for (int k : open) {
            Tokens[k].Active = false;
            error(Tokens[k].Position, ustrings::ergrpunclosed().arg(Tokens[k].Position));
        }
    }

    // Each element's count times the counts of its groups and the multiplier of its part:
    // parts from left to right, groups from right to left (a group's count follows it).
    void applyMultipliers()
    {
        qint64 part = 1;
        for (TGroupToken &t : Tokens) {
            if (t.Kind == gtPart && t.Active)
                part = t.Count;
            else if (t.Kind == gtElement)
                t.Part = part;
        }
        std::vector<qint64> groups{1};
        for (int k = Tokens.size() - 1; k >= 0; --k) {
            TGroupToken &t = Tokens[k];
            if (!t.Active)
                continue;
            if (t.Kind == gtClose) {
                qint64 m = multiplyCounts(groups.back(), t.Count);
                if (m > MaxFormulaAtoms) {
                    error(t.CountPosition,
                          ustrings::ergrptoolarge().arg(t.CountPosition).arg(MaxFormulaAtoms));
                    m = 0;
                }
                groups.push_back(m);
            } else if (t.Kind == gtOpen) {
                groups.pop_back();
            } else if (t.Kind == gtElement) {
                t.Count = multiplyCounts(multiplyCounts(t.Count, groups.back()), t.Part);
                if (t.Count > MaxFormulaAtoms) {
                    error(t.Position, ustrings::ergrptoolarge().arg(t.Position).arg(MaxFormulaAtoms));
                    t.Count = 0;
                }
            }
        }
    }

    void total(TGroupedFormulaAnalysis &result)
    {
        const TElement *table = ElementTable();
        std::array<int, ElementCount + 1> index;
        index.fill(-1);
        for (const TGroupToken &t : Tokens) {
            if (t.Kind != gtElement || t.Count == 0)
                continue;
            int &k = index[size_t(t.Number)];
            if (k < 0) {
                k = result.Elements.size();
                result.Elements.append({t.Number, 0, 0.0});
            }
            TFormulaElementTotal &e = result.Elements[k];
            if (t.Count > MaxFormulaAtoms - e.Count) {
                error(t.Position, ustrings::ergrptoolarge().arg(t.Position).arg(MaxFormulaAtoms));
                continue;
            }
            e.Count += t.Count;
        }
        for (int k = result.Elements.size() - 1; k >= 0; --k)
            if (result.Elements[k].Count == 0) // all its items refused
                result.Elements.remove(k);
        // Blanks or a charge alone: a mass of 0 is no result.
        if (result.Elements.isEmpty() && Errors == 0)
            error(Pos[size_t(N)], ustrings::ergrpnoelement());
        for (TFormulaElementTotal &e : result.Elements) {
            const TElement &element = table[e.Number - 1];
            e.Mass = double(e.Count) * element.Mass;
            result.AtomTotal += e.Count;
            result.MassTotal += e.Mass;
            QString line = kIndent + molarMassLine().arg(QString::number(e.Count), element.Name,
                                                         massText(element), FloatToStr(e.Mass));
            if (!element.HalfLife.isEmpty())
                line += radioactiveText();
            ElementLines << line;
        }
    }

    const QByteArray &F;
    const int N;
    std::vector<int> Pos; // character position of each byte, and of the end
    QVector<TGroupToken> Tokens;
    QStringList ElementLines;
    QVector<TGroupMessage> Messages;
    int Errors = 0;
    int Charges = 0;
};

} // namespace

TGroupedFormulaAnalysis AnalyseGroupedFormula(const QByteArray &formula, bool reportHasLines)
{
    TGroupedFormulaAnalysis analysis;
    if (reportHasLines)
        analysis.Lines << QString();
    analysis.Lines << ustrings::rsanalysing().arg(QString::fromUtf8(formula.constData(), formula.size()));
    TGroupedScanner(formula).run(analysis);
    return analysis;
}

QStringList GroupedFormulaSummary(const TGroupedFormulaAnalysis &analysis)
{
    return {ustrings::rstotalitems().arg(analysis.Elements.size()),
            ustrings::rstotalatoms().arg(analysis.AtomTotal),
            ustrings::rsfinalresult().arg(FloatToStr(analysis.MassTotal))};
}

QVector<TFormulaElementTotal> FormulaElementTotals(const TFormulaAnalysis &analysis)
{
    const TElement *table = ElementTable();
    QVector<TFormulaElementTotal> elements;
    std::array<int, ElementCount + 1> index;
    index.fill(-1);
    for (const TFormulaItem &item : analysis.Items) {
        if (item.Number < 1 || item.Number > ElementCount)
            continue;
        int &k = index[size_t(item.Number)];
        if (k < 0) {
            k = elements.size();
            elements.append({item.Number, 0, 0.0});
        }
        elements[k].Count += item.Count;
    }
    for (TFormulaElementTotal &e : elements)
        e.Mass = double(e.Count) * table[e.Number - 1].Mass;
    return elements;
}

// ---- Composition and amounts ----

QVector<TCompositionRow> FormulaComposition(const QVector<TFormulaElementTotal> &elements)
{
    double sum = 0.0;
    for (const TFormulaElementTotal &e : elements)
        sum += e.Mass;
    QVector<TCompositionRow> rows;
    if (!(sum > 0.0) || !std::isfinite(sum))
        return rows;
    rows.reserve(elements.size());
    for (const TFormulaElementTotal &e : elements)
        rows.append({e.Number, e.Count, e.Mass, 100.0 * (e.Mass / sum)}); // never above 100
    return rows;
}

namespace {
bool positiveFinite(double v)
{
    return v > 0.0 && std::isfinite(v);
}
} // namespace

double AmountFromMass(double grams, double molarMass)
{
    return positiveFinite(grams) && positiveFinite(molarMass) ? grams / molarMass : 0.0;
}

double MassFromAmount(double moles, double molarMass)
{
    return positiveFinite(moles) && positiveFinite(molarMass) ? moles * molarMass : 0.0;
}

double FormulaUnits(double moles)
{
    return positiveFinite(moles) ? moles * AvogadroConstant : 0.0;
}
