#include "data/uKnownInYear.h"

bool KnownInYear(const TElement &element, int year)
{
    // An unknown discovery year is the marker of an element known since antiquity.
    return PropertyIsUnknown(element, prYear) || element.Year <= year;
}

int KnownElementCount(const TElemArray &elements, int year)
{
    int count = 0;
    for (int n = 1; n <= ElementCount; ++n)
        if (KnownInYear(elements[std::size_t(n)], year))
            ++count;
    return count;
}
