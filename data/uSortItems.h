#pragma once
// The items of the list tab's sort box (cbxSort), in list order: how each one sorts the
// element list, and what the list's third column then shows under which caption.
#include "data/uElemListClass.h"
#include "data/uProperties.h"

#include <QString>

struct TSortItem {
    TElemSortType Sort;
    bool ShowsProperty;   // the third column shows Property's values; otherwise the names
    TPropertyId Property; // with ShowsProperty
    const char *Caption;  // source text (context "TListPage"); null: the property table's caption
    const char *Column;   // the third column's caption (context "TListPage"); null: the item's
                          // caption, or "Name" for an item that shows the names
};
constexpr int SortItemCount = 14;

// The item of that index; null outside the list.
const TSortItem *SortItem(int index);
// The item's text in the sort box; empty outside the list.
QString SortItemCaption(int index);
// The third column's caption with this item; empty outside the list.
QString SortColumnCaption(int index);
