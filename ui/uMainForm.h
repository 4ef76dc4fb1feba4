#pragma once
// What the main block needs of the main window besides creating it.
#include <QIcon>

class QWidget;

// Closing the main form ends the run, as the main form of the original toolkit does,
// even while tool windows of the application are still open.
void EndRunWhenClosed(QWidget *form);

// The program's icon (a periodic-table cell, as share/icons/.../quelvara.svg), painted so
// that it needs no image plugin.
QIcon ApplicationIcon();
