#pragma once
// The isotopes of the 112 elements, compiled in: for every element that occurs in nature its
// naturally occurring isotopes with their abundance, and for every element without a stable
// isotope its longest-lived isotopes with their half-lives.
#include <QString>

struct TIsotope {
    int Number; // atomic number 1..112
    int MassNumber;
    double Mass;          // isotopic mass in u; 0.0 unknown
    double Abundance;     // % of the element's atoms in nature; < 0: none given (see below)
    const char *HalfLife; // "" for a stable isotope, else written like TElement::HalfLife
};

// Abundance of an isotope that has no representative natural abundance (synthetic, or
// present in nature in traces only).
constexpr double kNoAbundance = -1.0;

// The isotopes of one element, by increasing mass number.
struct TIsotopeSpan {
    const TIsotope *First = nullptr;
    int Count = 0;
    const TIsotope *begin() const { return First; }
    const TIsotope *end() const { return First + Count; }
    bool isEmpty() const { return Count == 0; }
};

// The isotopes of the element of atomic number `number`; empty outside 1..112.
TIsotopeSpan IsotopesOf(int number);

bool IsotopeHasAbundance(const TIsotope &iso);
bool IsotopeIsStable(const TIsotope &iso);

// Texts as the user reads them, without unit: the isotopic mass ("55.9349375") or
// "Unknown"; the abundance in % ("91.754") or "Traces at most"; the half-life ("1600 years")
// or "Stable".
QString IsotopeMassText(const TIsotope &iso);
QString IsotopeAbundanceText(const TIsotope &iso);
QString IsotopeHalfLifeText(const TIsotope &iso);
