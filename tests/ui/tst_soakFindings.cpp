// Faults the soak test found, kept as plain cases.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uConsoleLog.h"
#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"
#include "ui/frmConsole.h"
#include "ui/uDialogs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <memory>

QT_CHARTS_USE_NAMESPACE

class TestSoakFindings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    // Narrow bounds left a tick interval of a few thousandths; choosing a property with a
    // wide range then had the chart lay out millions of ticks (minutes, gigabytes) before
    // the interval followed the range. The number of ticks stays small at every moment.
    void wideRangeAfterNarrowBounds_data()
    {
        QTest::addColumn<bool>("yAxis");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("property");
        QTest::addRow("y from 0..1 to boiling point") << true << 0.0 << 1.0 << int(cpBoilingPoint);
        QTest::addRow("y from -500..-490 to melting point")
            << true << -500.0 << -490.0 << int(cpMeltingPoint);
        QTest::addRow("x from 10..10.5 to mass") << false << 10.0 << 10.5 << int(cpMass);
    }
    void wideRangeAfterNarrowBounds()
    {
        QFETCH(bool, yAxis);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, property);
        auto widget = std::make_unique<QWidget>();
        widget->resize(1006, 540);
        auto *page = new TChartPage(nullptr, widget.get());
        page->cbxXAxisChange();
        page->cbxYAxisChange();
        page->btnFullRangeClick();
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

        QValueAxis *axis = yAxis ? page->axisY() : page->axisX();
        QDoubleSpinBox *from = yAxis ? page->sedYStart : page->sedXStart;
        QDoubleSpinBox *to = yAxis ? page->sedYEnd : page->sedXEnd;
        // A bound applies only while start < end, and only when its box changes.
        to->setValue(end + 1000);
        from->setValue(start - 1);
        from->setValue(start);
        to->setValue(end);
        QCOMPARE(axis->min(), start);
        QCOMPARE(axis->max(), end);

        double most = 0;
        auto count = [&] { most = std::max(most, (axis->max() - axis->min()) / axis->tickInterval()); };
        connect(axis, &QValueAxis::rangeChanged, page, count);
        connect(axis, &QValueAxis::tickIntervalChanged, page, count);
        (yAxis ? page->cbxYAxis : page->cbxXAxis)->setCurrentIndex(property);
        QVERIFY(axis->max() - axis->min() > 100);
        QVERIFY2(most <= 12.0 + 1e-9, qPrintable(QString::number(most)));
    }

    // Once the console buffer was full, every new log line reloaded the whole text into an
    // existing console window (10,000 lines: some 25 ms a line, with the window hidden too).
    // The text now follows line by line and always equals the buffer.
    void fullConsoleFollowsLineByLine()
    {
        TConsoleBuffer buffer(50);
        auto shown = [&] {
            QStringList lines = buffer.lines();
            if (!buffer.pendingLine().isEmpty())
                lines << buffer.pendingLine();
            return lines.join(QLatin1Char('\n'));
        };
        for (int i = 0; i < 50; ++i)
            buffer.append("old line " + QByteArray::number(i) + '\n');
        TConsoleForm form(&buffer);
        QCOMPARE(form.mmConsole->toPlainText(), shown());

        int largest = 0; // the largest single change of the text, in characters
        connect(form.mmConsole->document(), &QTextDocument::contentsChange, &form,
                [&](int, int removed, int added) {
                    largest = std::max({largest, removed, added});
                });
        for (int i = 0; i < 120; ++i) {
            buffer.append("new line " + QByteArray::number(i) + '\n');
            QCOMPARE(form.mmConsole->toPlainText(), shown());
        }
        buffer.append("three\nlines\nat once\n");
        QCOMPARE(form.mmConsole->toPlainText(), shown());
        QVERIFY2(largest < 40, qPrintable(QString::number(largest)));

        // A line shown unfinished, then completed; more lines at once than the buffer holds.
        buffer.append("unfinished ");
        QCOMPARE(form.mmConsole->toPlainText(), shown());
        buffer.append("and finished\n");
        QCOMPARE(form.mmConsole->toPlainText(), shown());
        QByteArray many;
        for (int i = 0; i < 70; ++i)
            many += "bulk " + QByteArray::number(i) + '\n';
        buffer.append(many);
        QCOMPARE(buffer.lines().size(), 50);
        QCOMPARE(form.mmConsole->toPlainText(), shown());
        buffer.append("after\n");
        QCOMPARE(form.mmConsole->toPlainText(), shown());
    }
};

QUELVARA_TEST_MAIN(TestSoakFindings)
#include "tst_soakFindings.moc"
