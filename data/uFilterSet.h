#pragma once
// Filter-set files (".qflt"): the filters of the element list in INI text, section
// "FilterSet", keys "Count", then per entry i "Kind"+i, "Min"+i, "Max"+i, "DispUnknow"+i.
// "Kind" holds the index of the kind in the filter editor's list, not the TFilterKind
// ordinal; IndexToFilterKind and FilterKindToIndex translate.
#include "data/uElemListClass.h"

#include <QString>
#include <QStringList>

class IniDocument;

constexpr int FilterKindIndexCount = 11;

// One item of the filter editor's kind list (cbFilterKind), in list order.
struct TFilterKindItem {
    TFilterKind Kind;    // also the property it filters on (same ordinals)
    const char *Caption; // source text (context "TFilterPage"); null: the property table's caption
};
// The item of that index; null outside 0..10.
const TFilterKindItem *FilterKindItem(int index);
// The item's text in the kind list and in the filter list; empty outside 0..10.
QString FilterKindCaption(int index);

// Editor item index -> kind; an index outside 0..10 gives fkDate (item 0).
TFilterKind IndexToFilterKind(int index);
// Kind (a TFilterKind ordinal) -> editor item index; -1 for a value outside the enumeration.
int FilterKindToIndex(int kind);

namespace FilterSet {

extern const char *const Section; // "FilterSet"

// Index errors ("Error at index i") reported one by one before they are summed up.
constexpr int MaxIndexErrors = 10;
// A filter set takes a few dozen bytes per filter: larger files and sets are refused
// before they are read whole.
constexpr int MaxFilters = 10000;
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

struct ReadResult {
    int Added = 0;        // filters appended to the list
    QStringList Errors;   // texts for the user, one message box each, in order
    bool Stopped = false; // loading stopped at a bound that is not a number
    bool Counted = false; // the document has a "Count" that is an integer
};

// Appends the document's entries to `list`. A kind missing or outside 0..10 skips its
// entry with "Error at index i"; a bound present but not a number stops loading there.
// A count above MaxFilters adds nothing and gives one error text.
ReadResult Read(const IniDocument &doc, TElemList &list);
// Reads the file and appends its entries; a file that cannot be read, is larger than
// MaxFileSize or is not UTF-8 text adds nothing and gives one error text.
ReadResult Load(const QString &fileName, TElemList &list);

// What saving into a file would do to what is there.
struct SaveTarget {
    bool Exists = false;    // a file whose filter set is replaced (its other content kept)
    bool Rewritten = false; // its byte-order mark or CR line ends are not written back
    QString Error;          // not empty: the file cannot be read, and saving into it fails
};
SaveTarget Examine(const QString &fileName);

// Writes the list's filters into the document, replacing keys in place.
void Write(IniDocument &doc, const TElemList &list);
// Writes the filters into the file in one atomic step, keeping what else the file held.
// False with `error` set when the file cannot be read back or written.
bool Save(const QString &fileName, const TElemList &list, QString *error);

} // namespace FilterSet
