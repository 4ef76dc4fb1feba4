#include "ui/uMenuIcons.h"

#include "base/uIconManager.h"

#include <QAction>

void SetMenuIcon(QAction *action, int index)
{
    if (action)
        action->setIcon(IconByNumber(index));
}
