#include "ui/frmGradientLegend.h"

#include "base/uScreenFit.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uProperties.h"
#include "data/uUnits.h"
#include "text/ustrings.h"
#include "ui/uContentScale.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <cmath>
#include <iterator>

TGradientLegendForm *GradientLegendForm = nullptr;

namespace {
struct TLegendTexts {
    QString (*Max)();
    QString (*Min)();
    QString (*Info)();
    QString (*InfoIn)(); // with %1 for the unit, when the values can be shown converted
};

// Indexed by layout - 2, for the gradient layouts 2..12.
const TLegendTexts kTexts[11] = {
    {ustrings::rsmaxmass, ustrings::rsminmass, ustrings::rsmassdetails, nullptr},
    {ustrings::rsmaxdate, ustrings::rsmindate, ustrings::rsdatedetails, nullptr},
    {ustrings::rsmaxmeltingpt, ustrings::rsminmeltingpt, ustrings::rsmeltingptdetails,
     ustrings::rsmeltingptdetailsin},
    {ustrings::rsmaxboilingpt, ustrings::rsminboilingpt, ustrings::rsboilingptdetails,
     ustrings::rsboilingptdetailsin},
    {ustrings::rsmaxelecaffinity, ustrings::rsminelecaffinity, ustrings::rselecaffinitydetails,
     ustrings::rselecaffinitydetailsin},
    {ustrings::rsmaxcovalentrd, ustrings::rsmincovalentrd, ustrings::rscovalentrddetails, nullptr},
    {ustrings::rsmaxvanderwaalsrd, ustrings::rsminvanderwaalsrd, ustrings::rsvanderwaalsrddetails, nullptr},
    {ustrings::rsmaxfie, ustrings::rsminfie, ustrings::rsfiedetails, ustrings::rsfiedetailsin},
    {ustrings::rsmaxsie, ustrings::rsminsie, ustrings::rssiedetails, ustrings::rssiedetailsin},
    {ustrings::rsmaxtie, ustrings::rsmintie, ustrings::rstiedetails, ustrings::rstiedetailsin},
    {ustrings::rsmaxelectroneg, ustrings::rsminelectroneg, ustrings::rselectronegdetails, nullptr},
};
} // namespace

TGradientLegendForm::TGradientLegendForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GradientLegendForm"));
    resize(280, 141);
    // Laid out in pixels: the texts are sized in pixels too, so that they fit their rows.
    QFont legendFont = QApplication::font();
    legendFont.setPixelSize(11);
    setFont(legendFont);

    auto swatch = [this](const char *name, const QString &accessibleName, int y) {
        auto *panel = new TPanel(this, QLatin1String(name));
        panel->setGeometry(11, y, 16, 16);
        panel->setAccessibleName(accessibleName);
        return panel;
    };
    auto label = [this](const char *name, const QString &caption, int y, int width, int height) {
        auto *lb = new QLabel(caption, this);
        lb->setObjectName(QLatin1String(name));
        lb->setGeometry(35, y, width, height);
        lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return lb;
    };
    pnMin = swatch("pnMin", tr("Minimum"), 7);
    pnMax = swatch("pnMax", tr("Maximum"), 38);
    pnUnknow = swatch("pnUnknow", tr("Unknown"), 69);
    pnNonAppl = swatch("pnNonAppl", tr("Non applyable"), 85);
    lbMin = label("lbMin", QString(), 7, 237, 16);
    lbMin->setWordWrap(true);
    lbMinValue = label("lbMinValue", QString(), 22, 237, 15);
    lbMax = label("lbMax", QString(), 38, 237, 16); // as wide as the other rows
    lbMax->setWordWrap(true);
    lbMaxValue = label("lbMaxValue", QString(), 53, 237, 15);
    for (QLabel *value : {lbMinValue, lbMaxValue}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    lbUnknow = label("lbUnknow", ustrings::rsunknown(), 69, 237, 16);
    lbNonAppl = label("lbNonAppl", ustrings::rsimpossible(), 85, 237, 16);
    lbInfo = new QLabel(this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    lbInfo->setGeometry(11, 101, 256, 40);
    lbInfo->setWordWrap(true);
    lbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ContentScale::setPlacedByParent(lbInfo); // by resizeEvent
}

TGradientLegendForm::~TGradientLegendForm()
{
    if (GradientLegendForm == this)
        GradientLegendForm = nullptr;
}

void TGradientLegendForm::SetLayout(int layout)
{
    if (!IsValidLayout(layout) || LayoutInfo(layout).Rule != lrGradient ||
        layout - 2 >= int(std::size(kTexts)))
        return;
    const TLegendTexts &t = kTexts[layout - 2];
    lbMax->setText(t.Max());
    lbMin->setText(t.Min());
    const TPropertyId id = LayoutInfo(layout).Property;
    double min = 0, max = 0;
    const bool known = ElemList && ElemList->KnownRange(id, min, max);
    lbMinValue->setText(known ? PropertyValueTextWithUnit(id, min) : QString());
    lbMaxValue->setText(known ? PropertyValueTextWithUnit(id, max) : QString());
    lbInfo->setText(t.InfoIn && IsConverted(id) ? t.InfoIn().arg(DisplayUnitName(id)) : t.Info());
    // The rows name the words the list and the details write for such a value, and show
    // only for a property that can have one.
    const TPropertyInfo &info = PropertyInfo(id);
    lbUnknow->setText(id == prYear ? ustrings::rsknownfromantiq() : ustrings::rsunknown());
    pnUnknow->setVisible(info.HasUnknown);
    lbUnknow->setVisible(info.HasUnknown);
    pnNonAppl->setVisible(info.HasNotApplicable);
    lbNonAppl->setVisible(info.HasNotApplicable);
}

void TGradientLegendForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Docked, the legend is wider and taller than designed; the explanation uses the room.
    const double scale = ContentScale::scaleOf(this);
    const QRect designed = ScaledRect(QRect(11, 101, 256, 40), scale);
    const int margin = int(std::lround(8 * scale));
    lbInfo->setGeometry(designed.x(), designed.y(), qMax(designed.width(), width() - designed.x() - margin),
                        qMax(designed.height(), height() - designed.y()));
}

void TGradientLegendForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TGradientLegendForm::FormShow()
{
    pnMin->setColor(GradMinColor);
    pnMax->setColor(GradMaxColor);
    pnUnknow->setColor(GradUnknowColor);
    pnNonAppl->setColor(GradNonApplColor);
}
