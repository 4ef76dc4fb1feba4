#pragma once
// What the main block needs of the main window besides creating it.
#include <QIcon>

class QWidget;

// Closing the main form ends the run, as the main form of the original toolkit does,
// even while tool windows of the application are still open.
void EndRunWhenClosed(QWidget *form);

// The program's icon (a periodic-table cell, as share/icons/.../quelvara.svg) at 16, 32, 48,
// 64 and 128 pixels, embedded as PNG, which needs no image plugin; drawn by
// tools/render-app-icon.sh.
QIcon ApplicationIcon();
