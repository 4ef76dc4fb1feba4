#pragma once
// Menu items pick their icon from IconList by number, as an image index.
class QAction;

// Gives `action` icon number `index` of IconList; with -1 or an icon that is not loaded,
// the action keeps no icon.
void SetMenuIcon(QAction *action, int index);
