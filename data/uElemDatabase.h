#pragma once
// The "Elements database" table: one column per field of the element record, cell texts
// as the details page writes them, header sorting with unknown values always last, and
// the CSV form of the rows.
#include "data/uElements.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <Qt>

enum TDBColumn {
    dbNumber = 0,
    dbSymbol,
    dbName,
    dbFamily,
    dbBlock,
    dbMass,
    dbYear,
    dbDiscoverer,
    dbMeltingPoint,
    dbBoilingPoint,
    dbElectronicAffinity,
    dbElectronicConf,
    dbCovalentRadius,
    dbVanDerWaalsRadius,
    dbFirstIonisation,
    dbSecondIonisation,
    dbThirdIonisation,
    dbElectronegativity,
    dbHalfLife,
};
constexpr int DBColumnCount = 19;

QString DBColumnCaption(int column);
// The grid's text, in the display units (data/uUnits), or in the stored units.
QString DBCellText(const TElement &e, int column);
QString DBCellText(const TElement &e, int column, bool storedUnits);
// The cell as the CSV export writes it: the grid's text in the stored units, but empty
// where the grid writes that a value is unknown or does not apply.
QString DBCsvCellText(const TElement &e, int column);
// Whether the column sorts by number (otherwise by text).
bool DBColumnIsNumeric(int column);

// The given atomic numbers ordered by a column: numerically for numbers, by text
// otherwise, ties by atomic number; elements without a value always come last.
QVector<int> DBSortedNumbers(const QVector<int> &numbers, int column, Qt::SortOrder order);

// Half-life texts such as "2.6*10^6 y" or "8.9 m" in seconds; -1 when empty or unreadable.
double HalfLifeSeconds(const QString &halfLife);

// One CSV field, quoted when it holds a comma, a quote or a line break (RFC 4180).
QString CsvField(const QString &text);
// Header line and one line per element, CRLF line ends, UTF-8.
QByteArray DBCsv(const QVector<int> &numbers);
// Tab-separated lines of the rows, for the clipboard.
QString DBTabText(const QVector<int> &numbers);
