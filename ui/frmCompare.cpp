#include "ui/frmCompare.h"

#include "base/uDebug.h"
#include "data/uElemListClass.h"
#include "ui/uButtonGlyphs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TCompareForm *CompareForm = nullptr;

TCompareForm::TCompareForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare elements"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    lbCompareLegend = new QLabel(
        tr("%1 and bold: the highest value of a row. Unknown values are not compared.").arg(CompareMarker()),
        this);
    lbCompareLegend->setObjectName(QStringLiteral("lbCompareLegend"));

    tvCompare = new QTableWidget(this);
    tvCompare->setObjectName(QStringLiteral("tvCompare"));
    tvCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCompare->setSelectionMode(QAbstractItemView::SingleSelection);
    tvCompare->setSelectionBehavior(QAbstractItemView::SelectItems);
    tvCompare->setWordWrap(false);
    tvCompare->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tvCompare->horizontalHeader()->setSectionsClickable(false);
    tvCompare->verticalHeader()->setSectionsClickable(false);
    tvCompare->setTabKeyNavigation(false);
    lbCompareLegend->setBuddy(tvCompare);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setProperty("tag", 6);
    connect(btnClose, &QPushButton::clicked, this, &TCompareForm::btnCloseClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto *main = new QVBoxLayout(this);
    main->addWidget(lbCompareLegend);
    main->addWidget(tvCompare, 1);
    main->addLayout(buttons);
    InitButtonGlyphs(this);
}

TCompareForm::~TCompareForm()
{
    if (CompareForm == this)
        CompareForm = nullptr;
}

bool TCompareForm::SetElements(const QVector<int> &numbers)
{
    if (!ElemList)
        return false;
    TCompareTable table = BuildCompareTable(*ElemList, numbers);
    if (table.isEmpty())
        return false;
    FTable = std::move(table);
    QStringList symbols;
    for (int n : qAsConst(FTable.Numbers))
        symbols << ElemList->ByNumber(n)->ShortName;
    DebugLog(QStringLiteral("Comparing elements ") + symbols.join(QStringLiteral(", ")), vlHigh);
    fillTable();
    // As large as the whole table, as far as the screen allows; it scrolls beyond.
    QSize size = sizeHint();
    if (const QScreen *where = screen())
        size = size.boundedTo(where->availableGeometry().size() - QSize(8, 32));
    resize(size);
    return true;
}

void TCompareForm::fillTable()
{
    tvCompare->clear();
    tvCompare->setColumnCount(FTable.Numbers.size());
    tvCompare->setRowCount(FTable.Rows.size());
    QStringList symbols, captions;
    for (int n : qAsConst(FTable.Numbers))
        symbols << ElemList->ByNumber(n)->ShortName;
    for (const TCompareRow &row : qAsConst(FTable.Rows))
        captions << row.Caption;
    tvCompare->setHorizontalHeaderLabels(symbols);
    tvCompare->setVerticalHeaderLabels(captions);
    QFont bold = tvCompare->font();
    bold.setBold(true);
    for (int r = 0; r < FTable.Rows.size(); ++r) {
        const TCompareRow &row = FTable.Rows.at(r);
        for (int c = 0; c < row.Cells.size(); ++c) {
            const TCompareCell &cell = row.Cells.at(c);
            auto *item = new QTableWidgetItem(CompareShownText(cell));
            // Assistive tools read the value without the marker, then that it is the highest.
            item->setData(Qt::AccessibleTextRole, cell.Text);
            if (cell.Highest) {
                item->setFont(bold);
                item->setData(Qt::AccessibleDescriptionRole, CompareCellDescription(cell));
            }
            tvCompare->setItem(r, c, item);
        }
    }
    tvCompare->resizeColumnsToContents();
    tvCompare->resizeRowsToContents();
    tvCompare->setCurrentCell(0, 0);
}

void TCompareForm::btnCloseClick()
{
    close();
}

void TCompareForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

TCompareForm *ShowCompare(const QVector<int> &numbers)
{
    if (!ElemList || BuildCompareTable(*ElemList, numbers).isEmpty())
        return nullptr;
    if (!CompareForm) {
        CompareForm = new TCompareForm;
        // Owned by the application: released when it quits.
        TCompareForm *form = CompareForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
    }
    CompareForm->SetElements(numbers);
    if (CompareForm->isMinimized())
        CompareForm->showNormal();
    else
        CompareForm->show();
    CompareForm->raise();
    CompareForm->activateWindow();
    return CompareForm;
}
