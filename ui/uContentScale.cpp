#include "ui/uContentScale.h"

#include "base/uScreenFit.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace ContentScale {

namespace {

const char DesignRectProperty[] = "qvDesignRect";
const char DesignFontProperty[] = "qvDesignFontPixels";
const char SizedByTextProperty[] = "qvSizedByText";
const char ScaleProperty[] = "qvContentScale";
const char PlacedByParentProperty[] = "qvPlacedByParent";
const char DesignMinimumProperty[] = "qvDesignMinimum";
const char DesignSectionsProperty[] = "qvDesignSections";
const char DesignLayoutProperty[] = "qvDesignLayout";

bool layoutHolds(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

// Controls of our own carry names; the parts Qt makes inside its composite widgets
// (tab bars, viewports, spin box editors) are named "qt_..." or not at all and are placed
// by their owner.
bool isOwnControl(const QWidget *widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), widget);
}

// A font in points was copied from the application's font (perhaps made bold or larger):
// it stands for the design font in the same proportion.
double fontPixels(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const double application = QApplication::font().pointSizeF();
    if (application <= 0)
        return font.pointSizeF() * 96.0 / 72.0;
    return DesignFontPixels * font.pointSizeF() / application;
}

void record(QWidget *widget, bool isRoot, int rootFontPixels)
{
    if (isRoot) {
        if (!widget->property(DesignFontProperty).isValid())
            widget->setProperty(DesignFontProperty, widget->testAttribute(Qt::WA_SetFont)
                                                        ? fontPixels(widget->font())
                                                        : double(rootFontPixels));
        return;
    }
    if (!isOwnControl(widget))
        return;
    if (!widget->property(DesignRectProperty).isValid() && !widget->isWindow() && !placedByLayout(widget) &&
        !widget->property(PlacedByParentProperty).toBool())
        widget->setProperty(DesignRectProperty, widget->geometry());
    // A minimum size a control was given (a chart, a list as tall as its rows) shrinks too.
    if (!widget->property(DesignMinimumProperty).isValid() && !widget->minimumSize().isNull())
        widget->setProperty(DesignMinimumProperty, widget->minimumSize());
    // The margins and spacing of the layout that places its children.
    if (QLayout *layout = widget->layout(); layout && !widget->property(DesignLayoutProperty).isValid()) {
        const QMargins m = layout->contentsMargins();
        widget->setProperty(DesignLayoutProperty,
                            QVariantList{m.left(), m.top(), m.right(), m.bottom(), layout->spacing()});
    }
    // The column widths of a report-style list.
    if (auto *tree = qobject_cast<QTreeView *>(widget);
        tree && !widget->property(DesignSectionsProperty).isValid()) {
        QVariantList sections;
        for (int i = 0; i < tree->header()->count(); ++i)
            sections << tree->header()->sectionSize(i);
        if (!sections.isEmpty())
            widget->setProperty(DesignSectionsProperty, sections);
    }
    if (!widget->property(DesignFontProperty).isValid() && widget->testAttribute(Qt::WA_SetFont))
        widget->setProperty(DesignFontProperty, fontPixels(widget->font()));
}

void scaleOne(QWidget *widget, double scale)
{
    const QVariant font = widget->property(DesignFontProperty);
    if (font.isValid()) {
        QFont f = widget->font();
        // Rounded down: a text never grows faster than the box it was drawn to fit.
        f.setPixelSize(std::max(1, int(std::floor(font.toDouble() * scale + 0.05))));
        if (f != widget->font() || f.pixelSize() != widget->font().pixelSize())
            widget->setFont(f);
    }
    const QVariant minimum = widget->property(DesignMinimumProperty);
    if (minimum.isValid()) {
        const QSize m = ScaledSize(minimum.toSize(), scale);
        if (widget->minimumSize() != m)
            widget->setMinimumSize(m);
    }
    const QVariant spacing = widget->property(DesignLayoutProperty);
    if (QLayout *layout = widget->layout(); layout && spacing.isValid()) {
        const QVariantList v = spacing.toList();
        auto at = [scale](const QVariant &x) { return int(std::lround(x.toInt() * scale)); };
        layout->setContentsMargins(at(v[0]), at(v[1]), at(v[2]), at(v[3]));
        if (v[4].toInt() >= 0)
            layout->setSpacing(at(v[4]));
    }
    const QVariant sections = widget->property(DesignSectionsProperty);
    if (auto *tree = qobject_cast<QTreeView *>(widget); tree && sections.isValid()) {
        // Never narrower than the caption: fonts do not grow quite in proportion.
        QHeaderView *header = tree->header();
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
        const QVariantList sizes = sections.toList();
        for (int i = 0; i < sizes.size() && i < header->count(); ++i) {
            const QString caption =
                header->model() ? header->model()->headerData(i, Qt::Horizontal).toString() : QString();
            const int size = std::max(int(std::lround(sizes[i].toInt() * scale)),
                                      QFontMetrics(header->font()).horizontalAdvance(caption) + margin);
            if (header->sectionSize(i) != size)
                header->resizeSection(i, size);
        }
    }
    const QVariant rect = widget->property(DesignRectProperty);
    if (rect.isValid()) {
        const QRect r = ScaledRect(rect.toRect(), scale);
        if (widget->property(SizedByTextProperty).toBool()) {
            widget->move(r.topLeft());
            widget->adjustSize();
        } else if (widget->geometry() != r) {
            widget->setGeometry(r);
        }
    }
}

} // namespace

void adopt(QWidget *root, double scale, int rootFontPixels)
{
    if (!root)
        return;
    record(root, true, rootFontPixels);
    const QList<QWidget *> below = root->findChildren<QWidget *>();
    for (QWidget *w : below)
        record(w, false, rootFontPixels);
    root->setProperty(ScaleProperty, QVariant()); // applied anew below
    apply(root, scale);
}

void apply(QWidget *root, double scale)
{
    if (!root)
        return;
    root->setProperty(ScaleProperty, scale);
    const QList<QWidget *> below = root->findChildren<QWidget *>();
    // Trees adopted on their own (a docked legend) follow, before anything is resized.
    for (QWidget *w : below)
        if (w->property(ScaleProperty).isValid())
            w->setProperty(ScaleProperty, scale);
    scaleOne(root, scale);
    for (QWidget *w : below)
        scaleOne(w, scale);
    for (QWidget *w : below)
        if (auto *tabs = qobject_cast<QTabWidget *>(w); tabs && isOwnControl(tabs))
            fitTabBar(tabs);
}

// Tab captions keep a fixed padding: below scale 1 a row of tabs drawn to fit at scale 1 may
// need a pixel more; its font is made that much smaller rather than the tabs scrolled.
void fitTabBar(QTabWidget *tabs)
{
    QTabBar *bar = tabs->tabBar();
    if (bar->testAttribute(Qt::WA_SetFont))
        bar->setFont(QFont()); // the tab widget's font again
    if (bar->sizeHint().width() <= tabs->width())
        return;
    QFont font = tabs->font();
    const bool pixels = font.pixelSize() > 0;
    while (bar->sizeHint().width() > tabs->width() &&
           (pixels ? font.pixelSize() > 6 : font.pointSizeF() > 5)) {
        if (pixels)
            font.setPixelSize(font.pixelSize() - 1);
        else
            font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
}

double scaleOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(ScaleProperty);
        if (v.isValid())
            return v.toDouble();
    }
    return 1.0;
}

QRect designRect(const QWidget *widget)
{
    const QVariant v = widget ? widget->property(DesignRectProperty) : QVariant();
    return v.isValid() ? v.toRect() : QRect();
}

void setPlacedByParent(QWidget *widget)
{
    if (widget)
        widget->setProperty(PlacedByParentProperty, true);
}

void setSizedByText(QWidget *widget)
{
    if (widget)
        widget->setProperty(SizedByTextProperty, true);
}

double fitFixedWindow(QWidget *window, QSize design)
{
    if (!window)
        return 1.0;
    double scale = preferredScale();
    if (const QScreen *where = window->screen()) {
        // The frame is not known before the window manager has framed the window.
        const QSize frame(8, 32);
        scale = FitContentScale(design, frame, where->availableGeometry().size(), scale);
    }
    adopt(window, scale);
    window->setFixedSize(ScaledSize(design, scale));
    return scale;
}

double preferredScale()
{
    const double pixels = QFontInfo(QApplication::font()).pixelSize();
    return std::max(1.0, pixels / DesignFontPixels);
}

} // namespace ContentScale
