#pragma once
// Fixtures shared by the window tests: the element list, dialogs that never block, the
// main window, and mouse events sent straight to a widget. The tests of the core library
// use corefixtures.h, which needs no widgets library.
#include "corefixtures.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

namespace testsupport {

// What every window test needs first: the element list, and dialogs that answer from the
// test's queue instead of waiting for a user.
inline bool initWindowTest()
{
    Dialogs::setNonInteractive(true);
    return initElementList();
}

// The element list and a shown main window whose dialogs never block; null when the
// window could not be shown. The window is fitted to the (small) offscreen screen when
// shown; it is then drawn at `scale` (1: every control at its designed pixel place), or
// left as fitted when `scale` is 0.
inline std::unique_ptr<TTableForm> openMainWindow(double scale = 1.0)
{
    if (!initWindowTest())
        return nullptr;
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

// A mouse move to `pos` in the widget with no button held.
inline void moveMouse(QWidget *widget, QPoint pos = QPoint(5, 5))
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A left-button press and release at `pos` in the widget.
inline void click(QWidget *widget, QPoint pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// A click at the widget's centre.
inline void click(QWidget *widget)
{
    click(widget, widget->rect().center());
}

} // namespace testsupport
