#pragma once
// Fixtures shared by the tests of the core library (element list, filters, formula
// analysis); they need no window and no widgets library.
#include "data/uElemListClass.h"

namespace testsupport {

// The one element list, built from the table on first use; false when it could not be.
inline bool initElementList()
{
    if (!ElemList)
        InitElementList();
    return ElemList != nullptr;
}

inline TFilter filter(TFilterKind kind, double min, double max, bool dispUnknown = false)
{
    TFilter f;
    f.Kind = kind;
    f.Min = min;
    f.Max = max;
    f.DispUnknow = dispUnknown;
    return f;
}

} // namespace testsupport
