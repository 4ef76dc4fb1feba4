#pragma once
// Finding elements by what a user types: a symbol, an atomic number or a part of a name,
// in the program's language or in English.
#include <QString>
#include <QVector>

// The element's name in the language of the installed translation ("Hélium" in French);
// the English name of the element table without one. Empty outside 1..112.
QString ElementLocalName(int number);

// The form two texts are compared in: decomposed, without the accents and other combining
// marks, case-folded ("Hélium" and "HELIUM" both give "helium").
QString SearchFolded(const QString &text);

// The atomic numbers of the elements that match `query` (blanks at both ends ignored), in
// this order, each once:
//   1. the element whose symbol is the query (case aside);
//   2. the element whose atomic number the query is;
//   3. the elements whose name, in the current language or in English, begins with it;
//   4. the elements whose name contains it elsewhere;
// within 3 and 4 by atomic number. Names are compared in SearchFolded form. An empty query
// matches nothing.
QVector<int> SearchElements(const QString &query);
