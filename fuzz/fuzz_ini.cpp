#include "fuzz_common.h"

#include "data/uIniDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    IniDocument doc;
    doc.parse(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    // What was read is written back unchanged, and reads the same again.
    const QByteArray once = doc.toBytes();
    IniDocument again;
    again.parse(once);
    if (again.toBytes() != once)
        std::abort();
    for (const QString &section : doc.sections())
        for (const QString &key : doc.keys(section)) {
            bool ok = false;
            doc.readInteger(section, key, 0, &ok);
            doc.readFloat(section, key, 0, &ok);
            doc.readBool(section, key, false, &ok);
            if (again.value(section, key) != doc.value(section, key))
                std::abort();
        }
    doc.setValue(QStringLiteral("FilterSet"), QStringLiteral("Count"), QStringLiteral("1"));
    return 0;
}
