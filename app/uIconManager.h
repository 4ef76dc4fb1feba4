#pragma once
// Icon manager: finds the icon themes, loads the program's 39 icons of one
// theme into IconList (index = icon number), draws placeholders for missing files and
// paints colour swatches. Giving buttons their icons is in ui/uButtonGlyphs.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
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
extern QVector<QPixmap> IconList;                      // the loaded icons; empty until LoadIconSet

// Start-up step: base directory, theme scan, Oxygen directory, empty IconList.
void InitIcons();
QString FindIconBaseDir();
QString FindOxygen();
void ScanIconThemes(const QString &baseDir);
// Loads the 39 icons of theme `themeName` below `baseDir`, size IconSizeFolders[sizeIndex],
// into a new IconList; falls back to Oxygen when that theme folder is missing. Besides
// <theme>/<size>/ the layout <theme>/base/<size>/ (Debian's Oxygen) is accepted.
void LoadIconSet(const QString &baseDir, const QString &themeName, int sizeIndex);
// Appends icon number i read from `dir` (or the crossed-box placeholder) to IconList.
void AddIcon(int i, const QString &dir);
// The crossed-box placeholder used for a missing icon file.
QPixmap PlaceholderIcon(int width = IconSize, int height = IconSize);
// A width x height bitmap filled with `color`.
QPixmap ColorSwatch(const QColor &color, int width, int height);
// Icon number `index` of IconList, or a null icon when it is not loaded.
QIcon IconByNumber(int index);
