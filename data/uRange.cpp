#include "data/uRange.h"

#include "base/uDebug.h"
#include "base/uFormat.h"

#include <QVector>

#include <algorithm>

TRange RangeSelection{};

namespace {

constexpr int kElementCount = 112;

bool isDigit(const QChar *s, int size, int i)
{
    return i < size && s[i].unicode() >= '0' && s[i].unicode() <= '9';
}

// Reads an atomic number at index i (0-based) of the size characters at s. Returns false
// when there is no digit or the number names no element (0, above 112, any number of
// digits). Moves i past the digits.
bool readNumber(const QChar *s, int size, int &i, int &value)
{
    if (!isDigit(s, size, i))
        return false;
    value = 0;
    bool inRange = true;
    for (; isDigit(s, size, i); ++i)
        if (inRange) {
            value = value * 10 + (s[i].unicode() - '0');
            inRange = value <= kElementCount; // then scanning on without accumulating: no overflow
        }
    return inRange && value >= 1;
}

bool readNumber(const QString &s, int &i, int &value)
{
    return readNumber(s.constData(), s.size(), i, value);
}

// Logs one failure at `position` of the step that starts at `offset` of the walked text;
// `failures` gets it too, with the position in the walked text. `outdent`: the failing step
// had logged its start and indented the log.
bool failAt(int position, bool afterNumber, bool outdent, int offset, QVector<TRangeFailure> *failures)
{
    const QString line = QLatin1String(afterNumber ? "   " : "") +
                         QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #") +
                         QString::number(position);
    DebugLog(line, vlLow);
    if (failures)
        failures->append({offset + position, line});
    if (outdent)
        --LogIndent;
    return false;
}

// The log names at most this many characters of the text a step reads, then "...".
constexpr int kLoggedRestLength = 60;
// Only the first steps log their start and their "-- Ok": each step is one level deeper
// than the one before, so the log of n steps grows with n * n. An expression naming every
// element one by one has 112 items; the steps after that many are not logged one by one.
constexpr int kMaxLoggedSteps = kElementCount;

QString loggedRest(const QString &text, int offset)
{
    const QStringView rest = QStringView(text).mid(offset);
    if (rest.size() <= kLoggedRestLength)
        return rest.toString();
    return rest.left(kLoggedRestLength).toString() + QStringLiteral("...");
}

} // namespace

// One item, then the rest of the expression after it, as one nested step each. The steps
// are not copies of the rest: each is the text from `offset` on, so an expression of n
// items costs one pass, plus the log lines when they are written. A step whose item is
// done waits for the steps after it (kept on a stack, innermost last) and then logs
// "-- Ok", or, for a span, first checks that a ';' ends it.
namespace {

struct TPendingStep {
    int Offset;  // where the step's text starts
    int SpanEnd; // index after a span's second number, or -1 for a single number
    bool Logged; // its start was logged (and the log indented)
};

} // namespace

namespace {

// The same walk when its log lines would not be written: no steps to remember, the items
// are read straight from the characters. The selection is filled in the same order, and
// the outcome is the same as with the log (the indentation changes pair up to nothing).
// With `closed` the text is read as if a ';' followed it.
bool applyRangeItemsQuietly(TRange &selection, const QString &text, bool closed = false)
{
    const QChar *s = text.constData();
    const int length = text.size();
    const int size = closed ? length + 1 : length;
    const auto charAt = [s, length](int i) { return i < length ? s[i].unicode() : ushort(';'); };
    const auto isAt = [size, charAt](int i, char c) { return i < size && charAt(i) == ushort(c); };
    // The implied ';' is no digit, so numbers are read from the text itself.
    const auto number = [s, length](int &i, int &value) { return readNumber(s, length, i, value); };
    bool spansClosed = true; // every span before the last item was followed by ';'
    int i = 0;
    for (;;) {
        if (isAt(i, ';'))
            return spansClosed; // an empty item ends the expression
        int first = 0;
        if (!number(i, first))
            return false;
        while (isAt(i, ' '))
            ++i;
        if (isAt(i, ';')) {
            selection[size_t(first)] = true;
            if (i == size - 1)
                return spansClosed;
            ++i;
        } else if (isAt(i, '-')) {
            ++i;
            int second = 0;
            if (!number(i, second))
                return false;
            for (int n = std::min(first, second); n <= std::max(first, second); ++n)
                selection[size_t(n)] = true;
            if (i >= size - 1)
                return isAt(i, ';') && spansClosed;
            spansClosed = spansClosed && isAt(i, ';');
            ++i;
        } else {
            return false;
        }
    }
}

} // namespace

namespace {

// The walk that the log follows step by step. With `logging` false it writes no line but
// still collects the failures.
bool applyRangeItemsStepwise(TRange &selection, const QString &text, bool logging,
                             QVector<TRangeFailure> *failures)
{
    QVector<TPendingStep> pending;
    pending.reserve(std::min(int(text.size() / 2 + 1), 1024)); // an item and its ';' take two characters
    bool result = true;
    bool logged = true; // the current step's start was logged
    int offset = 0;
    for (;;) {
        logged = logging && pending.size() < kMaxLoggedSteps;
        if (logged) {
            DebugLog(QStringLiteral("-- Applying new range: \"") + loggedRest(text, offset) +
                         QStringLiteral("\"..."),
                     vlLow);
            ++LogIndent;
        } else if (logging && pending.size() == kMaxLoggedSteps) {
            DebugLog(QStringLiteral("-- The items after the first ") + QString::number(kMaxLoggedSteps) +
                         QStringLiteral(" are applied without a line each: \"") + loggedRest(text, offset) +
                         QStringLiteral("\"..."),
                     vlLow);
        }
        int i = offset;
        if (i < text.size() && text.at(i) == QLatin1Char(';'))
            break; // an empty item ends the expression
        int first = 0;
        if (!readNumber(text, i, first)) {
            result = failAt(1, false, logged, offset, failures);
            break;
        }
        while (i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i < text.size() && text.at(i) == QLatin1Char(';')) {
            selection[size_t(first)] = true;
            if (i == text.size() - 1)
                break;
            pending.append({offset, -1, logged});
            offset = i + 1;
        } else if (i < text.size() && text.at(i) == QLatin1Char('-')) {
            ++i;
            int second = 0;
            const int secondStart = i;
            if (!readNumber(text, i, second)) {
                result = failAt(secondStart - offset + 1, false, logged, offset, failures);
                break;
            }
            for (int n = std::min(first, second); n <= std::max(first, second); ++n)
                selection[size_t(n)] = true;
            if (i < text.size() - 1) {
                pending.append({offset, i, logged});
                offset = i + 1;
            } else {
                if (i >= text.size() || text.at(i) != QLatin1Char(';'))
                    result = failAt(i - offset + 1, true, logged, offset, failures);
                break;
            }
        } else {
            result = failAt(i - offset + 1, false, logged, offset, failures);
            break;
        }
    }
    // The innermost step: "-- Ok" unless it failed (failAt has outdented then).
    if (result && logged) {
        --LogIndent;
        DebugLog(QStringLiteral("-- Ok"), vlLow);
    }
    // The steps that waited, innermost first. Their outcome is the rest's, unless a span
    // is not closed by ';'.
    while (!pending.isEmpty()) {
        const TPendingStep step = pending.takeLast();
        const int end = step.SpanEnd;
        if (end >= 0 && (end >= text.size() || text.at(end) != QLatin1Char(';'))) {
            result = failAt(end - step.Offset + 1, true, step.Logged, step.Offset, failures);
            continue;
        }
        if (step.Logged) {
            --LogIndent;
            DebugLog(QStringLiteral("-- Ok"), vlLow);
        }
    }
    return result;
}

} // namespace

bool ApplyRangeItems(TRange &selection, const QString &text)
{
    const bool logging = DebugPasses(vlLow);
    if (!logging)
        return applyRangeItemsQuietly(selection, text);
    return applyRangeItemsStepwise(selection, text, true, nullptr);
}

bool ApplyRange(const QString &text, QVector<TRangeFailure> *failures)
{
    QString prepared = TrimBlanks(text);
    if (prepared.isEmpty())
        prepared = QStringLiteral("1-112;");
    const bool closed = prepared.endsWith(QLatin1Char(';'));
    TRange local{};
    if (failures)
        failures->clear();
    // Failure positions count in the text as given: the blanks trimmed off its start too.
    const auto shiftFailures = [&] {
        int lead = 0;
        while (lead < text.size() && text.at(lead).unicode() <= ' ')
            ++lead;
        if (failures)
            for (TRangeFailure &f : *failures)
                f.Position += lead;
    };
    if (!DebugPasses(vlLow)) {
        // The closing ';' is only needed in the log's copy of the text.
        if (!applyRangeItemsQuietly(local, prepared, !closed)) {
            if (failures) {
                // The positions come from the stepwise walk, which writes nothing here.
                TRange unused{};
                applyRangeItemsStepwise(unused, closed ? prepared : prepared + QLatin1Char(';'), false,
                                        failures);
                shiftFailures();
            }
            return false;
        }
    } else {
        if (!closed)
            prepared += QLatin1Char(';');
        if (!applyRangeItemsStepwise(local, prepared, true, failures)) {
            shiftFailures();
            return false;
        }
    }
    RangeSelection = local;
    return true;
}

void SelectAllRange()
{
    RangeSelection.fill(true);
    RangeSelection[0] = false;
}
