#pragma once
// Fixtures shared by the tests of the element list, the filters and the windows.
#include "data/uElemListClass.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QtTest>
#include <memory>

namespace testsupport {

inline TFilter filter(TFilterKind kind, double min, double max, bool dispUnknown = false)
{
    TFilter f;
    f.Kind = kind;
    f.Min = min;
    f.Max = max;
    f.DispUnknow = dispUnknown;
    return f;
}

// The element list and a shown main window whose dialogs never block; null when the
// window could not be shown.
inline std::unique_ptr<TTableForm> openMainWindow()
{
    Dialogs::setNonInteractive(true);
    if (!ElemList)
        InitElementList();
    auto form = std::make_unique<TTableForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

} // namespace testsupport
