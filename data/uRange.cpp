#include "data/uRange.h"

#include "app/uDebug.h"

#include <algorithm>

TRange RangeSelection{};

namespace {

constexpr int kElementCount = 112;

QString trimmed(const QString &s)
{
    int b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

bool isDigit(const QString &s, int i)
{
    return i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}

// Reads an atomic number at index i (0-based). Returns false when there is no digit or
// the number names no element (0, above 112, any number of digits). Moves i past the digits.
bool readNumber(const QString &s, int &i, int &value)
{
    if (!isDigit(s, i))
        return false;
    value = 0;
    bool inRange = true;
    while (isDigit(s, i)) {
        if (inRange) {
            value = value * 10 + (s.at(i).unicode() - '0');
            if (value > kElementCount)
                inRange = false; // keep scanning without accumulating: no overflow
        }
        ++i;
    }
    return inRange && value >= 1;
}

bool failAt(int position, bool afterNumber)
{
    DebugLog(QLatin1String(afterNumber ? "   " : "") +
                 QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #") + QString::number(position),
             vlLow);
    --LogIndent;
    return false;
}

} // namespace

bool ApplyRangeItems(TRange &selection, const QString &text)
{
    DebugLog(QStringLiteral("-- Applying new range: \"") + text + QStringLiteral("\"..."), vlLow);
    ++LogIndent;
    bool result = true;
    int i = 0;
    if (!text.startsWith(QLatin1Char(';'))) {
        int first = 0;
        const int firstStart = i;
        if (!readNumber(text, i, first))
            return failAt(firstStart + 1, false);
        while (i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i < text.size() && text.at(i) == QLatin1Char(';')) {
            selection[size_t(first)] = true;
            if (i != text.size() - 1)
                result = ApplyRangeItems(selection, text.mid(i + 1));
        } else if (i < text.size() && text.at(i) == QLatin1Char('-')) {
            ++i;
            int second = 0;
            const int secondStart = i;
            if (!readNumber(text, i, second))
                return failAt(secondStart + 1, false);
            for (int n = std::min(first, second); n <= std::max(first, second); ++n)
                selection[size_t(n)] = true;
            if (i < text.size() - 1)
                result = ApplyRangeItems(selection, text.mid(i + 1));
            if (i >= text.size() || text.at(i) != QLatin1Char(';'))
                return failAt(i + 1, true);
        } else {
            return failAt(i + 1, false);
        }
    }
    --LogIndent;
    DebugLog(QStringLiteral("-- Ok"), vlLow);
    return result;
}

bool ApplyRange(const QString &text)
{
    QString prepared = trimmed(text);
    if (prepared.isEmpty())
        prepared = QStringLiteral("1-112;");
    if (!prepared.endsWith(QLatin1Char(';')))
        prepared += QLatin1Char(';');
    TRange local{};
    if (!ApplyRangeItems(local, prepared))
        return false;
    RangeSelection = local;
    return true;
}

void SelectAllRange()
{
    RangeSelection.fill(true);
    RangeSelection[0] = false;
}
