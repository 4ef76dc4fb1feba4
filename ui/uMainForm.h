#pragma once
// What the main block needs of the main window besides creating it.
#include <QIcon>

class QWidget;

// Once a close of the main form is accepted, the event loop ends, even while tool windows
// of the application (the calculator, the discoverer list, the console) are still open.
void EndRunWhenClosed(QWidget *form);

// The program's icon (a periodic-table cell, as share/icons/.../quelvara.svg) at 16, 32, 48,
// 64 and 128 pixels, embedded as PNG, which needs no image plugin; drawn by
// tools/render-app-icon.sh.
QIcon ApplicationIcon();
