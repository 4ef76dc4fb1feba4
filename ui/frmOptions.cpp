#include "ui/frmOptions.h"

#include "base/uIconManager.h"
#include "data/uColorSettings.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

namespace {

TOptionsForm::TDriver gTestDriver;

// Previews as wide as the longest family name ("Alkaline-earth metal", French "Métal
// alcalino-terreux"), the two colour buttons beside them.
const int PreviewX = 4, PreviewWidth = 130;
const int BackgroundX = 138, ForegroundX = 270, ButtonWidth = 128;
const int RowHeight = 24, FirstRowY = 7;

// Custom colours of the colour dialog, in the dialog's blue-green-red notation.
const char *const CustomColorsBGR[] = {
    "000000", "000080", "008000", "008080", "800000", "800080", "808000", "808080", "C0C0C0", "0000FF",
    "00FF00", "00FFFF", "FF0000", "FF00FF", "FFFF00", "FFFFFF", "C0DCC0", "F0CAA6", "F0FBFF", "A4A0A0",
};

QColor fromBGR(const char *bgr)
{
    const uint v = QByteArray(bgr).toUInt(nullptr, 16);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Qt's colour dialog keeps its custom colours for the whole run; it has fewer slots than
// the list above, so the list is cut to what fits.
void setCustomColors()
{
    const int n = std::min<int>(QColorDialog::customCount(), int(std::size(CustomColorsBGR)));
    for (int i = 0; i < n; ++i)
        QColorDialog::setCustomColor(i, fromBGR(CustomColorsBGR[i]));
}

const char SwatchProperty[] = "swatchColor";

} // namespace

TOptionsForm::TOptionsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("OptionsForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(8, 8, 427, 370);
    tsAppearance = new QWidget;
    tsAppearance->setObjectName(QStringLiteral("tsAppearance"));
    pcMain->addTab(tsAppearance, tr("Appearance"));
    tsAdvanced = new QWidget;
    tsAdvanced->setObjectName(QStringLiteral("tsAdvanced"));
    pcMain->addTab(tsAdvanced, tr("Advanced"));
    buildAppearancePage();
    buildAdvancedPage();

    // Left of the two closing buttons, first in the tab order of the three.
    btnColorBlindSafe = new QPushButton(tr("Colour-blind safe"), this);
    btnColorBlindSafe->setObjectName(QStringLiteral("btnColorBlindSafe"));
    btnColorBlindSafe->setToolTip(
        tr("Colours that stay distinguishable with the common colour-vision deficiencies"));
    btnColorBlindSafe->setAutoDefault(false);
    btnColorBlindSafe->setGeometry(8, 384, 160, 30);
    connect(btnColorBlindSafe, &QPushButton::clicked, this, &TOptionsForm::btnColorBlindSafeClick);

    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setProperty("tag", 23);
    btnCancel->setGeometry(237, 384, 94, 30);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setProperty("tag", 22);
    btnOk->setGeometry(341, 384, 94, 30);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
    ContentScale::fitFixedWindow(this, QSize(445, 424));
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::buildAppearancePage()
{
    GroupBox3 = new QGroupBox(tr("Icons"), tsAppearance);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(4, 4, 408, 68);
    lbIconTheme = new QLabel(tr("Icon theme:"), GroupBox3);
    lbIconTheme->setObjectName(QStringLiteral("lbIconTheme"));
    lbIconTheme->setGeometry(10, 30, 100, 24);
    cbIconTheme = new QComboBox(GroupBox3);
    cbIconTheme->setObjectName(QStringLiteral("cbIconTheme"));
    cbIconTheme->setEditable(false);
    cbIconTheme->setGeometry(116, 28, 280, 28);
    lbIconTheme->setBuddy(cbIconTheme);

    pcColors = new QTabWidget(tsAppearance);
    pcColors->setObjectName(QStringLiteral("pcColors"));
    pcColors->setGeometry(4, 79, 408, 258);
    auto addPage = [this](const char *name, const QString &caption) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        pcColors->addTab(page, caption);
        return page;
    };
    tsBlocColors = addPage("tsBlocColors", tr("Blocs colors"));
    tsFamilyColors = addPage("tsFamilyColors", tr("Family colors"));
    tsGradientColors = addPage("tsGradientColors", tr("Gradients color"));

    const QString bg = tr("Background"), fg = tr("Foreground");
    int row = 0;
    auto pairRow = [&](QWidget *page, TPanel *&panel, const char *panelName, const QString &caption,
                       QPushButton *&bgButton, const char *bgName, void (TOptionsForm::*bgSlot)(),
                       QPushButton *&fgButton, const char *fgName, void (TOptionsForm::*fgSlot)()) {
        panel = addPreview(page, row, panelName, caption);
        const int y = FirstRowY + RowHeight * row;
        bgButton = addColorButton(page, bgName, bg, BackgroundX, y, RowHeight, bgSlot);
        bgButton->setAccessibleName(caption + QLatin1Char(' ') + bg);
        fgButton = addColorButton(page, fgName, fg, ForegroundX, y, RowHeight, fgSlot);
        fgButton->setAccessibleName(caption + QLatin1Char(' ') + fg);
        ++row;
    };

    using F = TOptionsForm;
    pairRow(tsBlocColors, pnSBloc, "pnSBloc", tr("Bloc S"), btnSBlocBG, "btnSBlocBG", &F::btnSBlocBGClick,
            btnSBlocFG, "btnSBlocFG", &F::btnSBlocFGClick);
    pairRow(tsBlocColors, pnPBloc, "pnPBloc", tr("Bloc P"), btnPBlocBG, "btnPBlocBG", &F::btnPBlocBGClick,
            btnPBlocFG, "btnPBlocFG", &F::btnPBlocFGClick);
    pairRow(tsBlocColors, pnFBloc, "pnFBloc", tr("Bloc F"), btnFBlocBG, "btnFBlocBG", &F::btnFBlocBGClick,
            btnFBlocFG, "btnFBlocFG", &F::btnFBlocFGClick);
    pairRow(tsBlocColors, pnDBloc, "pnDBloc", tr("Bloc D"), btnDBlocBG, "btnDBlocBG", &F::btnDBlocBGClick,
            btnDBlocFG, "btnDBlocFG", &F::btnDBlocFGClick);

    row = 0;
    pairRow(tsFamilyColors, pnAlkaline, "pnAlkaline", tr("Alkaline"), btnAlkalineBG, "btnAlkalineBG",
            &F::btnAlkalineBGClick, btnAlkalineFG, "btnAlkalineFG", &F::btnAlkalineFGClick);
    pairRow(tsFamilyColors, pnAlkalieMetal, "pnAlkalieMetal", tr("Alkalie metal"), btnAlkalieMetalBG,
            "btnAlkalieMetalBG", &F::btnAlkalieMetalBGClick, btnAlkalieMetalFG, "btnAlkalieMetalFG",
            &F::btnAlkalieMetalFGClick);
    pairRow(tsFamilyColors, pnMetalloid, "pnMetalloid", tr("Metalloid"), btnMetalloidBG, "btnMetalloidBG",
            &F::btnMetalloidBGClick, btnMetalloidFG, "btnMetalloidFG", &F::btnMetalloidFGClick);
    pairRow(tsFamilyColors, pnTransMetal, "pnTransMetal", tr("Transition metal"), btnTransMetalBG,
            "btnTransMetalBG", &F::btnTransMetalBGClick, btnTransMetalFG, "btnTransMetalFG",
            &F::btnTransMetalFGClick);
    pairRow(tsFamilyColors, pnOtherMetal, "pnOtherMetal", tr("Other metal"), btnOtherMetalBG,
            "btnOtherMetalBG", &F::btnOtherMetalBGClick, btnOtherMetalFG, "btnOtherMetalFG",
            &F::btnOtherMetalFGClick);
    pairRow(tsFamilyColors, pnNonMetal, "pnNonMetal", tr("Non metal"), btnNonMetalBG, "btnNonMetalBG",
            &F::btnNonMetalBGClick, btnNonMetalFG, "btnNonMetalFG", &F::btnNonMetalFGClick);
    pairRow(tsFamilyColors, pnHalogen, "pnHalogen", tr("Halogen"), btnHalogenBG, "btnHalogenBG",
            &F::btnHalogenBGClick, btnHalogenFG, "btnHalogenFG", &F::btnHalogenFGClick);
    pairRow(tsFamilyColors, pnNobleGas, "pnNobleGas", tr("Noble gas"), btnNobleGasBG, "btnNobleGasBG",
            &F::btnNobleGasBGClick, btnNobleGasFG, "btnNobleGasFG", &F::btnNobleGasFGClick);
    pairRow(tsFamilyColors, pnRareEarth, "pnRareEarth", tr("Rare earth"), btnRareEarthBG, "btnRareEarthBG",
            &F::btnRareEarthBGClick, btnRareEarthFG, "btnRareEarthFG", &F::btnRareEarthFGClick);

    auto gradRow = [&](int r, TPanel *&panel, const char *panelName, const QString &caption,
                       QPushButton *&button, const char *buttonName, void (TOptionsForm::*slot)()) {
        panel = addPreview(tsGradientColors, r, panelName, caption);
        button = addColorButton(tsGradientColors, buttonName, bg, BackgroundX, FirstRowY + RowHeight * r,
                                RowHeight, slot);
        button->setAccessibleName(caption + QLatin1Char(' ') + bg);
    };
    gradRow(0, pnMinGrad, "pnMinGrad", tr("Min value"), btnMinGrad, "btnMinGrad", &F::btnMinGradClick);
    gradRow(1, pnMaxGrad, "pnMaxGrad", tr("Max value"), btnMaxGrad, "btnMaxGrad", &F::btnMaxGradClick);
    gradRow(2, pnUnknowGrad, "pnUnknowGrad", tr("Unknown"), btnUnknowGrad, "btnUnknowGrad",
            &F::btnUnknowGradClick);
    btnTextGrad = addColorButton(tsGradientColors, "btnTextGrad", fg, ForegroundX, FirstRowY, 3 * RowHeight,
                                 &F::btnTextGradClick);
    btnTextGrad->setAccessibleName(tr("Gradient text") + QLatin1Char(' ') + fg);
}

void TOptionsForm::buildAdvancedPage()
{
    GroupBox1 = new QGroupBox(tr("Paths"), tsAdvanced);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(4, 4, 408, 130);
    auto *lbHome = new QLabel(tr("Home directory:"), GroupBox1);
    lbHome->setObjectName(QStringLiteral("Label1"));
    lbHome->setGeometry(10, 24, 380, 20);
    DirectoryEdit1 = new QLineEdit(GroupBox1);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setGeometry(10, 44, 388, 26);
    lbHome->setBuddy(DirectoryEdit1);
    auto *lbDatabase = new QLabel(tr("Database directory:"), GroupBox1);
    lbDatabase->setObjectName(QStringLiteral("Label2"));
    lbDatabase->setGeometry(10, 74, 380, 20);
    DirectoryEdit2 = new QLineEdit(GroupBox1);
    DirectoryEdit2->setObjectName(QStringLiteral("DirectoryEdit2"));
    DirectoryEdit2->setGeometry(10, 94, 388, 26);
    lbDatabase->setBuddy(DirectoryEdit2);

    GroupBox2 = new QGroupBox(tr("Backup"), tsAdvanced);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(4, 142, 408, 110);
    CheckBox1 = new QCheckBox(tr("Create backup of the database before saving"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 24, 388, 22);
    auto *lbBackup = new QLabel(tr("Backup path:"), GroupBox2);
    lbBackup->setObjectName(QStringLiteral("Label3"));
    lbBackup->setGeometry(10, 52, 380, 20);
    DirectoryEdit3 = new QLineEdit(GroupBox2);
    DirectoryEdit3->setObjectName(QStringLiteral("DirectoryEdit3"));
    DirectoryEdit3->setGeometry(10, 72, 388, 26);
    lbBackup->setBuddy(DirectoryEdit3);
}

TPanel *TOptionsForm::addPreview(QWidget *page, int row, const char *name, const QString &caption)
{
    auto *panel = new TPanel(page, QLatin1String(name));
    panel->setCaption(caption);
    panel->setGeometry(PreviewX, FirstRowY + RowHeight * row, PreviewWidth, RowHeight);
    return panel;
}

QPushButton *TOptionsForm::addColorButton(QWidget *page, const char *name, const QString &caption, int x,
                                          int y, int height, void (TOptionsForm::*slot)())
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(QLatin1String(name));
    button->setProperty("tag", -1); // keeps its swatch; InitButtonGlyphs leaves it alone
    button->setAutoDefault(false);
    button->setGeometry(x, y, ButtonWidth, height);
    button->setIconSize(QSize(IconSize, IconSize));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void TOptionsForm::setButtonColor(QPushButton *button, const QColor &color)
{
    button->setProperty(SwatchProperty, color);
    button->setIcon(QIcon(ColorSwatch(color, IconSize, IconSize)));
}

QColor TOptionsForm::ButtonColor(const QPushButton *button) const
{
    return button ? button->property(SwatchProperty).value<QColor>() : QColor();
}

QString TOptionsForm::IconTheme() const
{
    return cbIconTheme->currentIndex() >= 0 ? cbIconTheme->currentText() : QString();
}

void TOptionsForm::FormCreate()
{
    InitButtonGlyphs(this);
    setCustomColors();

    {
        const QSignalBlocker block(cbIconTheme);
        cbIconTheme->clear();
        const bool oxygen = !OxygenIconDir(1).isEmpty();
        auto *model = qobject_cast<QStandardItemModel *>(cbIconTheme->model());
        for (const QString &theme : IconThemes) {
            if (theme.isEmpty())
                continue;
            cbIconTheme->addItem(theme);
            // A theme that lacks icons gets Oxygen's in their place; without Oxygen it
            // would leave crossed boxes, so it cannot be chosen.
            const int missing = MissingThemeIcons(IconBaseDir, theme, 1).size();
            if (missing == 0)
                continue;
            const int index = cbIconTheme->count() - 1;
            if (oxygen) {
                cbIconTheme->setItemData(
                    index,
                    tr("Icons missing from this theme: %1. Oxygen's are shown in their place.").arg(missing),
                    Qt::ToolTipRole);
            } else {
                cbIconTheme->setItemData(index,
                                         tr("Icons missing from this theme: %1. The Oxygen theme that would "
                                            "stand in for them is not installed.")
                                             .arg(missing),
                                         Qt::ToolTipRole);
                if (model && model->item(index))
                    model->item(index)->setEnabled(false);
            }
        }
        cbIconTheme->setCurrentIndex(-1);
    }
    connect(cbIconTheme, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TOptionsForm::cbIconThemeChange, Qt::UniqueConnection);

    loadScheme(CurrentColorScheme());

    pcMain->setCurrentIndex(0);
    pcColors->setCurrentIndex(0);

    FColorsChanged = false;
    FIconThemeChanged = false;
}

void TOptionsForm::loadScheme(const TColorScheme &scheme)
{
    auto blocRow = [this, &scheme](char bloc, TPanel *panel, QPushButton *bg, QPushButton *fg) {
        panel->setColor(scheme.BlocBG[bloc]);
        panel->setFontColor(scheme.BlocFG[bloc]);
        setButtonColor(bg, scheme.BlocBG[bloc]);
        setButtonColor(fg, scheme.BlocFG[bloc]);
    };
    blocRow('s', pnSBloc, btnSBlocBG, btnSBlocFG);
    blocRow('p', pnPBloc, btnPBlocBG, btnPBlocFG);
    blocRow('f', pnFBloc, btnFBlocBG, btnFBlocFG);
    blocRow('d', pnDBloc, btnDBlocBG, btnDBlocFG);

    auto familyRow = [this, &scheme](TElemFamily family, TPanel *panel, QPushButton *bg, QPushButton *fg) {
        panel->setColor(scheme.FamilyBG[family]);
        panel->setFontColor(scheme.FamilyFG[family]);
        setButtonColor(bg, scheme.FamilyBG[family]);
        setButtonColor(fg, scheme.FamilyFG[family]);
    };
    familyRow(atAlkaline, pnAlkaline, btnAlkalineBG, btnAlkalineFG);
    familyRow(atAlkalieMetal, pnAlkalieMetal, btnAlkalieMetalBG, btnAlkalieMetalFG);
    familyRow(atMetalloid, pnMetalloid, btnMetalloidBG, btnMetalloidFG);
    familyRow(atTransMetal, pnTransMetal, btnTransMetalBG, btnTransMetalFG);
    familyRow(atOtherMetal, pnOtherMetal, btnOtherMetalBG, btnOtherMetalFG);
    familyRow(atNonMetal, pnNonMetal, btnNonMetalBG, btnNonMetalFG);
    familyRow(atHalogen, pnHalogen, btnHalogenBG, btnHalogenFG);
    familyRow(atNobleGas, pnNobleGas, btnNobleGasBG, btnNobleGasFG);
    familyRow(atRareEarth, pnRareEarth, btnRareEarthBG, btnRareEarthFG);

    auto gradRow = [this, &scheme](const QColor &color, TPanel *panel, QPushButton *button) {
        panel->setColor(color);
        panel->setFontColor(scheme.GradText);
        setButtonColor(button, color);
    };
    gradRow(scheme.GradMin, pnMinGrad, btnMinGrad);
    gradRow(scheme.GradMax, pnMaxGrad, btnMaxGrad);
    gradRow(scheme.GradUnknow, pnUnknowGrad, btnUnknowGrad);
    setButtonColor(btnTextGrad, scheme.GradText);
    FNonApplColor = scheme.GradNonAppl;
}

void TOptionsForm::btnColorBlindSafeClick()
{
    loadScheme(ColorBlindSafeScheme());
    FColorsChanged = true;
}

void TOptionsForm::cbIconThemeChange()
{
    FIconThemeChanged = true;
}

void TOptionsForm::colorButtonClick(QPushButton *button, TPanel *preview, TColorTarget target)
{
    // Start from the colour the button shows, so a second choice continues from the first.
    const QColor chosen = Dialogs::color(this, ButtonColor(button));
    if (!chosen.isValid())
        return;
    switch (target) {
    case ctBackground:
        preview->setColor(chosen);
        break;
    case ctForeground:
        preview->setFontColor(chosen);
        break;
    case ctGradientText:
        pnMinGrad->setFontColor(chosen);
        pnMaxGrad->setFontColor(chosen);
        pnUnknowGrad->setFontColor(chosen);
        break;
    }
    setButtonColor(button, chosen);
    FColorsChanged = true;
}

void TOptionsForm::ApplyColors() const
{
    auto bloc = [](char letter, const TPanel *panel) {
        BlocColorBG[letter] = panel->color();
        BlocColorFG[letter] = panel->fontColor();
    };
    bloc('s', pnSBloc);
    bloc('p', pnPBloc);
    bloc('f', pnFBloc);
    bloc('d', pnDBloc);

    auto family = [](TElemFamily f, const TPanel *panel) {
        FamilyColorBG[f] = panel->color();
        FamilyColorFG[f] = panel->fontColor();
    };
    family(atAlkaline, pnAlkaline);
    family(atAlkalieMetal, pnAlkalieMetal);
    family(atMetalloid, pnMetalloid);
    family(atTransMetal, pnTransMetal);
    family(atOtherMetal, pnOtherMetal);
    family(atNonMetal, pnNonMetal);
    family(atHalogen, pnHalogen);
    family(atNobleGas, pnNobleGas);
    family(atRareEarth, pnRareEarth);

    GradMinColor = pnMinGrad->color();
    GradMaxColor = pnMaxGrad->color();
    GradUnknowColor = pnUnknowGrad->color();
    GradTextColor = pnMinGrad->fontColor();
    GradNonApplColor = FNonApplColor;
}

int TOptionsForm::execute()
{
    if (!gTestDriver)
        return exec();
    show();
    gTestDriver(this);
    if (isVisible())
        reject(); // a driver that forgot to close: treat as cancelled
    return result();
}

void TOptionsForm::setTestDriver(TDriver driver)
{
    gTestDriver = std::move(driver);
}

#define QUELVARA_COLOR_SLOT(button, preview, target)                                                         \
    void TOptionsForm::button##Click()                                                                       \
    {                                                                                                        \
        colorButtonClick(button, preview, target);                                                           \
    }

QUELVARA_COLOR_SLOT(btnSBlocBG, pnSBloc, ctBackground)
QUELVARA_COLOR_SLOT(btnSBlocFG, pnSBloc, ctForeground)
QUELVARA_COLOR_SLOT(btnPBlocBG, pnPBloc, ctBackground)
QUELVARA_COLOR_SLOT(btnPBlocFG, pnPBloc, ctForeground)
QUELVARA_COLOR_SLOT(btnFBlocBG, pnFBloc, ctBackground)
QUELVARA_COLOR_SLOT(btnFBlocFG, pnFBloc, ctForeground)
QUELVARA_COLOR_SLOT(btnDBlocBG, pnDBloc, ctBackground)
QUELVARA_COLOR_SLOT(btnDBlocFG, pnDBloc, ctForeground)
QUELVARA_COLOR_SLOT(btnAlkalineBG, pnAlkaline, ctBackground)
QUELVARA_COLOR_SLOT(btnAlkalineFG, pnAlkaline, ctForeground)
QUELVARA_COLOR_SLOT(btnAlkalieMetalBG, pnAlkalieMetal, ctBackground)
QUELVARA_COLOR_SLOT(btnAlkalieMetalFG, pnAlkalieMetal, ctForeground)
QUELVARA_COLOR_SLOT(btnMetalloidBG, pnMetalloid, ctBackground)
QUELVARA_COLOR_SLOT(btnMetalloidFG, pnMetalloid, ctForeground)
QUELVARA_COLOR_SLOT(btnTransMetalBG, pnTransMetal, ctBackground)
QUELVARA_COLOR_SLOT(btnTransMetalFG, pnTransMetal, ctForeground)
QUELVARA_COLOR_SLOT(btnOtherMetalBG, pnOtherMetal, ctBackground)
QUELVARA_COLOR_SLOT(btnOtherMetalFG, pnOtherMetal, ctForeground)
QUELVARA_COLOR_SLOT(btnNonMetalBG, pnNonMetal, ctBackground)
QUELVARA_COLOR_SLOT(btnNonMetalFG, pnNonMetal, ctForeground)
QUELVARA_COLOR_SLOT(btnHalogenBG, pnHalogen, ctBackground)
QUELVARA_COLOR_SLOT(btnHalogenFG, pnHalogen, ctForeground)
QUELVARA_COLOR_SLOT(btnNobleGasBG, pnNobleGas, ctBackground)
QUELVARA_COLOR_SLOT(btnNobleGasFG, pnNobleGas, ctForeground)
QUELVARA_COLOR_SLOT(btnRareEarthBG, pnRareEarth, ctBackground)
QUELVARA_COLOR_SLOT(btnRareEarthFG, pnRareEarth, ctForeground)
QUELVARA_COLOR_SLOT(btnMinGrad, pnMinGrad, ctBackground)
QUELVARA_COLOR_SLOT(btnMaxGrad, pnMaxGrad, ctBackground)
QUELVARA_COLOR_SLOT(btnUnknowGrad, pnUnknowGrad, ctBackground)
QUELVARA_COLOR_SLOT(btnTextGrad, pnMinGrad, ctGradientText)

#undef QUELVARA_COLOR_SLOT

void ApplyIconTheme(const QString &theme)
{
    LoadIconSet(IconBaseDir, theme, 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        InitButtonGlyphs(window);
}
