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
// window could not be shown. The window is fitted to the (small) offscreen screen when
// shown; it is then drawn at `scale` (1: every control at its designed pixel place), or
// left as fitted when `scale` is 0.
inline std::unique_ptr<TTableForm> openMainWindow(double scale = 1.0)
{
    Dialogs::setNonInteractive(true);
    if (!ElemList)
        InitElementList();
    auto form = std::make_unique<TTableForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    if (scale > 0) {
        form->setContentScale(scale);
        if (!QTest::qWaitFor([&] { return form->contentScale() == scale; }))
            return nullptr;
    }
    return form;
}

} // namespace testsupport
