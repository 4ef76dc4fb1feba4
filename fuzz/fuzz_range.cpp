#include "fuzz_common.h"

#include "data/uRange.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const int indent = LogIndent;
    const TRange before = RangeSelection;
    if (!ApplyRange(fuzzText(data, size)) && RangeSelection != before)
        std::abort(); // a rejected expression must leave the selection alone
    if (LogIndent != indent)
        std::abort();
    return 0;
}
