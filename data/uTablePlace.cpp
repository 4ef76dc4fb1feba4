#include "data/uTablePlace.h"

#include "data/uElements.h"

namespace {
// The atomic number of the noble gas that closes each period.
constexpr int kPeriodEnds[] = {2, 10, 18, 36, 54, 86, 118};
} // namespace

int ElementPeriod(int number)
{
    if (number < 1 || number > ElementCount)
        return 0;
    int period = 1;
    while (number > kPeriodEnds[period - 1])
        ++period;
    return period;
}

int ElementGroup(int number)
{
    const int period = ElementPeriod(number);
    if (period == 0)
        return 0;
    if (period == 1)
        return number == 1 ? 1 : 18;
    const int offset = number - kPeriodEnds[period - 2]; // 1 for the period's alkali metal
    switch (period) {
    case 2:
    case 3: // groups 1, 2, then 13 to 18
        return offset <= 2 ? offset : offset + 10;
    case 4:
    case 5:
        return offset;
    default: // 1, 2, 3 (La, Ac), fourteen in the row below, then 4 to 18
        if (offset <= 3)
            return offset;
        if (offset <= 17)
            return 0;
        return offset - 14;
    }
}
