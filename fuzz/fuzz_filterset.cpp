#include "fuzz_common.h"

#include "data/uFilterSet.h"
#include "data/uIniDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    IniDocument doc;
    doc.parse(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    TElemList list;
    TFilter kept;
    kept.Kind = fkMass;
    list.AddFilter(kept);
    const FilterSet::ReadResult r = FilterSet::Read(doc, list);
    // Filters already held are never lost, and only what was read is added.
    if (list.FilterCount() != 1 + r.Added)
        std::abort();
    for (int i = 0; i < list.FilterCount(); ++i) {
        TFilter f;
        list.GetFilter(i, f);
        if (f.Kind < 0 || f.Kind >= FilterKindCount)
            std::abort();
    }
    return 0;
}
