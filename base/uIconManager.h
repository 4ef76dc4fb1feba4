#pragma once
// Icon manager: finds the icon themes, loads the program's 39 icons of one
// theme into IconList (index = icon number), draws placeholders for missing files and
// paints colour swatches. Giving buttons their icons is in ui/uButtonGlyphs.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

constexpr int IconCount = 39;
constexpr int IconThemeSlots = 128;
constexpr int IconSize = 16;                   // every icon is IconSize x IconSize
extern const char *const IconSizeFolders[5];   // "8x8", "16x16", "22x22", "32x32", "48x48"
extern const char *const IconFiles[IconCount]; // file of each icon number below the size folder

extern QString IconBaseDir;                            // base directory of the icon themes (may be empty)
extern QString OxygenDir;                              // the Oxygen theme's directory (may be empty)
extern std::array<QString, IconThemeSlots> IconThemes; // names of themes with 16x16 icons
// The loaded icons, by icon number. An icon read from a file is decoded the first time its
// picture is asked for (at(), an icon of IconByNumber being drawn), so loading a theme
// costs one file check per icon; an unreadable file then gives the placeholder.
class TIconList
{
public:
    int size() const { return FEntries.size(); }
    bool isEmpty() const { return FEntries.isEmpty(); }
    void clear() { FEntries.clear(); }
    void squeeze() { FEntries.squeeze(); }
    void reserve(int count) { FEntries.reserve(count); }
    void append(const QPixmap &pixmap);
    // An icon read from `file` on first use.
    void appendFile(const QString &file);
    // The picture of icon i (0 <= i < size()), decoded now when still pending.
    const QPixmap &at(int i) const;
    const QPixmap &operator[](int i) const { return at(i); }
    // True when icon i has no picture; a pending file never counts as null (it gives at
    // least the placeholder), so this decodes nothing.
    bool isNull(int i) const;
    // Icon i drawn from its picture, decoded when first drawn; null for a null picture.
    QIcon icon(int i) const;

    class const_iterator
    {
    public:
        const_iterator(const TIconList *list, int i) : FList(list), FIndex(i) {}
        const QPixmap &operator*() const { return FList->at(FIndex); }
        const_iterator &operator++()
        {
            ++FIndex;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return FIndex != other.FIndex; }

    private:
        const TIconList *FList;
        int FIndex;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    struct Entry; // shared with the icons handed out, so they outlive a reload

private:
    QVector<QSharedPointer<Entry>> FEntries;
};

extern TIconList IconList; // empty until LoadIconSet

// Start-up step: base directory, theme scan, Oxygen directory, empty IconList.
void InitIcons();
QString FindIconBaseDir();
QString FindOxygen();
void ScanIconThemes(const QString &baseDir);
// Loads the 39 icons of theme `themeName` below `baseDir`, size IconSizeFolders[sizeIndex],
// into a new IconList; falls back to Oxygen when that theme folder is missing. Besides
// <theme>/<size>/ the layout <theme>/base/<size>/ (Debian's Oxygen) is accepted.
void LoadIconSet(const QString &baseDir, const QString &themeName, int sizeIndex);
// Appends icon number i read from `dir` to IconList; an icon the theme lacks is taken from
// Oxygen's folder of the same size (OxygenIconDir) when it is there, else it is the
// crossed-box placeholder.
void AddIcon(int i, const QString &dir);
// Oxygen's folder of icons of size IconSizeFolders[sizeIndex] (flat or base/ layout), ending
// in "/"; empty when there is none.
QString OxygenIconDir(int sizeIndex);
// The icon files (IconFiles entries, each once) that theme `themeName` below `baseDir` lacks
// at size IconSizeFolders[sizeIndex].
QStringList MissingThemeIcons(const QString &baseDir, const QString &themeName, int sizeIndex);
// The crossed-box placeholder used for a missing icon file.
QPixmap PlaceholderIcon(int width = IconSize, int height = IconSize);
// A width x height bitmap filled with `color`; a colour that would vanish on a light button
// (SwatchNeedsBorder: white, the palest tints) gets a one-pixel frame in the shadow colour.
bool SwatchNeedsBorder(const QColor &color);
QPixmap ColorSwatch(const QColor &color, int width, int height);
// Icon number `index` of IconList, or a null icon when it is not loaded.
QIcon IconByNumber(int index);
