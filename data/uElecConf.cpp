#include "data/uElecConf.h"

#include "base/uDebug.h"
#include "base/uFormat.h"

#include <algorithm>

namespace {

constexpr int kMaxLength = 255;

struct Core {
    const char *Symbol;
    const char *Expansion;
};

const Core kCores[] = {
    {"He", "1s2 "},
    {"Ne", "1s2 2s2 2p6 "},
    {"Ar", "1s2 2s2 2p6 3s2 3p6 "},
    {"Kr", "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 "},
    {"Xe", "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 "},
    {"Rn", "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 "},
};

bool isDigit(const QString &s, int i)
{
    return i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}

} // namespace

QString ExpandElecConf(const QString &conf)
{
    const QString text = conf.left(kMaxLength);
    DebugLog(QStringLiteral("Expanding ") + text + QStringLiteral("..."), vlHigh);
    if (text.startsWith(QLatin1Char('[')) || (text.size() >= 4 && text.at(3) == QLatin1Char(']'))) {
        const QString symbol = text.mid(1, 2);
        for (const Core &core : kCores) {
            if (symbol == QLatin1String(core.Symbol))
                return (QLatin1String(core.Expansion) + TrimBlanks(text.mid(4))).left(kMaxLength);
        }
        DebugLog(QStringLiteral("Exited ExpandElecConf with syntax error!"), vlHigh);
        return QString();
    }
    if (text.startsWith(QLatin1Char('1')))
        return text;
    return QString();
}

bool ElecConfToDist(const QString &conf, TElecDist &dist)
{
    dist.fill(0);
    const QString full = ExpandElecConf(conf);
    if (full.isEmpty()) {
        DebugLog(QStringLiteral("Error while expanding ElecConf... Aborting!"), vlLow);
        return false;
    }
    auto fail = [&](const char *which) {
        DebugLog(QStringLiteral("Malformed electronic configuration \"") + full + QStringLiteral("\" (") +
                     QLatin1String(which) + QStringLiteral(" check)"),
                 vlLow);
        dist.fill(0);
        return false;
    };
    int i = 0;
    while (i < full.size()) {
        if (full.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const QChar shellChar = full.at(i);
        if (shellChar < QLatin1Char('1') || shellChar > QLatin1Char('7'))
            return fail("first");
        const int shell = shellChar.unicode() - '0';
        // i + 1 is the sub-shell letter, not examined.
        if (!isDigit(full, i + 2))
            return fail("second");
        int count = full.at(i + 2).unicode() - '0';
        i += 3;
        if (isDigit(full, i)) {
            count = count * 10 + (full.at(i).unicode() - '0');
            ++i;
        }
        dist[size_t(shell)] = uint8_t(std::min(255, dist[size_t(shell)] + count));
    }
    return true;
}
