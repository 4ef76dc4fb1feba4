#include "ui/frmOptions.h"

#include "base/uIconManager.h"
#include "base/uScreenFit.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "ui/frmBlocLegend.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmFamilyLegend.h"
#include "ui/frmGradientLegend.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

namespace {

enum TTarget { tgBackground, tgForeground, tgGradientText };

// Every colour button: the preview it changes, what it changes and the setting behind it.
struct TButtonRow {
    const char *Button;
    const char *Preview;
    TTarget Target;
    QColor *Setting;
};

const QVector<TButtonRow> &buttonRows()
{
    static const QVector<TButtonRow> rows = {
        {"btnSBlocBG", "pnSBloc", tgBackground, &BlocColorBG['s']},
        {"btnSBlocFG", "pnSBloc", tgForeground, &BlocColorFG['s']},
        {"btnPBlocBG", "pnPBloc", tgBackground, &BlocColorBG['p']},
        {"btnPBlocFG", "pnPBloc", tgForeground, &BlocColorFG['p']},
        {"btnFBlocBG", "pnFBloc", tgBackground, &BlocColorBG['f']},
        {"btnFBlocFG", "pnFBloc", tgForeground, &BlocColorFG['f']},
        {"btnDBlocBG", "pnDBloc", tgBackground, &BlocColorBG['d']},
        {"btnDBlocFG", "pnDBloc", tgForeground, &BlocColorFG['d']},
        {"btnAlkalineBG", "pnAlkaline", tgBackground, &FamilyColorBG[atAlkaline]},
        {"btnAlkalineFG", "pnAlkaline", tgForeground, &FamilyColorFG[atAlkaline]},
        {"btnAlkalieMetalBG", "pnAlkalieMetal", tgBackground, &FamilyColorBG[atAlkalieMetal]},
        {"btnAlkalieMetalFG", "pnAlkalieMetal", tgForeground, &FamilyColorFG[atAlkalieMetal]},
        {"btnMetalloidBG", "pnMetalloid", tgBackground, &FamilyColorBG[atMetalloid]},
        {"btnMetalloidFG", "pnMetalloid", tgForeground, &FamilyColorFG[atMetalloid]},
        {"btnTransMetalBG", "pnTransMetal", tgBackground, &FamilyColorBG[atTransMetal]},
        {"btnTransMetalFG", "pnTransMetal", tgForeground, &FamilyColorFG[atTransMetal]},
        {"btnOtherMetalBG", "pnOtherMetal", tgBackground, &FamilyColorBG[atOtherMetal]},
        {"btnOtherMetalFG", "pnOtherMetal", tgForeground, &FamilyColorFG[atOtherMetal]},
        {"btnNonMetalBG", "pnNonMetal", tgBackground, &FamilyColorBG[atNonMetal]},
        {"btnNonMetalFG", "pnNonMetal", tgForeground, &FamilyColorFG[atNonMetal]},
        {"btnHalogenBG", "pnHalogen", tgBackground, &FamilyColorBG[atHalogen]},
        {"btnHalogenFG", "pnHalogen", tgForeground, &FamilyColorFG[atHalogen]},
        {"btnNobleGasBG", "pnNobleGas", tgBackground, &FamilyColorBG[atNobleGas]},
        {"btnNobleGasFG", "pnNobleGas", tgForeground, &FamilyColorFG[atNobleGas]},
        {"btnRareEarthBG", "pnRareEarth", tgBackground, &FamilyColorBG[atRareEarth]},
        {"btnRareEarthFG", "pnRareEarth", tgForeground, &FamilyColorFG[atRareEarth]},
        {"btnMinGrad", "pnMinGrad", tgBackground, &GradMinColor},
        {"btnMaxGrad", "pnMaxGrad", tgBackground, &GradMaxColor},
        {"btnUnknowGrad", "pnUnknowGrad", tgBackground, &GradUnknowColor},
        {"btnTextGrad", "pnMinGrad", tgGradientText, &GradTextColor},
    };
    return rows;
}

// A colour no default uses, different for every row.
QColor distinctColor(int row)
{
    return QColor(10 + row * 7, 200 - row * 5, 33 + row * 3);
}

QColor glyphColor(const QPushButton *button)
{
    const QImage image = button->icon().pixmap(16, 16).toImage();
    return image.isNull() ? QColor() : image.pixelColor(8, 8);
}

QColor previewColor(const TPanel *panel, TTarget target)
{
    return target == tgBackground ? panel->color() : panel->fontColor();
}

// All colour settings, for comparing before and after.
QVector<QColor> allSettings()
{
    QVector<QColor> colors;
    for (const TButtonRow &row : buttonRows())
        colors << *row.Setting;
    colors << GradNonApplColor;
    return colors;
}

struct TCellColor {
    QColor Background, Text;
    bool operator==(const TCellColor &o) const { return Background == o.Background && Text == o.Text; }
};

bool writePng(const QString &fileName, const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return QDir().mkpath(QFileInfo(fileName).absolutePath()) && image.save(fileName, "PNG");
}

} // namespace

class TestOptionsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ResetColorSettings();
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }

    void cleanupTestCase()
    {
        TOptionsForm::setTestDriver(nullptr);
        delete DiscovererListForm;
        m_form.reset();
    }

    void init()
    {
        ResetColorSettings();
        Dialogs::clearShownMessages();
        m_form->cbxLayout->setCurrentIndex(0);
        m_form->cbxLayoutChange();
    }

    void cleanup()
    {
        TOptionsForm::setTestDriver(nullptr);
        ResetColorSettings();
    }

    void frameAndPages()
    {
        TOptionsForm dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("frmOptions"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("OptionsForm"));
        // Drawn at the scale the desktop font asks for (the offscreen screen leaves room for
        // it): its designed size and places, scaled.
        const double scale = ContentScale::scaleOf(&dialog);
        QCOMPARE(scale, ContentScale::preferredScale());
        QCOMPARE(dialog.size(), ScaledSize(QSize(445, 424), scale));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto placed = [scale](const QWidget *w, const QRect &designed) {
            return ContentScale::designRect(w) == designed && w->geometry() == ScaledRect(designed, scale);
        };
        QCOMPARE(dialog.pcMain->count(), 2);
        QCOMPARE(dialog.pcMain->tabText(0), QStringLiteral("Appearance"));
        QCOMPARE(dialog.pcMain->tabText(1), QStringLiteral("Advanced"));
        QCOMPARE(dialog.pcMain->currentWidget(), dialog.tsAppearance);
        QCOMPARE(dialog.pcColors->count(), 3);
        QCOMPARE(dialog.pcColors->tabText(0), QStringLiteral("Blocs colors"));
        QCOMPARE(dialog.pcColors->tabText(1), QStringLiteral("Family colors"));
        QCOMPARE(dialog.pcColors->tabText(2), QStringLiteral("Gradients color"));
        QCOMPARE(dialog.pcColors->currentIndex(), 0);
        QVERIFY(placed(dialog.btnOk, QRect(341, 384, 94, 30)));
        QVERIFY(placed(dialog.btnCancel, QRect(237, 384, 94, 30)));
        QCOMPARE(dialog.btnOk->property("tag").toInt(), 22);
        QCOMPARE(dialog.btnCancel->property("tag").toInt(), 23);
        QVERIFY(dialog.btnOk->isDefault());
        QVERIFY(placed(dialog.btnTextGrad, QRect(270, 7, 128, 72)));
        QVERIFY(placed(dialog.pnRareEarth, QRect(4, 7 + 8 * 24, 130, 24)));
        QVERIFY(placed(dialog.btnRareEarthFG, QRect(270, 7 + 8 * 24, 128, 24)));
        QVERIFY(!dialog.ColorsChanged());
        QVERIFY(!dialog.IconThemeChanged());
        // The advanced page is there and does nothing.
        QVERIFY(dialog.DirectoryEdit1 && dialog.DirectoryEdit2 && dialog.DirectoryEdit3 && dialog.CheckBox1);
        QVERIFY(dialog.DirectoryEdit1->text().isEmpty());
    }

    void everyColourButtonIsNamedAndKeepsItsSwatch()
    {
        TOptionsForm dialog;
        for (const TButtonRow &row : buttonRows()) {
            auto *button = dialog.findChild<QPushButton *>(QLatin1String(row.Button));
            QVERIFY2(button, row.Button);
            QCOMPARE(button->property("tag").toInt(), -1);
            QVERIFY2(!button->accessibleName().isEmpty(), row.Button);
            QVERIFY2(dialog.findChild<TPanel *>(QLatin1String(row.Preview)), row.Preview);
        }
    }

    void customColoursAreTheDialogsBlueGreenRedList_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QColor>("color");
        QTest::addRow("ColorA") << 0 << QColor(0, 0, 0);
        QTest::addRow("ColorB 000080 is maroon") << 1 << QColor(0x80, 0, 0);
        QTest::addRow("ColorE 800000 is navy") << 4 << QColor(0, 0, 0x80);
        QTest::addRow("ColorJ 0000FF is red") << 9 << QColor(0xFF, 0, 0);
        QTest::addRow("ColorL 00FFFF is yellow") << 11 << QColor(0xFF, 0xFF, 0);
        QTest::addRow("ColorP") << 15 << QColor(0xFF, 0xFF, 0xFF);
    }
    void customColoursAreTheDialogsBlueGreenRedList()
    {
        QFETCH(int, slot);
        QFETCH(QColor, color);
        QColorDialog::setCustomColor(slot, Qt::magenta);
        TOptionsForm dialog;
        QCOMPARE(QColorDialog::customColor(slot), color);
    }

    void previewsAndGlyphsShowTheSettings_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < buttonRows().size(); ++i)
            QTest::addRow("%s", buttonRows()[i].Button) << i;
    }
    void previewsAndGlyphsShowTheSettings()
    {
        QFETCH(int, row);
        const TButtonRow &r = buttonRows()[row];
        const QColor color = distinctColor(row);
        *r.Setting = color;
        TOptionsForm dialog;
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(r.Button));
        auto *preview = dialog.findChild<TPanel *>(QLatin1String(r.Preview));
        QCOMPARE(glyphColor(button), color);
        QCOMPARE(previewColor(preview, r.Target), color);
        if (r.Target == tgGradientText) {
            QCOMPARE(dialog.pnMaxGrad->fontColor(), color);
            QCOMPARE(dialog.pnUnknowGrad->fontColor(), color);
        }
    }

    void choosingAColourChangesPreviewAndGlyphOnly_data() { previewsAndGlyphsShowTheSettings_data(); }
    void choosingAColourChangesPreviewAndGlyphOnly()
    {
        QFETCH(int, row);
        const TButtonRow &r = buttonRows()[row];
        const QVector<QColor> before = allSettings();
        TOptionsForm dialog;
        dialog.show();
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(r.Button));
        auto *preview = dialog.findChild<TPanel *>(QLatin1String(r.Preview));
        const QColor otherSide = r.Target == tgBackground ? preview->fontColor() : preview->color();
        const QColor chosen = distinctColor(row);

        Dialogs::queueColor(chosen);
        button->click();

        QCOMPARE(previewColor(preview, r.Target), chosen);
        QCOMPARE(r.Target == tgBackground ? preview->fontColor() : preview->color(), otherSide);
        QCOMPARE(glyphColor(button), chosen);
        if (r.Target == tgGradientText) {
            QCOMPARE(dialog.pnMaxGrad->fontColor(), chosen);
            QCOMPARE(dialog.pnUnknowGrad->fontColor(), chosen);
        }
        QVERIFY(dialog.ColorsChanged());
        QCOMPARE(allSettings(), before); // nothing applied before "OK"
    }

    void cancelledColourChoiceChangesNothing()
    {
        TOptionsForm dialog;
        dialog.show();
        const QColor before = dialog.pnNobleGas->color();
        Dialogs::queueColor(QColor()); // the colour dialog cancelled
        dialog.btnNobleGasBG->click();
        QCOMPARE(dialog.pnNobleGas->color(), before);
        QCOMPARE(glyphColor(dialog.btnNobleGasBG), before);
        QVERIFY(!dialog.ColorsChanged());
    }

    void secondChoiceStartsFromTheFirst()
    {
        TOptionsForm dialog;
        dialog.show();
        Dialogs::queueColor(QColor(1, 2, 3));
        dialog.btnHalogenFG->click();
        QCOMPARE(dialog.ButtonColor(dialog.btnHalogenFG), QColor(1, 2, 3));
        QCOMPARE(FamilyColorFG[atHalogen], QColor(0xFF, 0xFF, 0xFF));
    }

    void applyCopiesEveryPreviewIntoItsSetting_data() { previewsAndGlyphsShowTheSettings_data(); }
    void applyCopiesEveryPreviewIntoItsSetting()
    {
        QFETCH(int, row);
        const TButtonRow &r = buttonRows()[row];
        TOptionsForm dialog;
        dialog.show();
        const QColor chosen = distinctColor(row);
        Dialogs::queueColor(chosen);
        dialog.findChild<QPushButton *>(QLatin1String(r.Button))->click();

        QVector<QColor> expected = allSettings();
        expected[row] = chosen;
        dialog.ApplyColors();
        QCOMPARE(allSettings(), expected);
    }

    // --- through the main window's menu item ---

    void cancelLeavesEveryColour_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("how");
        QTest::addRow("blocks, Cancel") << 0 << "cancel";
        QTest::addRow("family, Cancel") << 1 << "cancel";
        QTest::addRow("mass, Cancel") << 2 << "cancel";
        QTest::addRow("family, closed by the frame") << 1 << "close";
        QTest::addRow("family, OK without a choice") << 1 << "ok-unchanged";
    }
    void cancelLeavesEveryColour()
    {
        QFETCH(int, layout);
        QFETCH(QString, how);
        m_form->cbxLayout->setCurrentIndex(layout);
        m_form->cbxLayoutChange();
        const QVector<TCellColor> cellsBefore = cellColors();
        const QVector<QColor> settingsBefore = allSettings();
        const QVector<QColor> legendBefore = legendColors();

        TOptionsForm::setTestDriver([how](TOptionsForm *dialog) {
            if (how == "ok-unchanged") {
                Dialogs::queueColor(QColor()); // a colour dialog opened and cancelled
                dialog->btnNobleGasBG->click();
                dialog->btnOk->click();
                return;
            }
            for (QPushButton *b :
                 {dialog->btnNobleGasBG, dialog->btnSBlocBG, dialog->btnMinGrad, dialog->btnTextGrad}) {
                Dialogs::queueColor(QColor(0x12, 0x34, 0x56));
                b->click();
            }
            if (how == "close")
                dialog->close();
            else
                dialog->btnCancel->click();
        });
        m_form->mnuConfigureClick();

        QCOMPARE(allSettings(), settingsBefore);
        QCOMPARE(cellColors(), cellsBefore);
        QCOMPARE(legendColors(), legendBefore);
    }

    void nobleGasBackgroundRecoloursCellsAndLegendAtOnce()
    {
        m_form->cbxLayout->setCurrentIndex(1); // "Family"
        m_form->cbxLayoutChange();
        const QVector<TCellColor> before = cellColors();
        const QColor chosen(0x12, 0x34, 0x56);
        TOptionsForm::setTestDriver([chosen](TOptionsForm *dialog) {
            Dialogs::queueColor(chosen);
            dialog->btnNobleGasBG->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();

        QCOMPARE(FamilyColorBG[atNobleGas], chosen);
        const QVector<TCellColor> after = cellColors();
        int recoloured = 0;
        for (int n = 1; n <= ElementCount; ++n) {
            if (ElemList->Elements[n].Family == atNobleGas) {
                QCOMPARE(after[n].Background, chosen);
                QCOMPARE(after[n].Text, before[n].Text);
                ++recoloured;
            } else {
                QVERIFY2(after[n] == before[n], qPrintable(ElemList->Elements[n].ShortName));
            }
        }
        QCOMPARE(recoloured, 6);
        QVERIFY(LegendFamilyForm);
        QCOMPARE(m_form->legendForm(), static_cast<QWidget *>(LegendFamilyForm));
        QVERIFY(LegendFamilyForm->isVisible());
        QCOMPARE(LegendFamilyForm->pnNobleGas->color(), chosen);
    }

    void gradientTextColourReachesEveryCell_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addRow("mass") << 2;
        QTest::addRow("second ionisation energy (unknown and not applicable cells)") << 10;
        QTest::addRow("electronegativity") << 12;
    }
    void gradientTextColourReachesEveryCell()
    {
        QFETCH(int, layout);
        m_form->cbxLayout->setCurrentIndex(layout);
        m_form->cbxLayoutChange();
        const QColor chosen(0xFE, 0xDC, 0x01);
        TOptionsForm::setTestDriver([chosen](TOptionsForm *dialog) {
            Dialogs::queueColor(chosen);
            dialog->btnTextGrad->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();

        QCOMPARE(GradTextColor, chosen);
        const QVector<TCellColor> cells = cellColors();
        for (int n = 1; n <= ElementCount; ++n)
            QVERIFY2(cells[n].Text == chosen, qPrintable(ElemList->Elements[n].ShortName));
    }

    void gradientMinimumReachesCellAndLegend()
    {
        m_form->cbxLayout->setCurrentIndex(2); // "Mass": hydrogen is the minimum
        m_form->cbxLayoutChange();
        const QColor chosen(0x00, 0xC0, 0x10);
        TOptionsForm::setTestDriver([chosen](TOptionsForm *dialog) {
            Dialogs::queueColor(chosen);
            dialog->btnMinGrad->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        QCOMPARE(m_form->elementCell(1)->color(), chosen);
        QVERIFY(GradientLegendForm);
        QCOMPARE(GradientLegendForm->pnMin->color(), chosen);
    }

    void detailsTileTakesTheNewBlockColours()
    {
        m_form->listPage()->SelectSymbol("H");
        m_form->listPage()->lbListClick(nullptr);
        TPanel *tile = m_form->listPage()->pnSelected;
        QCOMPARE(tile->color(), BlocColorBG['s']);
        const QColor background(0x0A, 0x0B, 0x0C), text(0xF1, 0xF2, 0xF3);
        TOptionsForm::setTestDriver([&](TOptionsForm *dialog) {
            Dialogs::queueColor(background);
            dialog->btnSBlocBG->click();
            Dialogs::queueColor(text);
            dialog->btnSBlocFG->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        QCOMPARE(tile->color(), background);
        QCOMPARE(tile->fontColor(), text);
    }

    void reopeningShowsTheChangedColour()
    {
        const QColor chosen(0x21, 0x43, 0x65);
        TOptionsForm::setTestDriver([chosen](TOptionsForm *dialog) {
            Dialogs::queueColor(chosen);
            dialog->btnPBlocFG->click();
            dialog->pcColors->setCurrentIndex(2);
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        QCOMPARE(BlocColorFG['p'], chosen);

        bool checked = false;
        TOptionsForm::setTestDriver([&](TOptionsForm *dialog) {
            QCOMPARE(dialog->pnPBloc->fontColor(), chosen);
            QCOMPARE(glyphColor(dialog->btnPBlocFG), chosen);
            QCOMPARE(dialog->pnPBloc->color(), BlocColorBG['p']); // untouched side
            QCOMPARE(dialog->pcColors->currentIndex(), 0);        // a fresh dialog every time
            QVERIFY(!dialog->ColorsChanged());
            checked = true;
            dialog->btnCancel->click();
        });
        m_form->mnuConfigureClick();
        QVERIFY(checked);
    }

    void iconThemeListSkipsEmptyEntries()
    {
        const auto saved = IconThemes;
        IconThemes.fill(QString());
        IconThemes[0] = "alpha";
        IconThemes[2] = "gamma";
        TOptionsForm dialog;
        QCOMPARE(dialog.cbIconTheme->count(), 2);
        QCOMPARE(dialog.cbIconTheme->itemText(0), QStringLiteral("alpha"));
        QCOMPARE(dialog.cbIconTheme->itemText(1), QStringLiteral("gamma"));
        QCOMPARE(dialog.cbIconTheme->currentIndex(), -1);
        QVERIFY(!dialog.IconThemeChanged());
        dialog.cbIconTheme->setCurrentIndex(1);
        QVERIFY(dialog.IconThemeChanged());
        QVERIFY(!dialog.ColorsChanged());
        IconThemes = saved;
    }

    // A theme that lacks icons is marked in the list: with Oxygen installed its missing icons
    // are Oxygen's (tooltip says so), without Oxygen it is greyed with the reason.
    void iconThemeListMarksIncompleteThemes_data()
    {
        QTest::addColumn<bool>("withOxygen");
        QTest::addRow("Oxygen installed") << true;
        QTest::addRow("no Oxygen") << false;
    }
    void iconThemeListMarksIncompleteThemes()
    {
        QFETCH(bool, withOxygen);
        QTemporaryDir base;
        for (const char *file : IconFiles)
            QVERIFY(writePng(base.path() + "/complete/16x16/" + file, Qt::red));
        QVERIFY(writePng(base.path() + "/partial/16x16/actions/list-add.png", Qt::red));
        QVERIFY(writePng(base.path() + "/oxygen/16x16/actions/list-add.png", Qt::red));
        const QString savedBase = IconBaseDir, savedOxygen = OxygenDir;
        const auto savedThemes = IconThemes;
        IconBaseDir = base.path() + "/";
        OxygenDir = withOxygen ? base.path() + "/oxygen/" : QString();
        IconThemes.fill(QString());
        IconThemes[0] = "complete";
        IconThemes[1] = "partial";
        TOptionsForm dialog;
        IconBaseDir = savedBase;
        OxygenDir = savedOxygen;
        IconThemes = savedThemes;

        auto *model = qobject_cast<QStandardItemModel *>(dialog.cbIconTheme->model());
        QVERIFY(model);
        QCOMPARE(dialog.cbIconTheme->count(), 2);
        QVERIFY(model->item(0)->isEnabled());
        QCOMPARE(dialog.cbIconTheme->itemData(0, Qt::ToolTipRole).toString(), QString());
        QCOMPARE(model->item(1)->isEnabled(), withOxygen);
        const QString tip = dialog.cbIconTheme->itemData(1, Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("Icons missing from this theme: 37.")), qPrintable(tip));
        QCOMPARE(tip.contains(QStringLiteral("not installed")), !withOxygen);
    }

    void chosenIconThemeReachesMenuAndOpenWindows()
    {
        QTemporaryDir base;
        const QColor themeColor(0x20, 0xA0, 0x60);
        for (const char *file : {"actions/dialog-close.png", "actions/application-exit.png"})
            QVERIFY(writePng(base.path() + "/mytheme/16x16/" + file, themeColor));
        const QString savedBase = IconBaseDir;
        const auto savedThemes = IconThemes;
        IconBaseDir = base.path() + "/";
        IconThemes.fill(QString());
        IconThemes[0] = "mytheme";

        ToggleDiscovererList(); // an open window with a "Close" button (icon 6)
        QVERIFY(DiscovererListForm && DiscovererListForm->isVisible());

        const QVector<QColor> settingsBefore = allSettings();
        TOptionsForm::setTestDriver([](TOptionsForm *dialog) {
            dialog->cbIconTheme->setCurrentIndex(0);
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();

        QCOMPARE(IconList.size(), IconCount);
        QCOMPARE(IconList[6].toImage().pixelColor(8, 8), themeColor);
        QCOMPARE(DiscovererListForm->btnClose->icon().pixmap(16, 16).toImage().pixelColor(8, 8), themeColor);
        QCOMPARE(m_form->mnuExit->icon().pixmap(16, 16).toImage().pixelColor(8, 8), themeColor);
        QCOMPARE(allSettings(), settingsBefore);

        ToggleDiscovererList();
        IconBaseDir = savedBase;
        IconThemes = savedThemes;
    }

    // --- the colour-blind-safe scheme ---

    void colourBlindSafeButton()
    {
        TOptionsForm dialog;
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnColorBlindSafe"));
        QVERIFY(button);
        QCOMPARE(button, dialog.btnColorBlindSafe);
        QCOMPARE(button->text(), QStringLiteral("Colour-blind safe"));
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault()); // Enter still means "OK"
        QVERIFY(dialog.rect().contains(button->geometry()));
        for (QWidget *other : {static_cast<QWidget *>(dialog.btnOk), static_cast<QWidget *>(dialog.btnCancel),
                               static_cast<QWidget *>(dialog.pcMain)})
            QVERIFY2(!button->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        QVERIFY(button->width() >= button->sizeHint().width());
    }

    void colourBlindSafeLoadsEveryPreview_data() { previewsAndGlyphsShowTheSettings_data(); }
    void colourBlindSafeLoadsEveryPreview()
    {
        QFETCH(int, row);
        const TButtonRow &r = buttonRows()[row];
        const QColor expected = schemeSetting(ColorBlindSafeScheme(), row);
        // Start from colours the scheme has nowhere, so that every row visibly changes.
        for (int i = 0; i < buttonRows().size(); ++i)
            *buttonRows()[i].Setting = distinctColor(i);
        QVERIFY(expected != *r.Setting);
        const QVector<QColor> before = allSettings();
        TOptionsForm dialog;
        dialog.show();
        dialog.btnColorBlindSafe->click();
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(r.Button));
        auto *preview = dialog.findChild<TPanel *>(QLatin1String(r.Preview));
        QCOMPARE(previewColor(preview, r.Target), expected);
        QCOMPARE(glyphColor(button), expected);
        QCOMPARE(dialog.ButtonColor(button), expected);
        if (r.Target == tgGradientText) {
            QCOMPARE(dialog.pnMaxGrad->fontColor(), expected);
            QCOMPARE(dialog.pnUnknowGrad->fontColor(), expected);
        }
        QVERIFY(dialog.ColorsChanged());
        QCOMPARE(allSettings(), before); // nothing applied before "OK"
    }

    void colourBlindSafeOkAppliesEverything_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addRow("blocks") << 0;
        QTest::addRow("family") << 1;
        QTest::addRow("mass") << 2;
        QTest::addRow("second ionisation energy (not applicable cells)") << 10;
    }
    void colourBlindSafeOkAppliesEverything()
    {
        QFETCH(int, layout);
        m_form->cbxLayout->setCurrentIndex(layout);
        m_form->cbxLayoutChange();
        TOptionsForm::setTestDriver([](TOptionsForm *dialog) {
            dialog->btnColorBlindSafe->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();

        const TColorScheme safe = ColorBlindSafeScheme();
        QCOMPARE(allSettings(), schemeSettings(safe));
        QCOMPARE(GradNonApplColor, safe.GradNonAppl); // the colour without a row comes along
        // Every cell shows the scheme's colours for the layout.
        for (int n = 1; n <= ElementCount; ++n) {
            TCellColors expected;
            QVERIFY(LayoutCellColors(layout, ElemList->Elements[n], ElemList->MinMax, expected));
            const TPanel *cell = m_form->elementCell(n);
            QVERIFY2(cell->color() == expected.Background && cell->fontColor() == expected.Text,
                     qPrintable(ElemList->Elements[n].ShortName));
        }
        switch (layout) {
        case 0:
            QCOMPARE(m_form->elementCell(26)->color(), safe.BlocBG['d']); // iron
            QCOMPARE(BlocLegendForm->pnF->color(), safe.BlocBG['f']);
            break;
        case 1:
            QCOMPARE(m_form->elementCell(10)->color(), safe.FamilyBG[atNobleGas]); // neon
            QCOMPARE(LegendFamilyForm->pnHalogens->color(), safe.FamilyBG[atHalogen]);
            break;
        case 2:
            QCOMPARE(m_form->elementCell(1)->color(), safe.GradMin); // hydrogen, the lightest
            QCOMPARE(GradientLegendForm->pnMax->color(), safe.GradMax);
            break;
        default:
            QCOMPARE(m_form->elementCell(1)->color(), safe.GradNonAppl); // no second electron
            QCOMPARE(GradientLegendForm->pnNonAppl->color(), safe.GradNonAppl);
            break;
        }
    }

    void colourBlindSafeThenCancelKeepsTheDefaults()
    {
        m_form->cbxLayout->setCurrentIndex(1);
        m_form->cbxLayoutChange();
        const QVector<TCellColor> cellsBefore = cellColors();
        const QVector<QColor> legendBefore = legendColors();
        TOptionsForm::setTestDriver([](TOptionsForm *dialog) {
            dialog->btnColorBlindSafe->click();
            QVERIFY(dialog->ColorsChanged());
            dialog->btnCancel->click();
        });
        m_form->mnuConfigureClick();
        QCOMPARE(allSettings(), schemeSettings(DefaultColorScheme()));
        QCOMPARE(cellColors(), cellsBefore);
        QCOMPARE(legendColors(), legendBefore);
    }

    void aChoiceAfterTheSchemeIsKept()
    {
        const QColor chosen(0x12, 0x34, 0x56);
        TOptionsForm::setTestDriver([chosen](TOptionsForm *dialog) {
            dialog->btnColorBlindSafe->click();
            Dialogs::queueColor(chosen);
            dialog->btnNobleGasBG->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        const TColorScheme safe = ColorBlindSafeScheme();
        QCOMPARE(FamilyColorBG[atNobleGas], chosen);
        QCOMPARE(FamilyColorFG[atNobleGas], safe.FamilyFG[atNobleGas]);
        QCOMPARE(BlocColorBG['s'], safe.BlocBG['s']);
        QCOMPARE(GradMaxColor, safe.GradMax);
    }

    void reopeningAfterTheSchemeShowsIt()
    {
        TOptionsForm::setTestDriver([](TOptionsForm *dialog) {
            dialog->btnColorBlindSafe->click();
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        bool checked = false;
        TOptionsForm::setTestDriver([&checked](TOptionsForm *dialog) {
            const TColorScheme safe = ColorBlindSafeScheme();
            QCOMPARE(dialog->pnTransMetal->color(), safe.FamilyBG[atTransMetal]);
            QCOMPARE(dialog->pnMinGrad->fontColor(), safe.GradText);
            QVERIFY(!dialog->ColorsChanged());
            checked = true;
            // OK without a change keeps the scheme, the not-applicable colour too.
            dialog->btnOk->click();
        });
        m_form->mnuConfigureClick();
        QVERIFY(checked);
        QCOMPARE(allSettings(), schemeSettings(ColorBlindSafeScheme()));
    }

private:
    // The setting of row `row` of buttonRows(), then the not-applicable colour, as `scheme` has them.
    static QVector<QColor> schemeSettings(const TColorScheme &scheme)
    {
        const TColorScheme saved = CurrentColorScheme();
        ApplyColorScheme(scheme);
        const QVector<QColor> colors = allSettings();
        ApplyColorScheme(saved);
        return colors;
    }
    static QColor schemeSetting(const TColorScheme &scheme, int row) { return schemeSettings(scheme)[row]; }

    // Background and text of every element cell, indexed by atomic number.
    QVector<TCellColor> cellColors() const
    {
        QVector<TCellColor> cells(ElementCount + 1);
        for (int n = 1; n <= ElementCount; ++n) {
            const TPanel *cell = m_form->elementCell(n);
            cells[n] = {cell->color(), cell->fontColor()};
        }
        return cells;
    }

    // The swatches of the family and gradient legends.
    QVector<QColor> legendColors() const
    {
        QVector<QColor> colors;
        if (LegendFamilyForm)
            for (TPanel *p : LegendFamilyForm->findChildren<TPanel *>())
                colors << p->color() << p->fontColor();
        if (GradientLegendForm)
            for (TPanel *p : GradientLegendForm->findChildren<TPanel *>())
                colors << p->color();
        return colors;
    }

    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestOptionsForm)
#include "tst_frmOptions.moc"
