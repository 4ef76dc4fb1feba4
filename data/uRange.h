#pragma once
// Element range expressions such as "1-10;12" and the selection they make.
#include <QString>
#include <QVector>
#include <array>

// Selected elements by atomic number 1..112; index 0 unused.
using TRange = std::array<bool, 113>;

extern TRange RangeSelection;

// Where an expression broke its grammar, as one error line of the log tells it.
struct TRangeFailure {
    int Position = 0; // 1-based, in the text as given to ApplyRange (leading blanks counted)
    QString LogText;  // the log line's message, its three leading blanks included
};

// True when the text is a valid expression; RangeSelection then holds exactly the
// elements it names. On false RangeSelection is unchanged and `failures` (when given)
// gets the error lines the log has (whether or not the log writes them), in their order.
bool ApplyRange(const QString &text, QVector<TRangeFailure> *failures = nullptr);
// Parses one item of a prepared expression and, recursively, the rest.
bool ApplyRangeItems(TRange &selection, const QString &text);
void SelectAllRange();
