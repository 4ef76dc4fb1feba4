#include "ui/uPanel.h"

#include "data/uColorSettings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include <functional>
#include <unordered_map>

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

bool TPanel::event(QEvent *event)
{
    // A label that takes the keyboard focus makes a rich-text control (a whole text
    // document) for its text when it is polished; a panel's plain caption is drawn the same,
    // pixel for pixel, without one. The control still comes when the panel gets the focus.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void TPanel::setColors(const QColor &background, const QColor &foreground)
{
    // A panel's own palette differs from the one it inherits only in these two colours. A
    // recolouring sets one of a few hundred colour pairs on the 112 cells again and again,
    // so each pair's palette is made once per inherited palette and then shared.
    struct Key {
        qint64 Base;
        QRgb Background, Foreground;
        bool operator==(const Key &o) const
        {
            return Base == o.Base && Background == o.Background && Foreground == o.Foreground;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key &k) const
        {
            return std::hash<qint64>()(k.Base) ^ (std::size_t(k.Background) * 31u) ^
                   (std::size_t(k.Foreground) * 1000003u);
        }
    };
    static std::unordered_map<Key, QPalette, KeyHash> cache;
    constexpr std::size_t MaxCached = 4096; // far more than the layouts and legends use

    // Only colours that are exactly 8-bit RGB values share a palette; others keep every
    // detail they have.
    const auto plainRgb = [](const QColor &c) { return c.isValid() && c == QColor::fromRgba(c.rgba()); };
    if (!plainRgb(background) || !plainRgb(foreground)) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, foreground);
        setPalette(pal);
        return;
    }
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    const Key key{inherited.cacheKey(), background.rgba(), foreground.rgba()};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= MaxCached)
            cache.clear();
        QPalette pal = inherited;
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, foreground);
        it = cache.emplace(key, pal).first;
    }
    setPalette(it->second);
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

void TPanel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusFrame(painter);
}

void TPanel::paintFocusFrame(QPainter &painter)
{
    // One pixel of background between the border and the focus frame.
    const int inset = frameWidth() + 1;
    const int thickness = 2;
    const QRect r = rect().adjusted(inset, inset, -inset, -inset);
    if (r.width() <= 2 * thickness || r.height() <= 2 * thickness)
        return;
    const QColor mark = ReadableTextColor(color());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), mark);
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), mark);
    painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), mark);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), mark);
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

// --- element cells ---

TElementCell::TElementCell(QWidget *parent, const QString &name) : TPanel(parent, name)
{
}

void TElementCell::setValueText(const QString &text)
{
    if (text == m_valueText)
        return;
    m_valueText = text;
    update();
}

void TElementCell::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

void TElementCell::setCurrentMatch(bool current)
{
    if (current == m_currentMatch)
        return;
    m_currentMatch = current;
    update();
}

QColor TElementCell::dimColor(const QColor &page)
{
    QColor veil = page.toRgb();
    veil.setAlpha(190);
    return veil;
}

void TElementCell::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    // The small texts are sized from the caption's font, which the content scale sets: at
    // 14 pixels (scale 1) they are 9 pixels high.
    const int captionPixels = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    QFont small = font();
    small.setPixelSize(qMax(6, int(std::lround(captionPixels * 9.0 / 14.0))));
    const QFontMetrics smallMetrics(small);
    const int pad = qMax(1, int(std::lround(captionPixels / 7.0)));
    painter.setPen(fontColor());

    // The symbol, raised to make room for the value line when there is one.
    QRect symbolRect = inside;
    if (!m_valueText.isEmpty())
        symbolRect.setBottom(inside.bottom() - smallMetrics.height() - pad + smallMetrics.descent());
    painter.setFont(font());
    painter.drawText(symbolRect, Qt::AlignCenter, caption());

    painter.setFont(small);
    // Drawn at its baseline: a point needs no text layout, which a rectangle with an
    // alignment costs on each of the 112 cells at every paint.
    if (tag() > 0)
        painter.drawText(QPoint(inside.left() + pad, inside.top() + smallMetrics.ascent()),
                         QString::number(tag()));
    if (!m_valueText.isEmpty())
        painter.drawText(inside.adjusted(0, 0, 0, -pad), Qt::AlignHCenter | Qt::AlignBottom, m_valueText);

    if (m_dimmed) {
        const QColor page = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                           : palette().color(QPalette::Window);
        painter.fillRect(rect(), dimColor(page));
    }
    if (hasFocus() || m_currentMatch)
        paintFocusFrame(painter);
}
