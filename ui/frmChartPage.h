#pragma once
// The "Charts" tab: one element property plotted against another, one point per element,
// restricted by a range expression, by block and family categories and optionally by the
// filters, with optional lines, per-point labels and user-set axis bounds. A point under the
// mouse shows its element and values; a click on it opens the element in the "List" tab. The
// right-click menu resets the zoom and saves the chart as a picture.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QtCharts/qchartglobal.h>

#include "base/uQtCompat.h"
#include "data/uChartData.h"
#include "ui/uDecimalEdit.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QEvent;
class QGraphicsObject;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPoint;
class QPushButton;
class QWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

// Items of cbxChartLabels.
enum TChartMarks { cmNone = 0, cmNames, cmSymbols, cmXValues, cmYValues };

struct TChartPoint {
    int Number = 0; // atomic number
    // Where the point is drawn. A coordinate whose value is unknown (or does not apply) is
    // no number: the point then lies on the edge of the plot, at the axis' minimum in force.
    double X = 0.0;
    double Y = 0.0;
    bool XKnown = true;
    bool YKnown = true;
    QString Label; // Name with "Atom names", else ShortName
    // The values as marks and tooltips write them: the number, or the words for an unknown
    // or not applicable value ("Unknown").
    QString XText, YText;
    QColor Color; // lime, red when a coordinate is unknown
};

// The user's axis bounds. A bound that is switched off keeps its value.
struct TChartExtent {
    bool UseXMin = false, UseXMax = false, UseYMin = false, UseYMax = false;
    double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0;
};

// The chart's one series: the points in insertion order, drawn as a teal line (optional)
// through the points whose values are known, lime squares for known values, red squares
// for points with an unknown value, and one label item per point. The Qt objects belong to
// the chart from the first Commit on; they are removed again when the series is destroyed,
// unless the chart went first. A series is refilled rather than made anew (Reset, then
// Append and Commit): its Qt series and label items stay, and Commit changes only what
// differs from the last drawing.
class TChartSeries
{
public:
    TChartSeries(QtCharts::QChart *chart, QtCharts::QValueAxis *axisX, QtCharts::QValueAxis *axisY,
                 bool drawLines, int markStyle);
    ~TChartSeries();
    TChartSeries(const TChartSeries &) = delete;
    TChartSeries &operator=(const TChartSeries &) = delete;

    // Empties Points for a new drawing with these settings; what is drawn stays until Commit.
    void Reset(bool drawLines, int markStyle);
    void Append(const TChartPoint &point) { Points.append(point); }
    // Hands the points to the drawn series and sets one label item per point (none without
    // marks), then places the labels.
    void Commit();
    // Moves every label to its point; labels of points outside the plot area are hidden.
    void PlaceLabels();
    // The text a point's label shows under the mark style; empty with no marks.
    QString MarkText(const TChartPoint &point) const;

    QVector<TChartPoint> Points;
    int MarkStyle = cmNone;
    bool DrawLines = false;
    QPointer<QtCharts::QLineSeries> Line;
    QPointer<QtCharts::QScatterSeries> Marks;        // lime
    QPointer<QtCharts::QScatterSeries> UnknownMarks; // red
    // Label boxes (navy, white frame), each holding one text item; same order as Points.
    QVector<QGraphicsRectItem *> LabelBoxes;
    QVector<QGraphicsSimpleTextItem *> LabelTexts;

private:
    QPointer<QtCharts::QChart> FChart;
    QPointer<QtCharts::QValueAxis> FAxisX, FAxisY;
    QPointer<QGraphicsObject> FLabelLayer;
    // Label boxes of earlier drawings with more labels: hidden, kept for the next ones.
    QVector<QGraphicsRectItem *> FSpareBoxes;
    QVector<QGraphicsSimpleTextItem *> FSpareTexts;
    QFont FLabelFont; // the font of every label item
};

class TChartPage : public QObject
{
    Q_OBJECT
public:
    // Builds the chart and its controls on `page`. `form` (the main window) owns the page
    // object and parents its dialogs; without one (tests) the page does.
    TChartPage(QWidget *form, QWidget *page);
    ~TChartPage() override;

    QtCharts::QChartView *Chart = nullptr;
    QMenu *pmChart = nullptr;
    QAction *mnuFullZoom = nullptr;
    QAction *mnuSavePicture = nullptr;
    QComboBox *cbxXAxis = nullptr;
    QComboBox *cbxYAxis = nullptr;
    QLabel *lbMaxX = nullptr, *lbMinX = nullptr, *lbAverageX = nullptr, *lbUnitX = nullptr;
    QLabel *lbMaxY = nullptr, *lbMinY = nullptr, *lbAverageY = nullptr, *lbUnitY = nullptr;
    QCheckBox *cbDrawLines = nullptr;
    QCheckBox *cbChartUnknowVal = nullptr;
    QComboBox *cbxChartLabels = nullptr;
    QLineEdit *edRange = nullptr;
    QPushButton *btnFullRange = nullptr;
    QListWidget *clbRange = nullptr;
    QCheckBox *cbChartApplyFilters = nullptr;
    TDecimalSpinBox *sedXStart = nullptr, *sedXEnd = nullptr, *sedYStart = nullptr, *sedYEnd = nullptr;

    // The axes and the series wait until the tab is first shown: a rebuild asked for before
    // is kept and made then, or as soon as one of these (or any handler that reads or moves
    // the drawn chart) needs it.
    QtCharts::QChart *chart() const;
    QtCharts::QValueAxis *axisX() const;
    QtCharts::QValueAxis *axisY() const;
    // Null before the first drawing and after every discard.
    TChartSeries *chartSeries() const;
    const TChartExtent &extent() const;
    // The axis titles as drawn: the X axis' own title, the Y title above the plot (the
    // chosen properties with their units).
    QString xAxisTitle() const;
    QString yAxisTitle() const;
    QGraphicsSimpleTextItem *yTitleItem() const;

    // Drops the series' points; the next RefreshChart draws them anew. The Qt objects of the
    // series are kept and reused by that drawing.
    void DiscardChartSeries();

    // The value plotted for an element and whether it counts as known (items of cbxXAxis),
    // whether the element belongs to the category (items of clbRange): the chart's core
    // (data/uChartData) for the element of that atomic number.
    static double ChartValue(int property, int number);
    static bool ChartValueKnown(int property, int number);
    static bool InChartCategory(int category, int number);

    // --- points under the mouse ---
    // The index in chartSeries()->Points of the point drawn at `pos` (viewport coordinates of
    // Chart): the nearest one whose mark is within reach and inside the plot area, the one
    // drawn on top among equally near ones; -1 when there is none.
    int PointAt(const QPoint &pos) const;
    // The tooltip of a point: the element's name, then a line per axis with the axis' property
    // and the element's value with its unit (or the unknown text). Empty for a bad index.
    QString PointToolTip(int index) const;
    // The point whose tooltip is shown, -1 when none.
    int hoveredPoint() const { return FHoveredPoint; }
    // Asks for the point's element to be opened in the "List" tab, as a click on its table
    // cell does (elementRequested).
    void OpenPoint(int index);

    // --- pictures ---
    // Writes the chart as shown: SVG when the name ends in ".svg", PNG when it ends in ".png"
    // (".png" is added to a name without suffix). The file is replaced only when the whole
    // picture was written. On failure one error box names the file and the reason.
    bool SavePicture(const QString &fileName);
    // The chart as shown, as PNG or SVG bytes.
    QByteArray PictureBytes(bool svg) const;

    // Between these two calls the chart is rebuilt once, at the end, however many
    // handlers ask for it (the main window's first showing runs three of them).
    void BeginChartUpdate() { ++FUpdateDepth; }
    void EndChartUpdate();

signals:
    // "Apply filters" changed: the filter refresh is to run (it rebuilds the chart while
    // the box is checked).
    void applyFiltersRequested();
    // A point was clicked: the element of this atomic number is to be shown in the list.
    void elementRequested(int number);

public slots:
    void CreateChartSeries();
    void RefreshChart();
    // Adds the element at table position `index` when it passes the range and categories
    // (every point of a drawing comes this way); a point with an unknown value is drawn
    // red, on the edge of the plot.
    void AddChartPoint(int index, double x, double y, bool xKnown = true, bool yKnown = true);

    void cbxXAxisChange();
    // After the display units changed: labels, titles and points in the new units; the
    // axis bounds set by hand were in the old ones and are switched off.
    void RefreshUnits();
    void cbxYAxisChange();
    void cbxChartLabelsChange();
    void clbRangeClick();
    void edRangeChange();
    void btnFullRangeClick();
    void cbChartApplyFiltersChange();
    void sedXStartChange();
    void sedXEndChange();
    void sedYStartChange();
    void sedYEndChange();
    void mnuFullZoomClick();
    // Asks for a file name and saves the picture there.
    void mnuSavePictureClick();

    // Moves the point labels to their points (they follow by themselves on every change of
    // the plot area or the axis ranges).
    void PlaceLabels();

private slots:
    void chartGeometryChanged();

protected:
    // Mouse moves, clicks and leaving on the chart's viewport: tooltips and opening points.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hoverAt(const QPoint &pos);
    void hideToolTip();
    void buildControls();
    void buildChart();
    // The axes, made once, and then the rebuild kept while the tab was hidden.
    void ensureChart() const;
    void buildAxes();
    // Drops the series without making a kept rebuild first (the handlers rebuild next).
    void dropSeries();
    void setAxisLabels(int property, QLabel *min, QLabel *max, QLabel *average, QLabel *unit);
    // Titles of the axes: the chosen properties with their units (once the axes exist).
    void updateAxisTitles();
    // Keeps the Y title above the plot's top left corner.
    void placeYTitle();
    // The categories checked in clbRange.
    TChartCategories checkedCategories() const;
    // Puts the coordinates whose value is unknown on the axes' minimums in force; true when
    // a point moved.
    bool placeUnknownCoordinates();
    // Sets both axes to the full extent of the points, limited by the bounds switched on;
    // with `placeLabels` the labels follow.
    void zoomFull(bool placeLabels = true);
    // Sets the axis to [lo, hi] with the tick interval that fits `maxTicks`, each once.
    static void setAxisRangeAndTicks(QtCharts::QValueAxis *axis, qreal lo, qreal hi, int maxTicks);
    // How many tick intervals fit along each axis at the chart's size.
    void tickCounts(int &xTicks, int &yTicks) const;
    // Applies the bound typed in `sender` when its axis' start lies below its end (with
    // the other bound when it was waiting); marks the box otherwise.
    void applyBound(TDecimalSpinBox *sender);
    // Writes the axis ranges in force into the bound boxes, except into boxes whose bound
    // waits for the other one of its axis.
    void showBoundsInForce();
    // Drops the bounds typed but not applied (their boxes then show what is in force).
    void clearPendingBounds();
    void updateTickIntervals();
    void scheduleLabelPlacement();

    QWidget *FForm;
    QWidget *FPage;
    QPointer<QtCharts::QChart> FChart;
    QPointer<QtCharts::QValueAxis> FAxisX;
    QPointer<QtCharts::QValueAxis> FAxisY;
    QGraphicsSimpleTextItem *FYTitle = nullptr; // owned by the chart
    QString FYTitleText;                        // before it is cut short to the chart's width
    TChartSeries *FChartSeries = nullptr;
    TChartSeries *FSpareSeries = nullptr; // the dropped series, refilled by the next drawing
    TChartExtent FExtent;
    bool FPlacementPending = false;
    QPointer<QWidget> FViewport; // Chart's viewport, watched for the mouse
    int FHoveredPoint = -1;
    int FPressedPoint = -1; // the point a left button press started on
    int FUpdateDepth = 0;
    bool FRefreshPending = false;
    bool FAxesBuilt = false;
    bool FBuildPending = false; // a rebuild asked for before the axes were made
    bool FRangeApplied = false; // a valid range expression was applied
    QColor FTextColor;          // the page's text colour, for the axes
};
