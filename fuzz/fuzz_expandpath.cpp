#include "fuzz_common.h"

#include "base/uInit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    QString result;
    ExpandPath(fuzzText(data, size), result);
    return 0;
}
