#include "ui/uButtonGlyphs.h"

#include "base/uDebug.h"
#include "base/uIconManager.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

void InitButtonGlyphs(QWidget *form)
{
    if (!form)
        return;
    // findChildren walks the children depth-first in the order they were added.
    const auto buttons = form->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QVariant value = button->property("tag");
        if (!value.isValid())
            continue;
        bool isNumber = false;
        const int tag = value.toInt(&isNumber);
        if (isNumber && tag == -1)
            continue;
        DebugWrite(QStringLiteral("Init ") + button->objectName() + QStringLiteral(" button glyph... "),
                   vlHigh);
        const QIcon icon = isNumber ? IconByNumber(tag) : QIcon();
        if (icon.isNull()) {
            DebugOkFail(false, vlHigh);
            continue;
        }
        button->setIcon(icon);
        DebugOkFail(true, vlHigh);
    }
}
