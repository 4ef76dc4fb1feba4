#pragma once
// The element record, its family enumeration and the built-in table of 112 elements.
#include <QString>
#include <cstdint>

// Chemical symbol: at most two characters.
using St2 = QString;

enum TElemFamily {
    atAlkaline = 0,
    atRareEarth = 1,
    atNonMetal = 2,
    atAlkalieMetal = 3,
    atOtherMetal = 4,
    atHalogen = 5,
    atTransMetal = 6,
    atNobleGas = 7,
    atMetalloid = 8,
};

constexpr int FamilyCount = 9;

// kJ/mol; 0.0 unknown, -1.0 not applicable (no further electron to remove).
struct TIonisationEnergy {
    double First = 0.0;
    double Second = 0.0;
    double Third = 0.0;
};

struct TElement {
    QString Name;
    St2 ShortName;
    double Mass = 0.0;  // u; 0.0 unknown
    QString CAS;        // empty unknown
    int32_t Year = 0;   // 0: known since antiquity
    QString Discoverer; // names separated by ", "
    QString Etymology;
    TElemFamily Family = atNonMetal;
    char Bloc = 's';                 // 's', 'p', 'd' or 'f'
    double MeltingPoint = 0.0;       // K; 0.0 unknown
    double BoilingPoint = 0.0;       // K; 0.0 unknown
    double ElectronicAffinity = 0.0; // eV; 0.0 = unknown (no element has an affinity of exactly 0)
    QString ElectronicConf;          // abbreviated; empty unknown
    int32_t CovalentRadius = 0;      // pm; 0 unknown
    int32_t VanDerWaalsRadius = 0;   // pm; 0 unknown
    TIonisationEnergy IonisationEnergy;
    double Electronegativity = -1.0; // Pauling; -1.0 unknown
    QString HalfLife;                // empty: not particularly radioactive
    uint8_t Number = 0;              // 1..112
    QString Wikipedia;               // article address
};

constexpr int ElementCount = 112;

// Article base address of the online encyclopedia.
extern const char *const WikipediaBaseAddress; // "https://en.wikipedia.org/wiki/"

// The built-in table, row k holding atomic number k + 1.
const TElement *ElementTable();

// Display text of a family ("Unknown" for a value outside the nine).
QString FamilyName(int family);
