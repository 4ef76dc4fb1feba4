#include "ui/uTablePicture.h"

#include "ui/uContentScale.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QWidget>
#include <QtSvg/QSvgGenerator>
#include <cmath>

namespace {
// Room around the table and the height of the title line, in design pixels.
constexpr double Margin = 12.0;
constexpr double TitleHeight = 30.0;
constexpr int TitlePixels = 18;

// The part's place on its tab at scale 1.
QRectF designPlace(const QWidget *part)
{
    const QRect designed = ContentScale::designRect(part);
    if (designed.isValid())
        return QRectF(designed);
    const double scale = ContentScale::scaleOf(part);
    const QRectF now(part->geometry());
    return QRectF(now.topLeft() / scale, now.size() / scale);
}

// The parts' bounding box on the tab at scale 1.
QRectF contentBox(const TTablePictureSource &source)
{
    QRectF box;
    for (const QWidget *part : source.Parts)
        if (part)
            box = box.isNull() ? designPlace(part) : box.united(designPlace(part));
    return box;
}

// Shown on its tab: not hidden itself nor under a hidden parent below the tab (the tab
// itself may be out of sight behind another one).
bool shownOnTab(const QWidget *part)
{
    const QWidget *tab = part->parentWidget();
    return tab ? part->isVisibleTo(tab) : !part->isHidden();
}

QFont titleFont(const TTablePictureSource &source)
{
    const QWidget *first = source.Parts.isEmpty() ? nullptr : source.Parts.constFirst();
    QFont font = first && first->parentWidget() ? first->parentWidget()->font() : QApplication::font();
    font.setPixelSize(TitlePixels);
    font.setBold(true);
    return font;
}

QColor textColor(const TTablePictureSource &source)
{
    const QWidget *first = source.Parts.isEmpty() ? nullptr : source.Parts.constFirst();
    const QWidget *tab = first ? first->parentWidget() : nullptr;
    return tab ? tab->palette().color(QPalette::WindowText) : QColor(Qt::black);
}

// The keyboard focus frame is no part of the picture: a focused part gives up the focus
// while it is drawn and gets it back afterwards.
class TFocusAside
{
public:
    explicit TFocusAside(const QList<QWidget *> &parts)
    {
        QWidget *focus = QApplication::focusWidget();
        for (QWidget *part : parts)
            if (part && focus && (focus == part || part->isAncestorOf(focus))) {
                FWidget = focus;
                focus->clearFocus();
                break;
            }
    }
    ~TFocusAside()
    {
        if (FWidget)
            FWidget->setFocus(Qt::OtherFocusReason);
    }
    TFocusAside(const TFocusAside &) = delete;
    TFocusAside &operator=(const TFocusAside &) = delete;

private:
    QPointer<QWidget> FWidget;
};
} // namespace

namespace TablePicture {

QString fileNameFor(const QString &typed, const QString &filter)
{
    if (typed.isEmpty() || !QFileInfo(typed).suffix().isEmpty())
        return typed;
    const QString suffix = filter.contains(QLatin1String("*.svg"), Qt::CaseInsensitive)
                               ? QStringLiteral("svg")
                               : QStringLiteral("png");
    QString name = typed;
    if (!name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + suffix;
}

QSizeF designSize(const TTablePictureSource &source)
{
    const QRectF box = contentBox(source);
    return QSizeF(box.width() + 2 * Margin, box.height() + TitleHeight + 2 * Margin);
}

QRectF fittedRect(const TTablePictureSource &source, const QRectF &target, bool alignTop)
{
    const QSizeF design = designSize(source);
    if (design.isEmpty() || target.isEmpty())
        return QRectF();
    const double scale = std::min(target.width() / design.width(), target.height() / design.height());
    const QSizeF size = design * scale;
    const double x = target.left() + (target.width() - size.width()) / 2;
    const double y = alignTop ? target.top() : target.top() + (target.height() - size.height()) / 2;
    return QRectF(QPointF(x, y), size);
}

QRectF partRect(const TTablePictureSource &source, const QRectF &fitted, const QWidget *part)
{
    const QSizeF design = designSize(source);
    if (!part || design.isEmpty() || fitted.isEmpty())
        return QRectF();
    const double scale = fitted.width() / design.width();
    const QRectF box = contentBox(source);
    const QRectF place = designPlace(part);
    const QPointF offset(Margin + place.left() - box.left(), Margin + TitleHeight + place.top() - box.top());
    return QRectF(fitted.topLeft() + offset * scale, place.size() * scale);
}

QRectF paint(QPainter *painter, const QRectF &target, const TTablePictureSource &source, bool fillBackground,
             bool alignTop)
{
    const QRectF fitted = fittedRect(source, target, alignTop);
    if (fitted.isEmpty() || !painter || !painter->isActive())
        return QRectF();
    const double scale = fitted.width() / designSize(source).width();
    const TFocusAside focusAside(source.Parts);

    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter->setClipRect(fitted, Qt::IntersectClip);
    if (fillBackground)
        painter->fillRect(fitted, source.Background);

    // The title line, in design pixels.
    painter->save();
    painter->translate(fitted.topLeft());
    painter->scale(scale, scale);
    const QFont font = titleFont(source);
    painter->setFont(font);
    painter->setPen(textColor(source));
    const QRectF titleRect(Margin, Margin, designSize(source).width() - 2 * Margin, TitleHeight);
    const QString title = QFontMetricsF(font).elidedText(source.Title, Qt::ElideRight, titleRect.width());
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
    painter->restore();

    for (QWidget *part : source.Parts) {
        if (!part || !shownOnTab(part) || part->width() <= 0 || part->height() <= 0)
            continue;
        // A box whose layout has not run since its content changed (on a tab out of sight).
        if (QLayout *layout = part->layout())
            layout->activate();
        const QRectF place = partRect(source, fitted, part);
        painter->save();
        painter->translate(place.topLeft());
        // From the size the widget has at the window's scale to its place in the picture.
        painter->scale(place.width() / part->width(), place.height() / part->height());
        part->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter->restore();
    }
    painter->restore();
    return fitted;
}

QByteArray pngBytes(const TTablePictureSource &source)
{
    const QSizeF size = designSize(source) * PngScale;
    if (size.isEmpty())
        return QByteArray();
    QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QByteArray();
    image.fill(source.Background);
    {
        QPainter painter(&image);
        if (paint(&painter, QRectF(QPointF(0, 0), size), source, true).isEmpty())
            return QByteArray();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

QByteArray svgBytes(const TTablePictureSource &source, const QString &description)
{
    const QSizeF size = designSize(source);
    if (size.isEmpty())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(source.Title);
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator))
        return QByteArray();
    const bool drawn = !paint(&painter, QRectF(QPointF(0, 0), size), source, true).isEmpty();
    if (!painter.end() || !drawn)
        return QByteArray();
    return bytes;
}

bool printPage(QPagedPaintDevice *device, const TTablePictureSource &source)
{
    QPainter painter;
    if (!device || !painter.begin(device))
        return false;
    // The painter starts at the printable area's corner; the paper stays white.
    const QRectF page(0, 0, device->width(), device->height());
    const bool drawn = !paint(&painter, page, source, false, true).isEmpty();
    return painter.end() && drawn;
}

QByteArray pdfBytes(const TTablePictureSource &source, const QPageLayout &layout, int resolution,
                    const QString &creator)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution > 0 ? resolution : 300);
        writer.setTitle(source.Title);
        writer.setCreator(creator);
        if (!printPage(&writer, source))
            return QByteArray();
    }
    return bytes;
}

} // namespace TablePicture
