#pragma once
// What the menu item of a tool window (calculator, discoverer list, console) does.
class QWidget;

// True when `window` is shown and in front: it is the active window, or the active window
// covers no part of it.
bool ToolWindowInFront(const QWidget *window);

// A window in front is hidden; a hidden, minimised or covered one is shown, raised and
// activated, so that one choice of the menu item always brings it to the front.
void ShowOrHideToolWindow(QWidget *window);
