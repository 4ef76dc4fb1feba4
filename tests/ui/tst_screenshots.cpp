// The picture renderer (tools/screenshots): it runs at scale 1 and 2 into a temporary folder,
// and every picture must have the size of its window (twice that at 2), show more than a
// blank background, and the table must show iron's cell in its melting-point colour.
#include "testfixtures.h"
#include "testmain.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmTable.h"

#include <QAction>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace {

const char *const kMainWindowPictures[] = {"table", "states", "list", "database", "chart", "filters"};

QString pictureName(const QString &name, int scale)
{
    return scale == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

// The colour most pixels of `area` have, and how many have it.
QRgb commonestColour(const QImage &image, const QRect &area, int *count = nullptr)
{
    QHash<QRgb, int> counts;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    if (count)
        *count = most;
    return best;
}

QString hex(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

struct Run {
    int exitCode = -1;
    QString errors;
};

Run runRenderer(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral(QUELVARA_SCREENSHOTS_EXE), arguments);
    Run run;
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        run.errors = QStringLiteral("did not end");
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (int scale : {1, 2}) {
            const Run run = runRenderer({QStringLiteral("--scale"), QString::number(scale), m_folder.path()});
            QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        }
        // The windows as this process opens them: their sizes are the pictures' sizes.
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_form->findChild<QAction *>(QStringLiteral("mnuMassCalc"))->trigger();
        m_form->findChild<QAction *>(QStringLiteral("mnuDiscoverer"))->trigger();
        QVERIFY(MassCalculator() && QTest::qWaitForWindowExposed(MassCalculator()));
        QVERIFY(DiscovererListForm && QTest::qWaitForWindowExposed(DiscovererListForm));
    }

    void cleanupTestCase()
    {
        delete MassCalculator();
        delete DiscovererListForm;
        DiscovererListForm = nullptr;
        m_form.reset();
    }

    void sizeAndContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QStringList names;
        for (const char *name : kMainWindowPictures)
            names << QLatin1String(name);
        names << QStringLiteral("calculator") << QStringLiteral("discoverers");
        for (int scale : {1, 2})
            for (const QString &name : names)
                QTest::addRow("%s", qPrintable(pictureName(name, scale))) << name << scale;
    }

    // The window's size times the scale, and something drawn besides the background: at
    // least a tenth of the pixels differ from the commonest colour, in many colours.
    void sizeAndContent()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        const QImage image(m_folder.filePath(pictureName(name, scale)));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QWidget *window = m_form.get();
        if (name == QLatin1String("calculator"))
            window = MassCalculator();
        else if (name == QLatin1String("discoverers"))
            window = DiscovererListForm;
        QCOMPARE(image.size(), window->size() * scale);

        int background = 0;
        commonestColour(image, image.rect(), &background);
        const int pixels = image.width() * image.height();
        QVERIFY2(pixels - background >= pixels / 10,
                 qPrintable(QStringLiteral("%1 of %2 pixels are background").arg(background).arg(pixels)));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 64; y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 64, qPrintable(QString::number(colours.size())));
    }

    void ironCell_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addRow("1x") << 1;
        QTest::addRow("2x") << 2;
    }

    // Iron's cell, where the main window places it, has the colour the melting-point
    // gradient gives iron.
    void ironCell()
    {
        QFETCH(int, scale);
        int layout = -1;
        for (int l = 0; l < LayoutCount && layout < 0; ++l)
            if (LayoutInfo(l).Rule == lrGradient && LayoutInfo(l).Property == prMeltingPoint)
                layout = l;
        QVERIFY(layout >= 0);
        TCellColors colours;
        QVERIFY(LayoutCellColors(layout, ElemList->Elements[26], ElemList->MinMax, colours));

        QWidget *cell = m_form->findChild<QWidget *>(QStringLiteral("pnFe"));
        QVERIFY(cell);
        const QRect place(cell->mapTo(m_form.get(), QPoint(0, 0)) * scale, cell->size() * scale);
        const QImage image(m_folder.filePath(pictureName(QStringLiteral("table"), scale)));
        QVERIFY(!image.isNull());
        int count = 0;
        const QRgb found = commonestColour(image, place, &count);
        QCOMPARE(hex(found), hex(colours.Background.rgb()));
        QVERIFY(count >= place.width() * place.height() / 2);
    }

    // Each tab's picture shows that tab: no two are the same.
    void tabsDiffer()
    {
        QList<QImage> images;
        for (const char *name : kMainWindowPictures)
            images << QImage(m_folder.filePath(pictureName(QLatin1String(name), 1)));
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(QStringLiteral("%1 = %2").arg(
                                                     kMainWindowPictures[i], kMainWindowPictures[j])));
    }

    // A folder that cannot be made is a failure, and no picture is claimed.
    void unwritableFolder()
    {
        QTemporaryDir dir;
        QVERIFY(testsupport::writeAll(dir.filePath(QStringLiteral("file")), "x"));
        const Run run = runRenderer({dir.filePath(QStringLiteral("file/pictures"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("file/pictures")), qPrintable(run.errors));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("no folder") << QStringList();
        QTest::addRow("scale 0") << QStringList{QStringLiteral("--scale"), QStringLiteral("0"),
                                                m_folder.path()};
        QTest::addRow("scale not a number")
            << QStringList{QStringLiteral("--scale"), QStringLiteral("x"), m_folder.path()};
        QTest::addRow("unknown option") << QStringList{QStringLiteral("--size"), m_folder.path()};
    }

    void badArguments()
    {
        QFETCH(QStringList, arguments);
        const Run run = runRenderer(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains(QStringLiteral("usage:")));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
