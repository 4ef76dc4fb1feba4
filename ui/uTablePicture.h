#pragma once
// The periodic table as a picture: a title line, then the element cells, the group
// headers and the legend box as they are shown, drawn on any painter (a PNG or SVG picture,
// a printed page) and scaled to fit. The widgets themselves draw, so whatever a cell paints
// (colours, texts, marks) is in the picture; cells a filter hides are left out.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QPageLayout;
class QPainter;
class QWidget;

struct TTablePictureSource {
    QString Title; // the title line: the layout's name
    // Children of one tab, each drawn at its designed place (at scale 1) relative to the
    // others; those hidden on the tab are left out, but still count for the picture's size,
    // so that a filter does not change it.
    QList<QWidget *> Parts;
    QColor Background; // the tab's background, behind PNG and SVG pictures
};

namespace TablePicture {

// The picture's size at scale 1, in design pixels (the table tab's units).
QSizeF designSize(const TTablePictureSource &source);

// The picture's place in `target`: as large as fits with its aspect ratio kept, centred
// across, and centred down or at the top (`alignTop`).
QRectF fittedRect(const TTablePictureSource &source, const QRectF &target, bool alignTop = false);

// Where `part` is drawn when the picture fills `fitted` (a fittedRect).
QRectF partRect(const TTablePictureSource &source, const QRectF &fitted, const QWidget *part);

// Paints the picture into `target` on an active painter and returns the rectangle it
// took. With `fillBackground` that rectangle is first filled with source.Background; the
// painter's state is as it was afterwards.
QRectF paint(QPainter *painter, const QRectF &target, const TTablePictureSource &source, bool fillBackground,
             bool alignTop = false);

// The file a picture typed as `typed` goes to: a name without suffix gets the one of the
// file type chosen in the save dialog (`filter`, "SVG image (*.svg)"), ".png" when none.
QString fileNameFor(const QString &typed, const QString &filter);

// The PNG picture is drawn at this many pixels per design pixel, whatever the window's
// scale: the same table gives the same picture size.
constexpr double PngScale = 2.0;

// The encoded pictures; empty when drawing or encoding failed.
QByteArray pngBytes(const TTablePictureSource &source);
QByteArray svgBytes(const TTablePictureSource &source, const QString &description);

// One page of a printer or PDF writer with the picture scaled to its printable area, at the
// top. False when the device could not be started or finished.
bool printPage(QPagedPaintDevice *device, const TTablePictureSource &source);

// A one-page PDF document of the picture in memory, for that page layout and resolution
// (dots per inch); empty on failure.
QByteArray pdfBytes(const TTablePictureSource &source, const QPageLayout &layout, int resolution,
                    const QString &creator);

} // namespace TablePicture
