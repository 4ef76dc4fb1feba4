#pragma once
// Abbreviated electron configurations ("[Ar] 3d6 4s2") written out in full and counted
// per shell.
#include <QString>
#include <array>
#include <cstdint>

// Electrons per shell, indexed 1 (K) to 7 (Q); index 0 unused.
using TElecDist = std::array<uint8_t, 8>;

// The full configuration, or an empty text when it cannot be expanded. At most 255 characters.
QString ExpandElecConf(const QString &conf);
// Counts the electrons per shell; false (and all counts zero) when the configuration
// cannot be expanded or is malformed.
bool ElecConfToDist(const QString &conf, TElecDist &dist);
