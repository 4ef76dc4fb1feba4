#pragma once
// The colour options dialog: background and text colours of the electron blocks and the
// element families, and the gradient colours. Choices are collected on preview panels and
// copied into the colour settings only when the main window accepts the dialog.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TPanel;
struct TColorScheme;

class TOptionsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget *parent = nullptr);
    ~TOptionsForm() override;

    // Runs the dialog modally and returns its result (QDialog::Accepted or Rejected).
    int execute();
    // Test seam: while set, execute() shows the dialog and hands it to the driver, which
    // plays the user and closes it with accept() or reject(), instead of a modal run.
    using TDriver = std::function<void(TOptionsForm *)>;
    static void setTestDriver(TDriver driver);

    bool ColorsChanged() const { return FColorsChanged; }
    bool IconThemeChanged() const { return FIconThemeChanged; }
    // The theme chosen in cbIconTheme; empty when none is chosen.
    QString IconTheme() const;

    // Copies every colour from the previews into the colour settings.
    void ApplyColors() const;
    // The colour a colour button currently stands for (its swatch).
    QColor ButtonColor(const QPushButton *button) const;

    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnColorBlindSafe = nullptr; // loads ColorBlindSafeScheme into the previews
    QTabWidget *pcMain = nullptr;
    QWidget *tsAppearance = nullptr;
    QWidget *tsAdvanced = nullptr;

    // "Appearance"
    QGroupBox *GroupBox3 = nullptr; // "Icons"
    QLabel *lbIconTheme = nullptr;
    QComboBox *cbIconTheme = nullptr;
    QTabWidget *pcColors = nullptr;
    QWidget *tsBlocColors = nullptr;
    QWidget *tsFamilyColors = nullptr;
    QWidget *tsGradientColors = nullptr;

    TPanel *pnSBloc = nullptr, *pnPBloc = nullptr, *pnFBloc = nullptr, *pnDBloc = nullptr;
    QPushButton *btnSBlocBG = nullptr, *btnSBlocFG = nullptr;
    QPushButton *btnPBlocBG = nullptr, *btnPBlocFG = nullptr;
    QPushButton *btnFBlocBG = nullptr, *btnFBlocFG = nullptr;
    QPushButton *btnDBlocBG = nullptr, *btnDBlocFG = nullptr;

    TPanel *pnAlkaline = nullptr, *pnAlkalieMetal = nullptr, *pnMetalloid = nullptr;
    TPanel *pnTransMetal = nullptr, *pnOtherMetal = nullptr, *pnNonMetal = nullptr;
    TPanel *pnHalogen = nullptr, *pnNobleGas = nullptr, *pnRareEarth = nullptr;
    QPushButton *btnAlkalineBG = nullptr, *btnAlkalineFG = nullptr;
    QPushButton *btnAlkalieMetalBG = nullptr, *btnAlkalieMetalFG = nullptr;
    QPushButton *btnMetalloidBG = nullptr, *btnMetalloidFG = nullptr;
    QPushButton *btnTransMetalBG = nullptr, *btnTransMetalFG = nullptr;
    QPushButton *btnOtherMetalBG = nullptr, *btnOtherMetalFG = nullptr;
    QPushButton *btnNonMetalBG = nullptr, *btnNonMetalFG = nullptr;
    QPushButton *btnHalogenBG = nullptr, *btnHalogenFG = nullptr;
    QPushButton *btnNobleGasBG = nullptr, *btnNobleGasFG = nullptr;
    QPushButton *btnRareEarthBG = nullptr, *btnRareEarthFG = nullptr;

    TPanel *pnMinGrad = nullptr, *pnMaxGrad = nullptr, *pnUnknowGrad = nullptr;
    QPushButton *btnMinGrad = nullptr, *btnMaxGrad = nullptr, *btnUnknowGrad = nullptr;
    QPushButton *btnTextGrad = nullptr;

    // "Advanced" (not used yet)
    QGroupBox *GroupBox1 = nullptr; // "Paths"
    QLineEdit *DirectoryEdit1 = nullptr;
    QLineEdit *DirectoryEdit2 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // "Backup"
    QCheckBox *CheckBox1 = nullptr;
    QLineEdit *DirectoryEdit3 = nullptr;

public slots:
    void FormCreate();
    void cbIconThemeChange();
    void btnColorBlindSafeClick();

    void btnSBlocBGClick();
    void btnSBlocFGClick();
    void btnPBlocBGClick();
    void btnPBlocFGClick();
    void btnFBlocBGClick();
    void btnFBlocFGClick();
    void btnDBlocBGClick();
    void btnDBlocFGClick();
    void btnAlkalineBGClick();
    void btnAlkalineFGClick();
    void btnAlkalieMetalBGClick();
    void btnAlkalieMetalFGClick();
    void btnMetalloidBGClick();
    void btnMetalloidFGClick();
    void btnTransMetalBGClick();
    void btnTransMetalFGClick();
    void btnOtherMetalBGClick();
    void btnOtherMetalFGClick();
    void btnNonMetalBGClick();
    void btnNonMetalFGClick();
    void btnHalogenBGClick();
    void btnHalogenFGClick();
    void btnNobleGasBGClick();
    void btnNobleGasFGClick();
    void btnRareEarthBGClick();
    void btnRareEarthFGClick();
    void btnMinGradClick();
    void btnMaxGradClick();
    void btnUnknowGradClick();
    void btnTextGradClick();

private:
    // What a colour button edits.
    enum TColorTarget { ctBackground, ctForeground, ctGradientText };

    void buildAppearancePage();
    void buildAdvancedPage();
    TPanel *addPreview(QWidget *page, int row, const char *name, const QString &caption);
    QPushButton *addColorButton(QWidget *page, const char *name, const QString &caption, int x, int y,
                                int height, void (TOptionsForm::*slot)());
    void setButtonColor(QPushButton *button, const QColor &color);
    void colorButtonClick(QPushButton *button, TPanel *preview, TColorTarget target);
    // Shows every colour of `scheme` on its preview and button glyph.
    void loadScheme(const TColorScheme &scheme);

    // The not-applicable gradient colour has no row; it is carried here from the settings or
    // a loaded scheme to ApplyColors.
    QColor FNonApplColor;
    bool FColorsChanged = false;
    bool FIconThemeChanged = false;
};

// Loads the icon theme `theme` (16 x 16, Oxygen when it is missing) and gives the buttons of
// every window their icons from it; the main window refreshes its menu icons itself.
void ApplyIconTheme(const QString &theme);
