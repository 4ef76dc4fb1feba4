#include "ui/uMainForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TEndRunOnClose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            // Whether the close was accepted is known only once the event is handled.
            QPointer<QWidget> form = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, [form] {
                if (!form || !form->isVisible())
                    QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

} // namespace

void EndRunWhenClosed(QWidget *form)
{
    if (form)
        form->installEventFilter(new TEndRunOnClose(form));
}

// The resource lives in a static library, so it is registered by name on first use.
// Q_INIT_RESOURCE must not be in a namespace.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

QIcon ApplicationIcon()
{
    static const bool registered = (initIconResource(), true);
    Q_UNUSED(registered)
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/quelvara-%1.png").arg(size), QSize(size, size));
    return icon;
}
