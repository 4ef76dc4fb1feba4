#include "ui/uMainForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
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
                    QCoreApplication::quit();
            });
        }
        return false;
    }
};

QPixmap paintIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(0x1d, 0x3d, 0x5c), 3));
    p.setBrush(QColor(0x4f, 0x9d, 0xd9));
    p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 7, 7);
    p.setPen(QColor(0xff, 0xff, 0xff));
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(10, 8, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("26"));
    font.setPixelSize(28);
    p.setFont(font);
    p.drawText(QRectF(4, 18, 56, 30), Qt::AlignCenter, QStringLiteral("Qv"));
    p.fillRect(QRectF(14, 48, 36, 3), QColor(0xff, 0xd2, 0x4a));
    return pixmap;
}

} // namespace

void EndRunWhenClosed(QWidget *form)
{
    if (form)
        form->installEventFilter(new TEndRunOnClose(form));
}

QIcon ApplicationIcon()
{
    // Drawn once at the largest size, the others scaled from it: every drawn size would
    // need font faces of its own for the two texts.
    const QPixmap largest = paintIcon(128);
    const QImage image = largest.toImage();
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(largest);
    return icon;
}
