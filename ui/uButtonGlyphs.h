#pragma once
// Gives a form's bitmap buttons their icons: every QAbstractButton below the
// form whose property "tag" is set and not -1 gets icon number tag of IconList.
class QWidget;

void InitButtonGlyphs(QWidget *form);
