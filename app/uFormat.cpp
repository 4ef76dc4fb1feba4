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
    // %g with 15 significant digits drops trailing zeros, which gives the shortest form.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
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
