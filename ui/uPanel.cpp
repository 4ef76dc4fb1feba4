#include "ui/uPanel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget *parent, const QString &name) : QLabel(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

QColor TPanel::color() const
{
    return palette().color(QPalette::Window);
}

void TPanel::setColor(const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

QColor TPanel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TPanel::setFontColor(const QColor &foreground)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, foreground);
    setPalette(pal);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked(this);
}

void TPanel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved(this, event->modifiers(), event->pos().x(), event->pos().y());
}

void TPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked(this);
}
