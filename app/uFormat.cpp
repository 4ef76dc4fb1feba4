#include "app/uFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("Nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    if (value == 0.0)
        return QStringLiteral("0");
    // Fewest digits (up to 15) that read back as the same 15-digit value.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    const double target = std::strtod(buf, nullptr);
    for (int digits = 1; digits < 15; ++digits) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", digits, value);
        if (std::strtod(shorter, nullptr) == target) {
            std::snprintf(buf, sizeof buf, "%s", shorter);
            break;
        }
    }
    QString s = QString::fromLatin1(buf);
    // Exponent form as 1E-20 rather than 1e-20, without a leading '+' or zero padding.
    int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        int exp = s.mid(e + 1).toInt();
        s = mant + QLatin1Char('E') + (exp < 0 ? QStringLiteral("-") : QString()) +
            QString::number(std::abs(exp));
    }
    return s;
}
