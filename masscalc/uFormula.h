#pragma once
// Chemical formula analysis for the molar mass calculator: one left-to-right scan over the
// formula's bytes that reads element symbols through a fixed letter table, each followed by
// an optional count of one or two digits. Anything else (parentheses, charges, spaces,
// lower-case letters, non-ASCII bytes) is reported as an error at its byte and skipped.
//
// The analysis is a pure function: it returns the report lines it would append and the
// totals; the calculator window only shows them.
#include "data/uElements.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <array>

struct TFormulaItem {
    int Number = 0; // atomic number
    int Count = 0;  // 1..99
};

// The most characters the calculator's formula box holds. The analysis itself takes any
// length and never wraps its totals.
constexpr int MaxFormulaLength = 4096;

// State and outcome of one analysis.
struct TFormulaAnalysis {
    QByteArray Formula;
    int Position = 0;            // 1-based byte being examined
    QVector<TFormulaItem> Items; // one per recognised symbol, repeats included
    qint64 AtomTotal = 0;
    double MassTotal = 0.0;
    int ErrorCount = 0; // bytes reported as errors: the mass is then that of a part
    std::array<bool, ElementCount + 1> Incorporated{}; // by atomic number
    QStringList Lines;                                 // report lines, in order

    qint64 ItemCount() const { return Items.size(); }
};

// The symbol table's decision on a token's first byte and the byte after it (-1 when there
// is none): the atomic number and the number of letters taken, or Number 0 for a rejected
// token.
struct TFormulaToken {
    int Number = 0;
    int Length = 0;
};
TFormulaToken FormulaToken(unsigned char current, int next);

// Analyses `formula` (UTF-8 bytes as typed). `reportHasLines`: the report already holds a
// line, so a blank line separates this analysis from the previous one.
TFormulaAnalysis AnalyseFormula(const QByteArray &formula, bool reportHasLines);

// Records `element`, recognised at the analysis's current position: repeat warning, count,
// element line and totals. Leaves the position on the last byte the symbol and its count used.
void AddFormulaElement(TFormulaAnalysis &analysis, const TElement &element);

// Appends the error line for the current position.
void ReportFormulaError(TFormulaAnalysis &analysis);

// The three summary lines that follow an analysis in the report.
QStringList FormulaSummary(const TFormulaAnalysis &analysis);
