#include "fuzz_common.h"

#include "data/uRange.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const int indent = LogIndent;
    const TRange before = RangeSelection;
    if (!ApplyRange(fuzzText(data, size)) && RangeSelection != before)
        std::abort(); // a rejected expression must leave the selection alone
    if (LogIndent != indent)
        std::abort();

    // With and without the log lines the items are read by two walks: they must agree.
    const QString text = fuzzText(data, size);
    TRange logged{}, quiet{};
    const bool loggedResult = ApplyRangeItems(logged, text);
    const TVerboseLevel level = VerboseLevel;
    VerboseLevel = vlNone;
    const bool quietResult = ApplyRangeItems(quiet, text);
    VerboseLevel = level;
    if (loggedResult != quietResult || logged != quiet || LogIndent != indent)
        std::abort();
    // The same for the whole expression, whose closing ';' is only implied without the log.
    const bool loggedWhole = ApplyRange(text);
    const TRange loggedSelection = RangeSelection;
    VerboseLevel = vlNone;
    const bool quietWhole = ApplyRange(text);
    VerboseLevel = level;
    if (loggedWhole != quietWhole || (loggedWhole && loggedSelection != RangeSelection))
        std::abort();

    // The failures handed back: none exactly when the expression is valid, each inside the
    // text (or just after it, where the closing ';' is implied), the same with and without
    // the log lines.
    QVector<TRangeFailure> loggedFailures, quietFailures;
    const bool loggedChecked = ApplyRange(text, &loggedFailures);
    VerboseLevel = vlNone;
    const bool quietChecked = ApplyRange(text, &quietFailures);
    VerboseLevel = level;
    if (loggedChecked != loggedWhole || quietChecked != loggedWhole ||
        loggedChecked != loggedFailures.isEmpty() || loggedFailures.size() != quietFailures.size() ||
        LogIndent != indent)
        std::abort();
    for (int i = 0; i < loggedFailures.size(); ++i) {
        const TRangeFailure &f = loggedFailures[i];
        if (f.Position < 1 || f.Position > text.size() + 1 || f.Position != quietFailures[i].Position ||
            f.LogText != quietFailures[i].LogText)
            std::abort();
    }
    return 0;
}
