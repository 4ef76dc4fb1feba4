// Icons on controls: the glyph of a bitmap button picked by its tag (InitButtonGlyphs) and
// the icon of a menu item (SetMenuIcon), from a fixture theme made here. The icon manager
// itself is tested in tests/base/tst_uIconManager.cpp.
#include "testmain.h"

#include "base/uDebug.h"
#include "base/uIconManager.h"
#include "base/uInit.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uMenuIcons.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

QRgb centre(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32).pixel(8, 8);
}

} // namespace

class TestButtonGlyphs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString root(const QString &name) const { return m_tmp.path() + "/" + name; }

    static void writeIcon(const QString &file, const QColor &color)
    {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(color);
        QVERIFY(image.save(file, "PNG"));
    }

    // The log lines without their time stamps.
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
        const QString icons = root("sys/usr/share/icons/");
        writeIcon(icons + "flat/16x16/actions/list-add.png", Qt::red);    // icon 36
        writeIcon(icons + "flat/16x16/actions/dialog-ok.png", Qt::green); // icon 22
    }

    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
        SetSystemRoot(root("sys"));
        IconList.clear();
        LoadIconSet(root("sys/usr/share/icons/"), "flat", 1);
        QCOMPARE(IconList.size(), IconCount);
    }

    void cleanupTestCase() { SetSystemRoot(QString()); }

    void buttonGlyphs()
    {
        QWidget form;
        auto *add = new QPushButton(&form);
        add->setObjectName("btnAdd");
        add->setProperty("tag", 36);
        auto *colour = new QPushButton(&form);
        colour->setObjectName("btnColor");
        colour->setProperty("tag", -1);
        colour->setIcon(QIcon(ColorSwatch(Qt::blue, 16, 16)));
        auto *plain = new QPushButton(&form);
        plain->setObjectName("btnPlain");
        auto *group = new QWidget(&form);
        auto *inner = new QToolButton(group);
        inner->setObjectName("btnOk");
        inner->setProperty("tag", 22);
        auto *beyond = new QPushButton(&form);
        beyond->setObjectName("btnBeyond");
        beyond->setProperty("tag", 50);

        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        InitButtonGlyphs(&form);
        QCOMPARE(stripped(log),
                 (QStringList{"Init btnAdd button glyph... Ok", "Init btnOk button glyph... Ok",
                              "Init btnBeyond button glyph... Fail"}));
        QCOMPARE(centre(add->icon()), QColor(Qt::red).rgba());
        QCOMPARE(centre(inner->icon()), QColor(Qt::green).rgba());
        QCOMPARE(centre(colour->icon()), QColor(Qt::blue).rgba()); // tag -1: left alone
        QVERIFY(plain->icon().isNull());
        QVERIFY(beyond->icon().isNull());
    }

    // Without any icon theme, buttons end their lines with Fail and keep no icon.
    void buttonGlyphsWithoutIcons()
    {
        SetSystemRoot(root("empty-root"));
        IconList.clear();
        LoadIconSet(root("nowhere"), "oxygen", 1);
        QVERIFY(IconList.isEmpty());
        QWidget form;
        auto *button = new QPushButton(&form);
        button->setObjectName("btnClose");
        button->setProperty("tag", 6);
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        InitButtonGlyphs(&form);
        QCOMPARE(stripped(log), QStringList{"Init btnClose button glyph... Fail"});
        QVERIFY(button->icon().isNull());
    }

    void menuIcons()
    {
        QAction action("E&xit", nullptr);
        SetMenuIcon(&action, 36);
        QCOMPARE(action.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32).pixel(3, 3),
                 QColor(Qt::red).rgba());
        SetMenuIcon(&action, -1);
        QVERIFY(action.icon().isNull());
        SetMenuIcon(&action, 39);
        QVERIFY(action.icon().isNull());
        SetMenuIcon(nullptr, 36); // no action: nothing happens
    }
};

QUELVARA_TEST_MAIN(TestButtonGlyphs)
#include "tst_uButtonGlyphs.moc"
