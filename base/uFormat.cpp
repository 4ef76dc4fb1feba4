#include "base/uFormat.h"
#include "base/uQtCompat.h"

#include <QLocale>

#include <charconv>
#include <cmath>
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
    // std::to_chars writes exactly what printf's "%.15g" does in the C locale, several
    // times faster (numbers are written per cell, row and report line).
    char buf[64];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, int(end.ptr - buf));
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

QString FloatToLocaleStr(double value)
{
    QString s = FloatToStr(value);
    const QChar point = DecimalPoint(QLocale());
    if (point != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), point);
    return s;
}

double RoundSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    digits = digits < 1 ? 1 : (digits > 17 ? 17 : digits);
    char buf[64];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    double rounded = value;
    std::from_chars(buf, end.ptr, rounded); // the C locale's form, whatever the process's
    return rounded;
}

QString TrimBlanks(const QString &text)
{
    int b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= ' ')
        ++b;
    while (e > b && text.at(e - 1).unicode() <= ' ')
        --e;
    return text.mid(b, e - b);
}
