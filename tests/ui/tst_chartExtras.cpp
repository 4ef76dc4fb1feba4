// The chart tab in the main window: saving the chart as a PNG or SVG picture, the tooltip
// of the point under the mouse, and a click on a point opening its element in the "List" tab.
#include "testfixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include <memory>

QT_CHARTS_USE_NAMESPACE

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// Every entry of the folder, hidden ones included.
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestChartExtras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_page = m_form->chartPage();
        QVERIFY(m_page);
    }
    void cleanupTestCase() { m_form.reset(); }

    void init()
    {
        m_form->PageControl1->setCurrentWidget(m_form->TabSheet1);
        m_page->cbChartUnknowVal->setChecked(false);
        m_page->cbxChartLabels->setCurrentIndex(cmNone);
        m_page->btnFullRangeClick();
        setAxes(cpMass, cpMeltingPoint);
        Dialogs::clearShownMessages();
    }

    void menuItems()
    {
        const QList<QAction *> actions = m_page->pmChart->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0), m_page->mnuFullZoom);
        QCOMPARE(actions.at(1), m_page->mnuSavePicture);
        QCOMPARE(m_page->mnuSavePicture->text(), QStringLiteral("Save picture..."));
        QCOMPARE(m_page->mnuSavePicture->objectName(), QStringLiteral("mnuSavePicture"));
    }

    void savePicture_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("svg");
        QTest::newRow("png") << "chart.png"
                             << "chart.png" << false;
        QTest::newRow("svg") << "chart.svg"
                             << "chart.svg" << true;
        QTest::newRow("upper-case svg") << "Chart.SVG"
                                        << "Chart.SVG" << true;
        QTest::newRow("no suffix") << "chart"
                                   << "chart.png" << false;
        QTest::newRow("dot without suffix") << "chart."
                                            << "chart.png" << false;
    }
    void savePicture()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, svg);
        m_page->cbxChartLabels->setCurrentIndex(cmSymbols);
        settle();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Dialogs::queueFileName(dir.filePath(typed));
        m_page->mnuSavePicture->trigger();
        QCOMPARE(Dialogs::shownMessages(), QStringList());
        QCOMPARE(entries(dir), QStringList{written}); // no temporary file left beside it
        const QByteArray bytes = readAll(dir.filePath(written));
        const QString keep = qEnvironmentVariable("QUELVARA_CHART_PICTURES"); // a folder to look at them
        if (!keep.isEmpty())
            QFile::copy(dir.filePath(written), QDir(keep).filePath(written));
        const QSize viewSize = m_page->Chart->size();
        if (!svg) {
            QVERIFY(bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            QCOMPARE(image.size(), viewSize);
            // The chart as shown.
            const QImage shown = m_page->Chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(image.convertToFormat(QImage::Format_RGB32) == shown);
        } else {
            QVERIFY(bytes.contains("<svg"));
            QSvgRenderer renderer(bytes);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), viewSize));
            QVERIFY(bytes.contains("<title>Melting point against Mass</title>"));
            // The axis titles with their units.
            QVERIFY(bytes.contains(">Mass (u)</text>"));
            QVERIFY(bytes.contains(">Melting point (K)</text>"));
            // Drawn as vector graphics: the labels are text, not one embedded bitmap.
            QVERIFY(!bytes.contains("<image"));
            QVERIFY(bytes.contains(">Fe</text>"));
            QVERIFY(bytes.contains(">Ca</text>"));
        }
    }

    void saveReplacesOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents that are longer than nothing");
        }
        QVERIFY(m_page->SavePicture(path));
        QCOMPARE(entries(dir), QStringList{QStringLiteral("chart.svg")});
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.contains("old contents"));
        QVERIFY(bytes.contains("<svg"));
    }

    void saveCancelled()
    {
        QTemporaryDir dir;
        Dialogs::queueFileName(QString());
        m_page->mnuSavePicture->trigger();
        QCOMPARE(Dialogs::shownMessages(), QStringList());
        QCOMPARE(entries(dir), QStringList());
    }

    void failedSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder png") << "missing/chart.png" << QString();
        QTest::newRow("missing folder svg") << "missing/chart.svg" << QString();
        QTest::newRow("other suffix") << "chart.jpg"
                                      << "the name must end in .png or .svg";
    }
    void failedSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        Dialogs::queueFileName(path);
        m_page->mnuSavePicture->trigger();
        const QStringList shown = Dialogs::shownMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Unable to save the picture ") + path + ": "),
                 qPrintable(shown.first()));
        QVERIFY(shown.first().size() > QStringLiteral("Unable to save the picture : ").size() + path.size());
        if (!reason.isEmpty())
            QVERIFY2(shown.first().endsWith(reason), qPrintable(shown.first()));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(entries(dir), QStringList());
    }

    void toolTip_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("unknownShown");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron mass, melting point") << int(cpMass) << int(cpMeltingPoint) << false << 26
                                                  << "Iron\nMass: 55.845 u\nMelting point: 1811 K";
        QTest::newRow("hydrogen number, ionisation")
            << int(cpAtomicNumber) << int(cpFirstIonisation) << false << 1
            << "Hydrogen\nAtomic number: 1\nFirst ionisation energy: 1312 kJ/mol";
        QTest::newRow("hydrogen boiling point, affinity")
            << int(cpBoilingPoint) << int(cpElectronicAffinity) << false << 1
            << "Hydrogen\nBoiling point: 20.28 K\nElectronic affinity: 0.754204 eV";
        QTest::newRow("iron number, unknown radius")
            << int(cpAtomicNumber) << int(cpVanDerWaalsRadius) << true << 26
            << "Iron\nAtomic number: 26\nVan Der Waals radius: Unknown";
        QTest::newRow("meitnerium mass, unknown melting point")
            << int(cpMass) << int(cpMeltingPoint) << true << 109
            << "Meitnerium\nMass: 276 u\nMelting point: Unknown";
    }
    void toolTip()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, unknownShown);
        QFETCH(int, number);
        QFETCH(QString, text);
        m_page->cbChartUnknowVal->setChecked(unknownShown);
        setAxes(x, y);
        const int index = pointIndex(number);
        QVERIFY(index >= 0);
        QCOMPARE(m_page->PointToolTip(index), text);

        // The mouse on the point shows it.
        QWidget *viewport = m_page->Chart->viewport();
        const QPoint at = pointPosition(index);
        QVERIFY(viewport->rect().contains(at));
        QCOMPARE(m_page->PointAt(at), index);
        sendMouse(viewport, QEvent::MouseMove, at, Qt::NoButton);
        QCOMPARE(m_page->hoveredPoint(), index);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);

        // Off the points (outside the plot area) it goes.
        sendMouse(viewport, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton);
        QCOMPARE(m_page->hoveredPoint(), -1);
    }

    void toolTipIndexOutside()
    {
        QCOMPARE(m_page->PointToolTip(-1), QString());
        QCOMPARE(m_page->PointToolTip(m_page->chartSeries()->Points.size()), QString());
    }

    void rebuildDropsToolTip()
    {
        const int index = pointIndex(26);
        sendMouse(m_page->Chart->viewport(), QEvent::MouseMove, pointPosition(index), Qt::NoButton);
        QCOMPARE(m_page->hoveredPoint(), index);
        m_page->cbxChartLabels->setCurrentIndex(cmNames); // rebuilds the series
        QCOMPARE(m_page->hoveredPoint(), -1);
    }

    void pointOutsideBoundsIsNotReached()
    {
        const int index = pointIndex(26); // iron, 55.845 u
        m_page->sedXEnd->setValue(50.0);
        settle();
        const QPoint at = pointPosition(index);
        QVERIFY(!m_page->chart()->plotArea().contains(
            m_page->chart()->mapFromScene(m_page->Chart->mapToScene(at))));
        QCOMPARE(m_page->PointAt(at), -1);
        m_page->mnuFullZoomClick();
        settle();
        QCOMPARE(m_page->PointAt(pointPosition(index)), index);
    }

    void click_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pressOffset");
        QTest::addColumn<bool>("releasedElsewhere");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left on the point") << int(Qt::LeftButton) << QPoint(0, 0) << false << true;
        QTest::newRow("left on the mark's edge") << int(Qt::LeftButton) << QPoint(3, -3) << false << true;
        QTest::newRow("right on the point") << int(Qt::RightButton) << QPoint(0, 0) << false << false;
        QTest::newRow("released off the point") << int(Qt::LeftButton) << QPoint(0, 0) << true << false;
        // Straight above iron: no element of about its mass melts that much higher (below and
        // to the right lie cobalt and nickel, nearer or farther as the plot's size goes).
        QTest::newRow("left far from the point") << int(Qt::LeftButton) << QPoint(0, -16) << false << false;
    }
    void click()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pressOffset);
        QFETCH(bool, releasedElsewhere);
        QFETCH(bool, opens);
        // What a click on iron's table cell shows, then another element in the list.
        m_form->pnElmClick(m_form->elementCell(26));
        TListPage *list = m_form->listPage();
        const QString ironName = list->lbName->text(), ironMass = list->lbMass->text();
        m_form->pnElmClick(m_form->elementCell(1));
        QVERIFY(list->lbName->text() != ironName);
        m_form->PageControl1->setCurrentWidget(m_form->TabSheet1);
        settle();

        // Iron stands alone here (its neighbours in mass melt far from it).
        const int index = pointIndex(26);
        QWidget *viewport = m_page->Chart->viewport();
        const QPoint at = pointPosition(index) + pressOffset;
        const auto b = Qt::MouseButton(button);
        sendMouse(viewport, QEvent::MouseButtonPress, at, b);
        sendMouse(viewport, QEvent::MouseButtonRelease, releasedElsewhere ? QPoint(1, 1) : at, b);
        if (!opens) {
            QCOMPARE(m_form->PageControl1->currentWidget(), m_form->TabSheet1);
            QVERIFY(list->lbName->text() != ironName);
            return;
        }
        QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
        const QList<QTreeWidgetItem *> selected = list->lvList->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(1), QStringLiteral("Fe"));
        QCOMPARE(list->lbName->text(), ironName);
        QCOMPARE(list->lbMass->text(), ironMass);
    }

    void crowdedPointsPickTheNearest()
    {
        // Atomic number against itself: a diagonal of points a few pixels apart.
        setAxes(cpAtomicNumber, cpAtomicNumber);
        for (int number : {1, 2, 50, 111, 112}) {
            const int index = pointIndex(number);
            QCOMPARE(m_page->PointAt(pointPosition(index)), index);
        }
    }

    void pageWithoutWindow()
    {
        QWidget host;
        host.resize(900, 500);
        TChartPage page(nullptr, &host);
        page.cbxXAxis->setCurrentIndex(cpMass);
        page.cbxYAxis->setCurrentIndex(cpMeltingPoint);
        int index = -1;
        for (int i = 0; i < page.chartSeries()->Points.size(); ++i)
            if (page.chartSeries()->Points[i].Number == 26)
                index = i;
        QVERIFY(index >= 0);
        QCOMPARE(page.PointToolTip(index), QStringLiteral("Iron\nMass: 55.845 u\nMelting point: 1811 K"));
        // The page only asks for the element; with no window connected nothing opens.
        QSignalSpy requested(&page, &TChartPage::elementRequested);
        page.OpenPoint(index);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toInt(), 26);
        QCOMPARE(m_form->PageControl1->currentWidget(), m_form->TabSheet1);
    }

private:
    void settle()
    {
        // The layout requests and the queued label placement.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void setAxes(int x, int y)
    {
        const bool same = m_page->cbxXAxis->currentIndex() == x && m_page->cbxYAxis->currentIndex() == y;
        m_page->cbxXAxis->setCurrentIndex(x);
        m_page->cbxYAxis->setCurrentIndex(y);
        if (same)
            m_page->cbxChartLabelsChange(); // no change of axes: rebuild for the other settings
        settle();
        QVERIFY(m_page->chart()->plotArea().width() > 300);
    }
    int pointIndex(int number) const
    {
        const QVector<TChartPoint> &points = m_page->chartSeries()->Points;
        for (int i = 0; i < points.size(); ++i)
            if (points[i].Number == number)
                return i;
        return -1;
    }
    // Where the point is drawn, in the view's viewport.
    QPoint pointPosition(int index) const
    {
        const TChartPoint &p = m_page->chartSeries()->Points.at(index);
        const QPointF inChart =
            m_page->chart()->mapToPosition(QPointF(p.X, p.Y), m_page->chartSeries()->Marks);
        return m_page->Chart->mapFromScene(m_page->chart()->mapToScene(inChart));
    }

    std::unique_ptr<TTableForm> m_form;
    TChartPage *m_page = nullptr;
};

QUELVARA_TEST_MAIN(TestChartExtras)
#include "tst_chartExtras.moc"
