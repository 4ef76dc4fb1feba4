#include "ui/frmElemDBPage.h"

#include "base/uSaveFile.h"
#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"
#include "text/ustrings.h"
#include "ui/uDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TElemDBPage::TElemDBPage(QWidget *form, QWidget *page) : QObject(form), FForm(form), FPage(page)
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    page->setFont(font);
    tvElemDB = new QTableWidget(page);
    tvElemDB->setObjectName(QStringLiteral("tvElemDB"));
    tvElemDB->setColumnCount(DBColumnCount);
    QStringList captions;
    for (int c = 0; c < DBColumnCount; ++c)
        captions << DBColumnCaption(c);
    tvElemDB->setHorizontalHeaderLabels(captions);
    tvElemDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvElemDB->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvElemDB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvElemDB->setAlternatingRowColors(true);
    tvElemDB->setWordWrap(false);
    tvElemDB->verticalHeader()->hide();
    tvElemDB->verticalHeader()->setDefaultSectionSize(tvElemDB->fontMetrics().height() + 6);
    tvElemDB->horizontalHeader()->setSectionsClickable(true);
    tvElemDB->horizontalHeader()->setSortIndicatorShown(true);
    tvElemDB->horizontalHeader()->setSortIndicator(FSortColumn, FSortOrder);
    tvElemDB->installEventFilter(this);

    cbDBApplyFilters = new QCheckBox(tr("Apply filter(s)"), page);
    cbDBApplyFilters->setObjectName(QStringLiteral("cbDBApplyFilters"));
    btnDBCopy = new QPushButton(tr("Copy"), page);
    btnDBCopy->setObjectName(QStringLiteral("btnDBCopy"));
    btnDBCopy->setProperty("tag", 14);
    btnDBExportCSV = new QPushButton(tr("Export CSV..."), page);
    btnDBExportCSV->setObjectName(QStringLiteral("btnDBExportCSV"));
    btnDBExportCSV->setProperty("tag", 20);

    auto *bar = new QHBoxLayout;
    bar->addWidget(cbDBApplyFilters);
    bar->addStretch();
    bar->addWidget(btnDBCopy);
    bar->addWidget(btnDBExportCSV);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(tvElemDB);

    connect(tvElemDB->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TElemDBPage::tvElemDBHeaderClick);
    connect(tvElemDB, &QTableWidget::cellDoubleClicked, this, [this] { tvElemDBOpenRow(); });
    connect(cbDBApplyFilters, &QCheckBox::toggled, this, &TElemDBPage::cbDBApplyFiltersChange);
    connect(btnDBCopy, &QPushButton::clicked, this, &TElemDBPage::btnDBCopyClick);
    connect(btnDBExportCSV, &QPushButton::clicked, this, &TElemDBPage::btnDBExportCSVClick);

    // Filling and measuring 2,128 cells is the dearest part of building the window, so the
    // cells wait until the tab is first shown; the rows themselves are always known.
    page->installEventFilter(this);
    RefreshElemDB();
}

void TElemDBPage::RefreshElemDB()
{
    QVector<int> numbers;
    if (ElemList) {
        for (int n = 1; n <= ElementCount; ++n)
            if (!cbDBApplyFilters->isChecked() || ElemList->IsFiltered(n))
                numbers << n;
    }
    FRows = DBSortedNumbers(numbers, FSortColumn, FSortOrder);
    if (!FPage->isVisible() && !FFilled)
        return; // the cells are made on first showing
    const bool first = !FFilled;
    FFilled = true;

    tvElemDB->setUpdatesEnabled(false);
    tvElemDB->clearContents();
    tvElemDB->setRowCount(FRows.size());
    for (int r = 0; r < FRows.size(); ++r) {
        const TElement &e = *ElemList->ByNumber(FRows[r]);
        for (int c = 0; c < DBColumnCount; ++c) {
            auto *item = new QTableWidgetItem(DBCellText(e, c));
            if (DBColumnIsNumeric(c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tvElemDB->setItem(r, c, item);
        }
    }
    tvElemDB->setUpdatesEnabled(true);
    if (first)
        tvElemDB->resizeColumnsToContents();
}

void TElemDBPage::tvElemDBHeaderClick(int column)
{
    if (column < 0 || column >= DBColumnCount)
        return;
    if (column == FSortColumn)
        FSortOrder = FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else {
        FSortColumn = column;
        FSortOrder = Qt::AscendingOrder;
    }
    tvElemDB->horizontalHeader()->setSortIndicator(FSortColumn, FSortOrder);
    RefreshElemDB();
}

void TElemDBPage::cbDBApplyFiltersChange()
{
    RefreshElemDB();
}

QVector<int> TElemDBPage::selectedNumbers() const
{
    QVector<int> out;
    for (int r = 0; r < FRows.size(); ++r)
        if (tvElemDB->selectionModel()->isRowSelected(r, QModelIndex()))
            out << FRows[r];
    return out;
}

void TElemDBPage::btnDBCopyClick()
{
    const QVector<int> rows = selectedNumbers();
    if (rows.isEmpty())
        return;
    QApplication::clipboard()->setText(DBTabText(rows));
}

void TElemDBPage::btnDBExportCSVClick()
{
    const QString fileName = Dialogs::saveFileName(FForm, ustrings::rsdbexportcaption(), QString(),
                                                   ustrings::rscsvfiles(), QStringLiteral("csv"));
    if (fileName.isEmpty() || !Dialogs::confirmOverwrite(FForm, fileName))
        return;
    const QByteArray bytes = DBCsv(FRows);
    QString reason;
    if (!SaveFileContents(fileName, bytes, &reason))
        Dialogs::error(FForm, ustrings::rsError(), ustrings::erdbexport().arg(fileName, reason));
}

void TElemDBPage::tvElemDBOpenRow()
{
    const int row = tvElemDB->currentRow();
    if (row < 0 || row >= FRows.size() || !tvElemDB->selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    const TElement *e = ElemList->ByNumber(FRows[row]);
    if (e)
        emit elementRequested(e->Number);
}

bool TElemDBPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPage && event->type() == QEvent::Show && !FFilled)
        RefreshElemDB();
    if (watched == tvElemDB && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            tvElemDBOpenRow();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
