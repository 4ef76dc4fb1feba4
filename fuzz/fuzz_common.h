#pragma once
// Shared set-up of the fuzz targets: the console log is swallowed so that only
// findings reach the terminal.
#include "base/uDebug.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

inline void quietLog()
{
    static bool done = false;
    if (!done) {
        DebugSetSink([](const QByteArray &) {});
        VerboseLevel = vlFull; // build every log line too
        done = true;
    }
}

inline QString fuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
}
