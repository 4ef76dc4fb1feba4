#include "ui/frmStateLegend.h"

#include "data/uColorSettings.h"
#include "data/uMatterState.h"
#include "text/ustrings.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QLabel>

TStateLegendForm::TStateLegendForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StateLegendForm"));
    resize(280, 111);
    // Laid out in pixels, as the other legends: the texts are sized in pixels too.
    QFont legendFont = QApplication::font();
    legendFont.setPixelSize(11);
    setFont(legendFont);

    auto row = [this](const char *panelName, const char *labelName, TMatterState state, int y,
                      QLabel *&label) {
        const QString caption = MatterStateName(state);
        auto *swatch = new TPanel(this, QLatin1String(panelName));
        swatch->setGeometry(11, y, 16, 16);
        swatch->setAccessibleName(caption);
        label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(35, y, 100, 16);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return swatch;
    };
    pnStateSolid = row("pnStateSolid", "lbStateSolid", msSolid, 7, lbStateSolid);
    pnStateLiquid = row("pnStateLiquid", "lbStateLiquid", msLiquid, 23, lbStateLiquid);
    pnStateGas = row("pnStateGas", "lbStateGas", msGas, 39, lbStateGas);
    pnStateUnknown = row("pnStateUnknown", "lbStateUnknown", msUnknown, 55, lbStateUnknown);

    lbStateLegendTemp = new QLabel(this);
    lbStateLegendTemp->setObjectName(QStringLiteral("lbStateLegendTemp"));
    lbStateLegendTemp->setGeometry(143, 7, 130, 32);
    lbStateLegendTemp->setWordWrap(true);
    lbStateLegendTemp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = lbStateLegendTemp->font();
    bold.setBold(true);
    lbStateLegendTemp->setFont(bold);

    lbStateLegendInfo = new QLabel(ustrings::rsstatelegendinfo(), this);
    lbStateLegendInfo->setObjectName(QStringLiteral("lbStateLegendInfo"));
    lbStateLegendInfo->setGeometry(11, 74, 262, 32);
    lbStateLegendInfo->setWordWrap(true);
    lbStateLegendInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TStateLegendForm::SetTemperature(const QString &temperature)
{
    lbStateLegendTemp->setText(ustrings::rsstatelegendtemp().arg(temperature));
}

void TStateLegendForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TStateLegendForm::FormShow()
{
    TPanel *const swatches[MatterStateCount] = {pnStateSolid, pnStateLiquid, pnStateGas, pnStateUnknown};
    for (int state = 0; state < MatterStateCount; ++state) {
        const QColor color = MatterStateColor(state);
        swatches[state]->setColors(color, ReadableTextColor(color));
    }
}
