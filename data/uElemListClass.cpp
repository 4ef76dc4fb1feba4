#include "data/uElemListClass.h"

#include "base/uDebug.h"
#include "base/uFormat.h"

#include <algorithm>
#include <vector>

TElemList *ElemList = nullptr;

namespace {

// Minimum and maximum fields of TElemMinMax by property id.
struct MinMaxField {
    double TElemMinMax::*MinD;
    double TElemMinMax::*MaxD;
    int32_t TElemMinMax::*MinI;
    int32_t TElemMinMax::*MaxI;
};

const MinMaxField kMinMaxFields[PropertyCount] = {
    {nullptr, nullptr, &TElemMinMax::MinYear, &TElemMinMax::MaxYear},
    {&TElemMinMax::MinMass, &TElemMinMax::MaxMass, nullptr, nullptr},
    {&TElemMinMax::MinMeltingPoint, &TElemMinMax::MaxMeltingPoint, nullptr, nullptr},
    {&TElemMinMax::MinBoilingPoint, &TElemMinMax::MaxBoilingPoint, nullptr, nullptr},
    {&TElemMinMax::MinElectronicAffinity, &TElemMinMax::MaxElectronicAffinity, nullptr, nullptr},
    {nullptr, nullptr, &TElemMinMax::MinCovalentRadius, &TElemMinMax::MaxCovalentRadius},
    {nullptr, nullptr, &TElemMinMax::MinVanDerWaalsRadius, &TElemMinMax::MaxVanDerWaalsRadius},
    {&TElemMinMax::MinFirstIonisation, &TElemMinMax::MaxFirstIonisation, nullptr, nullptr},
    {&TElemMinMax::MinSecondIonisation, &TElemMinMax::MaxSecondIonisation, nullptr, nullptr},
    {&TElemMinMax::MinThirdIonisation, &TElemMinMax::MaxThirdIonisation, nullptr, nullptr},
    {&TElemMinMax::MinElectronegativity, &TElemMinMax::MaxElectronegativity, nullptr, nullptr},
};

void setMin(TElemMinMax &mm, TPropertyId id, double v)
{
    const MinMaxField &f = kMinMaxFields[id];
    if (f.MinD)
        mm.*f.MinD = v;
    else
        mm.*f.MinI = int32_t(v);
}

void setMax(TElemMinMax &mm, TPropertyId id, double v)
{
    const MinMaxField &f = kMinMaxFields[id];
    if (f.MaxD)
        mm.*f.MaxD = v;
    else
        mm.*f.MaxI = int32_t(v);
}

const char *const kFilterDumpNames[FilterKindCount] = {
    "Date",
    "Mass",
    "Melting Point",
    "Boiling point",
    "Electronic Affinity",
    "Covalent Radius",
    "Van Der Walls Radius",
    "First Ionisation Energy",
    "Second Ionisation Energy",
    "Third Ionisation Energy",
    "Electronegativity",
};

// The property whose own order a sort kind uses, or -1 for the kinds without one.
int sortProperty(TElemSortType type)
{
    switch (type) {
    case estDiscoveryDate:
        return prYear;
    case estMeltingPoint:
        return prMeltingPoint;
    case estBoilingPoint:
        return prBoilingPoint;
    case estElectronicAffinity:
        return prElectronicAffinity;
    case estCovalentRadius:
        return prCovalentRadius;
    case estVanDerWaalsRadius:
        return prVanDerWaalsRadius;
    case estFirstIonisationEnergy:
        return prFirstIonisation;
    case estSecondIonisationEnergy:
        return prSecondIonisation;
    case estThirdIonisationEnergy:
        return prThirdIonisation;
    case estElectronegativity:
        return prElectronegativity;
    default:
        return -1;
    }
}

} // namespace

double TElemMinMax::Min(TPropertyId id) const
{
    const MinMaxField &f = kMinMaxFields[id];
    return f.MinD ? this->*f.MinD : double(this->*f.MinI);
}

double TElemMinMax::Max(TPropertyId id) const
{
    const MinMaxField &f = kMinMaxFields[id];
    return f.MaxD ? this->*f.MaxD : double(this->*f.MaxI);
}

TElemList::TElemList() = default;

TElemList::~TElemList()
{
    ClearFilters();
}

void TElemList::BeginUpdate()
{
    Updating = true;
}

void TElemList::EndUpdate()
{
    Updating = false;
    UpdateMinMax();
    Sort();
}

uint8_t TElemList::AddElement(const TElement &element)
{
    if (element.Number < 1 || element.Number > ElementCount) {
        DebugLog(QStringLiteral("*** ERROR: uElemListClass.AddElement: invalid atomic number ") +
                     QString::number(element.Number) + QStringLiteral(", element not added"),
                 vlLow);
        return 0;
    }
    Elements[element.Number] = element;
    DebugLog(QStringLiteral("Element #") + QString::number(element.Number) +
                 QStringLiteral(" added successfully"),
             vlHigh);
    if (!Updating) {
        UpdateMinMax();
        Sort();
    }
    return element.Number;
}

void TElemList::UpdateMinMax()
{
    DebugLog(QStringLiteral("Updating min and max values..."), vlLow);
    // Maxima start from their previous values; minima from the maxima. The minimum pass
    // skips each property's unknown marker (not the not-applicable one).
    for (int p = 0; p < PropertyCount; ++p) {
        const auto id = TPropertyId(p);
        double mx = MinMax.Max(id);
        for (int n = 1; n <= ElementCount; ++n) {
            const double v = PropertyValue(Elements[n], id);
            if (v > mx)
                mx = v;
        }
        setMax(MinMax, id, mx);
        double mn = mx;
        for (int n = 1; n <= ElementCount; ++n) {
            const double v = PropertyValue(Elements[n], id);
            if (v < mn && !PropertyIsUnknown(Elements[n], id))
                mn = v;
        }
        setMin(MinMax, id, mn);
    }
}

bool TElemList::KnownRange(TPropertyId id, double &min, double &max) const
{
    bool any = false;
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = Elements[std::size_t(n)];
        if (!PropertyIsKnown(e, id))
            continue;
        const double v = PropertyValue(e, id);
        if (!any || v < min)
            min = v;
        if (!any || v > max)
            max = v;
        any = true;
    }
    return any;
}

void TElemList::Sort()
{
    DebugLog(QStringLiteral("-- Sorting elements..."), vlHigh);
    ++LogIndent;

    auto place = [this](int step, const TElement &e) {
        SortedElements[InvertSort ? ElementCount + 1 - step : step] = e;
    };
    // Ascending by key; among equal keys the highest atomic number first.
    auto byKey = [](std::vector<int> &numbers, auto less) {
        std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
            if (less(a, b))
                return true;
            if (less(b, a))
                return false;
            return a > b;
        });
    };

    std::vector<int> numbers;
    for (int n = 1; n <= ElementCount; ++n)
        numbers.push_back(n);

    const int prop = sortProperty(SortType);
    if (SortType == estName || SortType == estSymbol || SortType == estMass) {
        if (SortType == estName) {
            DebugLog(QStringLiteral("Sorting by name..."), vlHigh);
            byKey(numbers, [this](int a, int b) { return Elements[a].Name < Elements[b].Name; });
        } else if (SortType == estSymbol) {
            DebugLog(QStringLiteral("Sorting by symbol..."), vlHigh);
            byKey(numbers, [this](int a, int b) { return Elements[a].ShortName < Elements[b].ShortName; });
        } else {
            DebugLog(QStringLiteral("Sorting by mass..."), vlHigh);
            byKey(numbers, [this](int a, int b) { return Elements[a].Mass < Elements[b].Mass; });
        }
        for (int b = 1; b <= ElementCount; ++b)
            place(b, Elements[numbers[size_t(b - 1)]]);
    } else if (prop >= 0) {
        // Elements with an unknown value form a block at one end, in atomic-number order,
        // which inverting does not move; the others run by value from the free end.
        const auto id = TPropertyId(prop);
        if (SortType == estDiscoveryDate)
            DebugLog(QStringLiteral("Sorting by date..."), vlHigh);
        std::vector<int> known, unknown;
        for (int n : numbers)
            (PropertyIsKnown(Elements[n], id) ? known : unknown).push_back(n);
        const int u = int(unknown.size());
        for (int k = 1; k <= u; ++k)
            SortedElements[UnknownFirst ? k : ElementCount + 1 - k] = Elements[unknown[size_t(k - 1)]];
        byKey(known, [this, id](int a, int b) {
            return PropertyValue(Elements[a], id) < PropertyValue(Elements[b], id);
        });
        for (int n = 1; n <= int(known.size()); ++n) {
            int pos;
            if (UnknownFirst)
                pos = InvertSort ? ElementCount + 1 - n : u + n;
            else
                pos = InvertSort ? ElementCount + 1 - u - n : n;
            SortedElements[pos] = Elements[known[size_t(n - 1)]];
        }
    } else {
        for (int b = 1; b <= ElementCount; ++b)
            place(b, Elements[b]);
    }

    --LogIndent;
    DebugLog(QStringLiteral("-- Done"), vlHigh);
}

void TElemList::SetSortType(TElemSortType type)
{
    SortType = type;
    if (!Updating)
        Sort();
}

void TElemList::SetInvertSort(bool invert)
{
    InvertSort = invert;
    if (!Updating)
        Sort();
}

void TElemList::SetUnknownFirst(bool unknownFirst)
{
    UnknownFirst = unknownFirst;
    if (!Updating)
        Sort();
}

TFilterNode *TElemList::nodeAt(int index) const
{
    if (index < 0 || index >= FFilterCount)
        return nullptr;
    TFilterNode *node = Filters;
    int i = 0;
    if (FCursorNode && FCursorIndex <= index) {
        node = FCursorNode;
        i = FCursorIndex;
    }
    for (; node && i < index; ++i)
        node = node->Next;
    if (node) {
        FCursorIndex = index;
        FCursorNode = node;
    }
    return node;
}

void TElemList::filtersChanged()
{
    FCursorIndex = -1;
    FCursorNode = nullptr;
}

void TElemList::AddFilter(const TFilter &filter)
{
    auto *node = new TFilterNode;
    node->Filter = filter;
    if (!Filters) {
        Filters = node;
    } else {
        FLastFilter->Next = node;
        node->Prev = FLastFilter;
    }
    FLastFilter = node;
    ++FFilterCount;
}

void TElemList::GetFilter(int index, TFilter &filter) const
{
    if (TFilterNode *node = nodeAt(index))
        filter = node->Filter;
}

int TElemList::FilterCount() const
{
    return FFilterCount;
}

void TElemList::SetFilter(int index, const TFilter &filter)
{
    if (TFilterNode *node = nodeAt(index))
        node->Filter = filter;
}

void TElemList::DeleteFilter(int index)
{
    TFilterNode *node = nodeAt(index);
    if (!node)
        return;
    filtersChanged();
    if (node->Prev)
        node->Prev->Next = node->Next;
    else
        Filters = node->Next;
    if (node->Next)
        node->Next->Prev = node->Prev;
    else
        FLastFilter = node->Prev;
    --FFilterCount;
    delete node;
}

void TElemList::ClearFilters()
{
    filtersChanged();
    while (Filters) {
        TFilterNode *next = Filters->Next;
        delete Filters;
        Filters = next;
    }
    FLastFilter = nullptr;
    FFilterCount = 0;
}

// The filter rule: an element is shown unless some filter hides it. A filter hides an
// element whose value for its property is known and lies inside [Min, Max]; an element
// whose value is unknown (or does not apply) is hidden unless the filter displays
// unknown values. So a filter over a property's full range hides every element with a
// known value, and the state-of-matter filters keep exactly the state they name.
bool FilterKeeps(const TFilter &filter, const TElement &element)
{
    if (filter.Kind < 0 || filter.Kind >= FilterKindCount)
        return true;
    const auto id = TPropertyId(filter.Kind);
    if (!PropertyIsKnown(element, id))
        return filter.DispUnknow;
    const double v = PropertyValue(element, id);
    return !(v >= filter.Min && v <= filter.Max);
}

bool TElemList::IsFiltered(int number) const
{
    if (number < 1 || number > ElementCount)
        return false;
    const TElement &e = Elements[number];
    for (TFilterNode *node = Filters; node; node = node->Next)
        if (!FilterKeeps(node->Filter, e))
            return false;
    return true;
}

QStringList TElemList::BuildDiscovererList() const
{
    DebugLog(QStringLiteral("-- Building discoverer list..."), vlHigh);
    ++LogIndent;
    QStringList names;
    for (int n = 1; n <= ElementCount; ++n) {
        const QString &text = Elements[n].Discoverer;
        if (text.isEmpty())
            continue;
        const QStringList fields = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &field : fields) {
            const QString name = TrimBlanks(field);
            if (name.isEmpty() || names.contains(name))
                continue;
            names << name;
            DebugLog(QStringLiteral("Discoverer found: ") + name, vlHigh);
        }
    }
    --LogIndent;
    DebugLog(QStringLiteral("-- Done"), vlHigh);
    return names;
}

QString TElemList::FilterListText() const
{
    QString text = QString::number(FilterCount()) + QStringLiteral(" counted filters:\n");
    for (TFilterNode *node = Filters; node; node = node->Next) {
        const TFilter &f = node->Filter;
        const int k = int(f.Kind);
        const QString name = (k >= 0 && k < FilterKindCount) ? QLatin1String(kFilterDumpNames[k]) : QString();
        text += name + QStringLiteral(": \t (min: ") + FloatToStr(f.Min) + QStringLiteral(" / max: ") +
                FloatToStr(f.Max) + QStringLiteral(")\n");
    }
    return text;
}

const TElement *TElemList::ByNumber(int number) const
{
    if (number < 1 || number > ElementCount)
        return nullptr;
    return &Elements[number];
}

const TElement *TElemList::BySymbol(const QString &symbol) const
{
    for (int n = 1; n <= ElementCount; ++n)
        if (Elements[n].ShortName == symbol)
            return &Elements[n];
    return nullptr;
}

void InitElementList()
{
    delete ElemList;
    ElemList = new TElemList;
    ElemList->BeginUpdate();
    const TElement *table = ElementTable();
    for (int i = 0; i < ElementCount; ++i)
        ElemList->AddElement(table[i]);
    ElemList->EndUpdate();
}

bool TestTable()
{
    bool ok = true;
    for (int i = 1; i <= ElementCount; ++i) {
        const int number = ElemList->Elements[i].Number;
        if (number != i) {
            DebugLog(QStringLiteral("*** ERROR: uInit.TestTable: Invalid order in the list: Get ") +
                         QString::number(i) + QStringLiteral(" but should be ") + QString::number(number) +
                         QStringLiteral(". Please contact application developper!"),
                     vlLow);
            ok = false;
        }
    }
    if (ok) {
        DebugLog(QStringLiteral("Table seems to be Ok."), vlHigh);
        return true;
    }
    DebugLog(QStringLiteral("*** uInit.TestTable: The table will probably contains errors!"), vlLow);
    DebugLog(QStringLiteral("*** uInit.TestTable: Some program functionalities may be affected..."), vlLow);
    return false;
}
