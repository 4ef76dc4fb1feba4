#include "ui/frmKnownYearLegend.h"

#include "data/uColorSettings.h"
#include "text/ustrings.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QLabel>

TKnownYearLegendForm::TKnownYearLegendForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KnownYearLegendForm"));
    resize(280, 111);
    // Laid out in pixels, as the other legends: the texts are sized in pixels too.
    QFont legendFont = QApplication::font();
    legendFont.setPixelSize(11);
    setFont(legendFont);

    auto swatch = [this](const char *name, int x, int y, int width) {
        auto *panel = new TPanel(this, QLatin1String(name));
        panel->setGeometry(x, y, width, 16);
        return panel;
    };
    auto label = [this](const char *name, const QString &caption, int x, int y, int width) {
        auto *lb = new QLabel(caption, this);
        lb->setObjectName(QLatin1String(name));
        lb->setGeometry(x, y, width, 16);
        lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return lb;
    };
    // The four block colours side by side stand for "its block's colour".
    pnKnownS = swatch("pnKnownS", 11, 7, 8);
    pnKnownP = swatch("pnKnownP", 19, 7, 8);
    pnKnownD = swatch("pnKnownD", 27, 7, 8);
    pnKnownF = swatch("pnKnownF", 35, 7, 8);
    lbKnownBloc = label("lbKnownBloc", ustrings::rsknownyearknown(), 51, 7, 222);
    pnKnownLater = swatch("pnKnownLater", 11, 27, 32);
    lbKnownLater = label("lbKnownLater", ustrings::rsknownyearlater(), 51, 27, 222);
    for (TPanel *panel : {pnKnownS, pnKnownP, pnKnownD, pnKnownF})
        panel->setAccessibleName(ustrings::rsknownyearknown());
    pnKnownLater->setAccessibleName(ustrings::rsknownyearlater());

    lbKnownCount = new QLabel(this);
    lbKnownCount->setObjectName(QStringLiteral("lbKnownCount"));
    lbKnownCount->setGeometry(11, 51, 262, 32);
    lbKnownCount->setWordWrap(true);
    lbKnownCount->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = lbKnownCount->font();
    bold.setBold(true);
    lbKnownCount->setFont(bold);
}

void TKnownYearLegendForm::SetYear(int year, int count)
{
    lbKnownCount->setText(ustrings::rsknownyearcount().arg(count).arg(year));
}

void TKnownYearLegendForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TKnownYearLegendForm::FormShow()
{
    const std::pair<TPanel *, char> blocs[] = {
        {pnKnownS, 's'}, {pnKnownP, 'p'}, {pnKnownD, 'd'}, {pnKnownF, 'f'}};
    for (const auto &[panel, bloc] : blocs)
        panel->setColors(BlocColorBG[bloc], BlocColorFG[bloc]);
    const QColor later = NotYetKnownColor();
    pnKnownLater->setColors(later, ReadableTextColor(later));
}
