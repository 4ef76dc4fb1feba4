#include "ui/frmChartPage.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "base/uSaveFile.h"
#include "data/uElemListClass.h"
#include "data/uRange.h"
#include "text/ustrings.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtSvg/QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <tuple>

QT_CHARTS_USE_NAMESPACE

namespace {

const QColor kPointColor(0, 255, 0);   // lime
const QColor kUnknownColor(255, 0, 0); // red
const QColor kLineColor(0, 128, 128);  // teal
const QColor kMarkColor(0, 0, 128);    // navy
constexpr qreal kMarkerSize = 7.0;
// The axis bounds the spin edits take: beyond every value of the lists (the largest, a
// third ionisation energy, is about 15,000 kJ/mol), with room to zoom out.
constexpr double kBoundLimit = 100000.0;
constexpr qreal kLabelGap = 5.0; // between a point and the bottom of its label
// How far from a point's centre (in pixels, across and up) the mouse still touches it: the
// half of its square mark and a little more.
constexpr qreal kPointReach = kMarkerSize / 2 + 3.0;

// Holds the label items of one series, so that they go with one delete and are gone
// when the chart is destroyed first.
class TLabelLayer : public QGraphicsObject
{
public:
    explicit TLabelLayer(QGraphicsItem *parent) : QGraphicsObject(parent)
    {
        setFlag(QGraphicsItem::ItemHasNoContents);
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// A point's label box: the brush inside a frame of the pen's colour and width. Drawn as two
// fills, which cover the same pixels as the outlined rectangle of QGraphicsRectItem but cost
// a fraction of it: the raster engine strokes an outline span by span.
class TLabelBox : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QRectF r = rect();
        const QPen &frame = pen();
        const qreal half = frame.style() == Qt::NoPen ? 0.0 : std::max<qreal>(frame.widthF(), 1.0) / 2;
        if (half > 0)
            painter->fillRect(r.adjusted(-half, -half, half, half), frame.brush());
        painter->fillRect(r.adjusted(half, half, -half, -half), brush());
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// TChartSeries

TChartSeries::TChartSeries(QChart *chart, QValueAxis *axisX, QValueAxis *axisY, bool drawLines, int markStyle)
    : MarkStyle(markStyle), DrawLines(drawLines), FChart(chart), FAxisX(axisX), FAxisY(axisY)
{
    Line = new QLineSeries;
    Line->setName(QStringLiteral("line"));
    QPen linePen(kLineColor);
    linePen.setWidthF(1.0);
    Line->setPen(linePen);
    Line->setPointsVisible(false); // the points are the square marks below
    Line->setVisible(drawLines);

    auto makeMarks = [](const QColor &fill) {
        auto *s = new QScatterSeries;
        s->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        s->setMarkerSize(kMarkerSize);
        s->setBrush(fill);
        s->setPen(QPen(Qt::black, 1.0));
        return s;
    };
    Marks = makeMarks(kPointColor);
    Marks->setName(QStringLiteral("line"));
    UnknownMarks = makeMarks(kUnknownColor);
    UnknownMarks->setName(QStringLiteral("line"));

    // The series go on the chart in Commit, with their points: a scatter series added
    // empty and then filled has its marker items made twice.
    FLabelLayer = new TLabelLayer(chart);
    FLabelLayer->setZValue(1000);
}

TChartSeries::~TChartSeries()
{
    // When the chart went first it took the label layer and the series on it along.
    if (FChart)
        delete FLabelLayer.data();
    for (QAbstractSeries *s :
         {static_cast<QAbstractSeries *>(Line.data()), static_cast<QAbstractSeries *>(Marks.data()),
          static_cast<QAbstractSeries *>(UnknownMarks.data())}) {
        if (!s)
            continue;
        if (FChart && s->chart() == FChart)
            FChart->removeSeries(s);
        delete s;
    }
}

QString TChartSeries::MarkText(const TChartPoint &point) const
{
    switch (MarkStyle) {
    case cmNames:
    case cmSymbols:
        return point.Label;
    case cmXValues:
        return point.XText;
    case cmYValues:
        return point.YText;
    default:
        return QString();
    }
}

void TChartSeries::Reset(bool drawLines, int markStyle)
{
    Points.clear(); // keeps its capacity for the new points
    DrawLines = drawLines;
    MarkStyle = markStyle;
}

namespace {

// Gives the series these points unless it has exactly them already: every replace makes the
// chart compute the series' geometry again.
void replacePoints(QXYSeries *series, const QVector<QPointF> &points)
{
    const QVector<QPointF> old = SeriesPoints(*series);
    bool same = old.size() == points.size();
    for (int i = 0; same && i < points.size(); ++i)
        same = old[i].x() == points[i].x() && old[i].y() == points[i].y();
    if (!same)
        series->replace(points);
}

} // namespace

void TChartSeries::Commit()
{
    if (!FChart || !Line || !Marks || !UnknownMarks)
        return;
    QVector<QPointF> known, unknown;
    known.reserve(Points.size());
    for (const TChartPoint &p : Points)
        (p.XKnown && p.YKnown ? known : unknown).append(QPointF(p.X, p.Y));
    // The line joins the known values only: a segment to a point on the edge would read
    // as a value.
    replacePoints(Line, known);
    replacePoints(Marks, known);
    replacePoints(UnknownMarks, unknown);
    if (Line->isVisible() != DrawLines)
        Line->setVisible(DrawLines);
    for (QXYSeries *s : {static_cast<QXYSeries *>(Line), static_cast<QXYSeries *>(Marks),
                         static_cast<QXYSeries *>(UnknownMarks)}) {
        if (s->chart())
            continue;
        FChart->addSeries(s);
        if (FAxisX)
            s->attachAxis(FAxisX);
        if (FAxisY)
            s->attachAxis(FAxisY);
    }

    // One label per point: the surplus ones go hidden to the spares, missing ones come from
    // there or are made; a label changes only where its text or font differs.
    const bool marks = MarkStyle >= cmNames && MarkStyle <= cmYValues && FLabelLayer;
    const int wanted = marks ? Points.size() : 0;
    while (LabelBoxes.size() > wanted) {
        LabelBoxes.constLast()->setVisible(false);
        FSpareBoxes.append(LabelBoxes.takeLast());
        FSpareTexts.append(LabelTexts.takeLast());
    }
    if (wanted == 0)
        return;
    QFont font = FChart->font();
    font.setPointSizeF(std::max<qreal>(font.pointSizeF() - 1.0, 6.0));
    if (font != FLabelFont) {
        FLabelFont = font;
        for (QGraphicsSimpleTextItem *text : qAsConst(LabelTexts))
            text->setFont(font);
    }
    LabelBoxes.reserve(wanted);
    LabelTexts.reserve(wanted);
    while (LabelBoxes.size() < wanted) {
        if (!FSpareBoxes.isEmpty()) {
            QGraphicsSimpleTextItem *text = FSpareTexts.takeLast();
            if (text->font() != FLabelFont)
                text->setFont(FLabelFont);
            LabelBoxes.append(FSpareBoxes.takeLast()); // shown again when placed inside the plot
            LabelTexts.append(text);
            continue;
        }
        auto *box = new TLabelBox(FLabelLayer);
        auto *text = new QGraphicsSimpleTextItem(box);
        text->setFont(FLabelFont); // before the text, which is then laid out once
        text->setBrush(Qt::white);
        box->setBrush(kMarkColor);
        QPen framePen(Qt::white);
        framePen.setWidthF(1.0);
        box->setPen(framePen);
        LabelBoxes.append(box);
        LabelTexts.append(text);
    }
    for (int i = 0; i < wanted; ++i) {
        QGraphicsSimpleTextItem *text = LabelTexts[i];
        const QString mark = MarkText(Points[i]);
        if (text->text() != mark)
            text->setText(mark);
        const QRectF r = text->boundingRect().adjusted(-2, -1, 2, 1);
        if (LabelBoxes[i]->rect() != r)
            LabelBoxes[i]->setRect(r);
    }
    PlaceLabels();
}

void TChartSeries::PlaceLabels()
{
    if (!FChart || !Line || LabelBoxes.isEmpty())
        return;
    const QRectF area = FChart->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int i = 0; i < LabelBoxes.size() && i < Points.size(); ++i) {
        const QPointF at = FChart->mapToPosition(QPointF(Points[i].X, Points[i].Y), Line);
        QGraphicsRectItem *box = LabelBoxes[i];
        const QRectF r = box->rect();
        box->setPos(at.x() - r.width() / 2 - r.left(), at.y() - kLabelGap - r.bottom());
        box->setVisible(area.contains(at));
    }
}

// ---------------------------------------------------------------------------------------
// TChartPage

TChartPage::TChartPage(QWidget *form, QWidget *page) : QObject(form ? form : page), FForm(form), FPage(page)
{
    setObjectName(QStringLiteral("ChartPage"));
    buildChart();
    buildControls();
}

TChartPage::~TChartPage()
{
    delete FChartSeries;
    FChartSeries = nullptr;
    delete FSpareSeries;
    FSpareSeries = nullptr;
}

QChart *TChartPage::chart() const
{
    ensureChart();
    return FChart;
}

QValueAxis *TChartPage::axisX() const
{
    ensureChart();
    return FAxisX;
}

QValueAxis *TChartPage::axisY() const
{
    ensureChart();
    return FAxisY;
}

TChartSeries *TChartPage::chartSeries() const
{
    ensureChart();
    return FChartSeries;
}

const TChartExtent &TChartPage::extent() const
{
    ensureChart();
    return FExtent;
}

QString TChartPage::xAxisTitle() const
{
    ensureChart();
    return FAxisX ? FAxisX->titleText() : QString();
}

QString TChartPage::yAxisTitle() const
{
    QGraphicsSimpleTextItem *item = yTitleItem();
    return item ? item->text() : QString();
}

QGraphicsSimpleTextItem *TChartPage::yTitleItem() const
{
    ensureChart();
    return FChart ? FYTitle : nullptr;
}

void TChartPage::ensureChart() const
{
    if (FAxesBuilt)
        return;
    // The page object is never const: the lazy parts are built in place.
    auto *self = const_cast<TChartPage *>(this);
    self->buildAxes();
    if (self->FBuildPending) {
        self->FBuildPending = false;
        self->RefreshChart();
    }
}

void TChartPage::buildChart()
{
    FChart = new QChart;
    FChart->setObjectName(QStringLiteral("ChartChart"));
    FChart->legend()->hide();
    FChart->setBackgroundRoundness(0);
    FChart->setDropShadowEnabled(false);
    FChart->setAnimationOptions(QChart::NoAnimation);
    const QPalette pal = FPage->palette();
    FChart->setBackgroundBrush(pal.window());
    FChart->setBackgroundPen(Qt::NoPen);
    FChart->setPlotAreaBackgroundVisible(true);
    FChart->setPlotAreaBackgroundBrush(Qt::black);
    FChart->setPlotAreaBackgroundPen(QPen(Qt::white, 1.0));
    FChart->setMargins(QMargins(4, 6, 8, 4));
    FTextColor = pal.color(QPalette::WindowText);

    Chart = new QChartView(FChart, FPage);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setAccessibleName(tr("Property chart"));
    Chart->setRenderHint(QPainter::Antialiasing, false);
    Chart->setRubberBand(QChartView::NoRubberBand); // no mouse tools: bounds come from the spin edits
    Chart->setMinimumSize(200, 150);

    pmChart = new QMenu(Chart);
    pmChart->setObjectName(QStringLiteral("pmChart"));
    mnuFullZoom = pmChart->addAction(tr("Zoom full"));
    mnuFullZoom->setObjectName(QStringLiteral("mnuFullZoom"));
    Chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmChart->popup(Chart->mapToGlobal(pos)); });
    connect(mnuFullZoom, &QAction::triggered, this, &TChartPage::mnuFullZoomClick);
    mnuSavePicture = pmChart->addAction(tr("Save picture..."));
    mnuSavePicture->setObjectName(QStringLiteral("mnuSavePicture"));
    connect(mnuSavePicture, &QAction::triggered, this, &TChartPage::mnuSavePictureClick);

    // Tooltips and clicks on the points.
    FViewport = Chart->viewport();
    FViewport->setMouseTracking(true);
    FViewport->installEventFilter(this);

    // Labels follow their points when the plot area moves or the axes change.
    connect(FChart, &QChart::plotAreaChanged, this, &TChartPage::scheduleLabelPlacement);

    // The axes and the points wait for the first showing of the tab. A series asked for
    // before is kept when the tab goes first (its points outlive the chart).
    FPage->installEventFilter(this);
    connect(FPage, &QObject::destroyed, this, [this] {
        if (FBuildPending)
            ensureChart();
    });
}

void TChartPage::buildAxes()
{
    if (FAxesBuilt)
        return;
    FAxesBuilt = true;
    auto makeAxis = [&](const char *name) {
        auto *axis = new QValueAxis;
        axis->setObjectName(QLatin1String(name));
        axis->setGridLineColor(Qt::gray);
        axis->setMinorGridLineVisible(false);
        axis->setLinePenColor(FTextColor); // axis line and tick marks
        axis->setLabelsColor(FTextColor);
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
        axis->setRange(0.0, 1.0);
        axis->setTickInterval(0.1);
        return axis;
    };
    FAxisX = makeAxis("ChartAxisX");
    FAxisY = makeAxis("ChartAxisY");
    FChart->addAxis(FAxisX, Qt::AlignBottom);
    FChart->addAxis(FAxisY, Qt::AlignLeft);
    connect(FAxisX, &QValueAxis::rangeChanged, this, &TChartPage::scheduleLabelPlacement);
    connect(FAxisY, &QValueAxis::rangeChanged, this, &TChartPage::scheduleLabelPlacement);

    // The X title is the axis' own, below its tick labels. The Y title stands level above
    // the plot, over the Y tick labels: turned along the axis it would have only the plot's
    // height and be cut short in a low window. The top margin leaves it a line.
    QFont titleFont = FAxisX->labelsFont();
    titleFont.setBold(false);
    FAxisX->setTitleFont(titleFont);
    FAxisX->setTitleBrush(FTextColor);
    FYTitle = new QGraphicsSimpleTextItem(FChart);
    FYTitle->setFont(titleFont);
    FYTitle->setBrush(FTextColor);
    const QMargins m = FChart->margins();
    FChart->setMargins(QMargins(m.left(), m.top() + QFontMetrics(titleFont).height(), m.right(), m.bottom()));
    connect(FChart, &QChart::plotAreaChanged, this, &TChartPage::placeYTitle);
    updateAxisTitles();
}

void TChartPage::placeYTitle()
{
    if (!FChart || !FYTitle)
        return;
    const QRectF area = FChart->plotArea();
    const QFontMetricsF fm(FYTitle->font());
    // Cut short only when the chart is narrower than the title.
    const qreal room = std::max<qreal>(FChart->size().width() - FChart->margins().left() - 4, 20);
    const QString shown = fm.elidedText(FYTitleText, Qt::ElideRight, room);
    if (FYTitle->text() != shown)
        FYTitle->setText(shown);
    // Above the top tick label, which stands half a line above the plot.
    FYTitle->setPos(FChart->margins().left(), area.top() - 1.5 * fm.height() - 2);
}

void TChartPage::buildControls()
{
    QStringList properties; // the lists' items, from the chart's item table
    for (int i = 0; i < ChartPropertyCount; ++i)
        properties.append(ChartCaption(i));

    auto valueLabel = [](const QString &name) {
        auto *l = new QLabel(QStringLiteral("(...)"));
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    auto axisGroup = [&](const char *axis, const QString &caption, QComboBox *&combo, QLabel *&max,
                         QLabel *&min, QLabel *&average, QLabel *&unit) {
        const QString a = QLatin1String(axis);
        auto *box = new QGroupBox(caption);
        box->setObjectName(QStringLiteral("gb%1Axis").arg(a));
        combo = new QComboBox;
        combo->setObjectName(QStringLiteral("cbx%1Axis").arg(a));
        combo->addItems(properties);
        combo->setCurrentIndex(0);
        max = valueLabel(QStringLiteral("lbMax") + a);
        min = valueLabel(QStringLiteral("lbMin") + a);
        average = valueLabel(QStringLiteral("lbAverage") + a);
        unit = valueLabel(QStringLiteral("lbUnit") + a);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(6, 4, 6, 4);
        grid->setVerticalSpacing(1);
        grid->addWidget(combo, 0, 0, 1, 2);
        int row = 1;
        for (auto [name, text, value] :
             {std::make_tuple("Max", tr("Max value:"), max), std::make_tuple("Min", tr("Min value:"), min),
              std::make_tuple("Average", tr("Average value:"), average),
              std::make_tuple("Unit", tr("Unit:"), unit)}) {
            auto *label = new QLabel(text);
            label->setObjectName(QStringLiteral("lb%1%2Caption").arg(QLatin1String(name), a));
            label->setBuddy(value);
            label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // the value gives way
            grid->addWidget(label, row, 0);
            grid->addWidget(value, row, 1);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        return box;
    };
    QGroupBox *gbX = axisGroup("X", tr("X-Axis"), cbxXAxis, lbMaxX, lbMinX, lbAverageX, lbUnitX);
    QGroupBox *gbY = axisGroup("Y", tr("Y-Axis"), cbxYAxis, lbMaxY, lbMinY, lbAverageY, lbUnitY);

    cbDrawLines = new QCheckBox(tr("Draw lines"));
    cbDrawLines->setObjectName(QStringLiteral("cbDrawLines"));
    cbChartUnknowVal = new QCheckBox(tr("Show atoms with unknown value"));
    cbChartUnknowVal->setObjectName(QStringLiteral("cbChartUnknowVal"));
    auto *lbLabels = new QLabel(tr("Show labels:"));
    lbLabels->setObjectName(QStringLiteral("lbChartLabels"));
    cbxChartLabels = new QComboBox;
    cbxChartLabels->setObjectName(QStringLiteral("cbxChartLabels"));
    cbxChartLabels->addItems(
        {tr("None"), tr("Atom names"), tr("Atom symbols"), tr("X values"), tr("Y values")});
    cbxChartLabels->setCurrentIndex(cmNone);
    // The row of options is narrow when the window is small: the list gives up width
    // before the check boxes' captions do.
    cbxChartLabels->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxChartLabels->setMinimumContentsLength(6);
    lbLabels->setBuddy(cbxChartLabels);

    auto *gbRange = new QGroupBox(tr("Range"));
    gbRange->setObjectName(QStringLiteral("gbRange"));
    edRange = new QLineEdit(QStringLiteral("1-111"));
    edRange->setObjectName(QStringLiteral("edRange"));
    btnFullRange = new QPushButton(tr("Full"));
    btnFullRange->setObjectName(QStringLiteral("btnFullRange"));
    clbRange = new QListWidget;
    clbRange->setObjectName(QStringLiteral("clbRange"));
    clbRange->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const QString &text :
         {tr("s bloc"), tr("p bloc"), tr("d bloc"), tr("f bloc"), tr("Alkalines"), tr("Alkalie metals"),
          tr("Transition metals"), tr("Other metals"), tr("Metalloids"), tr("Non-metals"), tr("Halogens"),
          tr("Noble gas"), tr("Rare earths")}) {
        auto *item = new QListWidgetItem(text, clbRange);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    clbRange->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clbRange->setMinimumWidth(clbRange->sizeHintForColumn(0) + 2 * clbRange->frameWidth() + 8);
    clbRange->setMinimumHeight(ChartCategoryCount * clbRange->sizeHintForRow(0) + 2 * clbRange->frameWidth());
    cbChartApplyFilters = new QCheckBox(tr("Apply filters"));
    cbChartApplyFilters->setObjectName(QStringLiteral("cbChartApplyFilters"));
    {
        auto *v = new QVBoxLayout(gbRange);
        v->setContentsMargins(6, 4, 6, 6);
        auto *row = new QHBoxLayout;
        row->addWidget(edRange, 1);
        row->addWidget(btnFullRange);
        v->addLayout(row);
        v->addWidget(clbRange, 1);
        v->addWidget(cbChartApplyFilters);
    }

    auto spin = [](const char *name) {
        auto *s = new TDecimalSpinBox;
        s->setObjectName(QLatin1String(name));
        s->setRange(-kBoundLimit, kBoundLimit);
        s->setDecimals(2);
        s->setValue(0.0);
        s->setKeyboardTracking(false); // a typed bound applies when editing ends, not per digit
        return s;
    };
    sedXStart = spin("sedXStart");
    sedXEnd = spin("sedXEnd");
    sedYStart = spin("sedYStart");
    sedYEnd = spin("sedYEnd");

    // Layout: the chart with the drawing options and the axis choices below it; on the
    // right the range and categories, then the axis bounds.
    auto *bounds = new QGridLayout;
    bounds->setContentsMargins(2, 0, 2, 0);
    int row = 0;
    for (auto [name, text, box] : {std::make_tuple("lbXStart", tr("X start:"), sedXStart),
                                   std::make_tuple("lbXEnd", tr("X end:"), sedXEnd),
                                   std::make_tuple("lbYStart", tr("Y start:"), sedYStart),
                                   std::make_tuple("lbYEnd", tr("Y end:"), sedYEnd)}) {
        auto *l = new QLabel(text);
        l->setObjectName(QLatin1String(name));
        l->setBuddy(box);
        bounds->addWidget(l, row, 0);
        bounds->addWidget(box, row, 1);
        ++row;
    }
    bounds->setColumnStretch(1, 1);

    auto *options = new QHBoxLayout;
    options->addWidget(cbDrawLines);
    options->addSpacing(6);
    options->addWidget(cbChartUnknowVal);
    options->addStretch(1);
    options->addWidget(lbLabels);
    options->addWidget(cbxChartLabels);

    auto *axes = new QHBoxLayout;
    axes->addWidget(gbX, 1);
    axes->addWidget(gbY, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(Chart, 1);
    left->addLayout(options);
    left->addLayout(axes);

    auto *right = new QVBoxLayout;
    right->addWidget(gbRange);
    right->addLayout(bounds);
    right->addStretch(1);

    auto *page = new QHBoxLayout(FPage);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 1);
    page->addLayout(right);

    connect(cbxXAxis, qOverload<int>(&QComboBox::currentIndexChanged), this, &TChartPage::cbxXAxisChange);
    connect(cbxYAxis, qOverload<int>(&QComboBox::currentIndexChanged), this, &TChartPage::cbxYAxisChange);
    connect(cbxChartLabels, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TChartPage::cbxChartLabelsChange);
    connect(cbDrawLines, &QCheckBox::toggled, this, &TChartPage::cbxChartLabelsChange);
    connect(cbChartUnknowVal, &QCheckBox::toggled, this, &TChartPage::cbxChartLabelsChange);
    connect(clbRange, &QListWidget::itemChanged, this, &TChartPage::clbRangeClick);
    connect(edRange, &QLineEdit::textChanged, this, &TChartPage::edRangeChange);
    connect(btnFullRange, &QPushButton::clicked, this, &TChartPage::btnFullRangeClick);
    connect(cbChartApplyFilters, &QCheckBox::toggled, this, &TChartPage::cbChartApplyFiltersChange);
    connect(sedXStart, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TChartPage::sedXStartChange);
    connect(sedXEnd, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TChartPage::sedXEndChange);
    connect(sedYStart, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TChartPage::sedYStartChange);
    connect(sedYEnd, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TChartPage::sedYEndChange);
}

// ---------------------------------------------------------------------------------------
// Values and categories

double TChartPage::ChartValue(int property, int number)
{
    const TElement *e = ElemList ? ElemList->ByNumber(number) : nullptr;
    return e ? ::ChartValue(property, *e) : (property == cpAtomicNumber ? number : 0.0);
}

bool TChartPage::ChartValueKnown(int property, int number)
{
    const TElement *e = ElemList ? ElemList->ByNumber(number) : nullptr;
    return e ? ::ChartValueKnown(property, *e) : property == cpAtomicNumber;
}

bool TChartPage::InChartCategory(int category, int number)
{
    const TElement *e = ElemList ? ElemList->ByNumber(number) : nullptr;
    return e && ::InChartCategory(category, *e);
}

// ---------------------------------------------------------------------------------------
// Building the series

void TChartPage::DiscardChartSeries()
{
    if (FBuildPending)
        ensureChart(); // what the kept rebuild leaves besides the series stays
    dropSeries();
}

void TChartPage::dropSeries()
{
    hideToolTip();
    FPressedPoint = -1;
    if (!FChartSeries)
        return;
    // Its Qt series and labels stay on the chart until the next drawing refills them.
    delete FSpareSeries;
    FSpareSeries = FChartSeries;
    FChartSeries = nullptr;
}

void TChartPage::CreateChartSeries()
{
    ensureChart();
    FExtent.UseXMax = false;
    FExtent.UseXMin = false;
    FExtent.UseYMax = false;
    FExtent.UseYMin = false;
    hideToolTip();
    FPressedPoint = -1;
    if (!FChartSeries) {
        FChartSeries = FSpareSeries;
        FSpareSeries = nullptr;
    }
    if (FChartSeries)
        FChartSeries->Reset(cbDrawLines->isChecked(), cbxChartLabels->currentIndex());
    else
        FChartSeries = new TChartSeries(FChart, FAxisX, FAxisY, cbDrawLines->isChecked(),
                                        cbxChartLabels->currentIndex());
}

void TChartPage::EndChartUpdate()
{
    if (FUpdateDepth > 0 && --FUpdateDepth == 0 && FRefreshPending) {
        FRefreshPending = false;
        RefreshChart();
    }
}

void TChartPage::RefreshChart()
{
    if (FUpdateDepth > 0) {
        FRefreshPending = true;
        return;
    }
    if (!FAxesBuilt && !FPage->isVisible()) {
        FBuildPending = true; // made on the first showing, or when asked for
        return;
    }
    FBuildPending = false;
    buildAxes();
    if (!FChartSeries)
        CreateChartSeries();

    // The core chooses the points; each is added as AddChartPoint adds one.
    TChartQuery query;
    query.X = cbxXAxis->currentIndex();
    query.Y = cbxYAxis->currentIndex();
    query.Categories = checkedCategories();
    query.ApplyFilters = cbChartApplyFilters->isChecked();
    query.ShowUnknown = cbChartUnknowVal->isChecked();
    if (ElemList)
        for (const TChartValuePoint &p : SelectChartPoints(*ElemList, RangeSelection, query))
            AddChartPoint(p.Number, p.X, p.Y, p.XKnown, p.YKnown);

    // The axes first, so that the labels are placed once, in the new ranges. The rebuild
    // switched the bounds off: the boxes show the full ranges now in force, and a bound
    // typed but not applied yet gives way to them.
    clearPendingBounds();
    zoomFull(false);
    FChartSeries->Commit();
}

void TChartPage::AddChartPoint(int index, double x, double y, bool xKnown, bool yKnown)
{
    ensureChart();
    const TElement *e = ElemList ? ElemList->ByNumber(index) : nullptr;
    if (!FChartSeries || !e || !InChartSelection(*e, RangeSelection, checkedCategories()))
        return;
    TChartPoint p;
    p.Number = index;
    p.X = x;
    p.Y = y;
    p.XKnown = xKnown;
    p.YKnown = yKnown;
    p.Label = cbxChartLabels->currentIndex() == cmNames ? e->Name : e->ShortName;
    p.XText = ChartValueText(cbxXAxis->currentIndex(), *e, xKnown, false);
    p.YText = ChartValueText(cbxYAxis->currentIndex(), *e, yKnown, false);
    p.Color = xKnown && yKnown ? kPointColor : kUnknownColor;
    FChartSeries->Append(p);
}

TChartCategories TChartPage::checkedCategories() const
{
    TChartCategories checked{};
    for (int c = 0; c < ChartCategoryCount && c < clbRange->count(); ++c)
        checked[size_t(c)] = clbRange->item(c)->checkState() == Qt::Checked;
    return checked;
}

// ---------------------------------------------------------------------------------------
// Axes

void TChartPage::setAxisLabels(int property, QLabel *min, QLabel *max, QLabel *average, QLabel *unit)
{
    if (!ChartItem(property))
        return;
    if (ElemList) {
        const TChartValueBounds b = ChartValueBounds(*ElemList, property);
        if (b.Integer) {
            const int ilo = int(b.Min), ihi = int(b.Max);
            min->setText(QString::number(ilo));
            max->setText(QString::number(ihi));
            average->setText(FloatToStr((ilo + ihi) / 2.0));
        } else {
            min->setText(ChartNumberText(property, b.Min));
            max->setText(ChartNumberText(property, b.Max));
            average->setText(ChartNumberText(property, (b.Min + b.Max) / 2));
        }
    }
    unit->setText(ChartUnitText(property));
}

void TChartPage::updateAxisTitles()
{
    if (FAxisX)
        FAxisX->setTitleText(ChartAxisTitle(cbxXAxis->currentIndex()));
    FYTitleText = ChartAxisTitle(cbxYAxis->currentIndex());
    placeYTitle();
}

void TChartPage::zoomFull(bool placeLabels)
{
    if (!FAxisX || !FAxisY)
        return;
    qreal xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // The data ranges of the known values: an unknown one is no number.
    bool anyX = false, anyY = false;
    if (FChartSeries) {
        for (const TChartPoint &p : FChartSeries->Points) {
            if (p.XKnown) {
                xMin = anyX ? std::min<qreal>(xMin, p.X) : p.X;
                xMax = anyX ? std::max<qreal>(xMax, p.X) : p.X;
                anyX = true;
            }
            if (p.YKnown) {
                yMin = anyY ? std::min<qreal>(yMin, p.Y) : p.Y;
                yMax = anyY ? std::max<qreal>(yMax, p.Y) : p.Y;
                anyY = true;
            }
        }
    }
    int xTicks = 0, yTicks = 0;
    tickCounts(xTicks, yTicks);
    const TAxisSpan xSpan =
        AxisRange({anyX, xMin, xMax, FExtent.UseXMin, FExtent.UseXMax, FExtent.XMin, FExtent.XMax});
    setAxisRangeAndTicks(FAxisX, xSpan.Lo, xSpan.Hi, xTicks);
    const TAxisSpan ySpan =
        AxisRange({anyY, yMin, yMax, FExtent.UseYMin, FExtent.UseYMax, FExtent.YMin, FExtent.YMax});
    setAxisRangeAndTicks(FAxisY, ySpan.Lo, ySpan.Hi, yTicks);
    showBoundsInForce();
    const bool moved = placeUnknownCoordinates();
    if (placeLabels && FChartSeries) {
        if (moved)
            FChartSeries->Commit(); // places the labels too
        else
            FChartSeries->PlaceLabels();
    }
}

bool TChartPage::placeUnknownCoordinates()
{
    if (!FChartSeries || !FAxisX || !FAxisY)
        return false;
    bool moved = false;
    for (TChartPoint &p : FChartSeries->Points) {
        if (!p.XKnown && p.X != FAxisX->min()) {
            p.X = FAxisX->min();
            moved = true;
        }
        if (!p.YKnown && p.Y != FAxisY->min()) {
            p.Y = FAxisY->min();
            moved = true;
        }
    }
    return moved;
}

void TChartPage::setAxisRangeAndTicks(QValueAxis *axis, qreal lo, qreal hi, int maxTicks)
{
    // The chart lays out every tick of an axis at once: the interval left from a narrow range
    // would give a wide one millions of ticks (minutes and gigabytes). A larger interval is
    // set before the range widens, a smaller one after it narrows.
    const qreal interval = NiceInterval(hi - lo, maxTicks);
    const bool raise = interval > axis->tickInterval();
    if (raise)
        axis->setTickInterval(interval);
    if (axis->min() != lo || axis->max() != hi)
        axis->setRange(lo, hi);
    if (!raise && axis->tickInterval() != interval)
        axis->setTickInterval(interval);
}

void TChartPage::tickCounts(int &xTicks, int &yTicks) const
{
    // The chart shows a tick label as "..." when the label does not fit in its share of the
    // axis, so the number of ticks follows the chart's size. Until the chart has been laid
    // out, the size of the tab is a fair guess.
    QSizeF size = FChart ? FChart->size() : QSizeF();
    if (size.width() < 100 || size.height() < 100)
        size = QSizeF(700, 360);
    const QFontMetricsF fm(FAxisY ? FAxisY->labelsFont() : QFont());
    yTicks = std::clamp(int(size.height() / (fm.height() + 24)), 2, 12);
    xTicks = std::clamp(int(size.width() / (fm.horizontalAdvance(QStringLiteral("-0000.0")) + 16)), 2, 12);
}

void TChartPage::updateTickIntervals()
{
    if (!FChart || !FAxisX || !FAxisY)
        return;
    int xTicks = 0, yTicks = 0;
    tickCounts(xTicks, yTicks);
    for (auto [axis, ticks] :
         {std::make_pair(FAxisX.data(), xTicks), std::make_pair(FAxisY.data(), yTicks)}) {
        const qreal interval = NiceInterval(axis->max() - axis->min(), ticks);
        if (axis->tickInterval() != interval)
            axis->setTickInterval(interval);
    }
}

void TChartPage::scheduleLabelPlacement()
{
    if (FPlacementPending)
        return;
    FPlacementPending = true;
    QMetaObject::invokeMethod(this, "chartGeometryChanged", Qt::QueuedConnection);
}

void TChartPage::chartGeometryChanged()
{
    FPlacementPending = false;
    updateTickIntervals();
    PlaceLabels();
}

void TChartPage::PlaceLabels()
{
    if (FChartSeries)
        FChartSeries->PlaceLabels();
}

// ---------------------------------------------------------------------------------------
// Handlers

void TChartPage::cbxXAxisChange()
{
    dropSeries();
    setAxisLabels(cbxXAxis->currentIndex(), lbMinX, lbMaxX, lbAverageX, lbUnitX);
    updateAxisTitles();
    RefreshChart();
}

void TChartPage::RefreshUnits()
{
    dropSeries();
    setAxisLabels(cbxXAxis->currentIndex(), lbMinX, lbMaxX, lbAverageX, lbUnitX);
    setAxisLabels(cbxYAxis->currentIndex(), lbMinY, lbMaxY, lbAverageY, lbUnitY);
    updateAxisTitles();
    RefreshChart();
}

void TChartPage::cbxYAxisChange()
{
    dropSeries();
    setAxisLabels(cbxYAxis->currentIndex(), lbMinY, lbMaxY, lbAverageY, lbUnitY);
    updateAxisTitles();
    RefreshChart();
}

void TChartPage::cbxChartLabelsChange()
{
    dropSeries();
    RefreshChart();
}

void TChartPage::clbRangeClick()
{
    dropSeries();
    RefreshChart();
}

void TChartPage::edRangeChange()
{
    dropSeries();
    QVector<TRangeFailure> failures;
    if (ApplyRange(edRange->text(), &failures)) {
        FRangeApplied = true;
        MarkInput(edRange, QString());
    } else {
        // The chart keeps the last valid range (all elements before there was one); the box
        // says where the text breaks, with the log's words.
        if (!FRangeApplied)
            SelectAllRange();
        int position = failures.isEmpty() ? 1 : failures.constFirst().Position;
        QStringList lines;
        for (const TRangeFailure &f : qAsConst(failures)) {
            position = std::min(position, f.Position);
            lines.append(f.LogText.trimmed());
        }
        MarkInput(edRange,
                  ustrings::errangetip().arg(position) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    RefreshChart();
}

void TChartPage::btnFullRangeClick()
{
    {
        // One rebuild at the end instead of one per changed control.
        const QSignalBlocker blockEdit(edRange), blockList(clbRange);
        edRange->setText(QStringLiteral("1-") + QString::number(ElementCount));
        for (int c = 0; c < clbRange->count(); ++c)
            clbRange->item(c)->setCheckState(Qt::Checked);
    }
    edRangeChange();
}

void TChartPage::cbChartApplyFiltersChange()
{
    if (!cbChartApplyFilters->isChecked()) {
        dropSeries();
        RefreshChart();
    }
    emit applyFiltersRequested();
}

void TChartPage::applyBound(TDecimalSpinBox *sender)
{
    if (!FAxesBuilt) {
        // A kept rebuild switches the bounds off, so it goes first; it shows the ranges in
        // force in the edits, where the value just entered stays.
        TDecimalSpinBox *const edits[] = {sedXStart, sedXEnd, sedYStart, sedYEnd};
        double values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = edits[i]->value();
        ensureChart();
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker block(edits[i]);
            edits[i]->setValue(values[i]);
            edits[i]->refreshMark();
        }
    }
    const bool x = sender == sedXStart || sender == sedXEnd;
    TDecimalSpinBox *start = x ? sedXStart : sedYStart;
    TDecimalSpinBox *end = x ? sedXEnd : sedYEnd;
    if (start->value() < end->value()) {
        // The bound typed, and one typed before that waited for this one.
        if (sender == start || !start->outerMark().isEmpty()) {
            (x ? FExtent.UseXMin : FExtent.UseYMin) = true;
            (x ? FExtent.XMin : FExtent.YMin) = start->value();
        }
        if (sender == end || !end->outerMark().isEmpty()) {
            (x ? FExtent.UseXMax : FExtent.UseYMax) = true;
            (x ? FExtent.XMax : FExtent.YMax) = end->value();
        }
        start->setOuterMark(QString());
        end->setOuterMark(QString());
        zoomFull();
    } else {
        // Kept in the box, marked, until the other bound of the axis makes room for it.
        sender->setOuterMark(sender == start ? tr("Not applied yet: the start must be below the end")
                                             : tr("Not applied yet: the end must be above the start"));
    }
}

void TChartPage::sedXStartChange()
{
    applyBound(sedXStart);
}

void TChartPage::sedXEndChange()
{
    applyBound(sedXEnd);
}

void TChartPage::sedYStartChange()
{
    applyBound(sedYStart);
}

void TChartPage::sedYEndChange()
{
    applyBound(sedYEnd);
}

void TChartPage::clearPendingBounds()
{
    for (TDecimalSpinBox *box : {sedXStart, sedXEnd, sedYStart, sedYEnd})
        box->setOuterMark(QString());
}

void TChartPage::showBoundsInForce()
{
    if (!FAxisX || !FAxisY)
        return;
    const std::pair<TDecimalSpinBox *, qreal> shown[] = {{sedXStart, FAxisX->min()},
                                                         {sedXEnd, FAxisX->max()},
                                                         {sedYStart, FAxisY->min()},
                                                         {sedYEnd, FAxisY->max()}};
    for (const auto &[box, value] : shown) {
        if (!box->outerMark().isEmpty())
            continue; // a bound typed that waits for the other one of its axis
        const QSignalBlocker block(box);
        box->setValue(value);
        box->refreshMark();
    }
}

void TChartPage::mnuFullZoomClick()
{
    ensureChart();
    FExtent.UseXMax = false;
    FExtent.UseXMin = false;
    FExtent.UseYMax = false;
    FExtent.UseYMin = false;
    clearPendingBounds();
    zoomFull();
}

// ---------------------------------------------------------------------------------------
// Points under the mouse

int TChartPage::PointAt(const QPoint &pos) const
{
    ensureChart();
    if (!FChartSeries || !FChart || !Chart || !FChartSeries->Marks)
        return -1;
    const QRectF area = FChart->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    const QTransform toViewport = Chart->viewportTransform();
    int best = -1, bestLayer = 0;
    qreal bestDistance = 0;
    const QVector<TChartPoint> &points = FChartSeries->Points;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF at = FChart->mapToPosition(QPointF(points[i].X, points[i].Y), FChartSeries->Marks);
        if (!area.contains(at))
            continue; // not drawn
        const QPointF d = toViewport.map(FChart->mapToScene(at)) - QPointF(pos);
        if (std::fabs(d.x()) > kPointReach || std::fabs(d.y()) > kPointReach)
            continue;
        // Among equally near points the one drawn on top: red marks lie above the lime ones,
        // and within a colour a later point above an earlier one.
        const qreal distance = d.x() * d.x() + d.y() * d.y();
        const int layer = points[i].Color == kUnknownColor ? 1 : 0;
        if (best < 0 || distance < bestDistance || (distance == bestDistance && layer >= bestLayer)) {
            best = i;
            bestDistance = distance;
            bestLayer = layer;
        }
    }
    return best;
}

QString TChartPage::PointToolTip(int index) const
{
    ensureChart();
    if (!FChartSeries || !ElemList || index < 0 || index >= FChartSeries->Points.size())
        return QString();
    const TChartPoint &p = FChartSeries->Points[index];
    const TElement *e = ElemList->ByNumber(p.Number);
    if (!e)
        return QString();
    return ustrings::rschartpointtip().arg(
        e->Name, cbxXAxis->currentText(), ChartValueText(cbxXAxis->currentIndex(), *e, p.XKnown, true),
        cbxYAxis->currentText(), ChartValueText(cbxYAxis->currentIndex(), *e, p.YKnown, true));
}

void TChartPage::OpenPoint(int index)
{
    ensureChart();
    if (!FChartSeries || !ElemList || index < 0 || index >= FChartSeries->Points.size())
        return;
    const TElement *e = ElemList->ByNumber(FChartSeries->Points[index].Number);
    if (!e)
        return;
    hideToolTip();
    emit elementRequested(e->Number);
}

void TChartPage::hoverAt(const QPoint &pos)
{
    const int index = PointAt(pos);
    if (index < 0) {
        hideToolTip();
        return;
    }
    if (index == FHoveredPoint && QToolTip::isVisible())
        return;
    FHoveredPoint = index;
    QToolTip::showText(Chart->viewport()->mapToGlobal(pos), PointToolTip(index), Chart->viewport());
}

void TChartPage::hideToolTip()
{
    if (FHoveredPoint < 0)
        return;
    FHoveredPoint = -1;
    QToolTip::hideText();
}

bool TChartPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPage && event->type() == QEvent::Show)
        ensureChart();
    if (!FViewport || watched != FViewport)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton)
            hoverAt(mouse->pos());
        break;
    }
    case QEvent::MouseButtonPress: {
        // Only a left click opens a point: the right button is for the menu.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        hideToolTip();
        FPressedPoint = mouse->button() == Qt::LeftButton ? PointAt(mouse->pos()) : -1;
        // Where the scene has no item there is nothing for the view to press; Qt Charts 6.4
        // would dereference the missing item.
        if (!Chart->itemAt(mouse->pos()))
            return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const int pressed = FPressedPoint;
        FPressedPoint = -1;
        // Pressed and released on the same point.
        if (pressed >= 0 && PointAt(mouse->pos()) == pressed)
            OpenPoint(pressed);
        break;
    }
    case QEvent::Leave:
        hideToolTip();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Pictures

QByteArray TChartPage::PictureBytes(bool svg) const
{
    ensureChart();
    if (!Chart)
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        const QSize size = Chart->size();
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(Chart->logicalDpiX());
        generator.setTitle(
            ustrings::rschartpicturetitle().arg(cbxYAxis->currentText(), cbxXAxis->currentText()));
        generator.setDescription(ustrings::rsprogramfullname());
        QPainter painter;
        if (!painter.begin(&generator))
            return QByteArray();
        // The scene as the view draws it, as vector graphics.
        QWidget *viewport = Chart->viewport();
        Chart->render(&painter, QRectF(viewport->geometry()), viewport->rect(), Qt::IgnoreAspectRatio);
        if (!painter.end())
            return QByteArray();
    } else {
        const QImage image = Chart->grab().toImage();
        if (image.isNull() || !image.save(&buffer, "PNG"))
            return QByteArray();
    }
    return bytes;
}

namespace {
// The file a picture saved under `typed` goes to: ".png" is added to a name without suffix.
QString pictureFileName(const QString &typed)
{
    QString name = typed;
    if (QFileInfo(name).suffix().isEmpty()) {
        if (!name.endsWith(QLatin1Char('.')))
            name += QLatin1Char('.');
        name += QStringLiteral("png");
    }
    return name;
}
} // namespace

bool TChartPage::SavePicture(const QString &fileName)
{
    const QString name = pictureFileName(fileName);
    const QString suffix = QFileInfo(name).suffix().toLower();
    QWidget *parent = FForm ? FForm : FPage;
    auto fail = [&](const QString &reason) {
        Dialogs::error(parent, ustrings::rsError(), ustrings::ersavepicture().arg(name, reason));
        return false;
    };
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return fail(ustrings::erpicturesuffix());
    ensureChart();
    if (FPlacementPending)
        chartGeometryChanged(); // the labels where the next painting puts them
    const QByteArray bytes = PictureBytes(suffix == QLatin1String("svg"));
    if (bytes.isEmpty())
        return fail(ustrings::erpicturerender());
    QString reason;
    if (!SaveFileContents(name, bytes, &reason))
        return fail(reason);
    DebugLog(QStringLiteral("Chart picture saved to ") + name, vlHigh);
    return true;
}

void TChartPage::mnuSavePictureClick()
{
    const QString fileName =
        Dialogs::saveFileName(FForm ? FForm : FPage, ustrings::rssavepicture(), QString(),
                              ustrings::rspicturefiles(), QStringLiteral("png"));
    if (fileName.isEmpty())
        return;
    const QString name = pictureFileName(fileName);
    if (Dialogs::confirmOverwrite(FForm ? FForm : FPage, name))
        SavePicture(name);
}
