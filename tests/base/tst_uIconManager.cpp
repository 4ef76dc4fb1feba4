#include "testmain.h"

#include "base/uDebug.h"
#include "base/uIconManager.h"
#include "base/uInit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QTemporaryDir>

// The icon manager on fixture folders made here; the system paths it probes are moved
// below a fixture root with SetSystemRoot.
class TestIconManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString root(const QString &name) const { return m_tmp.path() + "/" + name; }

    static void mkdirs(const QString &path) { QVERIFY(QDir().mkpath(path)); }

    // Writes a PNG of one colour.
    static void writeIcon(const QString &file, const QColor &color, int size = 16)
    {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(color);
        QVERIFY(image.save(file, "PNG"));
    }

    static QColor shadow() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Dark); }

    static bool isPlaceholder(const QPixmap &pixmap)
    {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.size() != QSize(16, 16))
            return false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool line = x == y || x + y == 15 || x == 0 || y == 0 || x == 15 || y == 15;
                const QRgb px = image.pixel(x, y);
                if (line ? px != shadow().rgba() : qAlpha(px) != 0)
                    return false;
            }
        return true;
    }

    static QRgb pixelOf(const QPixmap &pixmap, int x = 8, int y = 8)
    {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    }

    static QStringList stripped(const testsupport::LogCapture &log)
    {
        QStringList lines;
        for (const QString &line : log.lines())
            lines << line.mid(11);
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // Fixture "sys": a base icon directory with several themes.
        const QString icons = root("sys/usr/share/icons/");
        writeIcon(icons + "flat/16x16/actions/list-add.png", Qt::red);
        writeIcon(icons + "flat/16x16/actions/dialog-ok.png", Qt::green);
        writeIcon(icons + "flat/16x16/actions/document-new.png", Qt::blue, 32); // scaled down
        writeIcon(icons + "flat/16x16/apps/preferences-system-time.png", Qt::yellow);
        writeIcon(icons + "layered/base/16x16/actions/list-add.png", Qt::cyan);
        mkdirs(icons + "nosize/22x22/actions");
        QFile readme(icons + "readme.txt");
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.close();
        // Debian's Oxygen layout.
        writeIcon(icons + "oxygen/base/16x16/actions/list-remove.png", Qt::magenta);
    }

    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
        SetSystemRoot(root("sys"));
        IconList.clear();
    }

    void cleanupTestCase() { SetSystemRoot(QString()); }

    void findIconBaseDir_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("result"); // below the fixture root, "" for none
        QTest::addRow("usr wins") << QStringList{"/usr/share/icons", "/opt/kde/share/icons"}
                                  << "/usr/share/icons/";
        QTest::addRow("kde gives its oxygen")
            << QStringList{"/opt/kde/share/icons", "/opt/kde4/share/icons"} << "/opt/kde/share/icons/oxygen/";
        QTest::addRow("kde4 gives its oxygen")
            << QStringList{"/opt/kde4/share/icons", "/opt/gnome/share/icons"}
            << "/opt/kde4/share/icons/oxygen/";
        QTest::addRow("gnome") << QStringList{"/opt/gnome/share/icons"} << "/opt/gnome/share/icons/";
        QTest::addRow("none") << QStringList{"/usr/share/pixmaps"} << "";
    }
    void findIconBaseDir()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, result);
        const QString r = root(QTest::currentDataTag());
        for (const QString &p : present)
            mkdirs(r + p);
        SetSystemRoot(r);
        testsupport::LogCapture log;
        const QString expected = result.isEmpty() ? QString() : r + result;
        QCOMPARE(FindIconBaseDir(), expected);
        QCOMPARE(stripped(log), QStringList{"Found base icon sets dir: " + expected});
    }

    void findOxygen_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("result");
        QTest::addRow("usr") << QStringList{"/usr/share/icons/oxygen", "/opt/kde/share/icons/oxygen"}
                             << "/usr/share/icons/oxygen/";
        QTest::addRow("kde") << QStringList{"/opt/kde/share/icons/oxygen", "/opt/kde4/share/icons/oxygen"}
                             << "/opt/kde/share/icons/oxygen/";
        QTest::addRow("kde4") << QStringList{"/opt/kde4/share/icons/oxygen"}
                              << "/opt/kde4/share/icons/oxygen/";
        QTest::addRow("gnome is not searched") << QStringList{"/opt/gnome/share/icons/oxygen"} << "";
        QTest::addRow("none") << QStringList{"/usr/share/icons/hicolor"} << "";
    }
    void findOxygen()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, result);
        const QString r = root(QString("ox-") + QTest::currentDataTag());
        for (const QString &p : present)
            mkdirs(r + p);
        SetSystemRoot(r);
        testsupport::LogCapture log;
        const QString expected = result.isEmpty() ? QString() : r + result;
        QCOMPARE(FindOxygen(), expected);
        QCOMPARE(stripped(log), QStringList{"Found Oxygen icons: " + expected});
    }

    void scanThemes()
    {
        const QString base = root("sys/usr/share/icons/");
        testsupport::LogCapture log;
        ScanIconThemes(base);
        QSet<QString> stored;
        int filled = 0;
        for (const QString &t : IconThemes) {
            if (t.isEmpty())
                break;
            ++filled;
            stored.insert(t);
        }
        // "layered" holds base/16x16; "oxygen" too (Debian's layout).
        QCOMPARE(stored, (QSet<QString>{"flat", "layered", "oxygen"}));
        QCOMPARE(filled, 3);
        const QStringList lines = stripped(log);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.contains("Found " + base + "flat directory, checking for icons... yes"));
        QVERIFY(
            lines.contains("Found " + base + "layered directory, checking for icons... yes (base/16x16)"));
        QVERIFY(lines.contains("Found " + base + "nosize directory, checking for icons... no"));
        QVERIFY(lines.contains("Found " + base + "readme.txt directory, checking for icons... no"));
    }

    void scanTooManyThemes()
    {
        const QString base = root("many/");
        for (int i = 0; i < 130; ++i)
            mkdirs(base + QString("t%1/16x16").arg(i));
        testsupport::LogCapture log;
        ScanIconThemes(base);
        for (const QString &t : IconThemes)
            QVERIFY(!t.isEmpty());
        QCOMPARE(log.text().count(" yes\n"), 128);
        QCOMPARE(log.text().count(" error: too many icon sets\n"), 2);
    }

    void scanClearsOldEntries()
    {
        IconThemes.fill("stale");
        ScanIconThemes(root("sys/usr/share/icons/nosize/"));
        for (const QString &t : IconThemes)
            QVERIFY(t.isEmpty());
    }

    void initIcons()
    {
        testsupport::LogCapture log;
        IconList.append(QPixmap(16, 16));
        InitIcons();
        QCOMPARE(IconBaseDir, root("sys/usr/share/icons/"));
        QCOMPARE(OxygenDir, root("sys/usr/share/icons/oxygen/"));
        QVERIFY(IconList.isEmpty());
        const QStringList lines = stripped(log);
        QCOMPARE(lines.first(), "Found base icon sets dir: " + IconBaseDir);
        QCOMPARE(lines.last(), "Found Oxygen icons: " + OxygenDir);
    }

    // A theme that lacks icons: each one it lacks comes from Oxygen when Oxygen is there
    // (the fixture's Oxygen holds only list-remove.png, icon 37), else it is the placeholder.
    void loadFlatTheme_data()
    {
        QTest::addColumn<bool>("withOxygen");
        QTest::addRow("Oxygen installed") << true;
        QTest::addRow("no Oxygen") << false;
    }
    void loadFlatTheme()
    {
        QFETCH(bool, withOxygen);
        const QString dir = root("sys/usr/share/icons/flat/16x16/");
        const QString oxygen = root("sys/usr/share/icons/oxygen/");
        OxygenDir = withOxygen ? oxygen : QString();
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        LoadIconSet(root("sys/usr/share/icons"), "flat", 1);
        OxygenDir.clear();
        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(pixelOf(IconList[36]), QColor(Qt::red).rgba());
        QCOMPARE(pixelOf(IconList[22]), QColor(Qt::green).rgba());
        QCOMPARE(pixelOf(IconList[16]), QColor(Qt::yellow).rgba());
        QCOMPARE(IconList[0].size(), QSize(16, 16));
        QCOMPARE(pixelOf(IconList[0]), QColor(Qt::blue).rgba());
        if (withOxygen)
            QCOMPARE(pixelOf(IconList[37]), QColor(Qt::magenta).rgba());
        else
            QVERIFY(isPlaceholder(IconList[37]));
        QVERIFY(isPlaceholder(IconList[9]));
        for (const QPixmap &p : IconList)
            QCOMPARE(p.size(), QSize(16, 16));

        const QStringList lines = stripped(log);
        // Each placeholder ends its line and says Ok after; an icon from Oxygen says so on
        // its own line.
        const int placeholders = 39 - 4 - (withOxygen ? 1 : 0);
        QCOMPARE(lines.size(), 1 + 39 + placeholders);
        QCOMPARE(lines[0], "-- Trying to find icon theme " + dir + "...-- Done");
        QCOMPARE(lines[1], "Add icon " + dir + "actions/document-new.png... Ok");
        QCOMPARE(lines[2], "Add icon " + dir +
                               "actions/document-new-from-template.png...  not fount, "
                               "create empty one: ");
        QCOMPARE(lines[3], QStringLiteral("Ok"));
        const QString removeLine = "Add icon " + dir + "actions/list-remove.png... ";
        int at = 0;
        while (at < lines.size() && !lines[at].startsWith(removeLine))
            ++at;
        QVERIFY(at < lines.size());
        if (withOxygen)
            QCOMPARE(lines[at], removeLine + " not in the theme, taken from Oxygen: " + oxygen +
                                    "base/16x16/actions/list-remove.png Ok");
        else
            QCOMPARE(lines[at], removeLine + " not fount, create empty one: ");
        QCOMPARE(LogIndent, 0);
    }

    void missingThemeIcons()
    {
        const QString base = root("sys/usr/share/icons/");
        const QStringList flat = MissingThemeIcons(base, "flat", 1);
        QCOMPARE(flat.size(), 38 - 4); // 39 numbers, dialog-close.png twice
        QVERIFY(!flat.contains("actions/list-add.png"));
        QVERIFY(flat.contains("actions/list-remove.png"));
        const QStringList layered = MissingThemeIcons(base, "layered", 1);
        QVERIFY(!layered.contains("actions/list-add.png"));
        QCOMPARE(layered.size(), 37);
        QCOMPARE(MissingThemeIcons(base, "no-such-theme", 1).size(), 38);
    }

    void loadBaseLayout()
    {
        const QString literal = root("sys/usr/share/icons/layered/16x16/");
        const QString used = root("sys/usr/share/icons/layered/base/16x16/");
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        LoadIconSet(root("sys/usr/share/icons/"), "layered/", 1);
        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(pixelOf(IconList[36]), QColor(Qt::cyan).rgba());
        QVERIFY(isPlaceholder(IconList[22]));
        const QStringList lines = stripped(log);
        QCOMPARE(lines[0], "-- Trying to find icon theme " + literal + ", using " + used + "...-- Done");
        QVERIFY(lines[1].startsWith("Add icon " + used + "actions/document-new.png... "));
    }

    void loadFallsBackToOxygen()
    {
        const QString wanted = root("sys/usr/share/icons/missing/16x16/");
        const QString oxygen = root("sys/usr/share/icons/oxygen/");
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        LoadIconSet(root("sys/usr/share/icons/"), "missing", 1);
        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(pixelOf(IconList[37]), QColor(Qt::magenta).rgba());
        const QStringList lines = stripped(log);
        QCOMPARE(lines[0], "-- Trying to find icon theme " + wanted);
        QCOMPARE(lines[1], "      *** uIconManager.LoadIconSet: ERROR: " + wanted +
                               " directory do not exists! Trying to find Oxygen...");
        QCOMPARE(lines[2], "      Found Oxygen icons: " + oxygen);
        QCOMPARE(lines[3], "      Found Oxygen icons: " + oxygen);
        QCOMPARE(lines[4],
                 "      Loading Oxygen in " + oxygen + "base/16x16/..-- Done" /* no dot of step 3 */);
    }

    void loadWithNoIconsAtAll()
    {
        SetSystemRoot(root("empty-root"));
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        LoadIconSet(root("nowhere"), "oxygen", 1);
        QVERIFY(IconList.isEmpty());
        const QStringList lines = stripped(log);
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[3],
                 QStringLiteral("      *** uIconManager.LoadIconSet: ERROR: Can't find Oxygen icons: No "
                                "icon available, please choose a valid icon theme!"));
        QCOMPARE(lines[4],
                 QStringLiteral("      !!! uIconManager.LoadIconSet: Warning: The application may look "
                                "uggly but should be usable."));
        QCOMPARE(lines[5], QStringLiteral("-- *** Errors remainings"));
        QCOMPARE(LogIndent, 0);
    }

    // The edge case of a KDE 4 installation under /opt only, in the classic layout.
    void kde4Only()
    {
        const QString r = root("kde4root");
        writeIcon(r + "/opt/kde4/share/icons/oxygen/16x16/actions/list-add.png", Qt::darkGreen);
        SetSystemRoot(r);
        InitIcons();
        QCOMPARE(IconBaseDir, r + "/opt/kde4/share/icons/oxygen/");
        QVERIFY(IconThemes[0].isEmpty());
        LoadIconSet(IconBaseDir, "oxygen", 1);
        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(pixelOf(IconList[36]), QColor(Qt::darkGreen).rgba());
    }

    void quietAtDefaultThreshold()
    {
        testsupport::LogCapture log;
        LoadIconSet(root("sys/usr/share/icons/"), "flat", 1);
        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(log.text(), QString()); // no stray progress dots either
    }

    void placeholder()
    {
        QVERIFY(isPlaceholder(PlaceholderIcon()));
        QCOMPARE(PlaceholderIcon(8, 8).size(), QSize(8, 8));
    }

    void iconByNumber()
    {
        LoadIconSet(root("sys/usr/share/icons/"), "flat", 1);
        QCOMPARE(IconByNumber(36).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32).pixel(3, 3),
                 QColor(Qt::red).rgba());
        QCOMPARE(IconByNumber(38).pixmap(16, 16).toImage().size(), QSize(16, 16));
        QVERIFY(IconByNumber(-1).isNull());
        QVERIFY(IconByNumber(IconCount).isNull());
    }

    void colorSwatch_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("framed");
        QTest::addRow("red 16x16") << QColor(Qt::red) << 16 << 16 << false;
        QTest::addRow("odd colour 20x10") << QColor(12, 34, 56) << 20 << 10 << false;
        QTest::addRow("one pixel") << QColor(Qt::white) << 1 << 1 << false;
        QTest::addRow("black") << QColor(Qt::black) << 16 << 16 << false;
        QTest::addRow("yellow") << QColor(Qt::yellow) << 16 << 16 << false;
        QTest::addRow("light grey C0C0C0") << QColor(0xC0, 0xC0, 0xC0) << 16 << 16 << false;
        QTest::addRow("white 16x16") << QColor(Qt::white) << 16 << 16 << true;
        QTest::addRow("pale cream F0FBFF") << QColor(0xFF, 0xFB, 0xF0) << 16 << 16 << true;
        QTest::addRow("white 20x10") << QColor(Qt::white) << 20 << 10 << true;
    }
    void colorSwatch()
    {
        QFETCH(QColor, color);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, framed);
        QCOMPARE(SwatchNeedsBorder(color), framed || (color == Qt::white));
        const QImage image =
            ColorSwatch(color, width, height).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(width, height));
        const QRgb frame = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark).rgba();
        QVERIFY(frame != QColor(Qt::white).rgba());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                const QRgb expected = framed && edge ? frame : color.rgba();
                QVERIFY2(image.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }
};

QUELVARA_TEST_MAIN(TestIconManager)
#include "tst_uIconManager.moc"
