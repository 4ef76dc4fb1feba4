// The "Charts" tab: which elements become points, in which order and with which values,
// labels and colours; the axis labels and bounds; the zoom reset; the drawn picture.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uFormat.h"
#include "data/uElemListClass.h"
#include "data/uRange.h"
#include "ui/frmChartPage.h"
#include "ui/uDecimalEdit.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <memory>
#include <tuple>

QT_CHARTS_USE_NAMESPACE

namespace {

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

// The element's raw field for an item of the property lists, read here independently of the
// program's property table.
double rawValue(int property, const TElement &e)
{
    switch (property) {
    case 0:
        return e.Number;
    case 1:
        return e.Mass;
    case 2:
        return e.MeltingPoint;
    case 3:
        return e.BoilingPoint;
    case 4:
        return e.ElectronicAffinity;
    case 5:
        return e.CovalentRadius;
    case 6:
        return e.VanDerWaalsRadius;
    case 7:
        return e.IonisationEnergy.First;
    }
    return 0;
}

// A chart tab on a bare page, set up as the main window's first showing does.
struct Fixture {
    std::unique_ptr<QWidget> widget{new QWidget};
    TChartPage *page = nullptr;

    explicit Fixture(bool firstShowing = true)
    {
        widget->resize(1006, 540);
        page = new TChartPage(nullptr, widget.get());
        if (firstShowing) {
            page->cbxXAxisChange();
            page->cbxYAxisChange();
            page->btnFullRangeClick();
        }
    }
    const QVector<TChartPoint> &points() const
    {
        static const QVector<TChartPoint> none;
        return page->chartSeries() ? page->chartSeries()->Points : none;
    }
    QVector<int> numbers() const
    {
        QVector<int> n;
        for (const TChartPoint &p : points())
            n.append(p.Number);
        return n;
    }
    void setCategories(const QSet<int> &checked)
    {
        for (int c = 0; c < page->clbRange->count(); ++c)
            page->clbRange->item(c)->setCheckState(checked.contains(c) ? Qt::Checked : Qt::Unchecked);
    }
    QStringList axisLabels() const
    {
        return {page->lbMinX->text(), page->lbMaxX->text(), page->lbAverageX->text(), page->lbUnitX->text(),
                page->lbMinY->text(), page->lbMaxY->text(), page->lbAverageY->text(), page->lbUnitY->text()};
    }
};

// The chart page on the second tab of a window that sets it up while it is being shown,
// as the main window does.
class TabHost : public QTabWidget
{
public:
    TChartPage *page = nullptr;
    TabHost()
    {
        addTab(new QWidget, QStringLiteral("Table"));
        auto *sheet = new QWidget;
        addTab(sheet, QStringLiteral("Charts"));
        page = new TChartPage(nullptr, sheet);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QTabWidget::showEvent(event);
        if (!FShown) {
            FShown = true;
            page->cbxXAxisChange();
            page->cbxYAxisChange();
            page->btnFullRangeClick();
        }
    }

private:
    bool FShown = false;
};

// Tick labels of the axes that the chart had to cut short to "...".
QStringList elidedAxisLabels(TChartPage *page)
{
    QStringList cut;
    for (QGraphicsItem *item : page->Chart->scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item);
            t && t->isVisible() && t->toPlainText().contains("..."))
            cut.append(t->toPlainText());
    return cut;
}

// One change of the settings that rebuilds the chart.
struct ChartStep {
    QString range;
    int labels = cmNone;
    bool unknown = false;
};

// The texts of the point labels drawn in the scene: visible text items in a label box.
QStringList shownLabelTexts(TChartPage *page)
{
    QStringList texts;
    for (QGraphicsItem *item : page->Chart->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        auto *box = text ? dynamic_cast<QGraphicsRectItem *>(text->parentItem()) : nullptr;
        if (box && box->brush().color() == QColor(0, 0, 128) && text->isVisible())
            texts.append(text->text());
    }
    texts.sort();
    return texts;
}

// A bound as its box shows it: two decimals.
double inForce(double bound)
{
    return std::round(bound * 100) / 100;
}

QVector<int> allNumbers()
{
    QVector<int> n;
    for (int i = 1; i <= ElementCount; ++i)
        n.append(i);
    return n;
}

} // namespace

Q_DECLARE_METATYPE(ChartStep)
Q_DECLARE_METATYPE(QVector<ChartStep>)

class TestChartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }
    void cleanup() { ElemList->ClearFilters(); }

    void designDefaults()
    {
        Fixture f(false);
        TChartPage *p = f.page;
        QCOMPARE(p->edRange->text(), QStringLiteral("1-111"));
        // The eight items of old keep their places; the others follow them.
        const QStringList items = {"Atomic number",
                                   "Mass",
                                   "Melting point",
                                   "Boiling point",
                                   "Electronic affinity",
                                   "Covalent radius",
                                   "Van Der Waals radius",
                                   "First ionisation energy",
                                   "Electronegativity",
                                   "Second ionisation energy",
                                   "Third ionisation energy",
                                   "Discovery year",
                                   "Group",
                                   "Period"};
        for (QComboBox *combo : {p->cbxXAxis, p->cbxYAxis}) {
            QStringList got;
            for (int i = 0; i < combo->count(); ++i)
                got << combo->itemText(i);
            QCOMPARE(got, items);
        }
        QCOMPARE(p->cbxXAxis->currentIndex(), 0);
        QCOMPARE(p->cbxYAxis->currentIndex(), 0);
        QCOMPARE(p->cbxChartLabels->count(), 5);
        QCOMPARE(p->cbxChartLabels->currentText(), QStringLiteral("None"));
        QCOMPARE(p->clbRange->count(), 13);
        QCOMPARE(p->clbRange->item(0)->text(), QStringLiteral("s bloc"));
        QCOMPARE(p->clbRange->item(12)->text(), QStringLiteral("Rare earths"));
        QVERIFY(!p->cbDrawLines->isChecked());
        QVERIFY(!p->cbChartUnknowVal->isChecked());
        QVERIFY(!p->cbChartApplyFilters->isChecked());
        QCOMPARE(p->cbChartApplyFilters->text(), QStringLiteral("Apply filters"));
        QCOMPARE(p->btnFullRange->text(), QStringLiteral("Full"));
        for (QLabel *l : {p->lbMaxX, p->lbMinX, p->lbAverageX, p->lbUnitX, p->lbMaxY, p->lbMinY,
                          p->lbAverageY, p->lbUnitY}) {
            QCOMPARE(l->text(), QStringLiteral("(...)"));
            QVERIFY(l->alignment() & Qt::AlignRight);
        }
        for (QDoubleSpinBox *s : {p->sedXStart, p->sedXEnd, p->sedYStart, p->sedYEnd}) {
            QCOMPARE(s->value(), 0.0);
            // Room for every value of the lists (a third ionisation energy reaches 14848.7).
            QCOMPARE(s->minimum(), -100000.0);
            QCOMPARE(s->maximum(), 100000.0);
        }
        QVERIFY(!p->chartSeries());
        // Every control is found by its name.
        for (const char *name :
             {"Chart", "pmChart", "cbxXAxis", "cbxYAxis", "lbMaxX", "lbMinY", "lbAverageY", "lbUnitX",
              "cbDrawLines", "cbChartUnknowVal", "cbxChartLabels", "edRange", "btnFullRange", "clbRange",
              "cbChartApplyFilters", "sedXStart", "sedXEnd", "sedYStart", "sedYEnd"})
            QVERIFY2(f.widget->findChild<QObject *>(QLatin1String(name)), name);
        QCOMPARE(p->mnuFullZoom->text(), QStringLiteral("Zoom full"));
        QVERIFY(p->pmChart->actions().contains(p->mnuFullZoom));
        QCOMPARE(p->Chart->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void firstChart()
    {
        Fixture f;
        QCOMPARE(f.page->edRange->text(), QStringLiteral("1-112"));
        const auto &pts = f.points();
        QCOMPARE(pts.size(), 112);
        for (int i = 0; i < pts.size(); ++i) {
            QCOMPARE(pts[i].Number, i + 1);
            QCOMPARE(pts[i].X, double(i + 1));
            QCOMPARE(pts[i].Y, double(i + 1));
            QCOMPARE(pts[i].Color, kLime);
        }
        // What is drawn: every point as a lime mark, none red, the line through all of them.
        TChartSeries *s = f.page->chartSeries();
        QCOMPARE(s->Line->count(), 112);
        QCOMPARE(s->Line->at(0), QPointF(1, 1));
        QCOMPARE(s->Line->at(111), QPointF(112, 112));
        QCOMPARE(s->Marks->count(), 112);
        QCOMPARE(s->UnknownMarks->count(), 0);
        QVERIFY(!s->Line->isVisible());
        QCOMPARE(f.axisLabels(), (QStringList{"1", "112", "56.5", "None", "1", "112", "56.5", "None"}));
        // The axes show every point.
        QVERIFY(f.page->axisX()->min() <= 1 && f.page->axisX()->max() >= 112);
        QVERIFY(f.page->axisY()->min() <= 1 && f.page->axisY()->max() >= 112);
    }

    void noCategoryChecked_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addRow("full") << "1-112";
        QTest::addRow("empty") << "";
        QTest::addRow("one") << "26";
        QTest::addRow("rejected") << "abc";
    }
    void noCategoryChecked()
    {
        QFETCH(QString, range);
        Fixture f;
        f.setCategories({});
        QCOMPARE(f.points().size(), 0);
        f.page->edRange->setText(range);
        QVERIFY(f.page->chartSeries());
        QCOMPARE(f.points().size(), 0);
        QCOMPARE(f.page->chartSeries()->Line->count(), 0);
    }

    // Which elements are plotted for a pair of properties: a value of 0 leaves the element
    // out where the property counts 0 as unknown; the boiling point row has two exceptions.
    void knownValues_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("xZeroUnknown");
        QTest::addColumn<bool>("yZeroUnknown");
        QTest::addRow("atomic number / mass") << 0 << 1 << false << false;
        QTest::addRow("mass / melting point") << 1 << 2 << false << true;
        QTest::addRow("boiling point / affinity") << 3 << 4 << true << true;
        QTest::addRow("melting point / affinity") << 2 << 4 << true << true;
        QTest::addRow("affinity / affinity") << 4 << 4 << true << true;
        QTest::addRow("boiling point / ionisation") << 3 << 7 << true << false;
        QTest::addRow("melting point / ionisation") << 2 << 7 << true << true;
        QTest::addRow("covalent / van der waals") << 5 << 6 << true << true;
        QTest::addRow("ionisation / boiling point") << 7 << 3 << true << true;
    }
    void knownValues()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, xZeroUnknown);
        QFETCH(bool, yZeroUnknown);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(x);
        f.page->cbxYAxis->setCurrentIndex(y);

        QVector<int> expected, leftOut;
        for (int i = 1; i <= ElementCount; ++i) {
            const TElement &e = ElemList->Elements[i];
            const bool known =
                !(xZeroUnknown && rawValue(x, e) == 0) && !(yZeroUnknown && rawValue(y, e) == 0);
            (known ? expected : leftOut).append(i);
        }
        QCOMPARE(f.numbers(), expected);
        for (const TChartPoint &p : f.points()) {
            const TElement &e = ElemList->Elements[p.Number];
            QCOMPARE(p.X, rawValue(x, e));
            QCOMPARE(p.Y, rawValue(y, e));
            QCOMPARE(p.Color, kLime);
        }

        // "Show atoms with unknown value" adds exactly the left-out elements, red, in
        // atomic-number order with the others. A coordinate whose value is unknown is no
        // number: the point lies on the axis' minimum, the edge of the plot.
        f.page->cbChartUnknowVal->setChecked(true);
        QCOMPARE(f.numbers(), allNumbers());
        QVector<int> red;
        for (const TChartPoint &p : f.points()) {
            const TElement &e = ElemList->Elements[p.Number];
            // Which values are unknown (not which points are left out): a stored 0 except for
            // the atomic number and the mass.
            auto zeroUnknown = [&](int property) { return property >= 2; };
            const bool xKnown = !(zeroUnknown(x) && rawValue(x, e) == 0);
            const bool yKnown = !(zeroUnknown(y) && rawValue(y, e) == 0);
            QCOMPARE(p.XKnown, xKnown);
            QCOMPARE(p.YKnown, yKnown);
            QCOMPARE(p.X, xKnown ? rawValue(x, e) : f.page->axisX()->min());
            QCOMPARE(p.Y, yKnown ? rawValue(y, e) : f.page->axisY()->min());
            if (!xKnown)
                QCOMPARE(p.XText, QStringLiteral("Unknown"));
            if (!yKnown)
                QCOMPARE(p.YText, QStringLiteral("Unknown"));
            if (p.Color == kRed)
                red.append(p.Number);
            else
                QCOMPARE(p.Color, kLime);
        }
        QCOMPARE(red, leftOut);
        QCOMPARE(f.page->chartSeries()->UnknownMarks->count(), leftOut.size());
        QCOMPARE(f.page->chartSeries()->Marks->count(), expected.size());

        f.page->cbChartUnknowVal->setChecked(false);
        QCOMPARE(f.numbers(), expected);
    }

    void affinityZeroExamples()
    {
        // Helium has a boiling point and a melting point but no known electron affinity
        // (stored 0): it is left out whatever the other axis.
        const TElement &he = ElemList->Elements[2];
        QVERIFY(he.BoilingPoint != 0 && he.MeltingPoint != 0);
        QCOMPARE(he.ElectronicAffinity, 0.0);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(3);
        f.page->cbxYAxis->setCurrentIndex(4);
        QVERIFY(!f.numbers().contains(2));
        f.page->cbxXAxis->setCurrentIndex(2);
        QVERIFY(!f.numbers().contains(2));
        QVERIFY(f.numbers().contains(1));
    }

    // An unknown value is never drawn, labelled or shown as a number: its points sit on the
    // edge of the plot and follow it, their marks and tooltips use the details page's words.
    void unknownValuesAreNoNumbers_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("tip");
        QTest::addRow("meitnerium melting point")
            << int(cpMass) << int(cpMeltingPoint) << 109 << int(cmYValues) << "Unknown"
            << "Meitnerium\nMass: 276 u\nMelting point: Unknown";
        QTest::addRow("iron van der waals radius")
            << int(cpAtomicNumber) << int(cpVanDerWaalsRadius) << 26 << int(cmYValues) << "Unknown"
            << "Iron\nAtomic number: 26\nVan Der Waals radius: Unknown";
        QTest::addRow("helium affinity against boiling point")
            << int(cpBoilingPoint) << int(cpElectronicAffinity) << 2 << int(cmYValues) << "Unknown"
            << "Helium\nBoiling point: 4.216 K\nElectronic affinity: Unknown";
        QTest::addRow("meitnerium melting point on X")
            << int(cpMeltingPoint) << int(cpMass) << 109 << int(cmXValues) << "Unknown"
            << "Meitnerium\nMelting point: Unknown\nMass: 276 u";
    }
    void unknownValuesAreNoNumbers()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, number);
        QFETCH(int, marks);
        QFETCH(QString, mark);
        QFETCH(QString, tip);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(x);
        f.page->cbxYAxis->setCurrentIndex(y);
        f.page->cbChartUnknowVal->setChecked(true);
        f.page->cbxChartLabels->setCurrentIndex(marks);
        const int at = f.numbers().indexOf(number);
        QVERIFY(at >= 0);
        TChartSeries *s = f.page->chartSeries();
        QCOMPARE(s->MarkText(f.points()[at]), mark);
        QCOMPARE(s->LabelTexts[at]->text(), mark);
        QCOMPARE(f.page->PointToolTip(at), tip);
        const bool onX = marks == cmXValues;
        QValueAxis *axis = onX ? f.page->axisX() : f.page->axisY();
        auto coordinate = [&] { return onX ? f.points()[at].X : f.points()[at].Y; };
        QCOMPARE(coordinate(), axis->min());
        // The axis spans the known values only: no stretch down to a stored 0.
        double lowest = 1e9;
        for (const TChartPoint &p : f.points())
            if (onX ? p.XKnown : p.YKnown)
                lowest = std::min(lowest, onX ? p.X : p.Y);
        QVERIFY(axis->min() > lowest - 0.05 * (axis->max() - axis->min()));
        // A bound moves the edge, and the point with it.
        TDecimalSpinBox *start = onX ? f.page->sedXStart : f.page->sedYStart;
        start->setValue(lowest + 1);
        QCOMPARE(axis->min(), lowest + 1);
        QCOMPARE(coordinate(), lowest + 1);
        QCOMPARE(s->Line->count(), s->Marks->count()); // the line joins known values only
        for (int i = 0; i < s->UnknownMarks->count(); ++i)
            QVERIFY(s->UnknownMarks->at(i).x() == f.page->axisX()->min() ||
                    s->UnknownMarks->at(i).y() == f.page->axisY()->min());
    }

    // Known points of the later items, and the values that are no number: left out, or on
    // the plot's edge with their words when "Show atoms with unknown value" is ticked.
    void laterProperties_data()
    {
        // clang-format off
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("known"); // both values: plotted without the box ticked
        QTest::addColumn<QPointF>("at"); // where, when known
        QTest::addColumn<QString>("yMark");
        QTest::addColumn<QString>("tip");
        QTest::addRow("fluorine's electronegativity")
            << int(cpAtomicNumber) << int(cpElectronegativity) << 9 << true << QPointF(9, 3.98) << "3.98"
            << "Fluorine\nAtomic number: 9\nElectronegativity: 3.98";
        QTest::addRow("caesium's covalent radius")
            << int(cpElectronegativity) << int(cpCovalentRadius) << 55 << true << QPointF(0.79, 244) << "244"
            << "Caesium\nElectronegativity: 0.79\nCovalent radius: 244 pm";
        QTest::addRow("chlorine's electron affinity")
            << int(cpElectronegativity) << int(cpElectronicAffinity) << 17 << true << QPointF(3.16, 3.61272)
            << "3.61272" << "Chlorine\nElectronegativity: 3.16\nElectronic affinity: 3.61272 eV";
        QTest::addRow("mercury's group and period")
            << int(cpGroup) << int(cpPeriod) << 80 << true << QPointF(12, 6) << "6"
            << "Mercury\nGroup: 12\nPeriod: 6";
        QTest::addRow("helium's second ionisation")
            << int(cpAtomicNumber) << int(cpSecondIonisation) << 2 << true << QPointF(2, 5250.5) << "5250.5"
            << "Helium\nAtomic number: 2\nSecond ionisation energy: 5250.5 kJ/mol";
        QTest::addRow("lithium's third ionisation")
            << int(cpSecondIonisation) << int(cpThirdIonisation) << 3 << true << QPointF(7298.1, 11815)
            << "11815" << "Lithium\nSecond ionisation energy: 7298.1 kJ/mol\nThird ionisation energy: 11815 kJ/mol";
        QTest::addRow("copernicium's discovery")
            << int(cpAtomicNumber) << int(cpYear) << 112 << true << QPointF(112, 1996) << "1996"
            << "Copernicium\nAtomic number: 112\nDiscovery year: 1996";
        QTest::addRow("hydrogen's second ionisation, none")
            << int(cpAtomicNumber) << int(cpSecondIonisation) << 1 << false << QPointF()
            << "Not possible to ionise any further"
            << "Hydrogen\nAtomic number: 1\nSecond ionisation energy: Not possible to ionise any further";
        QTest::addRow("helium's third ionisation, none")
            << int(cpFirstIonisation) << int(cpThirdIonisation) << 2 << false << QPointF()
            << "Not possible to ionise any further"
            << "Helium\nFirst ionisation energy: 2372.3 kJ/mol\nThird ionisation energy: Not possible to "
               "ionise any further";
        QTest::addRow("copernicium's second ionisation, unknown")
            << int(cpAtomicNumber) << int(cpSecondIonisation) << 112 << false << QPointF() << "Unknown"
            << "Copernicium\nAtomic number: 112\nSecond ionisation energy: Unknown";
        QTest::addRow("neon's electronegativity, unknown")
            << int(cpAtomicNumber) << int(cpElectronegativity) << 10 << false << QPointF() << "Unknown"
            << "Neon\nAtomic number: 10\nElectronegativity: Unknown";
        QTest::addRow("carbon, known from antiquity")
            << int(cpMass) << int(cpYear) << 6 << false << QPointF() << "Known from antiquity"
            << "Carbon\nMass: 12.0107 u\nDiscovery year: Known from antiquity";
        QTest::addRow("cerium, no group")
            << int(cpPeriod) << int(cpGroup) << 58 << false << QPointF() << "No group (row below the table)"
            << "Cerium\nPeriod: 6\nGroup: No group (row below the table)";
        // clang-format on
    }
    void laterProperties()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, number);
        QFETCH(bool, known);
        QFETCH(QPointF, at);
        QFETCH(QString, yMark);
        QFETCH(QString, tip);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(x);
        f.page->cbxYAxis->setCurrentIndex(y);
        f.page->cbxChartLabels->setCurrentIndex(cmYValues);
        int index = f.numbers().indexOf(number);
        QCOMPARE(index >= 0, known);
        // Whatever is not known is drawn nowhere as a number.
        for (const TChartPoint &p : f.points())
            QVERIFY(p.XKnown && p.YKnown && p.Color == kLime);
        if (known) {
            const TChartPoint &p = f.points()[index];
            QCOMPARE(QPointF(p.X, p.Y), at);
        } else {
            f.page->cbChartUnknowVal->setChecked(true);
            index = f.numbers().indexOf(number);
            QVERIFY(index >= 0);
            const TChartPoint &p = f.points()[index];
            QVERIFY(!p.YKnown);
            QCOMPARE(p.Color, kRed);
            QCOMPARE(p.Y, f.page->axisY()->min()); // on the edge
            // The axis spans the known values: no marker (-1, 0) stretches it.
            double lowest = 1e9;
            for (const TChartPoint &q : f.points())
                if (q.YKnown)
                    lowest = std::min(lowest, q.Y);
            QVERIFY(lowest > 0);
            QVERIFY(f.page->axisY()->min() >
                    lowest - 0.05 * (f.page->axisY()->max() - f.page->axisY()->min()));
        }
        QCOMPARE(f.page->chartSeries()->MarkText(f.points()[index]), yMark);
        QCOMPARE(f.page->chartSeries()->LabelTexts[index]->text(), yMark);
        QCOMPARE(f.page->PointToolTip(index), tip);
    }

    // Both axes carry the chosen property with its unit, in the window and in the pictures.
    void axisTitles_data()
    {
        // clang-format off
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addRow("first chart") << 0 << 0 << "Atomic number" << "Atomic number";
        QTest::addRow("mass, first ionisation")
            << int(cpMass) << int(cpFirstIonisation) << "Mass (u)" << "First ionisation energy (kJ/mol)";
        QTest::addRow("boiling point, van der waals")
            << int(cpBoilingPoint) << int(cpVanDerWaalsRadius) << "Boiling point (K)"
            << "Van Der Waals radius (pm)";
        QTest::addRow("electronegativity, second ionisation")
            << int(cpElectronegativity) << int(cpSecondIonisation) << "Electronegativity (Pauling scale)"
            << "Second ionisation energy (kJ/mol)";
        QTest::addRow("affinity, year") << int(cpElectronicAffinity) << int(cpYear) << "Electronic affinity (eV)"
                                        << "Discovery year";
        QTest::addRow("group, period") << int(cpGroup) << int(cpPeriod) << "Group" << "Period";
        // clang-format on
    }
    void axisTitles()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        Fixture f;
        f.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
        f.page->cbxXAxis->setCurrentIndex(x);
        f.page->cbxYAxis->setCurrentIndex(y);
        QTest::qWait(20);
        QCOMPARE(f.page->xAxisTitle(), xTitle);
        QCOMPARE(f.page->yAxisTitle(), yTitle);
        // The Y title stands above the plot, inside the chart, clear of the tick labels.
        QGraphicsSimpleTextItem *item = f.page->yTitleItem();
        QVERIFY(item && item->isVisible());
        const QRectF title = item->sceneBoundingRect();
        const QRectF area = f.page->chart()->mapToScene(f.page->chart()->plotArea()).boundingRect();
        QVERIFY(title.bottom() < area.top());
        QVERIFY(title.top() >= f.page->chart()->sceneBoundingRect().top());
        for (QGraphicsItem *other : f.page->Chart->scene()->items())
            if (auto *t = dynamic_cast<QGraphicsTextItem *>(other); t && t->isVisible())
                QVERIFY2(!t->sceneBoundingRect().intersects(title), qPrintable(t->toPlainText()));
        // The saved pictures draw both titles.
        const QByteArray svg = f.page->PictureBytes(true);
        QVERIFY(svg.contains(QString(">" + xTitle.toHtmlEscaped() + "</text>").toUtf8()));
        QVERIFY(svg.contains(QString(">" + yTitle.toHtmlEscaped() + "</text>").toUtf8()));
        QImage png;
        QVERIFY(png.loadFromData(f.page->PictureBytes(false), "PNG"));
        const QRect titleInView = f.page->Chart->mapFromScene(title).boundingRect() & png.rect();
        int ink = 0;
        const QColor background = png.pixelColor(titleInView.topLeft() + QPoint(0, -2));
        for (int py = titleInView.top(); py <= titleInView.bottom(); ++py)
            for (int px = titleInView.left(); px <= titleInView.right(); ++px)
                ink += png.pixelColor(px, py) != background;
        QVERIFY2(ink > yTitle.size() * 5, qPrintable(QString::number(ink)));
    }

    // The later items' labels: literal values of the table, never an internal marker.
    void laterAxisLabels_data()
    {
        // clang-format off
        QTest::addColumn<int>("property");
        QTest::addColumn<QStringList>("labels"); // min, max, average, unit
        QTest::addRow("electronegativity")
            << int(cpElectronegativity) << QStringList{"0.7", "3.98", "2.34", "Pauling scale"};
        QTest::addRow("second ionisation")
            << int(cpSecondIonisation)
            << QStringList{"965.2", "7298.1", "4131.65", "kilojoule on mole (kJ.mol-1)"};
        QTest::addRow("third ionisation")
            << int(cpThirdIonisation) << QStringList{"1850.3", "14848.7", "8349.5", "kilojoule on mole (kJ.mol-1)"};
        QTest::addRow("discovery year") << int(cpYear) << QStringList{"1669", "1996", "1832.5", "None"};
        QTest::addRow("group") << int(cpGroup) << QStringList{"1", "18", "9.5", "None"};
        QTest::addRow("period") << int(cpPeriod) << QStringList{"1", "7", "4", "None"};
        // clang-format on
    }
    void laterAxisLabels()
    {
        QFETCH(int, property);
        QFETCH(QStringList, labels);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(property);
        f.page->cbxYAxis->setCurrentIndex(property);
        QCOMPARE(f.axisLabels(), labels + labels);
        f.page->edRange->setText(QStringLiteral("3-9"));
        QCOMPARE(f.axisLabels(), labels + labels);
    }

    // The bound boxes show the ranges in force, also above 10,000.
    void boundsOfLargeValues()
    {
        Fixture f;
        f.page->cbxYAxis->setCurrentIndex(cpThirdIonisation);
        QVERIFY(f.page->axisY()->max() > 14848.7);
        QCOMPARE(f.page->sedYEnd->value(), inForce(f.page->axisY()->max()));
        f.page->sedYStart->setValue(12000);
        QCOMPARE(f.page->axisY()->min(), 12000.0);
        QCOMPARE(f.page->sedYEnd->value(), inForce(f.page->axisY()->max()));
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("expected");
        const QVector<int> before{100, 101, 102}; // kept while the text is not valid
        QTest::addRow("list") << "1-10;12" << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
        QTest::addRow("reversed") << "5-3" << QVector<int>{3, 4, 5};
        QTest::addRow("one") << "26" << QVector<int>{26};
        QTest::addRow("nothing") << ";" << QVector<int>{};
        QTest::addRow("empty") << "" << allNumbers();
        QTest::addRow("blanks") << "   " << allNumbers();
        QTest::addRow("letters") << "abc" << before;
        QTest::addRow("broken item") << "1-x" << before;
        QTest::addRow("broken tail") << "1-5;x" << before;
        QTest::addRow("comma") << "1-10,20" << before;
    }
    void ranges()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, expected);
        Fixture f;
        f.page->edRange->setText(QStringLiteral("100-102"));
        QCOMPARE(f.numbers(), (QVector<int>{100, 101, 102}));
        testsupport::LogCapture log;
        f.page->edRange->setText(text);
        QCOMPARE(f.numbers(), expected);
        QCOMPARE(f.page->edRange->text(), text); // a rejected text stays in the edit
    }

    // A range that is not valid is marked on its box with the position of the first wrong
    // character and the error lines of the log; a valid one removes the mark.
    void invalidRangeMarked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("lines");
        const QString a = QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #");
        QTest::addRow("letters") << "abc" << 1 << QStringList{a + "1"};
        QTest::addRow("comma after a span") << "1-10,20" << 5 << QStringList{a + "5"};
        QTest::addRow("nested item") << "1;x" << 3 << QStringList{a + "1"};
        QTest::addRow("blank before") << "  5;x" << 5 << QStringList{a + "1"};
        QTest::addRow("open span") << "1-" << 3 << QStringList{a + "3"};
        QTest::addRow("two failures") << "1-5xa" << 4 << QStringList{a + "1", a + "4"};
        QTest::addRow("above 112") << "5;113" << 3 << QStringList{a + "1"};
    }
    void invalidRangeMarked()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QStringList, lines);
        Fixture f;
        f.page->edRange->setText(QStringLiteral("1-3"));
        QCOMPARE(f.page->edRange->toolTip(), QString());
        QCOMPARE(f.page->edRange->styleSheet(), QString());
        const TVerboseLevel level = VerboseLevel;
        VerboseLevel = vlLow; // the error lines are written
        testsupport::LogCapture log;
        f.page->edRange->setText(text);
        VerboseLevel = level;
        const QString tip = f.page->edRange->toolTip();
        QCOMPARE(tip, QStringLiteral("The range is not valid at character %1; the chart keeps the last valid "
                                     "range.\n")
                              .arg(position) +
                          lines.join('\n'));
        QVERIFY(f.page->edRange->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")));
        // The same words as the log's error lines.
        QStringList logged;
        for (const QString &line : log.lines())
            if (line.contains(QLatin1String("ERROR")))
                logged.append(line.mid(line.indexOf(QLatin1String("***"))));
        QCOMPARE(logged, lines);
        QCOMPARE(f.numbers(), (QVector<int>{1, 2, 3}));

        f.page->edRange->setText(QStringLiteral("4-5"));
        QCOMPARE(f.page->edRange->toolTip(), QString());
        QCOMPARE(f.page->edRange->styleSheet(), QString());
        QCOMPARE(f.numbers(), (QVector<int>{4, 5}));
    }

    void categories_data()
    {
        QTest::addColumn<QSet<int>>("checked");
        QTest::addRow("s bloc") << QSet<int>{0};
        QTest::addRow("f bloc") << QSet<int>{3};
        QTest::addRow("noble gas") << QSet<int>{11};
        QTest::addRow("halogens and non-metals") << QSet<int>{9, 10};
        QTest::addRow("p bloc and metalloids") << QSet<int>{1, 8};
        QTest::addRow("blocs and families overlap") << QSet<int>{0, 1, 4, 5, 7};
        QTest::addRow("rare earths only") << QSet<int>{12};
    }
    void categories()
    {
        QFETCH(QSet<int>, checked);
        static const TElemFamily families[] = {atAlkaline,   atAlkalieMetal, atTransMetal,
                                               atOtherMetal, atMetalloid,    atNonMetal,
                                               atHalogen,    atNobleGas,     atRareEarth};
        QVector<int> expected;
        for (int i = 1; i <= ElementCount; ++i) {
            const TElement &e = ElemList->Elements[i];
            bool in = false;
            for (int c : checked)
                in = in || (c < 4 ? e.Bloc == "spdf"[c] : e.Family == families[c - 4]);
            if (in)
                expected.append(i);
        }
        QVERIFY(!expected.isEmpty());
        Fixture f;
        f.setCategories(checked);
        QCOMPARE(f.numbers(), expected); // once each, ascending
        f.page->edRange->setText(QStringLiteral("1-20"));
        QVector<int> low;
        for (int n : expected)
            if (n <= 20)
                low.append(n);
        QCOMPARE(f.numbers(), low);
    }

    void fullAfterRestrictions()
    {
        Fixture f;
        f.page->cbDrawLines->setChecked(true);
        f.page->cbxXAxis->setCurrentIndex(1);
        f.page->edRange->setText(QStringLiteral("50-60;3"));
        f.setCategories({2, 6});
        QVERIFY(f.numbers().size() < 112);
        f.page->btnFullRange->click();
        QCOMPARE(f.page->edRange->text(), QStringLiteral("1-112"));
        for (int c = 0; c < 13; ++c)
            QCOMPARE(f.page->clbRange->item(c)->checkState(), Qt::Checked);
        QCOMPARE(f.numbers(), allNumbers());
        // The line joins consecutive elements only: its last point is copernicium's.
        QLineSeries *line = f.page->chartSeries()->Line;
        QVERIFY(line->isVisible());
        QCOMPARE(line->count(), 112);
        for (int i = 0; i < 112; ++i)
            QCOMPARE(line->at(i).x(), ElemList->Elements[i + 1].Mass);
    }

    void linesSetting()
    {
        Fixture f;
        QVERIFY(!f.page->chartSeries()->Line->isVisible());
        f.page->cbDrawLines->setChecked(true);
        QVERIFY(f.page->chartSeries()->Line->isVisible());
        QCOMPARE(f.points().size(), 112);
        f.page->cbDrawLines->setChecked(false);
        QVERIFY(!f.page->chartSeries()->Line->isVisible());
    }

    void applyFilters()
    {
        Fixture f;
        // What the filter refresh does for the chart.
        int requests = 0;
        connect(f.page, &TChartPage::applyFiltersRequested, f.page, [&] {
            ++requests;
            if (f.page->cbChartApplyFilters->isChecked()) {
                f.page->DiscardChartSeries();
                f.page->RefreshChart();
            }
        });
        TFilter filter;
        filter.Kind = fkMass;
        filter.Min = 10;
        filter.Max = 100;
        ElemList->AddFilter(filter);
        QVector<int> shown;
        for (int i = 1; i <= ElementCount; ++i)
            if (ElemList->IsFiltered(i))
                shown.append(i);
        QVERIFY(shown.size() > 0 && shown.size() < 112);

        const QStringList labels = f.axisLabels();
        QCOMPARE(f.points().size(), 112); // filters are ignored until the box is checked
        f.page->cbChartApplyFilters->setChecked(true);
        QCOMPARE(requests, 1);
        QCOMPARE(f.numbers(), shown);
        QCOMPARE(f.axisLabels(), labels);
        f.page->cbChartApplyFilters->setChecked(false);
        QCOMPARE(requests, 2);
        QCOMPARE(f.numbers(), allNumbers());
    }

    // The bound boxes always hold the bounds in force: before any bound is typed, the
    // full ranges of the axes.
    void boundsShowWhatIsInForce()
    {
        Fixture f;
        for (auto [box, axis, isMin] : {std::make_tuple(f.page->sedXStart, f.page->axisX(), true),
                                        std::make_tuple(f.page->sedXEnd, f.page->axisX(), false),
                                        std::make_tuple(f.page->sedYStart, f.page->axisY(), true),
                                        std::make_tuple(f.page->sedYEnd, f.page->axisY(), false)}) {
            QCOMPARE(box->value(), inForce(isMin ? axis->min() : axis->max()));
            QVERIFY(axis->min() < 1 && axis->max() > 112);
        }
        // A start typed first applies at once.
        f.page->sedXStart->setValue(20);
        QCOMPARE(f.page->axisX()->min(), 20.0);
        QVERIFY(f.page->axisX()->max() > 112);
        QCOMPARE(InputMark(f.page->sedXStart), QString());
    }

    void boundsInAnyOrder_data()
    {
        QTest::addColumn<QString>("endName");
        QTest::addColumn<QString>("startName");
        QTest::addColumn<bool>("isX");
        QTest::addRow("X") << "sedXEnd"
                           << "sedXStart" << true;
        QTest::addRow("Y") << "sedYEnd"
                           << "sedYStart" << false;
    }
    void boundsInAnyOrder()
    {
        QFETCH(QString, endName);
        QFETCH(QString, startName);
        QFETCH(bool, isX);
        Fixture f;
        auto *start = f.widget->findChild<TDecimalSpinBox *>(startName);
        auto *end = f.widget->findChild<TDecimalSpinBox *>(endName);
        QValueAxis *axis = isX ? f.page->axisX() : f.page->axisY();
        const double fullMin = axis->min();
        auto useMin = [&] { return isX ? f.page->extent().UseXMin : f.page->extent().UseYMin; };

        end->setValue(10);
        QCOMPARE(axis->max(), 10.0);
        QCOMPARE(start->value(), inForce(fullMin));
        start->setValue(50); // above the end: kept in its box, marked, not applied
        QCOMPARE(start->value(), 50.0);
        QVERIFY(!InputMark(start).isEmpty());
        QCOMPARE(start->toolTip(), InputMark(start));
        QCOMPARE(axis->min(), fullMin);
        QCOMPARE(axis->max(), 10.0);
        QVERIFY(!useMin());

        end->setValue(80); // now both make sense: both apply
        QCOMPARE(axis->min(), 50.0);
        QCOMPARE(axis->max(), 80.0);
        QCOMPARE(InputMark(start), QString());
        QCOMPARE(InputMark(end), QString());

        start->setValue(8);
        QCOMPARE(axis->min(), 8.0);
        end->setValue(2); // below the start: the end waits
        QCOMPARE(end->value(), 2.0);
        QVERIFY(!InputMark(end).isEmpty());
        QCOMPARE(axis->max(), 80.0);
        start->setValue(8); // the same start again: still no room
        QVERIFY(!InputMark(end).isEmpty());
        start->setValue(1);
        QCOMPARE(axis->min(), 1.0);
        QCOMPARE(axis->max(), 2.0);
        QCOMPARE(InputMark(end), QString());
        QCOMPARE(f.points().size(), 112); // bounds never touch the series

        // A bound waiting on one axis stays while the other axis' bounds change.
        end->setValue(-5);
        QVERIFY(!InputMark(end).isEmpty());
        TDecimalSpinBox *other = isX ? f.page->sedYEnd : f.page->sedXEnd;
        other->setValue(30);
        QCOMPARE(end->value(), -5.0);
        QVERIFY(!InputMark(end).isEmpty());
    }

    void boundsAcrossRebuildAndZoomFull()
    {
        Fixture f;
        f.page->sedXEnd->setValue(60);
        f.page->sedXStart->setValue(20);
        f.page->sedYEnd->setValue(30);
        QCOMPARE(f.page->axisX()->min(), 20.0);
        QCOMPARE(f.page->axisX()->max(), 60.0);
        QCOMPARE(f.page->axisY()->max(), 30.0);
        f.page->sedYStart->setValue(40); // waits for a Y end above it
        QVERIFY(!InputMark(f.page->sedYStart).isEmpty());
        auto boxesShowAxes = [&] {
            QCOMPARE(f.page->sedXStart->value(), inForce(f.page->axisX()->min()));
            QCOMPARE(f.page->sedXEnd->value(), inForce(f.page->axisX()->max()));
            QCOMPARE(f.page->sedYStart->value(), inForce(f.page->axisY()->min()));
            QCOMPARE(f.page->sedYEnd->value(), inForce(f.page->axisY()->max()));
            for (TDecimalSpinBox *box :
                 {f.page->sedXStart, f.page->sedXEnd, f.page->sedYStart, f.page->sedYEnd})
                QCOMPARE(InputMark(box), QString());
        };

        // A rebuild switches the bounds off; the boxes show the full ranges now in force.
        f.page->cbxChartLabels->setCurrentIndex(2);
        QVERIFY(f.page->axisX()->min() <= 1 && f.page->axisX()->max() >= 112);
        QVERIFY(f.page->axisY()->max() >= 112);
        const TChartExtent &ext = f.page->extent();
        QVERIFY(!ext.UseXMin && !ext.UseXMax && !ext.UseYMin && !ext.UseYMax);
        boxesShowAxes();

        // "Zoom full" drops the bounds, and the boxes follow.
        f.page->sedXEnd->setValue(70);
        QCOMPARE(f.page->axisX()->max(), 70.0);
        QCOMPARE(f.page->sedXEnd->value(), 70.0);
        f.page->sedXStart->setValue(90); // waiting
        f.page->mnuFullZoom->trigger();
        QVERIFY(f.page->axisX()->max() >= 112);
        boxesShowAxes();
        QCOMPARE(f.points().size(), 112);

        // A change of property rebuilds with new ranges, shown too.
        f.page->cbxYAxis->setCurrentIndex(cpBoilingPoint);
        QVERIFY(f.page->axisY()->max() > 5000);
        boxesShowAxes();
    }

    void boundBeyondData()
    {
        // A bound outside the data is allowed; the axis stays a proper range.
        Fixture f;
        f.page->sedXStart->setValue(-1000);
        f.page->sedXEnd->setValue(-500);
        QCOMPARE(f.page->axisX()->min(), -1000.0);
        QCOMPARE(f.page->axisX()->max(), -500.0);
        f.page->mnuFullZoomClick();
        f.page->sedYStart->setValue(-200); // only a minimum, far below the data
        QCOMPARE(f.page->axisY()->min(), -200.0);
        QVERIFY(f.page->axisY()->max() >= 112);
    }

    void labels_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addRow("none") << 0;
        QTest::addRow("names") << 1;
        QTest::addRow("symbols") << 2;
        QTest::addRow("x values") << 3;
        QTest::addRow("y values") << 4;
    }
    void labels()
    {
        QFETCH(int, choice);
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(1); // mass
        f.page->cbxYAxis->setCurrentIndex(7); // first ionisation energy
        f.page->edRange->setText(QStringLiteral("1-3;26"));
        f.page->cbxChartLabels->setCurrentIndex(choice);
        TChartSeries *s = f.page->chartSeries();
        QCOMPARE(f.numbers(), (QVector<int>{1, 2, 3, 26}));
        QStringList texts;
        for (QGraphicsSimpleTextItem *t : s->LabelTexts)
            texts.append(t->text());
        const QStringList expected[] = {
            {},
            {"Hydrogen", "Helium", "Lithium", "Iron"},
            {"H", "He", "Li", "Fe"},
            {FloatToStr(1.00794), FloatToStr(4.002602), FloatToStr(6.941), FloatToStr(55.845)},
            {"1312", "2372.3", FloatToStr(ElemList->Elements[3].IonisationEnergy.First),
             FloatToStr(ElemList->Elements[26].IonisationEnergy.First)},
        };
        QCOMPARE(texts, expected[choice]);
        QCOMPARE(s->LabelBoxes.size(), texts.size());
        for (QGraphicsRectItem *box : s->LabelBoxes) {
            QCOMPARE(box->brush().color(), QColor(0, 0, 128));
            QCOMPARE(box->pen().color(), QColor(Qt::white));
        }
        for (QGraphicsSimpleTextItem *t : s->LabelTexts)
            QCOMPARE(t->brush().color(), QColor(Qt::white));
        // The label text of a point is the name only under "Atom names".
        QCOMPARE(f.points()[3].Label, choice == 1 ? QStringLiteral("Iron") : QStringLiteral("Fe"));
    }

    void valueMarksInGeneralForm()
    {
        Fixture f;
        f.page->edRange->setText(QStringLiteral("7;20;79"));
        f.page->cbxYAxis->setCurrentIndex(4); // electronic affinity
        f.page->cbxChartLabels->setCurrentIndex(3);
        QStringList texts;
        for (QGraphicsSimpleTextItem *t : f.page->chartSeries()->LabelTexts)
            texts.append(t->text());
        QCOMPARE(texts, (QStringList{"7", "20", "79"}));
        f.page->cbxChartLabels->setCurrentIndex(4);
        texts.clear();
        for (QGraphicsSimpleTextItem *t : f.page->chartSeries()->LabelTexts)
            texts.append(t->text());
        QCOMPARE(texts,
                 (QStringList{"-0.07", QString::number(ElemList->Elements[20].ElectronicAffinity, 'g', 15),
                              QString::number(ElemList->Elements[79].ElectronicAffinity, 'g', 15)}));
    }

    void labelsFollowPoints()
    {
        Fixture f;
        f.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
        f.page->cbxChartLabels->setCurrentIndex(2);
        int visible = 0;
        auto check = [&](const char *when) {
            visible = 0;
            QTest::qWait(20);
            QApplication::processEvents();
            TChartSeries *s = f.page->chartSeries();
            QCOMPARE(s->LabelBoxes.size(), 112);
            const QRectF area = f.page->chart()->plotArea();
            for (int i = 0; i < s->LabelBoxes.size(); ++i) {
                const QPointF at =
                    f.page->chart()->mapToPosition(QPointF(s->Points[i].X, s->Points[i].Y), s->Line);
                QGraphicsRectItem *box = s->LabelBoxes[i];
                const QRectF r = box->mapRectToParent(box->rect());
                const bool inside = area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at);
                QVERIFY2(box->isVisible() == inside, when);
                if (!inside)
                    continue;
                ++visible;
                QVERIFY2(qAbs(r.center().x() - at.x()) < 1.0, when);
                QVERIFY2(r.bottom() < at.y() && r.bottom() > at.y() - 12, when);
            }
        };
        check("first drawing");
        QCOMPARE(visible, 112);
        f.widget->resize(800, 420);
        check("after resize");
        QCOMPARE(visible, 112);
        f.page->sedXEnd->setValue(40);
        f.page->sedXStart->setValue(20);
        check("after bounds");
        QCOMPARE(visible, 21);
        f.page->mnuFullZoomClick();
        check("after zoom full");
        QCOMPARE(visible, 112);
    }

    // Rebuilds reuse the drawn series and label items: after each one the series, the label
    // items and what the scene shows are exactly those of the new points, whatever was drawn
    // before (more points, fewer points, other texts, no labels).
    void rebuildsReplaceWhatIsDrawn_data()
    {
        QTest::addColumn<QVector<ChartStep>>("steps");
        const QString all = QStringLiteral("1-112"), few = QStringLiteral("1-3;26");
        QTest::addRow("fewer points, then more")
            << QVector<ChartStep>{{all, cmNames}, {few, cmNames}, {all, cmNames}};
        QTest::addRow("labels off, then on")
            << QVector<ChartStep>{{all, cmNames}, {all, cmNone}, {all, cmSymbols}};
        QTest::addRow("labels off with fewer points, then on with more")
            << QVector<ChartStep>{{all, cmSymbols}, {few, cmNone}, {all, cmNames}, {few, cmSymbols}};
        QTest::addRow("other texts for the same points")
            << QVector<ChartStep>{{all, cmXValues}, {all, cmNames}, {all, cmYValues}};
        QTest::addRow("unknown values shown, then hidden")
            << QVector<ChartStep>{{all, cmSymbols, true}, {all, cmSymbols, false}, {few, cmNames, true}};
        QTest::addRow("no point, then all")
            << QVector<ChartStep>{{all, cmNames}, {QStringLiteral(";"), cmNames}, {all, cmNames}};
    }
    void rebuildsReplaceWhatIsDrawn()
    {
        QFETCH(QVector<ChartStep>, steps);
        Fixture f;
        f.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
        f.page->cbxYAxis->setCurrentIndex(cpMeltingPoint); // some unknown values
        for (int i = 0; i < steps.size(); ++i) {
            const ChartStep &step = steps[i];
            const QByteArray when = "step " + QByteArray::number(i);
            f.page->cbChartUnknowVal->setChecked(step.unknown);
            f.page->cbxChartLabels->setCurrentIndex(step.labels);
            f.page->edRange->setText(step.range);
            QTest::qWait(20); // the labels' placement after the chart's layout
            TChartSeries *s = f.page->chartSeries();
            QVERIFY2(s, when);
            int red = 0;
            QStringList expected;
            for (const TChartPoint &p : s->Points) {
                red += p.Color == kRed ? 1 : 0;
                if (step.labels != cmNone)
                    expected.append(s->MarkText(p));
            }
            QCOMPARE(s->Line->count(), s->Points.size() - red); // through known values only
            QCOMPARE(s->Marks->count(), s->Points.size() - red);
            QCOMPARE(s->UnknownMarks->count(), red);
            QStringList texts;
            for (QGraphicsSimpleTextItem *t : s->LabelTexts)
                texts.append(t->text());
            QCOMPARE(texts, expected);
            QCOMPARE(s->LabelBoxes.size(), expected.size());
            expected.sort();
            QCOMPARE(shownLabelTexts(f.page), expected); // every point inside the full zoom
        }
    }

    void rebuildsKeepTheSceneSize()
    {
        // Many rebuilds between a full chart with labels and a small one without leave no
        // items behind beyond those of the largest drawing.
        Fixture f;
        QVERIFY(f.page->chartSeries()); // drawn from here on, though never shown
        f.page->cbDrawLines->setChecked(true);
        auto cycle = [&] {
            f.page->cbxChartLabels->setCurrentIndex(cmNames);
            f.page->edRange->setText(QStringLiteral("1-112"));
            f.page->edRange->setText(QStringLiteral("3-9"));
            f.page->cbxChartLabels->setCurrentIndex(cmNone);
            f.page->cbxChartLabels->setCurrentIndex(cmSymbols);
            f.page->edRange->setText(QStringLiteral("1-112"));
        };
        cycle();
        const int items = f.page->Chart->scene()->items().size();
        for (int i = 0; i < 20; ++i)
            cycle();
        QCOMPARE(f.page->Chart->scene()->items().size(), items);
        QCOMPARE(f.page->chart()->series().size(), 3);
        QCOMPARE(f.page->chartSeries()->LabelBoxes.size(), 112);
    }

    void axisLabels_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("unit");
        QTest::addRow("mass") << 1 << "ugstrom (u)";
        QTest::addRow("melting point") << 2 << "Kelvin (K)";
        QTest::addRow("boiling point") << 3 << "Kelvin (K)";
        QTest::addRow("affinity") << 4 << "electrovolt (eV)";
        QTest::addRow("covalent radius") << 5 << "picometer (pm)";
        QTest::addRow("van der waals radius") << 6 << "picometer (pm)";
        QTest::addRow("ionisation") << 7 << "kilojoule on mole (kJ.mol-1)";
    }
    void axisLabels()
    {
        QFETCH(int, property);
        QFETCH(QString, unit);
        const TElemMinMax &m = ElemList->MinMax;
        const double mins[] = {0,
                               m.MinMass,
                               m.MinMeltingPoint,
                               m.MinBoilingPoint,
                               m.MinElectronicAffinity,
                               double(m.MinCovalentRadius),
                               double(m.MinVanDerWaalsRadius),
                               m.MinFirstIonisation};
        const double maxs[] = {0,
                               m.MaxMass,
                               m.MaxMeltingPoint,
                               m.MaxBoilingPoint,
                               m.MaxElectronicAffinity,
                               double(m.MaxCovalentRadius),
                               double(m.MaxVanDerWaalsRadius),
                               m.MaxFirstIonisation};
        // General form, 15 significant digits; the radii are integers.
        auto general = [](double v) { return QString::number(v, 'g', 15); };
        const QStringList expected = {general(mins[property]), general(maxs[property]),
                                      general((mins[property] + maxs[property]) / 2), unit};
        Fixture f;
        f.page->cbxXAxis->setCurrentIndex(property);
        f.page->cbxYAxis->setCurrentIndex(property);
        const QStringList both = expected + expected;
        QCOMPARE(f.axisLabels(), both);

        // Independent of range, categories and filters.
        f.page->edRange->setText(QStringLiteral("3-9"));
        QCOMPARE(f.axisLabels(), both);
        f.setCategories({3});
        QCOMPARE(f.axisLabels(), both);
        TFilter filter;
        filter.Kind = fkMass;
        filter.Min = 0;
        filter.Max = 1000;
        ElemList->AddFilter(filter);
        f.page->cbChartApplyFilters->setChecked(true);
        f.page->DiscardChartSeries();
        f.page->RefreshChart();
        QCOMPARE(f.axisLabels(), both);
        f.page->btnFullRangeClick();
        QCOMPARE(f.axisLabels(), both);
    }

    void axisLabelsReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addRow("tab, first chart") << QSize(1012, 568) << 0 << 0;
        QTest::addRow("tab, mass and ionisation") << QSize(1012, 568) << 1 << 7;
        QTest::addRow("low, first chart") << QSize(1012, 420) << 0 << 0;
        QTest::addRow("narrow, boiling point") << QSize(860, 568) << 3 << 3;
        QTest::addRow("low, long titles")
            << QSize(1012, 420) << int(cpElectronegativity) << int(cpSecondIonisation);
        QTest::addRow("narrow, years") << QSize(860, 568) << int(cpYear) << int(cpThirdIonisation);
    }
    void axisLabelsReadable()
    {
        QFETCH(QSize, size);
        QFETCH(int, x);
        QFETCH(int, y);
        TabHost host;
        host.resize(size);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.page->cbxXAxis->setCurrentIndex(x);
        host.page->cbxYAxis->setCurrentIndex(y);
        host.setCurrentIndex(1); // the chart becomes visible only now
        QTest::qWait(30);
        QCOMPARE(elidedAxisLabels(host.page), QStringList());
        QVERIFY(host.page->axisY()->max() > host.page->axisY()->min());
        QCOMPARE(host.page->yAxisTitle(), ChartAxisTitle(y)); // whole, not cut short
    }

    void outlivesItsChart()
    {
        // In the main window the page object goes after the widgets of its tab.
        auto owner = std::make_unique<QObject>();
        QPointer<TChartPage> page;
        {
            Fixture f;
            f.page->cbxChartLabels->setCurrentIndex(1);
            f.page->setParent(owner.get());
            page = f.page;
        }
        QVERIFY(page);
        QVERIFY(page->chartSeries());
        page->PlaceLabels(); // nothing left to move
        owner.reset();
        QVERIFY(!page);
    }

    void appearance()
    {
        Fixture f;
        QChart *c = f.page->chart();
        QCOMPARE(c->plotAreaBackgroundBrush().color(), QColor(Qt::black));
        QCOMPARE(c->plotAreaBackgroundPen().color(), QColor(Qt::white));
        QCOMPARE(f.page->axisX()->gridLineColor(), QColor(Qt::gray));
        QCOMPARE(f.page->axisY()->gridLineColor(), QColor(Qt::gray));
        TChartSeries *s = f.page->chartSeries();
        QCOMPARE(s->Line->name(), QStringLiteral("line"));
        QCOMPARE(s->Line->pen().color(), QColor(0, 128, 128));
        QCOMPARE(s->Marks->brush().color(), kLime);
        QCOMPARE(s->Marks->markerShape(), QScatterSeries::MarkerShapeRectangle);
        QCOMPARE(s->UnknownMarks->brush().color(), kRed);
        // Exactly the page's three series are on the chart, whatever was rebuilt before.
        f.page->cbxChartLabelsChange();
        f.page->cbxChartLabelsChange();
        QCOMPARE(c->series().size(), 3);
    }

    void drawnPicture()
    {
        Fixture f;
        f.page->cbDrawLines->setChecked(true);
        f.page->cbxChartLabels->setCurrentIndex(2);
        f.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
        QTest::qWait(20);
        const QImage shot = f.page->Chart->grab().toImage();
        QVERIFY(!shot.isNull());
        const QString out = qEnvironmentVariable("QUELVARA_CHART_SHOT");
        if (!out.isEmpty())
            f.widget->grab().save(out);
        // The plot area is black and holds lime marks and navy labels.
        const QRect area = f.page->chart()->plotArea().toRect();
        const QPoint corner = f.page->Chart->mapFromScene(area.topLeft() + QPoint(3, area.height() - 3));
        QCOMPARE(shot.pixelColor(corner), QColor(Qt::black));
        int lime = 0, navy = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor px = shot.pixelColor(x, y);
                lime += px == kLime;
                navy += px == QColor(0, 0, 128);
            }
        QVERIFY2(lime > 112 * 3, qPrintable(QString::number(lime)));
        QVERIFY(navy > 112 * 20);
    }
};

QUELVARA_TEST_MAIN(TestChartPage)
#include "tst_frmChartPage.moc"
