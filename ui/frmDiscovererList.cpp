#include "ui/frmDiscovererList.h"

#include "base/uScreenFit.h"
#include "base/uUtils.h"
#include "data/uElemListClass.h"
#include "text/ustrings.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uToolWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

TDiscovererListForm *DiscovererListForm = nullptr;

TDiscovererListForm::TDiscovererListForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDiscovererList"));
    setWindowTitle(tr("Discoverer list"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Its designed size grows with the desktop font, as far as the screen allows.
    QSize size = ScaledSize(QSize(520, 340), ContentScale::preferredScale());
    if (const QScreen *where = screen())
        size = size.boundedTo(where->availableGeometry().size() - QSize(8, 32));
    resize(size);

    lbDiscoverer = new QListWidget(this);
    lbDiscoverer->setObjectName(QStringLiteral("lbDiscoverer"));
    lbDiscoverer->setSelectionMode(QAbstractItemView::SingleSelection);
    lbDiscoverer->setMinimumWidth(200);

    lblDiscoName = new QLabel(this);
    lblDiscoName->setObjectName(QStringLiteral("lblDiscoName"));
    QFont bold = lblDiscoName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    lblDiscoName->setFont(bold);
    lblDiscoName->setWordWrap(true);

    Label1 = new QLabel(tr("Discovered elements:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    memElements = new QPlainTextEdit(this);
    memElements->setObjectName(QStringLiteral("memElements"));
    memElements->setReadOnly(true);
    memElements->setFrameShape(QFrame::NoFrame);
    memElements->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memElements->setBackgroundVisible(false);
    QPalette pal = memElements->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Window));
    memElements->setPalette(pal);
    Label1->setBuddy(memElements);

    btnWikipedia = new QPushButton(tr("Wikipedia"), this);
    btnWikipedia->setObjectName(QStringLiteral("btnWikipedia"));
    btnWikipedia->setProperty("tag", 35);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setProperty("tag", 6);

    auto *right = new QVBoxLayout;
    right->addWidget(lblDiscoName);
    right->addWidget(Label1);
    right->addWidget(memElements, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnWikipedia);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    right->addLayout(buttons);
    auto *main = new QHBoxLayout(this);
    main->addWidget(lbDiscoverer);
    main->addLayout(right, 1);

    connect(lbDiscoverer, &QListWidget::itemSelectionChanged, this, &TDiscovererListForm::lbDiscovererClick);
    connect(btnWikipedia, &QPushButton::clicked, this, &TDiscovererListForm::btnWikipediaClick);
    connect(btnClose, &QPushButton::clicked, this, &TDiscovererListForm::btnCloseClick);

    FormCreate();
    fitNameList();
}

TDiscovererListForm::~TDiscovererListForm()
{
    if (DiscovererListForm == this)
        DiscovererListForm = nullptr;
}

void TDiscovererListForm::fitNameList()
{
    // As wide as the longest name, with room for the scroll bar.
    const QFontMetrics fm(lbDiscoverer->font());
    int widest = 0;
    for (int i = 0; i < lbDiscoverer->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(lbDiscoverer->item(i)->text()));
    QStyle *style = lbDiscoverer->style();
    const int names = widest +
                      2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lbDiscoverer) + 1) +
                      2 * lbDiscoverer->frameWidth() +
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lbDiscoverer) + 4;
    lbDiscoverer->setMinimumWidth(std::max(200, names));
}

void TDiscovererListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitNameList(); // in the font the list is shown in
}

void TDiscovererListForm::FormCreate()
{
    lblDiscoName->clear();
    memElements->clear();
    InitButtonGlyphs(this);

    const QSignalBlocker block(lbDiscoverer);
    lbDiscoverer->setSortingEnabled(false);
    lbDiscoverer->clear();
    if (ElemList)
        lbDiscoverer->addItems(ElemList->BuildDiscovererList());
    lbDiscoverer->setSortingEnabled(true);
    lbDiscoverer->sortItems(Qt::AscendingOrder);
}

QStringList DiscoveredElementLines(const QString &name)
{
    QStringList lines;
    if (!ElemList)
        return lines;
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = ElemList->Elements[n];
        const QStringList fields = e.Discoverer.split(QLatin1Char(','));
        for (const QString &field : fields)
            if (field.trimmed() == name)
                lines << ustrings::rsdiscoveredelement().arg(e.Name, e.ShortName, QString::number(e.Year));
    }
    return lines;
}

void TDiscovererListForm::lbDiscovererClick()
{
    const QList<QListWidgetItem *> selected = lbDiscoverer->selectedItems();
    if (selected.isEmpty())
        return;
    memElements->clear();
    const QString name = selected.constFirst()->text();
    lblDiscoName->setText(name);
    memElements->setPlainText(DiscoveredElementLines(name).join(QLatin1Char('\n')));
}

QString TDiscovererListForm::ArticleAddress() const
{
    return ustrings::rswikipediaaddr() + lblDiscoName->text();
}

void TDiscovererListForm::btnWikipediaClick()
{
    if (!OpenWebPage(ArticleAddress()))
        Dialogs::error(this, ustrings::rsError(), ustrings::eropenurl());
}

void TDiscovererListForm::btnCloseClick()
{
    close();
}

void ToggleDiscovererList()
{
    if (!DiscovererListForm) {
        DiscovererListForm = new TDiscovererListForm;
        // Owned by the application: released when it quits.
        TDiscovererListForm *form = DiscovererListForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
        form->show();
        return;
    }
    ShowOrHideToolWindow(DiscovererListForm);
}
