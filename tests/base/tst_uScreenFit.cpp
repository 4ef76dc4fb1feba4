// The content scale a fixed-pixel window is drawn at so that it fits its screen, and the
// rounding of scaled rectangles.
#include "testmain.h"

#include "base/uScreenFit.h"

namespace {
const QSize kClient(1029, 588);  // the main window's designed client area
const QSize kChrome(8, 32 + 25); // a window manager's frame and a menu bar
} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    // Screens as a desktop reports them: the logical size (pixels over the scale factor)
    // less a 40-pixel panel.
    void fitContentScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("preferred");
        QTest::addColumn<bool>("preferredFits");
        QTest::addRow("1366 x 768 at 100 %%") << QSize(1366, 728) << 1.0 << true;
        QTest::addRow("1366 x 768 at 150 %%") << QSize(911, 485) << 1.0 << false;
        QTest::addRow("1920 x 1080 at 200 %%") << QSize(960, 520) << 1.0 << false;
        QTest::addRow("1280 x 1024 at 150 %%") << QSize(853, 656) << 1.0 << false;
        QTest::addRow("1366 x 768, font 1.5 times larger") << QSize(1366, 728) << 1.5 << false;
        QTest::addRow("2560 x 1440, font 1.5 times larger") << QSize(2560, 1400) << 1.5 << true;
        QTest::addRow("exactly the window's size") << QSize(1029 + 8 + 1, 588 + 57 + 1) << 1.0 << true;
    }
    void fitContentScale()
    {
        QFETCH(QSize, available);
        QFETCH(double, preferred);
        QFETCH(bool, preferredFits);
        const double scale = FitContentScale(kClient, kChrome, available, preferred);
        const QSize window = ScaledSize(kClient, scale) + kChrome;
        QVERIFY2(
            window.width() <= available.width() && window.height() <= available.height(),
            qPrintable(
                QStringLiteral("%1 x %2 at scale %3").arg(window.width()).arg(window.height()).arg(scale)));
        QVERIFY(scale <= preferred);
        QCOMPARE(scale == preferred, preferredFits);
        if (!preferredFits) {
            // As large as fits: a hundredth more would not.
            const QSize larger = ScaledSize(kClient, scale + 0.01) + kChrome;
            QVERIFY(larger.width() > available.width() || larger.height() > available.height());
        }
    }

    void tinyScreenKeepsTheSmallestScale()
    {
        QCOMPARE(FitContentScale(kClient, kChrome, QSize(200, 150), 1.0), MinContentScale);
    }

    // The table's cells touch at scale 1 and must neither overlap nor leave gaps scaled.
    void scaledRectsStayAdjacent_data()
    {
        QTest::addColumn<double>("scale");
        for (double s : {1.0, 0.3, 0.5, 0.7726, 0.91, 1.5, 2.0})
            QTest::addRow("%g", s) << s;
    }
    void scaledRectsStayAdjacent()
    {
        QFETCH(double, scale);
        for (int group = 1; group < 18; ++group) {
            const QRect left = ScaledRect(QRect(14 + 36 * (group - 1), 37, 36, 45), scale);
            const QRect right = ScaledRect(QRect(14 + 36 * group, 37, 36, 45), scale);
            QCOMPARE(left.right() + 1, right.left());
            QCOMPARE(left.top(), right.top());
            QCOMPARE(left.height(), right.height());
            QVERIFY(qAbs(left.width() - 36 * scale) < 1.0);
        }
        const QRect upper = ScaledRect(QRect(14, 37, 36, 45), scale);
        const QRect lower = ScaledRect(QRect(14, 82, 36, 45), scale);
        QCOMPARE(upper.bottom() + 1, lower.top());
        QCOMPARE(ScaledRect(QRect(14, 37, 36, 45), 1.0), QRect(14, 37, 36, 45));
    }
};

QUELVARA_TEST_MAIN(TestScreenFit)
#include "tst_uScreenFit.moc"
