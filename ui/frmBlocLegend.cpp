#include "ui/frmBlocLegend.h"

#include "data/uColorSettings.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QLabel>

TBlocLegendForm *BlocLegendForm = nullptr;

TBlocLegendForm::TBlocLegendForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BlocLegendForm"));
    resize(155, 80);
    // Laid out in pixels: the texts are sized in pixels too, so that they fit their rows.
    QFont legendFont = QApplication::font();
    legendFont.setPixelSize(11);
    setFont(legendFont);

    auto row = [this](const char *panelName, const char *labelName, const QString &caption, int y,
                      QLabel *&label) {
        auto *swatch = new TPanel(this, QLatin1String(panelName));
        swatch->setGeometry(11, y, 16, 16);
        swatch->setAccessibleName(caption);
        label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(35, y, 110, 16);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return swatch;
    };
    pnS = row("pnS", "lbS", tr("Bloc s"), 7, lbS);
    pnD = row("pnD", "lbD", tr("Bloc d"), 23, lbD);
    pnP = row("pnP", "lbP", tr("Bloc p"), 39, lbP);
    pnF = row("pnF", "lbF", tr("Bloc f"), 55, lbF);
}

TBlocLegendForm::~TBlocLegendForm()
{
    if (BlocLegendForm == this)
        BlocLegendForm = nullptr;
}

void TBlocLegendForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TBlocLegendForm::FormShow()
{
    const std::pair<TPanel *, char> swatches[] = {{pnS, 's'}, {pnP, 'p'}, {pnD, 'd'}, {pnF, 'f'}};
    for (const auto &[panel, bloc] : swatches) {
        panel->setColors(BlocColorBG[bloc], BlocColorFG[bloc]);
    }
}
