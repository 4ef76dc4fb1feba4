#include "ui/uToolWindow.h"

#include <QApplication>
#include <QWidget>

bool ToolWindowInFront(const QWidget *window)
{
    if (!window || !window->isVisible() || window->isMinimized())
        return false;
    if (window->isActiveWindow())
        return true;
    const QWidget *active = QApplication::activeWindow();
    return !active || !active->frameGeometry().intersects(window->frameGeometry());
}

void ShowOrHideToolWindow(QWidget *window)
{
    if (!window)
        return;
    if (ToolWindowInFront(window)) {
        window->hide();
        return;
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
