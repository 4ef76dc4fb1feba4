#include "fuzz_common.h"

#include "data/uElecConf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const QString text = fuzzText(data, size);
    if (ExpandElecConf(text).size() > 255)
        std::abort();
    TElecDist dist;
    if (!ElecConfToDist(text, dist)) {
        for (int s = 1; s <= 7; ++s)
            if (dist[size_t(s)] != 0)
                std::abort(); // a failure leaves every count at zero
    }
    return 0;
}
