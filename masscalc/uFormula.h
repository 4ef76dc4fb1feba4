#pragma once
// Chemical formula analysis for the molar mass calculator, in two grammars the window
// chooses between.
//
// The plain grammar (AnalyseFormula): one left-to-right scan over the formula's bytes that
// reads element symbols through a fixed letter table, each followed by an optional count of
// one or two digits. Anything else (parentheses, charges, spaces, lower-case letters,
// non-ASCII bytes) is reported as an error at its byte and skipped.
//
// The grouped grammar (AnalyseGroupedFormula, below) adds brackets, hydrate parts and
// charges. Both analyses are pure functions: they return the report lines they would append
// and the totals; the calculator window only shows them.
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

// ---- Groups and hydrates ----
//
// The second grammar of the calculator, chosen in its window: every element symbol (a
// capital and at most one small letter), each with a count of any number of digits; groups
// in "( )" or "[ ]" with a count after the closing bracket, nested to any depth; hydrate
// parts after "·", "." or "*", each with an optional leading whole-number multiplier (the
// first part may have one too: "2H2O"); a charge at the end ("SO4^2-", "NH4+"), reported and
// left out of the mass; spaces and tabs anywhere between tokens. Counts are whole numbers of
// at least 1. The scan and the bracket matching use explicit stacks, never recursion, so any
// depth that fits in memory is safe. Positions in its messages count characters, not bytes.
//
// The report lists the problems in formula order, then each element once with its total
// count and mass; the result is marked partial (ErrorCount > 0) after an unknown symbol, an
// unbalanced bracket, a count that is not a whole number of at least 1 or one that would go
// beyond MaxFormulaAtoms.

// One element of a result: how many atoms, and their mass.
struct TFormulaElementTotal {
    int Number = 0;    // atomic number
    qint64 Count = 0;  // 1..MaxFormulaAtoms
    double Mass = 0.0; // Count × the element's mass, g/mol
};

// The most atoms of one element a grouped analysis counts; an item that would go beyond
// is refused with a message. Below 2^53, so counts stay exact in a double.
constexpr qint64 MaxFormulaAtoms = 1000000000000000; // 10^15

struct TGroupedFormulaAnalysis {
    QStringList Lines;                      // report lines, without the summary
    QVector<TFormulaElementTotal> Elements; // each element once, in order of first appearance
    qint64 AtomTotal = 0;                   // sum of the counts
    double MassTotal = 0.0;                 // sum of the elements' masses
    int ErrorCount = 0;                     // problems reported: the mass is then that of a part
    int ChargeCount = 0;                    // charges reported and left out (no error)
};

// Analyses `formula` (UTF-8 bytes as typed) in the grouped grammar. `reportHasLines` as for
// AnalyseFormula. A pure function: the same formula always gives the same result.
TGroupedFormulaAnalysis AnalyseGroupedFormula(const QByteArray &formula, bool reportHasLines);

// The three summary lines of a grouped analysis (the items are the distinct elements).
QStringList GroupedFormulaSummary(const TGroupedFormulaAnalysis &analysis);

// The items of a plain analysis merged by element, in order of first appearance.
QVector<TFormulaElementTotal> FormulaElementTotals(const TFormulaAnalysis &analysis);

// ---- Composition and amounts ----

struct TCompositionRow {
    int Number = 0;
    qint64 Count = 0;
    double Mass = 0.0;    // g/mol
    double Percent = 0.0; // share of the summed mass, 0..100
};

// Each element's share of the mass of `elements`, in their order. Empty when their summed
// mass is not a positive finite number (nothing recognised, or only unknown masses).
QVector<TCompositionRow> FormulaComposition(const QVector<TFormulaElementTotal> &elements);

// Avogadro constant, 1/mol (exact since 2019).
constexpr double AvogadroConstant = 6.02214076e23;

// Amount in mol of `grams` of a substance of `molarMass` g/mol, and the reverse; 0 when the
// molar mass or the given quantity is not a positive finite number.
double AmountFromMass(double grams, double molarMass);
double MassFromAmount(double moles, double molarMass);
// Formula units in `moles`.
double FormulaUnits(double moles);
