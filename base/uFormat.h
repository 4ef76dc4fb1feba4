#pragma once
// The one way numbers are written for the user and to files.
#include <QString>

// Shortest general form with up to 15 significant digits and a full stop:
// 1.00794, 56.5, 1312, -1, 0.
QString FloatToStr(double value);
// The same number as the user's language writes it: the language's decimal separator
// instead of the full stop (300,5 in French). For display only; files keep FloatToStr.
QString FloatToLocaleStr(double value);
// `value` rounded to `digits` significant digits (1 to 17), as "%.*g" writes it: 13.5979
// for 13.59792 and 6. Infinities, NaN and 0 come back unchanged.
double RoundSignificant(double value, int digits);

// Removes blanks and control characters (codes up to 32) at both ends.
QString TrimBlanks(const QString &text);
