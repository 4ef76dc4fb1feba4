#pragma once
// The program's one element list: the records in table order and in the current sort
// order, minima and maxima, the user's filters and the per-element filter test.
#include "data/uElements.h"
#include "data/uProperties.h"

#include <QStringList>
#include <array>

enum TElemSortType {
    estNumber = 0,
    estName,
    estSymbol,
    estDiscoveryDate,
    estMass,
    estMeltingPoint,
    estBoilingPoint,
    estElectronicAffinity,
    estCovalentRadius,
    estVanDerWaalsRadius,
    estFirstIonisationEnergy,
    estSecondIonisationEnergy,
    estThirdIonisationEnergy,
    estElectronegativity,
};
constexpr int SortTypeCount = 14;

// Same ordinals as TPropertyId.
enum TFilterKind {
    fkDate = 0,
    fkMass,
    fkMeltingPoint,
    fkBoilingPoint,
    fkElectronicAffinity,
    fkCovalentRadius,
    fkVanDerWaalsRadius,
    fkFirstIonisationEnergy,
    fkSecondIonisationEnergy,
    fkThirdIonisationEnergy,
    fkElectronegativity,
};
constexpr int FilterKindCount = 11;

struct TFilter {
    double Min = 0.0;
    double Max = 0.0;
    TFilterKind Kind = fkDate;
    bool DispUnknow = false; // elements whose value is unknown are displayed
};

struct TFilterNode {
    TFilter Filter;
    TFilterNode *Next = nullptr;
    TFilterNode *Prev = nullptr;
};
using PFilterNode = TFilterNode *;

// True when `filter` lets the element be shown: its value lies outside the filter's range,
// or it is unknown and the filter shows unknown values. A filter of no known kind hides
// nothing.
bool FilterKeeps(const TFilter &filter, const TElement &element);

// Index 0 is never filled; 1..112 by atomic number or sort position.
using TElemArray = std::array<TElement, ElementCount + 1>;

struct TElemMinMax {
    double MinMass = 0, MaxMass = 0;
    int32_t MinYear = 0, MaxYear = 0;
    double MinMeltingPoint = 0, MaxMeltingPoint = 0;
    double MinBoilingPoint = 0, MaxBoilingPoint = 0;
    double MinElectronicAffinity = 0, MaxElectronicAffinity = 0;
    int32_t MinCovalentRadius = 0, MaxCovalentRadius = 0;
    int32_t MinVanDerWaalsRadius = 0, MaxVanDerWaalsRadius = 0;
    double MinFirstIonisation = 0, MaxFirstIonisation = 0;
    double MinSecondIonisation = 0, MaxSecondIonisation = 0;
    double MinThirdIonisation = 0, MaxThirdIonisation = 0;
    double MinElectronegativity = 0, MaxElectronegativity = 0;

    // The same values by property.
    double Min(TPropertyId id) const;
    double Max(TPropertyId id) const;
};

class TElemList
{
public:
    TElemList();
    virtual ~TElemList();
    TElemList(const TElemList &) = delete;
    TElemList &operator=(const TElemList &) = delete;

    bool ApplyToTable = false;
    TElemArray Elements;
    TElemSortType SortType = estNumber;
    bool InvertSort = false;
    bool UnknownFirst = false;
    TElemArray SortedElements;
    TElemMinMax MinMax;
    bool Updating = false;
    PFilterNode Filters = nullptr;

    void BeginUpdate();
    void EndUpdate();
    // Copies the element to Elements[Number]; 0 (and an error line) for a number outside 1..112.
    uint8_t AddElement(const TElement &element);
    void UpdateMinMax();
    // The smallest and the largest known value of the property (neither unknown nor not
    // applicable) over the 112 elements; false, and both left as they are, when none is
    // known. Unlike MinMax, which the gradients use, it never holds a marker.
    bool KnownRange(TPropertyId id, double &min, double &max) const;
    void Sort();
    void SetSortType(TElemSortType type);
    void SetInvertSort(bool invert);
    void SetUnknownFirst(bool unknownFirst);

    void AddFilter(const TFilter &filter);
    // Leaves `filter` unchanged when there is no filter at that index.
    virtual void GetFilter(int index, TFilter &filter) const;
    virtual int FilterCount() const;
    virtual void SetFilter(int index, const TFilter &filter);
    void DeleteFilter(int index);
    void ClearFilters();

    // True when the element (atomic number) is to be shown under the current filters.
    bool IsFiltered(int number) const;

    // Distinct discoverer names in order of first appearance.
    QStringList BuildDiscovererList() const;
    // The filter dump: count, " counted filters:", then one line per filter.
    QString FilterListText() const;

    // Element by atomic number (1..112); nullptr outside.
    const TElement *ByNumber(int number) const;
    // Element by symbol (exact); nullptr when none.
    const TElement *BySymbol(const QString &symbol) const;

private:
    TFilterNode *nodeAt(int index) const;
    // Forgets the remembered place in the filter list (after any change of the list).
    void filtersChanged();

    // The last node, the number of nodes and the node last reached by nodeAt, so that
    // adding, counting and going through the filters in order do not walk the list each
    // time (a filter set from a file can hold many thousands).
    TFilterNode *FLastFilter = nullptr;
    int FFilterCount = 0;
    mutable int FCursorIndex = -1;
    mutable TFilterNode *FCursorNode = nullptr;
};

extern TElemList *ElemList;

// Start-up: creates ElemList from the built-in table.
void InitElementList();
// True when every record sits at the position of its atomic number.
bool TestTable();
