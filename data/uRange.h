#pragma once
// Element range expressions such as "1-10;12" and the selection they make.
#include <QString>
#include <array>

// Selected elements by atomic number 1..112; index 0 unused.
using TRange = std::array<bool, 113>;

extern TRange RangeSelection;

// True when the text is a valid expression; RangeSelection then holds exactly the
// elements it names. On false RangeSelection is unchanged.
bool ApplyRange(const QString &text);
// Parses one item of a prepared expression and, recursively, the rest.
bool ApplyRangeItems(TRange &selection, const QString &text);
void SelectAllRange();
