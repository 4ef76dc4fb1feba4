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

// Editor item index -> kind; an index outside 0..10 gives fkDate (item 0).
TFilterKind IndexToFilterKind(int index);
// Kind (a TFilterKind ordinal) -> editor item index; -1 for a value outside the enumeration.
int FilterKindToIndex(int kind);

namespace FilterSet {

extern const char *const Section; // "FilterSet"

// Index errors ("Error at index i") reported one by one before they are summed up.
constexpr int MaxIndexErrors = 10;

struct ReadResult {
    int Added = 0;        // filters appended to the list
    QStringList Errors;   // texts for the user, one message box each, in order
    bool Stopped = false; // loading stopped at a bound that is not a number
};

// Appends the document's entries to `list`. A kind missing or outside 0..10 skips its
// entry with "Error at index i"; a bound present but not a number stops loading there.
// Work is bounded by the document's size, whatever the count says.
ReadResult Read(const IniDocument &doc, TElemList &list);
// Reads the file and appends its entries; a file that cannot be read adds nothing and
// gives one error text.
ReadResult Load(const QString &fileName, TElemList &list);

// Writes the list's filters into the document, replacing keys in place.
void Write(IniDocument &doc, const TElemList &list);
// Writes the filters into the file in one atomic step, keeping what else the file held.
// False with `error` set when the file cannot be read back or written.
bool Save(const QString &fileName, const TElemList &list, QString *error);

} // namespace FilterSet
