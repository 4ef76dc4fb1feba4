#pragma once
// The comparison of two to four elements side by side: one row per fact of the element
// (name, symbol, atomic number, family, block, configuration, every property of the
// property table, discovery year and discoverers), one cell per element, with the texts
// the details page uses and, in each numeric row, the highest known value marked. The
// window only shows what this builds.
#include <QString>
#include <QVector>

class TElemList;

constexpr int CompareMinElements = 2;
constexpr int CompareMaxElements = 4;

// True for a number of elements the comparison takes (2 to 4).
bool CanCompare(int count);

struct TCompareCell {
    QString Text;         // as shown, without the marker; may hold line breaks
    bool Known = false;   // a numeric row's value that takes part in the comparison
    double Value = 0.0;   // the compared value when Known
    bool Highest = false; // the highest known value of its row (every one of a tie)
};

struct TCompareRow {
    QString Key;       // plain English name, for logs and tests ("Melting point")
    QString Caption;   // the name as the user reads it, with the unit a cell does not show
    int Property = -1; // the TPropertyId of a property row, -1 for the others
    bool Numeric = false;
    QVector<TCompareCell> Cells; // one per element, in the order given
};

struct TCompareTable {
    QVector<int> Numbers; // the atomic numbers compared, one per column
    QVector<TCompareRow> Rows;
    bool isEmpty() const { return Numbers.isEmpty(); }
    // The row with `key`, -1 when there is none.
    int rowOf(const QString &key) const;
};

// The comparison of the elements with the atomic numbers `numbers`, in that order. Empty
// unless they are 2 to 4 distinct atomic numbers of elements of `list`. In a numeric row a
// value is marked only when at least two of the elements have a known value; unknown and
// not-applicable values never are.
TCompareTable BuildCompareTable(const TElemList &list, const QVector<int> &numbers);

// The character that marks the highest value of a row.
QString CompareMarker();
// The cell's text as shown: followed by a blank and the marker when it is the highest.
QString CompareShownText(const TCompareCell &cell);
// What assistive tools read for a marked cell; empty for the others.
QString CompareCellDescription(const TCompareCell &cell);
