/*
 * Builds and drives the page that lists the chemical elements beside a set of tabs describing one
 * of them. The constructor lays out the widgets, and FillList makes the rows from ElemList in its
 * current sort order, with texts cached per property. A left click, a key release or a refill ends
 * in lbListClick, which asks shownItem for the row and hands its element to the show functions.
 * The sort controls first change the order in ElemList and then refill, so ElemList must be set
 * before they are used. The shell diagram is added separately by CreateElecDistDisplay, and the
 * description works with or without it.
 */
#include "ui/frmListPage.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "base/uPictures.h"
#include "base/uUtils.h"
#include "data/uColorSettings.h"
#include "data/uElecConf.h"
#include "data/uElemListClass.h"
#include "data/uIsotopes.h"
#include "data/uProperties.h"
#include "data/uSortItems.h"
#include "data/uUnits.h"
#include "masscalc/frmAdd.h"
#include "text/ustrings.h"
#include "ui/frmCompare.h"
#include "ui/uDialogs.h"
#include "ui/uElecDistClass.h"
#include "ui/uElementTile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Cap on the configuration text that showElecConf hands to the shell diagram or to the expansion.
constexpr int kMaxConfText = 255;

// Used for both the press and the release of a key: the press opens the Add form, and the release
// must then be recognised so that it does nothing more.
bool isEnterKey(int key)
{
    // 13 and 10 are the plain carriage return and line feed codes; the Qt constants stand for the
    // main and the keypad key.
    return key == 13 || key == 10 || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isLetterKey(int key)
{
    // Qt reports a letter key by its upper-case code whatever the shift state, so C arrives as 67
    // either way. The second range takes the lower-case character codes.
    return (key >= 65 && key <= 90) || (key >= 97 && key <= 122);
}

QLabel *boldLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Text of a melting or boiling point: in kelvin with the value in degrees Celsius,
// "1811 K, 1537.85 °C", in the unit chosen, or the property's unknown text.
QString temperatureText(const TElement &e, TPropertyId id)
{
    return PropertyDetailText(e, id);
}

} // namespace

// The object belongs to the form when there is one, else to the page. The order of the build calls
// matters at the end: buildCompare puts its menu on lvList and its tab order after btnAdd, so
// buildList must have run.
TListPage::TListPage(QWidget *form, QWidget *page) : QObject(form ? form : page), FForm(form), FPage(page)
{
    setObjectName(QStringLiteral("ListPage"));
    // A size in pixels, like the table tab, so that the fixed layout holds whatever the
    // desktop's font size.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    // Set before anything is built, because the children inherit this font and buildPages measures
    // the tab bar with it.
    FPage->setFont(font);
    buildList();
    buildPages();
    buildOptions();
    buildTile();
    buildCompare();
}

TListPage::~TListPage() = default;

// Without a form the dialogs hang on the window that holds the page at the time of the call, so
// the page may be moved to another window later.
QWidget *TListPage::dialogParent() const
{
    return FForm ? FForm : FPage->window();
}

// --- construction ---

void TListPage::buildList()
{
    lvList = new QTreeWidget(FPage);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->setGeometry(8, 8, 256, 470);
    lvList->setColumnCount(3);
    lvList->setHeaderLabels({tr("Number"), tr("Symbol"), ustrings::rsname()});
    lvList->setColumnWidth(0, 62);
    lvList->setColumnWidth(1, 62);
    lvList->setColumnWidth(2, 135);
    lvList->header()->setStretchLastSection(false);
    lvList->header()->setSectionsClickable(false);
    // The order of the rows comes from ElemList. If the view sorted as well, it would compare the
    // cell texts, and "10" would come before "2".
    lvList->setSortingEnabled(false);
    lvList->setRootIsDecorated(false);
    lvList->setUniformRowHeights(true);
    lvList->setAllColumnsShowFocus(true);
    lvList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows for a comparison; the details show the current row (shownItem).
    lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection stays visible when the list loses the focus.
    QPalette pal = lvList->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    lvList->setPalette(pal);
    // Both filters are needed: key events go to the list itself, but mouse events of a scrolling
    // view go to its viewport.
    lvList->installEventFilter(this);
    lvList->viewport()->installEventFilter(this);

    btnAdd = new QPushButton(tr("Add..."), FPage);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setProperty("tag", 36);
    btnAdd->setGeometry(8, 486, 124, 32); // beside btnCompare
    // Off until lbListClick has an element to show; FillList and ShowNoElement turn it off again.
    btnAdd->setEnabled(false);
    connect(btnAdd, &QPushButton::clicked, this, &TListPage::btnAddClick);
}

void TListPage::buildOptions()
{
    gbListOptions = new QGroupBox(tr("List options"), FPage);
    gbListOptions->setObjectName(QStringLiteral("gbListOptions"));
    gbListOptions->setGeometry(272, 400, 728, 122);
    auto *grid = new QGridLayout(gbListOptions);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 60);
    grid->setColumnStretch(2, 1);
    auto *radios = new QHBoxLayout;

    lbSortBy = new QLabel(tr("Short by (change the second column display):"), gbListOptions);
    lbSortBy->setObjectName(QStringLiteral("lbSortBy"));
    grid->addWidget(lbSortBy, 0, 0);

    cbxSort = new QComboBox(gbListOptions);
    cbxSort->setObjectName(QStringLiteral("cbxSort"));
    for (int item = 0; item < SortItemCount; ++item) // the sort item table's items
        cbxSort->addItem(SortItemCaption(item));
    cbxSort->setCurrentIndex(0);
    cbxSort->setMaxVisibleItems(SortItemCount);
    grid->addWidget(cbxSort, 1, 0);
    // Connected after the items are in. Adding the first item to an empty combo box already
    // changes its index, and the handler would then use ElemList and refill the list in the middle
    // of the construction.
    connect(cbxSort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TListPage::cbxSortChange);

    cbListApplyFilter = new QCheckBox(tr("Apply filter(s)"), gbListOptions);
    cbListApplyFilter->setObjectName(QStringLiteral("cbListApplyFilter"));
    // The state is read at each fill: FillList uses it to skip rows, and setNarrowColumns to
    // decide whether a measured width may be kept.
    cbListApplyFilter->setChecked(false);
    grid->addWidget(cbListApplyFilter, 2, 0);

    lbUnknownValues = new QLabel(tr("Unknown values comes:"), gbListOptions);
    lbUnknownValues->setObjectName(QStringLiteral("lbUnknownValues"));
    grid->addWidget(lbUnknownValues, 0, 2);

    rbSortFirst = new QRadioButton(tr("First"), gbListOptions);
    rbSortFirst->setObjectName(QStringLiteral("rbSortFirst"));
    radios->addWidget(rbSortFirst);
    rbSortLast = new QRadioButton(tr("Last"), gbListOptions);
    rbSortLast->setObjectName(QStringLiteral("rbSortLast"));
    // Checked before the connections below are made, so that this initial choice does not start a
    // refill.
    rbSortLast->setChecked(true);
    radios->addWidget(rbSortLast);
    radios->addStretch(1);
    grid->addLayout(radios, 1, 2);
    // Both buttons share the handler; it runs once per change, for the button turned on.
    for (QRadioButton *rb : {rbSortFirst, rbSortLast})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing one button turns the other off, so two signals arrive; the one for the
            // button turned off is ignored. Qt clears the old button before it reports the new
            // one, so the handler can read rbSortFirst whichever was clicked.
            if (on)
                rbSortFirstChange();
        });

    cbxInvertSortOrder = new QCheckBox(tr("Invert sort order"), gbListOptions);
    cbxInvertSortOrder->setObjectName(QStringLiteral("cbxInvertSortOrder"));
    cbxInvertSortOrder->setChecked(false);
    grid->addWidget(cbxInvertSortOrder, 2, 2);
    connect(cbxInvertSortOrder, &QCheckBox::toggled, this, &TListPage::cbxInvertSortOrderChange);
}

void TListPage::buildPages()
{
    PageControl2 = new QTabWidget(FPage);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(272, 8, 590, 386);
    // All five captions stay visible, shortened if a larger font needs it.
    PageControl2->tabBar()->setUsesScrollButtons(false);
    PageControl2->tabBar()->setElideMode(Qt::ElideRight);
    auto addPage = [this](const char *name, const QString &caption) {
        // Created without a parent because addTab takes the page over.
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        PageControl2->addTab(page, caption);
        return page;
    };
    tsGlobalInfo = addPage("tsGlobalInfo", tr("Scientific informations"));
    tsElecConf = addPage("tsElecConf", tr("Electronic Configuration"));
    tsIsotopes = addPage("tsIsotopes", tr("Isotopes"));
    tsHistory = addPage("tsHistory", tr("History"));
    // The doubled ampersand shows as a single one; a lone ampersand would mark a keyboard shortcut
    // in the tab's caption.
    tsAspectUse = addPage("tsAspectUse", tr("Aspect && Use"));
    PageControl2->setCurrentIndex(0);

    // The pages get their size when the tab widget is first laid out, which happens only
    // when it is shown; the shell diagram is laid out before that, so give the pages the
    // size the tab widget will give them.
    QStyleOptionTabWidgetFrame opt;
    // The option carries what the style needs to work out the page area: the outer rectangle, the
    // shape and size of the tab bar and the frame width. The bar's size hint stands in for its
    // real size, which is not settled before the layout. It also depends on the captions, so the
    // tabs must be added first.
    opt.initFrom(PageControl2);
    opt.rect = PageControl2->rect();
    opt.shape = PageControl2->tabBar()->shape();
    opt.tabBarSize = PageControl2->tabBar()->sizeHint();
    opt.lineWidth = PageControl2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, PageControl2);
    const QRect contents =
        PageControl2->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &opt, PageControl2);
    for (QWidget *page : {tsGlobalInfo, tsElecConf, tsIsotopes, tsHistory, tsAspectUse})
        page->resize(contents.size());

    // Filled after the resize: buildElecConf and buildAspectUse place their widgets by the width
    // and height of their page, and a page not yet sized would give them wrong rectangles.
    buildGlobalInfo();
    buildElecConf();
    buildIsotopes();
    buildHistory();
    buildAspectUse();
}

void TListPage::buildGlobalInfo()
{
    gbGlobalInfo = new QGroupBox(tr("Scientific informations"), tsGlobalInfo);
    gbGlobalInfo->setObjectName(QStringLiteral("gbGlobalInfo"));
    auto *layout = new QVBoxLayout(tsGlobalInfo);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(gbGlobalInfo);

    auto *grid = new QGridLayout(gbGlobalInfo);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    int line = 0;
    // Adds one line to the grid and returns its value label. An empty title leaves the first
    // column blank but still uses up a line, so the second and third ionisation energies stand
    // below the first as its continuation. The title label is named after the value label, as in
    // "lbNameTitle".
    auto row = [&](const char *name, const QString &title) {
        if (!title.isEmpty()) {
            QLabel *t = boldLabel(gbGlobalInfo, title);
            t->setObjectName(QLatin1String(name) + QStringLiteral("Title"));
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(t, line, 0);
        }
        // The dots stand until showGlobalInfo writes the values of the first element shown.
        auto *v = new QLabel(QStringLiteral("(...)"), gbGlobalInfo);
        v->setObjectName(QLatin1String(name));
        grid->addWidget(v, line, 1);
        ++line;
        return v;
    };
    lbName = row("lbName", tr("Name:"));
    lbCASNumber = row("lbCASNumber", tr("CAS Number:"));
    lbFamily = row("lbFamily", tr("Family:"));
    lbAtNumber = row("lbAtNumber", tr("Atomic Number:"));
    lbMass = row("lbMass", tr("Mass:"));
    lbMeltingPt = row("lbMeltingPt", tr("Melting point:"));
    lbBoilingPt = row("lbBoilingPt", tr("Boiling point:"));
    lbElecAff = row("lbElecAff", tr("Electronic affinity:"));
    // More than a display: showElecConf reads the configuration back from this label, so any text
    // added here would reach the shell diagram too.
    lbElecConf = row("lbElecConf", tr("Electronic configuration:"));
    lbCovalentRd = row("lbCovalentRd", tr("Covalent radius:"));
    lbVanDerWalsRd = row("lbVanDerWalsRd", tr("Van der Waals radius:"));
    lbFirsIonisationEnergy = row("lbFirsIonisationEnergy", tr("Ionisation energy:"));
    lbSecondIonisationEnergy = row("lbSecondIonisationEnergy", QString());
    lbThirdIonisationEnergy = row("lbThirdIonisationEnergy", QString());
    lbElectroneg = row("lbElectroneg", tr("Electronegativity:"));
    lbNatRadio = row("lbNatRadio", tr("Naturally radioactive:"));
    lbRadioHalfLife = row("lbRadioHalfLife", tr("Half-life:"));
    grid->setRowStretch(line, 1);
}

void TListPage::buildElecConf()
{
    lbExpandedElecConf = boldLabel(tsElecConf, tr("Unknow electronic distribution"));
    lbExpandedElecConf->setObjectName(QStringLiteral("lbExpandedElecConf"));
    // Spans the page with 8 pixels free on either side. It relies on the size that buildPages gave
    // the page beforehand.
    lbExpandedElecConf->setGeometry(8, 6, tsElecConf->width() - 16, 20);
}

void TListPage::buildIsotopes()
{
    lvIsotopes = new QTreeWidget(tsIsotopes);
    lvIsotopes->setObjectName(QStringLiteral("lvIsotopes"));
    lvIsotopes->setAccessibleName(tr("Isotopes of the element"));
    lvIsotopes->setRootIsDecorated(false);
    lvIsotopes->setUniformRowHeights(true);
    // The table is for reading; a selection in it would have no effect on the rest of the page.
    lvIsotopes->setSelectionMode(QAbstractItemView::NoSelection);
    lvIsotopes->setHeaderLabels(
        {tr("Mass number"), tr("Isotopic mass (u)"), tr("Abundance (%)"), tr("Half-life")});
    auto *layout = new QVBoxLayout(tsIsotopes);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lvIsotopes);
}

void TListPage::buildHistory()
{
    auto *layout = new QVBoxLayout(tsHistory);
    layout->setContentsMargins(4, 4, 4, 4);
    // Makes a captioned box with a wrapping label inside and returns both, so that std::tie can
    // store them in the two members at once. Equal stretch factors share the height of the page
    // between the boxes.
    auto group = [&](const char *boxName, const QString &caption, const char *labelName, int stretch) {
        auto *box = new QGroupBox(caption, tsHistory);
        box->setObjectName(QLatin1String(boxName));
        auto *inner = new QVBoxLayout(box);
        auto *label = new QLabel(QStringLiteral("(...)"), box);
        label->setObjectName(QLatin1String(labelName));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        inner->addWidget(label);
        layout->addWidget(box, stretch);
        return std::make_pair(box, label);
    };
    std::tie(gbDiscovery, lbDiscovery) = group("gbDiscovery", tr("Discovery"), "lbDiscovery", 1);
    std::tie(gbEtymology, lbEtimology) = group("gbEtymology", tr("Etymology"), "lbEtimology", 1);
}

void TListPage::buildAspectUse()
{
    const QRect picture(8, 8, 200, 200);
    imgAtom = new QLabel(tsAspectUse);
    imgAtom->setObjectName(QStringLiteral("imgAtom"));
    imgAtom->setAccessibleName(tr("Picture of the element"));
    // The picture and the "no picture" label share this rectangle; showPicture shows one and hides
    // the other.
    imgAtom->setGeometry(picture);
    imgAtom->setAlignment(Qt::AlignCenter);
    imgAtom->hide();

    lbNoPic = new QLabel(tr("No picture available... "), tsAspectUse);
    lbNoPic->setObjectName(QStringLiteral("lbNoPic"));
    lbNoPic->setGeometry(picture);
    lbNoPic->setAlignment(Qt::AlignCenter);
    lbNoPic->setWordWrap(true);

    // QRect::right() is the last column inside the rectangle, here 8 + 200 - 1 = 207. Adding 9
    // gives 216, which leaves 8 free pixels, 208 to 215, before the boxes.
    const int x = picture.right() + 9;
    const int w = tsAspectUse->width() - x - 4;
    // The 12 pixels are three gaps of 4: above, between and below the two boxes. For a page 350
    // high, h is 169; the first box starts at 4, the second at 8 + 169 = 177 and ends at 346, 4
    // short of the bottom.
    const int h = (tsAspectUse->height() - 12) / 2;
    auto memo = [&](const char *boxName, const QString &caption, const char *memoName, int y) {
        auto *box = new QGroupBox(caption, tsAspectUse);
        box->setObjectName(QLatin1String(boxName));
        box->setGeometry(x, y, w, h);
        auto *inner = new QVBoxLayout(box);
        auto *m = new QPlainTextEdit(box);
        m->setObjectName(QLatin1String(memoName));
        m->setFrameShape(QFrame::NoFrame);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette pal = m->palette();
        // Gives the text area the colour of the window, so that it blends into its box instead of
        // standing out as an input field.
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        m->setPalette(pal);
        inner->addWidget(m);
        return std::make_pair(box, m);
    };
    std::tie(gbAspect, mmAspect) = memo("gbAspect", tr("Aspect"), "mmAspect", 4);
    std::tie(gbUse, mmUse) = memo("gbUse", tr("Use"), "mmUse", 8 + h);
}

void TListPage::buildTile()
{
    pnSelected = new TElementTile(FPage, QStringLiteral("pnSelected"), QStringLiteral("1"));
    pnSelected->move(870, 8);
    // Hidden until the first element is chosen; lbListClick shows it.
    pnSelected->hide();
    lbPName1 = pnSelected->nameLabel();
    lbPAtNum1 = pnSelected->numberLabel();
    lbPMass1 = pnSelected->massLabel();

    btnWikipedia = new QPushButton(tr("Wikipedia"), FPage);
    btnWikipedia->setObjectName(QStringLiteral("btnWikipedia"));
    btnWikipedia->setProperty("tag", 35);
    btnWikipedia->setGeometry(870, 136, 130, 32);
    btnWikipedia->setEnabled(false);
    connect(btnWikipedia, &QPushButton::clicked, this, &TListPage::btnWikipediaClick);
}

// Adds the shell diagram to its tab. It may be called again without effect, as the existing
// display is kept. Before the first call showElecConf expands the configuration text on its own,
// so elements can be shown earlier.
void TListPage::CreateElecDistDisplay()
{
    if (FElecDist)
        return;
    FElecDist = new TElecDistDisplay(tsElecConf);
    FElecDist->SetElecConf(QString());
    // The label was made in buildElecConf, before the diagram, and newer children are stacked
    // above older ones. Raising it keeps the text in front.
    lbExpandedElecConf->raise();
}

// --- the list ---

void TListPage::FillList()
{
    // Deletes every row, so pointers to items taken before a fill must not be used after it;
    // refillKeepingSelection keeps the symbol instead.
    lvList->clear();
    const int index = cbxSort->currentIndex();
    const bool known = SortItem(index) != nullptr;
    if (known)
        showSortCaption(index);
    // The selection went with the rows. The buttons come back on when lbListClick runs for a
    // selected row.
    btnAdd->setEnabled(false);
    btnWikipedia->setEnabled(false);
    if (!ElemList)
        return;

    const bool filtered = cbListApplyFilter->isChecked();
    // Asked for after the check of ElemList, which rowTexts requires along with a valid sort item.
    // Without a valid item the rows get the number and symbol alone.
    const QVector<QStringList> *texts = known ? &rowTexts(index) : nullptr;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(ElementCount);
    for (int pos = 1; pos <= ElementCount; ++pos) {
        // The position is the rank in the sort order, while the texts are stored by atomic number.
        // If element 89 comes first, pos is 1 but its texts are at index 89.
        const TElement &e = ElemList->SortedElements[pos];
        if (filtered && !ElemList->IsFiltered(e.Number))
            continue;
        if (texts && e.Number >= 1 && e.Number <= ElementCount)
            rows << new QTreeWidgetItem(texts->at(e.Number));
        else
            rows << new QTreeWidgetItem(QStringList{QString::number(e.Number), e.ShortName});
    }
    // Added in one call, so the view handles a single insertion instead of one per element.
    lvList->addTopLevelItems(rows);
    setNarrowColumns();
}

// Returns the three column texts of each element for a sort item, indexed by atomic number; index
// 0 stays an empty entry. Sets are built when first asked for and then kept, so switching back to
// an earlier item formats nothing again. The reference points into the cache, and a later call may
// clear what it refers to, so use it at once.
const QVector<QStringList> &TListPage::rowTexts(int sortItem)
{
    static_assert(std::tuple_size<decltype(FRowTexts)>::value == 1 + PropertyCount,
                  "one set of rows for the name and one per property");
    const TSortItem *item = SortItem(sortItem);
    Q_ASSERT(ElemList && item);
    // The cache is tied to the list's pointer and to the generation of the display units. When
    // either differs, all sets are dropped, names included. A change that touches neither leaves
    // the old texts in place.
    if (FRowTextsOf != ElemList || FRowTextsUnits != DisplayUnitsGeneration()) {
        for (QVector<QStringList> &set : FRowTexts)
            set.clear();
        FRowTextsOf = ElemList;
        FRowTextsUnits = DisplayUnitsGeneration();
    }
    // Set 0 holds the names, and the property with identifier id is in set 1 + id, so identifier 0
    // uses set 1. An empty set means it has not been built yet.
    QVector<QStringList> &names = FRowTexts[0];
    if (names.isEmpty()) {
        names.resize(ElementCount + 1);
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = ElemList->Elements[n];
            names[n] = QStringList{QString::number(e.Number), e.ShortName, e.Name};
        }
    }
    // The names are built even when a property is asked for, because its rows start as copies of
    // them and have just the third text replaced.
    if (!item->ShowsProperty)
        return names;
    const TPropertyId id = item->Property;
    QVector<QStringList> &values = FRowTexts[1 + id];
    if (values.isEmpty()) {
        values.resize(ElementCount + 1);
        for (int n = 1; n <= ElementCount; ++n) {
            values[n] = names[n]; // the number and symbol texts are shared
            values[n][2] = PropertyText(ElemList->Elements[n], id);
        }
    }
    return values;
}

void TListPage::showSortCaption(int sortItem)
{
    // The caption is worked out again only when the sort item differs from the last one. The
    // header text is compared as well, so an unchanged caption causes no header update.
    if (sortItem != FCaptionItem) {
        FCaption = SortColumnCaption(sortItem);
        FCaptionItem = sortItem;
    }
    QTreeWidgetItem *header = lvList->headerItem();
    if (header->text(2) != FCaption)
        header->setText(2, FCaption);
}

// Asking the header for a width, or setting one, lays the header out at once, which the
// event loop does anyway after the list changed. So the widths are set again only after the
// header reported a change of them. The number and symbol columns are 50 pixels wide, or
// as wide as their caption needs in the list's font; the third column is as wide as its
// caption and its longest text need (the list scrolls sideways when that is wider than it).
int TListPage::NarrowColumnWidth(const QHeaderView *header, int column)
{
    // The caption is drawn inside the header's margins; one pixel either side to spare.
    const QString caption =
        header->model() ? header->model()->headerData(column, Qt::Horizontal).toString() : QString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The rows: three digits, or a symbol of three letters, inside the item's margins.
    const int item = 2 * (header->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, header) + 1);
    const int rows = std::max(header->fontMetrics().horizontalAdvance(QStringLiteral("888")),
                              header->fontMetrics().horizontalAdvance(QStringLiteral("Uuo"))) +
                     item + 2;
    // The widest of three needs wins. A caption of 48 pixels with a header margin of 4 needs 48 +
    // 8 + 2 = 58; rows of 21 pixels with a focus margin of 2 need 21 + 6 + 2 = 29; so the result
    // is 58 and not the minimum of 50.
    return std::max({50, header->fontMetrics().horizontalAdvance(caption) + 2 * margin + 2, rows});
}

// Drops all remembered widths and measures again. The two narrow columns do not record the font
// they were measured with, so a font change that makes the header report nothing needs this call.
void TListPage::FitColumns()
{
    FNarrowColumns = false;
    FWideColumn = TWideColumn{};
    setNarrowColumns();
}

void TListPage::setNarrowColumns()
{
    QHeaderView *header = lvList->header();
    auto narrowWidth = [header](int column) { return NarrowColumnWidth(header, column); };
    // The header is watched from the first call on, and the flag prevents a second set of
    // connections on later fills.
    if (!FNarrowColumnsWatched) {
        connect(header, &QHeaderView::sectionResized, this, [this, narrowWidth](int logical, int, int size) {
            // A width set by this function equals narrowWidth and so leaves the flag alone; a
            // different one, such as from the user dragging the border, makes the next fill
            // restore the column.
            if (logical <= 1 && size != narrowWidth(logical))
                FNarrowColumns = false;
            // A hidden column keeps its width aside, and a change of that is not reported:
            // from then on the widths are set on every fill.
            if (logical <= 1 && size == 0)
                FNarrowColumnsAlways = true;
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { FNarrowColumns = false; });
        FNarrowColumnsWatched = true;
    }
    // The caption and the rows; with the filters off every row is listed, and the width
    // measured for the sort item stays right until the units or the font change.
    const int item = cbxSort->currentIndex();
    const bool everyRow = !cbListApplyFilter->isChecked();
    if (everyRow && FWideColumn.Item == item && FWideColumn.Units == DisplayUnitsGeneration() &&
        FWideColumn.Font == lvList->font()) {
        // The stored width is set again on each fill, which also undoes a change the user made to
        // the column, without measuring the rows.
        lvList->setColumnWidth(2, FWideColumn.Width);
    } else {
        lvList->resizeColumnToContents(2);
        if (lvList->columnWidth(2) < 135)
            lvList->setColumnWidth(2, 135);
        // A width measured with the filters on fits just the rows listed then, so an empty record
        // is stored and the next fill measures afresh.
        FWideColumn =
            everyRow ? TWideColumn{item, DisplayUnitsGeneration(), lvList->font(), lvList->columnWidth(2)}
                     : TWideColumn{};
    }
    // Placed after the third column's part, because that column depends on the sort item and has
    // to be handled on every fill.
    if (FNarrowColumns && !FNarrowColumnsAlways)
        return;
    lvList->setColumnWidth(0, narrowWidth(0));
    lvList->setColumnWidth(1, narrowWidth(1));
    FNarrowColumns = true;
}

void TListPage::cbxSortChange()
{
    // The new order must be set before the refill, as FillList reads SortedElements. An index
    // without a sort item falls back to the order by number.
    const int index = cbxSort->currentIndex();
    DebugLog(QStringLiteral("cbxSort changed to item index #") + QString::number(index), vlHigh);
    const TSortItem *item = SortItem(index);
    ElemList->SetSortType(item ? item->Sort : estNumber);
    refillKeepingSelection();
}

void TListPage::cbxInvertSortOrderChange()
{
    ElemList->SetInvertSort(cbxInvertSortOrder->isChecked());
    refillKeepingSelection();
}

void TListPage::rbSortFirstChange()
{
    ElemList->SetUnknownFirst(rbSortFirst->isChecked());
    refillKeepingSelection();
}

// Refills the list and returns to the element that was shown, found by its symbol because its row
// may have moved. Of several selected rows just the shown one is selected again. If the filter has
// removed it, nothing is selected and the buttons stay off.
void TListPage::refillKeepingSelection()
{
    const QTreeWidgetItem *shown = shownItem();
    // A copy of the text, since FillList deletes the item that shown points to.
    const QString symbol = shown ? shown->text(1) : QString();
    FillList();
    lvList->scrollToTop();
    if (symbol.isEmpty())
        return;
    SelectSymbol(symbol);
    if (!lvList->selectedItems().isEmpty())
        lbListClick(nullptr); // the same element: its buttons come back on
}

void TListPage::RefreshValues()
{
    // If a row is selected afterwards, this has already run lbListClick and so rewritten the whole
    // description. rowTexts sees the new units by their generation and rebuilds the list's texts.
    refillKeepingSelection();
    // An element shown whose row is gone (filtered out) gets its values in the new units too.
    if (lvList->selectedItems().isEmpty() && ElemList && FShownNumber >= 1 && FShownNumber <= ElementCount)
        showGlobalInfo(ElemList->Elements[FShownNumber]);
}

// Selects the first row whose symbol matches exactly, case included, or clears the selection if
// there is none. It does not update the description: that follows clicks and key releases, so a
// caller that needs it calls lbListClick afterwards, as refillKeepingSelection does. The compare
// controls do follow, through itemSelectionChanged.
void TListPage::SelectSymbol(const QString &symbol)
{
    QTreeWidgetItem *match = nullptr;
    for (int i = 0; i < lvList->topLevelItemCount() && !match; ++i)
        if (lvList->topLevelItem(i)->text(1) == symbol)
            match = lvList->topLevelItem(i);
    if (match) {
        // One row, whatever modifier keys are held.
        lvList->setCurrentItem(match, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        lvList->scrollToItem(match);
    } else {
        lvList->clearSelection();
    }
}

// Goes from a row to the index in Elements by way of the symbol, because sorting and filtering
// make the row number useless for that. The result 0 means no element: a row out of range, no
// element list or an unknown symbol. Callers must test for it before indexing.
int TListPage::ElementIndexOfRow(const QTreeWidget *list, int row)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    if (!item || !ElemList)
        return 0;
    const QString symbol = item->text(1);
    for (int n = 1; n <= ElementCount; ++n)
        if (ElemList->Elements[n].ShortName == symbol)
            return n;
    return 0;
}

void TListPage::setDblClickActive(bool active)
{
    // Called on every refresh, so the stored connection is tested first; connecting again each
    // time would open the Add form several times for one double click. Once disconnected, the
    // connection object tests false, which allows a later reconnection.
    if (active && !FDblClick)
        FDblClick = connect(lvList, &QTreeWidget::itemDoubleClicked, this, &TListPage::lbListDblClick);
    else if (!active && FDblClick)
        disconnect(FDblClick);
}

// --- the description ---

void TListPage::ShowNoElement()
{
    // Just the actions are turned off; the tabs go on showing the last element.
    btnAdd->setEnabled(false);
    btnWikipedia->setEnabled(false);
    setDblClickActive(false);
}

// Brings the buttons, the tile and all the tabs in line with the selection. The parameter is not
// used, so callers may pass the list or null. Nothing selected is a possible state here:
// lvListKeyUp deselects the rows before its search, and a letter that begins no listed symbol
// leaves it so.
void TListPage::lbListClick(QObject *)
{
    const QList<QTreeWidgetItem *> selected = lvList->selectedItems();
    if (selected.isEmpty() || !ElemList) {
        DebugLog(
            QStringLiteral("*** frmTable.TTableFor.lbListClick: ERROR: no item selected (this should not "
                           "happen)!"),
            vlLow);
        ShowNoElement();
        return;
    }
    btnAdd->setEnabled(true);
    pnSelected->show();
    btnWikipedia->setEnabled(true);
    setDblClickActive(true);

    QTreeWidgetItem *item = shownItem();
    const QString caption = item->text(0);
    int number = 0;
    // The element is found by the number in the first column, not by the row, which changes with
    // the sort order. The loop ends at the first match, as number is then no longer 0.
    for (int n = 1; n <= ElementCount && !number; ++n)
        if (QString::number(ElemList->Elements[n].Number) == caption)
            number = n;
    if (!number)
        return; // rows are made from the element list, so this cannot happen
    const TElement &e = ElemList->Elements[number];
    // Remembered for RefreshValues, which needs it when the row has been filtered out.
    FShownNumber = number;
    DebugLog(QStringLiteral("J = %1 / I = %2 / %3")
                 .arg(lvList->indexOfTopLevelItem(item))
                 .arg(number)
                 .arg(e.ShortName),
             vlFull);
    DebugLog(QStringLiteral("Showing information on element at index #") + QString::number(e.Number), vlLow);

    showTile(e);
    // Must come before showElecConf, which takes the configuration from the label filled here; the
    // other way round the diagram would show the previous element.
    showGlobalInfo(e);
    showHistory(e);
    showElecConf();
    showIsotopes(e);
    showPicture(e);
}

void TListPage::showTile(const TElement &e)
{
    // The block's letter is the index into the colour arrays, so it is checked first. With an
    // unrecognised block the tile keeps the colours it had.
    if (TBlocColors::IsBloc(e.Bloc))
        pnSelected->showColors(BlocColorBG[e.Bloc], BlocColorFG[e.Bloc]);
    pnSelected->showElement(e);
}

void TListPage::showGlobalInfo(const TElement &e)
{
    QString name = e.Name;
    // Elements 57 to 71 and 89 to 103 get the name of their series after their own: 64 gets the
    // first suffix, 72 gets none. The text remains in lbName, from where btnAddClick takes it.
    if (e.Number >= 57 && e.Number <= 71)
        name += ustrings::rslanthanids();
    else if (e.Number >= 89 && e.Number <= 103)
        name += ustrings::rsactinids();
    lbName->setText(name);
    lbCASNumber->setText(e.CAS);
    lbFamily->setText(FamilyName(e.Family));
    lbAtNumber->setText(QString::number(e.Number) + ustrings::rsblock() + QLatin1Char(e.Bloc));
    lbMass->setText(PropertyTextWithUnit(e, prMass));
    lbMeltingPt->setText(temperatureText(e, prMeltingPoint));
    lbBoilingPt->setText(temperatureText(e, prBoilingPoint));
    lbElecAff->setText(PropertyTextWithUnit(e, prElectronicAffinity));
    lbElecConf->setText(e.ElectronicConf.isEmpty() ? ustrings::rsunknown() : e.ElectronicConf);
    lbCovalentRd->setText(PropertyTextWithUnit(e, prCovalentRadius));
    lbVanDerWalsRd->setText(PropertyTextWithUnit(e, prVanDerWaalsRadius));
    lbFirsIonisationEnergy->setText(PropertyTextWithUnit(e, prFirstIonisation) + ustrings::rsfirst());
    lbSecondIonisationEnergy->setText(PropertyTextWithUnit(e, prSecondIonisation) + ustrings::rssecond());
    lbThirdIonisationEnergy->setText(PropertyTextWithUnit(e, prThirdIonisation) + ustrings::rsthird());
    // The scale is named just after a real value; an unknown one shows its text alone.
    lbElectroneg->setText(PropertyIsKnown(e, prElectronegativity)
                              ? PropertyText(e, prElectronegativity) + QLatin1Char(' ') +
                                    ustrings::rspaulingscale()
                              : PropertyText(e, prElectronegativity));
    // There is no separate flag: a half-life text counts as yes, an empty one as no.
    lbNatRadio->setText(e.HalfLife.isEmpty() ? ustrings::rsno() : ustrings::rsyes());
    lbRadioHalfLife->setText(HalfLifeText(e.HalfLife));
}

void TListPage::showHistory(const TElement &e)
{
    // Year 0 is a marker, not a date: it selects a fixed text, and a discoverer is then not shown
    // even if there is one.
    if (e.Year == 0)
        lbDiscovery->setText(ustrings::rsdiscoantiq());
    else if (!e.Discoverer.isEmpty())
        lbDiscovery->setText(ustrings::rsdiscoinby().arg(e.Year).arg(e.Discoverer));
    else
        lbDiscovery->setText(ustrings::rsdiscoinbyunknow().arg(e.Year));
    lbEtimology->setText(e.Etymology);
}

void TListPage::showElecConf()
{
    // For an element without a configuration this is the "unknown" text that showGlobalInfo wrote,
    // and it is passed on like any other.
    const QString conf = lbElecConf->text().left(kMaxConfText);
    QString expanded;
    // With the diagram present, drawing and expansion come from the same call; otherwise the text
    // alone is expanded. An empty expansion is replaced by the "unknown" text below.
    if (FElecDist) {
        FElecDist->SetElecConf(conf);
        expanded = FElecDist->ExpandedConf;
    } else {
        expanded = ExpandElecConf(conf);
    }
    lbExpandedElecConf->setText(expanded.isEmpty() ? ustrings::rsunknoxelecdist() : expanded);
}

void TListPage::showIsotopes(const TElement &e)
{
    lvIsotopes->clear();
    QList<QTreeWidgetItem *> rows;
    for (const TIsotope &iso : IsotopesOf(e.Number)) {
        auto *row = new QTreeWidgetItem(QStringList{QString::number(iso.MassNumber), IsotopeMassText(iso),
                                                    IsotopeAbundanceText(iso), IsotopeHalfLifeText(iso)});
        // The three number columns are aligned to the right; the half-life, the fourth, keeps the
        // default alignment.
        for (int c = 0; c < 3; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    lvIsotopes->addTopLevelItems(rows);
    // Each column as wide as its texts, with a gap before the next one.
    for (int c = 0; c < lvIsotopes->columnCount(); ++c) {
        lvIsotopes->resizeColumnToContents(c);
        lvIsotopes->setColumnWidth(c, lvIsotopes->columnWidth(c) + 16);
    }
}

void TListPage::showPicture(const TElement &e)
{
    lbNoPic->hide();
    imgAtom->show();
    // Decoded at the size of the picture area, and kept while the file stays the same.
    const qreal ratio = imgAtom->devicePixelRatioF();
    // The label is 200 by 200 logical pixels. At a screen ratio of 2 the picture is asked for at
    // 400 by 400, and setting the same ratio on the pixmap below draws it at 200 again, sharp and
    // not doubled in size.
    const QImage image = LoadPicture(GetPicturePath(e.ShortName), imgAtom->size() * ratio);
    if (image.isNull()) {
        // Emptied along with the label, so that a later fitPicture cannot bring back the previous
        // element's picture.
        FPicture = QPixmap();
        imgAtom->clear();
        imgAtom->hide();
        lbNoPic->show();
        return;
    }
    FPicture = QPixmap::fromImage(image);
    FPicture.setDevicePixelRatio(ratio);
    fitPicture();
}

void TListPage::fitPicture()
{
    // Does nothing without a picture, so the "no picture" state set by showPicture stays.
    if (!FPicture.isNull())
        imgAtom->setPixmap(FPicture);
}

// --- keyboard, mouse and buttons ---

bool TListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvList) {
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // The press is used up here, so the view does not also treat Enter as activating the
            // row.
            if (isEnterKey(ke->key())) {
                lvListKeyPress(ke->key());
                return true;
            }
            // Letters are searched on key release; the view's own search would move the
            // selection first.
            if (isLetterKey(ke->key()) && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            auto *ke = static_cast<QKeyEvent *>(event);
            lvListKeyUp(lvList, ke->key(), ke->modifiers());
        }
    } else if (watched == lvList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Limited to the left button, so releasing the right one for the context menu does not
        // reload the description.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            lbListClick(lvList);
    }
    return QObject::eventFilter(watched, event);
}

void TListPage::lvListKeyPress(int key)
{
    if (isEnterKey(key) && !lvList->selectedItems().isEmpty())
        btnAddClick();
}

// Handles the keys once they are released. A letter moves to the next symbol that starts with it;
// for other keys, such as the arrows, the view has already moved the row on the press, and the
// description just follows.
void TListPage::lvListKeyUp(QObject *sender, int key, Qt::KeyboardModifiers)
{
    // The press has already opened the Add form, so the release must not reload the description.
    if (isEnterKey(key))
        return;
    if (isLetterKey(key)) {
        const int count = lvList->topLevelItemCount();
        int start = 0;
        for (int i = 0; i < count; ++i)
            if (lvList->topLevelItem(i)->isSelected()) {
                lvList->topLevelItem(i)->setSelected(false);
                // The search starts below the last selected row. With the list in number order and
                // C selected in row 5, start is 6, and pressing C again finds Cl in row 16.
                start = i + 1;
            }
        for (int j = 0; j < count; ++j) {
            // The remainder wraps the search round to the top. The last step comes back to the row
            // just before start, so a single match is selected again instead of being lost.
            QTreeWidgetItem *item = lvList->topLevelItem((start + j) % count);
            const QString symbol = item->text(1);
            // Symbols begin with a capital and Qt gives the upper-case code of a letter key, so
            // the two compare directly.
            if (!symbol.isEmpty() && symbol.at(0).unicode() == key) {
                lvList->setCurrentItem(item, 0,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                lvList->scrollToItem(item);
                break;
            }
        }
    }
    lbListClick(sender);
}

void TListPage::lbListDblClick()
{
    if (!lvList->selectedItems().isEmpty())
        btnAddClick();
}

void TListPage::btnAddClick()
{
    const QTreeWidgetItem *shown = shownItem();
    if (!shown)
        return;
    // The symbol is read from the row but the name from the description, so the two agree as long
    // as lbListClick has run for the shown row.
    ShowAddForm(dialogParent(), shown->text(1), lbName->text());
}

void TListPage::btnWikipediaClick()
{
    QTreeWidgetItem *shown = shownItem();
    if (!shown)
        return;
    // A result of 0 covers both a symbol not found and a missing element list, so ElemList can be
    // used after the test.
    const int number = ElementIndexOfRow(lvList, lvList->indexOfTopLevelItem(shown));
    if (!number)
        return;
    if (!OpenWebPage(ElemList->Elements[number].Wikipedia))
        Dialogs::error(dialogParent(), ustrings::rsError(), ustrings::eropenurl());
}

// --- comparison ---

void TListPage::buildCompare()
{
    btnCompare = new QPushButton(tr("Compare"), FPage);
    btnCompare->setObjectName(QStringLiteral("btnCompare"));
    btnCompare->setGeometry(140, 486, 124, 32);
    btnCompare->setToolTip(
        tr("Compare two to four selected elements (Ctrl+click or Shift+click to select them)"));
    // Off at first and then governed by updateCompare, as is the menu entry, so that both offer
    // the comparison under the same condition.
    btnCompare->setEnabled(false);
    connect(btnCompare, &QPushButton::clicked, this, &TListPage::btnCompareClick);
    QWidget::setTabOrder(btnAdd, btnCompare); // list, Add, Compare

    pmList = new QMenu(lvList);
    pmList->setObjectName(QStringLiteral("pmList"));
    mnuCompare = pmList->addAction(tr("Compare"));
    mnuCompare->setObjectName(QStringLiteral("mnuCompare"));
    mnuCompare->setEnabled(false);
    connect(mnuCompare, &QAction::triggered, this, &TListPage::btnCompareClick);
    lvList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in the coordinates of the viewport, so it is the viewport that
    // must translate it; through the list itself the menu would be off by the height of the
    // header.
    connect(lvList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmList->popup(lvList->viewport()->mapToGlobal(pos)); });
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, &TListPage::updateCompare);
}

void TListPage::updateCompare()
{
    // The permitted number of elements is decided in CanCompare alone; btnCompareClick asks it
    // again before opening the comparison.
    const bool can = CanCompare(lvList->selectedItems().size());
    btnCompare->setEnabled(can);
    mnuCompare->setEnabled(can);
}

// Picks the one row that the description and the buttons refer to when several are selected. That
// is the current row, unless a Ctrl+click has just deselected it; then it is the topmost selected
// row. The result is null when nothing is selected, which callers must check.
QTreeWidgetItem *TListPage::shownItem() const
{
    QTreeWidgetItem *current = lvList->currentItem();
    if (current && current->isSelected())
        return current;
    for (int row = 0; row < lvList->topLevelItemCount(); ++row)
        if (lvList->topLevelItem(row)->isSelected())
            return lvList->topLevelItem(row);
    return nullptr;
}

// Collects the elements from top to bottom of the list, not in the order they were clicked, so the
// comparison follows the current sort order.
QVector<int> TListPage::SelectedNumbers() const
{
    QVector<int> numbers;
    for (int row = 0; row < lvList->topLevelItemCount(); ++row)
        if (lvList->topLevelItem(row)->isSelected())
            numbers << ElementIndexOfRow(lvList, row);
    return numbers;
}

void TListPage::btnCompareClick()
{
    const QVector<int> numbers = SelectedNumbers();
    if (CanCompare(numbers.size()))
        ShowCompare(numbers);
}
