#pragma once
// The one way numbers are written for the user and to files.
#include <QString>

// Shortest general form with up to 15 significant digits and a full stop:
// 1.00794, 56.5, 1312, -1, 0.
QString FloatToStr(double value);

// Removes blanks and control characters (codes up to 32) at both ends.
QString TrimBlanks(const QString &text);
