#include "ui/frmFamilyLegend.h"

#include "data/uColorSettings.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QLabel>

TLegendFamilyForm *LegendFamilyForm = nullptr;

TLegendFamilyForm::TLegendFamilyForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LegendFamilyForm"));
    resize(281, 97);
    // Laid out in pixels: the texts are sized in pixels too, so that they fit their rows.
    QFont legendFont = QApplication::font();
    legendFont.setPixelSize(11);
    setFont(legendFont);

    auto row = [this](const char *panelName, const QString &caption, int column, int rowIndex,
                      TElemFamily family) {
        const int x = column == 0 ? 8 : 152;
        const int y = 8 + 16 * rowIndex;
        auto *swatch = new TPanel(this, QLatin1String(panelName));
        swatch->setGeometry(x, y, 16, 16);
        swatch->setAccessibleName(caption);
        auto *label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lb") + QLatin1String(panelName + 2));
        // Left labels end before the right column; right ones may use the docked width.
        label->setGeometry(x + 24, y, column == 0 ? 118 : 130, 16);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FSwatches.append({swatch, family});
        return swatch;
    };
    pnAlkalines = row("pnAlkalines", tr("Alkalines"), 0, 0, atAlkaline);
    pnAlkalieMetals = row("pnAlkalieMetals", tr("Alkalie metals"), 0, 1, atAlkalieMetal);
    pnNonMetals = row("pnNonMetals", tr("Non-metals"), 0, 2, atNonMetal);
    pnHalogens = row("pnHalogens", tr("Halogens"), 0, 3, atHalogen);
    pnNobleGas = row("pnNobleGas", tr("Noble gas"), 0, 4, atNobleGas);
    pnTransMetals = row("pnTransMetals", tr("Transition metals"), 1, 0, atTransMetal);
    pnMetalloids = row("pnMetalloids", tr("Metalloids"), 1, 1, atMetalloid);
    pnRareEarth = row("pnRareEarth", tr("Rare earth"), 1, 2, atRareEarth);
    pnOtherMetals = row("pnOtherMetals", tr("Other metals"), 1, 3, atOtherMetal);
}

TLegendFamilyForm::~TLegendFamilyForm()
{
    if (LegendFamilyForm == this)
        LegendFamilyForm = nullptr;
}

void TLegendFamilyForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TLegendFamilyForm::FormShow()
{
    for (const Swatch &s : FSwatches) {
        s.panel->setColors(FamilyColorBG[std::size_t(s.family)], FamilyColorFG[std::size_t(s.family)]);
    }
}
