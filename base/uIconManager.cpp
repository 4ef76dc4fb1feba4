#include "base/uIconManager.h"

#include "base/uDebug.h"
#include "base/uInit.h"
#include "base/uQtCompat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>

const char *const IconSizeFolders[5] = {"8x8", "16x16", "22x22", "32x32", "48x48"};

const char *const IconFiles[IconCount] = {
    "actions/document-new.png", // 0
    "actions/document-new-from-template.png",
    "actions/document-open.png",
    "actions/view-refresh.png",
    "actions/document-save.png",
    "actions/document-save-all.png", // 5
    "actions/dialog-close.png",
    "actions/document-print.png",
    "actions/document-preview.png",
    "actions/application-exit.png",
    "actions/document-print-preview.png", // 10
    "actions/edit-undo.png",
    "actions/edit-redo.png",
    "actions/edit-cut.png",
    "actions/edit-copy.png",
    "actions/edit-paste.png", // 15
    "apps/preferences-system-time.png",
    "actions/insert-text.png",
    "actions/mail-send.png",
    "actions/document-save-as.png",
    "actions/document-export.png", // 20
    "actions/document-open-recent.png",
    "actions/dialog-ok.png",
    "actions/dialog-cancel.png",
    "actions/dialog-ok-apply.png",
    "actions/dialog-close.png", // 25
    "actions/help-about.png",
    "actions/edit-find.png",
    "actions/go-next.png",
    "actions/go-previous.png",
    "actions/go-jump.png", // 30
    "actions/help-contents.png",
    "actions/edit-clear.png",
    "actions/system-run.png",
    "actions/configure.png",
    "actions/help-hint.png", // 35
    "actions/list-add.png",
    "actions/list-remove.png",
    "actions/im-status-message-edit.png",
};

QString IconBaseDir;
QString OxygenDir;

std::array<QString, IconThemeSlots> IconThemes;
TIconList IconList;

namespace {

// Where AddIcon takes an icon the loaded theme lacks: Oxygen's folder of the same size, or
// empty when the theme is Oxygen itself or Oxygen is not there.
QString gFallbackDir;

bool isDir(const QString &path)
{
    return QFileInfo(path).isDir();
}

// Pixmaps must go before the application object does.
void releaseIcons()
{
    IconList.clear();
    IconList.squeeze();
}

void ensureRelease()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(releaseIcons);
    }
}

// The bare progress dots of LoadIconSet complete its "-- Trying to find icon theme" line,
// so they appear only when that line does.
void progressDot()
{
    if (DebugPasses(vlHigh))
        DebugRaw(".");
}

QString sizeFolder(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= 5)
        sizeIndex = 1;
    return QLatin1String(IconSizeFolders[sizeIndex]);
}

} // namespace

QString FindIconBaseDir()
{
    static const struct {
        const char *tested;
        const char *returned;
    } candidates[] = {
        {"/usr/share/icons/", "/usr/share/icons/"},
        {"/opt/kde/share/icons/", "/opt/kde/share/icons/oxygen/"},
        {"/opt/kde4/share/icons/", "/opt/kde4/share/icons/oxygen/"},
        {"/opt/gnome/share/icons/", "/opt/gnome/share/icons/"},
    };
    QString result;
    for (const auto &c : candidates) {
        if (isDir(SystemPath(QLatin1String(c.tested)))) {
            result = SystemPath(QLatin1String(c.returned));
            break;
        }
    }
    DebugLog(QStringLiteral("Found base icon sets dir: ") + result, vlLow);
    return result;
}

QString FindOxygen()
{
    static const char *const candidates[] = {"/usr/share/icons/oxygen", "/opt/kde/share/icons/oxygen",
                                             "/opt/kde4/share/icons/oxygen"};
    QString result;
    for (const char *c : candidates) {
        const QString dir = SystemPath(QLatin1String(c));
        if (isDir(dir)) {
            result = dir + QLatin1Char('/');
            break;
        }
    }
    DebugLog(QStringLiteral("Found Oxygen icons: ") + result, vlLow);
    return result;
}

void ScanIconThemes(const QString &baseDir)
{
    IconThemes.fill(QString());
    int stored = 0;
    const QStringList entries = QDir(baseDir).entryList(
        {QStringLiteral("*")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDir::Unsorted);
    const QString size = sizeFolder(1);
    for (const QString &name : entries) {
        DebugWrite(QStringLiteral("Found ") + baseDir + name +
                       QStringLiteral(" directory, checking for icons..."),
                   vlLow);
        QString layout;
        if (isDir(baseDir + name + QLatin1Char('/') + size))
            layout = QStringLiteral(" yes");
        else if (isDir(baseDir + name + QStringLiteral("/base/") + size))
            layout = QStringLiteral(" yes (base/") + size + QLatin1Char(')');
        if (layout.isEmpty()) {
            DebugLog(QStringLiteral(" no"), vlLow);
        } else if (stored >= IconThemeSlots) {
            DebugLog(QStringLiteral(" error: too many icon sets"), vlLow);
        } else {
            IconThemes[size_t(stored++)] = name;
            DebugLog(layout, vlLow);
        }
    }
}

void InitIcons()
{
    ExpandPath(FindIconBaseDir(), IconBaseDir);
    ScanIconThemes(IconBaseDir);
    ExpandPath(FindOxygen(), OxygenDir);
    ensureRelease();
    IconList.clear();
}

void LoadIconSet(const QString &baseDir, const QString &themeName, int sizeIndex)
{
    const QString size = sizeFolder(sizeIndex);
    QString themeDir = baseDir;
    if (!themeDir.isEmpty() && !themeDir.endsWith(QLatin1Char('/')))
        themeDir += QLatin1Char('/');
    themeDir += themeName;
    if (!themeName.endsWith(QLatin1Char('/')))
        themeDir += QLatin1Char('/');
    QString dir = themeDir + size + QLatin1Char('/');

    DebugWrite(QStringLiteral("-- Trying to find icon theme ") + dir, vlHigh);
    ++LogIndent;
    const QString baseLayout = themeDir + QStringLiteral("base/") + size + QLatin1Char('/');
    if (isDir(dir)) {
        progressDot();
    } else if (isDir(baseLayout)) {
        dir = baseLayout;
        DebugWrite(QStringLiteral(", using ") + dir, vlHigh);
        progressDot();
    } else {
        DebugLog(QString(), vlHigh);
        DebugLog(QStringLiteral("*** uIconManager.LoadIconSet: ERROR: ") + dir +
                     QStringLiteral(" directory do not exists! Trying to find Oxygen..."),
                 vlHigh);
        const QString oxygen = FindOxygen();
        if (oxygen.isEmpty()) {
            DebugLog(QStringLiteral("*** uIconManager.LoadIconSet: ERROR: Can't find Oxygen icons: No icon "
                                    "available, please choose a valid icon theme!"),
                     vlHigh);
            DebugLog(QStringLiteral("!!! uIconManager.LoadIconSet: Warning: The application may look uggly "
                                    "but should be usable."),
                     vlHigh);
            --LogIndent;
            DebugLog(QStringLiteral("-- *** Errors remainings"), vlHigh);
            return;
        }
        DebugLog(QStringLiteral("Found Oxygen icons: ") + oxygen, vlHigh);
        dir = oxygen + size + QLatin1Char('/');
        const QString oxygenBase = oxygen + QStringLiteral("base/") + size + QLatin1Char('/');
        if (!isDir(dir) && isDir(oxygenBase))
            dir = oxygenBase;
        DebugWrite(QStringLiteral("Loading Oxygen in ") + dir, vlHigh);
    }

    gFallbackDir = OxygenIconDir(sizeIndex);
    if (QDir(gFallbackDir).canonicalPath() == QDir(dir).canonicalPath())
        gFallbackDir.clear();

    ensureRelease();
    IconList.clear();
    progressDot();
    IconList.reserve(IconCount);
    progressDot();
    --LogIndent;
    DebugLog(QStringLiteral("-- Done"), vlHigh);

    for (int i = 0; i < IconCount; ++i)
        AddIcon(i, dir);
}

QString OxygenIconDir(int sizeIndex)
{
    if (OxygenDir.isEmpty())
        return QString();
    const QString size = sizeFolder(sizeIndex);
    const QString flat = OxygenDir + size + QLatin1Char('/');
    const QString base = OxygenDir + QStringLiteral("base/") + size + QLatin1Char('/');
    if (isDir(flat))
        return flat;
    return isDir(base) ? base : QString();
}

QStringList MissingThemeIcons(const QString &baseDir, const QString &themeName, int sizeIndex)
{
    QString themeDir = baseDir;
    if (!themeDir.isEmpty() && !themeDir.endsWith(QLatin1Char('/')))
        themeDir += QLatin1Char('/');
    themeDir += themeName + QLatin1Char('/');
    const QString size = sizeFolder(sizeIndex);
    QString dir = themeDir + size + QLatin1Char('/');
    if (!isDir(dir) && isDir(themeDir + QStringLiteral("base/") + size))
        dir = themeDir + QStringLiteral("base/") + size + QLatin1Char('/');
    QStringList missing;
    for (const char *file : IconFiles)
        if (!QFileInfo(dir + QLatin1String(file)).isFile())
            missing << QLatin1String(file);
    missing.removeDuplicates(); // dialog-close.png serves two numbers
    return missing;
}

QPixmap PlaceholderIcon(int width, int height)
{
    const QColor shadow = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent); // the button-face colour, declared transparent
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == y || x + y == width - 1 || x == 0 || y == 0 || x == width - 1 || y == height - 1)
                image.setPixelColor(x, y, shadow);
    return QPixmap::fromImage(image);
}

void AddIcon(int i, const QString &dir)
{
    if (i < 0 || i >= IconCount)
        return;
    const QString file = dir + QLatin1String(IconFiles[i]);
    DebugWrite(QStringLiteral("Add icon ") + file + QStringLiteral("... "), vlHigh);
    const QString fallback = gFallbackDir.isEmpty() ? QString() : gFallbackDir + QLatin1String(IconFiles[i]);
    if (QFileInfo(file).isFile()) {
        IconList.appendFile(file);
    } else if (!fallback.isEmpty() && QFileInfo(fallback).isFile()) {
        DebugWrite(QStringLiteral(" not in the theme, taken from Oxygen: ") + fallback + QStringLiteral(" "),
                   vlHigh);
        IconList.appendFile(fallback);
    } else {
        DebugLog(QStringLiteral(" not fount, create empty one: "), vlHigh);
        IconList.append(PlaceholderIcon());
    }
    DebugOkFail(true, vlHigh);
}

// --- TIconList ---

struct TIconList::Entry {
    QString File; // still to be read when not empty
    QPixmap Pixmap;

    const QPixmap &picture()
    {
        if (!File.isEmpty()) {
            QImage image;
            if (image.load(File, "PNG")) {
                image = image.convertToFormat(QImage::Format_ARGB32);
                if (image.size() != QSize(IconSize, IconSize))
                    image = image.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                Pixmap = QPixmap::fromImage(image);
            }
            if (Pixmap.isNull()) {
                DebugLog(QStringLiteral("*** uIconManager: can't read icon ") + File +
                             QStringLiteral(", create empty one"),
                         vlHigh);
                Pixmap = PlaceholderIcon();
            }
            File.clear();
        }
        return Pixmap;
    }
};

namespace {

// Draws an icon list entry, reading its file the first time a picture is needed. Every
// icon of the list is IconSize x IconSize, so sizes are known without reading.
class TLazyIconEngine : public QIconEngine
{
public:
    explicit TLazyIconEngine(QSharedPointer<TIconList::Entry> entry) : FEntry(std::move(entry)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        realIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return realIcon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QSize(IconSize, IconSize)
            .scaled(size, Qt::KeepAspectRatio)
            .boundedTo(QSize(IconSize, IconSize));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) QUELVARA_ICON_ENGINE_CONST override
    {
        return {QSize(IconSize, IconSize)};
    }
    QIconEngine *clone() const override { return new TLazyIconEngine(FEntry); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = false;
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &realIcon()
    {
        if (FIcon.isNull())
            FIcon = QIcon(FEntry->picture());
        return FIcon;
    }

    QSharedPointer<TIconList::Entry> FEntry;
    QIcon FIcon;
};

} // namespace

void TIconList::append(const QPixmap &pixmap)
{
    auto entry = QSharedPointer<Entry>::create();
    entry->Pixmap = pixmap;
    FEntries.append(entry);
}

void TIconList::appendFile(const QString &file)
{
    auto entry = QSharedPointer<Entry>::create();
    entry->File = file;
    FEntries.append(entry);
}

const QPixmap &TIconList::at(int i) const
{
    return FEntries.at(i)->picture();
}

bool TIconList::isNull(int i) const
{
    const Entry &e = *FEntries.at(i);
    return e.File.isEmpty() && e.Pixmap.isNull();
}

QIcon TIconList::icon(int i) const
{
    if (isNull(i))
        return QIcon();
    if (FEntries.at(i)->File.isEmpty())
        return QIcon(FEntries.at(i)->Pixmap);
    return QIcon(new TLazyIconEngine(FEntries.at(i)));
}

bool SwatchNeedsBorder(const QColor &color)
{
    // White and the palest tints vanish on a light button face.
    return color.lightnessF() >= 0.94;
}

QPixmap ColorSwatch(const QColor &color, int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    if (SwatchNeedsBorder(color) && width > 2 && height > 2) {
        QPainter painter(&pixmap);
        painter.setPen(QGuiApplication::palette().color(QPalette::Active, QPalette::Dark));
        painter.drawRect(0, 0, width - 1, height - 1);
    }
    return pixmap;
}

QIcon IconByNumber(int index)
{
    if (index < 0 || index >= IconList.size())
        return QIcon();
    return IconList.icon(index);
}
