// Soak test: the real main window driven by many random user actions (fixed seed) across
// every tab and tool window. After each action the invariants that hold in every state are
// checked: every element cell carries its atomic number; the table, the list, the database
// and the chart show exactly what the range, categories and filters let through; the log's
// indentation is back at its base. The resident memory may not grow by more than 10 %
// between the end of the second quarter and the end (under AddressSanitizer: the heap in
// use, see measuredKiB).
//
// QUELVARA_SOAK_ACTIONS sets the number of actions (20000 by default), QUELVARA_SOAK_SEED
// the seed, and QUELVARA_SOAK_ONLY (a regular expression) limits the actions to those whose
// names it matches.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uConsoleLog.h"
#include "base/uDebug.h"
#include "base/uInit.h"
#include "data/uElemListClass.h"
#include "data/uRange.h"
#include "masscalc/frmAdd.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmAbout.h"
#include "ui/frmChartPage.h"
#include "ui/frmConsole.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmListPage.h"
#include "ui/frmOptions.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include <functional>
#include <memory>

namespace {

constexpr int kDefaultActions = 20000;
constexpr quint32 kDefaultSeed = 20240917;

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// What the growth check measures: the resident memory; under AddressSanitizer, whose own
// books (quarantine, shadow, the stacks of every allocation) grow the resident memory by
// themselves, the heap the program holds.
qint64 measuredKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return residentKiB();
#endif
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

using testsupport::click;
using testsupport::moveMouse;

void sendKey(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The offscreen platform says for every tool window shown that it cannot raise it or pass
// on size hints; thousands of those lines would bury what matters.
QtMessageHandler gPreviousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    gPreviousHandler(type, context, message);
}

void toggle(QCheckBox *box)
{
    box->setChecked(!box->isChecked());
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    struct TAction {
        int Weight;
        const char *Name;
        std::function<QString()> Run; // performs the action, returns its details
    };

    std::unique_ptr<TTableForm> m_form;
    QRandomGenerator m_rng;
    QVector<TAction> m_actions;
    int m_totalWeight = 0;
    QStringList m_recent;    // the last actions, for the failure message
    QList<TPanel *> m_cells; // element cells by atomic number - 1
    int m_baseIndent = 0;
    QTemporaryDir m_dir;
    QTimer m_modalCloser;
    int m_answeredModals = 0;
    bool m_databaseShown = false;

    int rnd(int n) { return n <= 1 ? 0 : int(m_rng.bounded(n)); }
    bool chance(int percent) { return rnd(100) < percent; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * m_rng.generateDouble(); }

    TListPage *list() const { return m_form->listPage(); }
    TFilterPage *filters() const { return m_form->filterPage(); }
    TChartPage *chart() const { return m_form->chartPage(); }
    TElemDBPage *database() const { return m_form->elemDBPage(); }
    TPanel *randomCell() { return m_cells.at(rnd(m_cells.size())); }

    // A range expression: mostly valid ones, also empty, blank-laden and broken texts.
    QString randomRange()
    {
        switch (rnd(8)) {
        case 0:
            return QString();
        case 1: {
            static const char *const broken[] = {"1; 5",        "1- 5", "1-5 ;", "1,5", "x",  ";",
                                                 "0",           "113",  "1-200", "-",   "5-", "--3",
                                                 "99999999999", "1;;2", " ; ",   "\t7"};
            return QLatin1String(broken[rnd(int(sizeof broken / sizeof *broken))]);
        }
        case 2: {
            static const char alphabet[] = "0123456789;- x,";
            QString s;
            for (int i = rnd(12); i > 0; --i)
                s += QLatin1Char(alphabet[rnd(int(sizeof alphabet - 1))]);
            return s;
        }
        default: {
            QStringList items;
            for (int i = 1 + rnd(4); i > 0; --i) {
                const int a = 1 + rnd(ElementCount);
                items << (chance(60) ? QStringLiteral("%1-%2").arg(a).arg(1 + rnd(ElementCount))
                                     : QString::number(a));
            }
            return items.join(QLatin1Char(';')) + (chance(30) ? QStringLiteral(";") : QString());
        }
        }
    }

    QString randomFormula()
    {
        static const char *const known[] = {
            "H2O", "NaCl", "C6H12O6", "Fe2(SO4)3", "CuSO4(H2O)5", "Xx",           "((H)", "H)2",
            "h2o", "",     "Uuo",     "C60",       "H9999",       "(((((O)))))2", "Hé",   "Ca(OH)2"};
        if (chance(70))
            return QLatin1String(known[rnd(int(sizeof known / sizeof *known))]);
        static const char alphabet[] = "HCONaFeClSu()0123456789 ";
        QString s;
        for (int i = rnd(chance(10) ? 254 : 20); i > 0; --i)
            s += QLatin1Char(alphabet[rnd(int(sizeof alphabet - 1))]);
        return s;
    }

    void setBound(QDoubleSpinBox *box)
    {
        const double lo = box->minimum(), hi = box->maximum();
        const double span = hi - lo;
        box->setValue(chance(10) ? (chance(50) ? lo : hi) : uniform(lo - 0.1 * span, hi + 0.1 * span));
    }

    void addAction(int weight, const char *name, std::function<QString()> run)
    {
        // While hunting a fault: only the actions whose names QUELVARA_SOAK_ONLY matches.
        static const QRegularExpression only(qEnvironmentVariable("QUELVARA_SOAK_ONLY"));
        if (!only.match(QLatin1String(name)).hasMatch())
            return;
        m_actions.append({weight, name, std::move(run)});
        m_totalWeight += weight;
    }

    void buildActions();
    void answerModal();
    void settle();
    QString checkInvariants();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomActions();
};

void TestSoak::initTestCase()
{
    Dialogs::setNonInteractive(true);
    gPreviousHandler = qInstallMessageHandler(quietHandler);
    // Qt's pixmap cache (10 MB) fills with every icon drawn anew, slowly enough to look like
    // growth; kept small, only growth without a bound shows.
    QPixmapCache::setCacheLimit(256);
    // The log goes nowhere (the console window still listens); the indentation is checked.
    DebugSetSink([](const QByteArray &) {});
    if (!ElemList)
        InitElementList();
    QVERIFY(m_dir.isValid());

    // A few pictures for the hover tile and the details: good ones and a broken one.
    SetSystemRoot(m_dir.path());
    PicturesDir = m_dir.path() + QStringLiteral("/pics/");
    QVERIFY(QDir().mkpath(PicturesDir));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(PicturesDir + QStringLiteral("O.png")));
    QVERIFY(picture.save(PicturesDir + QStringLiteral("Fe.jpg")));
    QFile broken(PicturesDir + QStringLiteral("N.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\n not really");
    broken.close();

    // Modal dialogs that no seam answers (the quantity dialog) are answered from the event
    // loop they run; nothing can hang the test.
    m_modalCloser.setInterval(5);
    connect(&m_modalCloser, &QTimer::timeout, this, &TestSoak::answerModal);
    m_modalCloser.start();

    // The console keeps the last lines of the log; it starts full, so that its filling up
    // does not count as growth of the resident memory.
    TConsoleBuffer *console = TConsoleBuffer::instance();
    for (int i = 0; i < TConsoleBuffer::MaxLines; ++i)
        DebugLog(QStringLiteral("filler line %1 of the console log before the soak").arg(i), vlNone);

    m_form = std::make_unique<TTableForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCoreApplication::processEvents();
    m_baseIndent = LogIndent;

    for (int n = 1; n <= ElementCount; ++n) {
        TPanel *cell = m_form->elementCell(n);
        QVERIFY2(cell, qPrintable(QString::number(n)));
        m_cells.append(cell);
    }
    QVERIFY(list() && filters() && chart() && database());
    QCOMPARE(console->lines().size(), int(TConsoleBuffer::MaxLines));
    buildActions();
    QVERIFY2(m_totalWeight > 0, "no action matches QUELVARA_SOAK_ONLY");
    const QString broken0 = checkInvariants();
    QVERIFY2(broken0.isEmpty(), qPrintable(broken0));
}

void TestSoak::cleanupTestCase()
{
    TOptionsForm::setTestDriver(nullptr);
    TAboutBox::setTestDriver(nullptr);
    m_modalCloser.stop();
    delete MassCalculator();
    delete DiscovererListForm;
    delete ConsoleWindow();
    m_form.reset();
    ElemList->ClearFilters();
    ElemList->ApplyToTable = false;
    SetSystemRoot(QString());
    DebugSetSink(nullptr);
    qInstallMessageHandler(gPreviousHandler);
}

void TestSoak::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    ++m_answeredModals;
    if (auto *add = qobject_cast<TAddForm *>(modal)) {
        add->Edit->setValue(1 + rnd(20));
        if (chance(80))
            add->btnOk->click();
        else
            add->btnCancel->click();
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

void TestSoak::buildActions()
{
    // --- table tab ---
    addAction(5, "layout", [this] {
        const int layout = rnd(m_form->cbxLayout->count());
        if (layout == m_form->cbxLayout->currentIndex())
            m_form->cbxLayoutChange();
        else
            m_form->cbxLayout->setCurrentIndex(layout);
        return QString::number(layout);
    });
    addAction(6, "hover cell", [this] {
        TPanel *cell = randomCell();
        moveMouse(cell, QPoint(rnd(cell->width()), rnd(cell->height())));
        return cell->caption();
    });
    addAction(2, "hover background", [this] {
        const QPoint pos(rnd(m_form->tsTable->width()), rnd(m_form->tsTable->height()));
        moveMouse(m_form->tsTable, pos);
        return QStringLiteral("%1,%2").arg(pos.x()).arg(pos.y());
    });
    addAction(3, "click cell", [this] {
        TPanel *cell = randomCell();
        click(cell, cell->rect().center());
        return cell->caption();
    });
    addAction(1, "click group header", [this] {
        const QString name = QStringLiteral("pnNum%1").arg(1 + rnd(18));
        if (auto *header = m_form->findChild<TPanel *>(name))
            click(header, header->rect().center());
        return name;
    });
    addAction(2, "key on cell", [this] {
        static const int keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                   Qt::Key_Return, Qt::Key_Space, Qt::Key_A};
        TPanel *cell = randomCell();
        const int key = keys[rnd(int(sizeof keys / sizeof *keys))];
        sendKey(cell, key);
        return cell->caption() + QLatin1Char(' ') + QString::number(key, 16);
    });
    addAction(2, "table apply filters", [this] {
        toggle(m_form->cbTableApplyFilters);
        return QString::number(m_form->cbTableApplyFilters->isChecked());
    });
    addAction(3, "tab", [this] {
        const int tab = rnd(m_form->PageControl1->count());
        m_form->PageControl1->setCurrentIndex(tab);
        return QString::number(tab);
    });

    // --- list tab ---
    addAction(3, "sort", [this] {
        const int sort = rnd(list()->cbxSort->count());
        list()->cbxSort->setCurrentIndex(sort);
        return QString::number(sort);
    });
    addAction(2, "invert sort", [this] {
        list()->cbxInvertSortOrder->setChecked(!list()->cbxInvertSortOrder->isChecked());
        return QString::number(list()->cbxInvertSortOrder->isChecked());
    });
    addAction(2, "unknown first", [this] {
        (chance(50) ? list()->rbSortFirst : list()->rbSortLast)->setChecked(true);
        return QString::number(list()->rbSortFirst->isChecked());
    });
    addAction(2, "list apply filters", [this] {
        toggle(list()->cbListApplyFilter);
        return QString::number(list()->cbListApplyFilter->isChecked());
    });
    addAction(3, "list row", [this] {
        QTreeWidget *lv = list()->lvList;
        const int count = lv->topLevelItemCount();
        if (count == 0)
            return QStringLiteral("none");
        QTreeWidgetItem *item = lv->topLevelItem(rnd(count));
        lv->setCurrentItem(item);
        const QRect rect = lv->visualItemRect(item);
        if (rect.isValid() && lv->viewport()->rect().contains(rect.center()))
            click(lv->viewport(), rect.center());
        else
            list()->lbListClick(lv);
        return item->text(1);
    });
    addAction(1, "list key", [this] {
        static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                   Qt::Key_C,  Qt::Key_F,    Qt::Key_Z,    Qt::Key_Return};
        const int key = keys[rnd(int(sizeof keys / sizeof *keys))];
        sendKey(list()->lvList, key, key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)) : QString());
        return QString::number(key, 16);
    });
    addAction(1, "add to calculator", [this] {
        list()->btnAdd->click(); // the quantity dialog is answered by the modal closer
        return QString::number(list()->btnAdd->isEnabled());
    });

    // --- filters tab ---
    addAction(2, "filter kind", [this] {
        const int kind = rnd(filters()->cbFilterKind->count());
        filters()->cbFilterKind->setCurrentIndex(kind);
        return QString::number(kind);
    });
    addAction(3, "filter bounds", [this] {
        setBound(chance(50) ? filters()->sedFilterMin : filters()->sedFilterMax);
        return QStringLiteral("%1..%2")
            .arg(filters()->sedFilterMin->value())
            .arg(filters()->sedFilterMax->value());
    });
    addAction(1, "filter unknown", [this] {
        toggle(filters()->cbShowUnknown);
        return QString::number(filters()->cbShowUnknown->isChecked());
    });
    addAction(4, "add filter", [this] {
        // The set stays small: a long one only makes every refresh slower.
        if (ElemList->FilterCount() >= 12)
            filters()->btnClearFilterSet->click();
        else
            filters()->btnAddFilter->click();
        return QString::number(ElemList->FilterCount());
    });
    addAction(2, "select filter", [this] {
        QTreeWidget *lv = filters()->lvFilters;
        if (lv->topLevelItemCount() == 0 || chance(10)) {
            lv->clearSelection();
            return QStringLiteral("none");
        }
        const int row = rnd(lv->topLevelItemCount());
        lv->setCurrentItem(lv->topLevelItem(row));
        return QString::number(row);
    });
    addAction(2, "change filter", [this] {
        filters()->btnChangeFilter->click();
        return QString::number(filters()->btnChangeFilter->isEnabled());
    });
    addAction(2, "remove filter", [this] {
        filters()->btnRemoveFilter->click();
        return QString::number(ElemList->FilterCount());
    });
    addAction(1, "clear filters", [this] {
        filters()->btnClearFilterSet->click();
        return QString();
    });
    addAction(3, "state filter", [this] {
        TFilterPage *p = filters();
        p->cbxState->setCurrentIndex(rnd(p->cbxState->count() + 1) - 1);
        if (chance(30))
            (chance(50) ? p->rbStateKelvin : p->rbStateCelcius)->setChecked(true);
        if (chance(50))
            setBound(p->sedStateTemp);
        if (chance(20))
            toggle(p->cbStateShowUnknown);
        if (ElemList->FilterCount() >= 12)
            p->btnClearFilterSet->click();
        p->btnAddState->click();
        return QStringLiteral("%1 at %2").arg(p->cbxState->currentIndex()).arg(p->sedStateTemp->value());
    });
    addAction(2, "filter set file", [this] {
        const QString name = m_dir.filePath(QStringLiteral("soak.qflt"));
        switch (rnd(4)) {
        case 0:
            Dialogs::queueFileName(name);
            filters()->btnSaveFilterSet->click();
            return QStringLiteral("save");
        case 1:
            Dialogs::queueFileName(name);
            filters()->btnOpenFilterSet->click();
            return QStringLiteral("open");
        case 2:
            if (ElemList->FilterCount() < 12) {
                Dialogs::queueFileName(name);
                filters()->btnAddFilterSet->click();
            }
            return QStringLiteral("add");
        default:
            Dialogs::queueFileName(m_dir.filePath(QStringLiteral("missing.qflt")));
            filters()->btnAddFilterSet->click();
            return QStringLiteral("add missing");
        }
    });

    // --- chart tab ---
    addAction(2, "chart x", [this] {
        const int p = rnd(ChartPropertyCount);
        chart()->cbxXAxis->setCurrentIndex(p);
        return QString::number(p);
    });
    addAction(2, "chart y", [this] {
        const int p = rnd(ChartPropertyCount);
        chart()->cbxYAxis->setCurrentIndex(p);
        return QString::number(p);
    });
    addAction(2, "chart labels", [this] {
        const int l = rnd(chart()->cbxChartLabels->count());
        chart()->cbxChartLabels->setCurrentIndex(l);
        return QString::number(l);
    });
    addAction(1, "chart lines", [this] {
        toggle(chart()->cbDrawLines);
        return QString::number(chart()->cbDrawLines->isChecked());
    });
    addAction(1, "chart unknown", [this] {
        toggle(chart()->cbChartUnknowVal);
        return QString::number(chart()->cbChartUnknowVal->isChecked());
    });
    addAction(2, "chart category", [this] {
        QListWidgetItem *item = chart()->clbRange->item(rnd(chart()->clbRange->count()));
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return item->text();
    });
    addAction(4, "chart range", [this] {
        const QString text = randomRange();
        if (text == chart()->edRange->text())
            chart()->edRangeChange();
        else
            chart()->edRange->setText(text);
        return QLatin1Char('"') + text + QLatin1Char('"');
    });
    addAction(1, "chart full range", [this] {
        chart()->btnFullRange->click();
        return QString();
    });
    addAction(3, "chart bound", [this] {
        QDoubleSpinBox *boxes[] = {chart()->sedXStart, chart()->sedXEnd, chart()->sedYStart,
                                   chart()->sedYEnd};
        QDoubleSpinBox *box = boxes[rnd(4)];
        box->setValue(uniform(-500, 3000));
        return box->objectName() + QLatin1Char('=') + QString::number(box->value());
    });
    addAction(1, "chart zoom full", [this] {
        chart()->mnuFullZoom->trigger();
        return QString();
    });
    addAction(2, "chart apply filters", [this] {
        toggle(chart()->cbChartApplyFilters);
        return QString::number(chart()->cbChartApplyFilters->isChecked());
    });
    addAction(1, "chart hover", [this] {
        QWidget *viewport = chart()->Chart->viewport();
        const QPoint pos(rnd(viewport->width()), rnd(viewport->height()));
        moveMouse(viewport, pos);
        if (chance(20))
            click(viewport, pos); // opens the point's element, if any
        return QStringLiteral("%1,%2").arg(pos.x()).arg(pos.y());
    });

    // --- database tab ---
    addAction(2, "database sort", [this] {
        const int column = rnd(database()->tvElemDB->columnCount());
        database()->tvElemDBHeaderClick(column);
        return QString::number(column);
    });
    addAction(1, "database apply filters", [this] {
        toggle(database()->cbDBApplyFilters);
        return QString::number(database()->cbDBApplyFilters->isChecked());
    });
    addAction(1, "database row", [this] {
        QTableWidget *tv = database()->tvElemDB;
        if (tv->rowCount() == 0)
            return QStringLiteral("none");
        const int row = rnd(tv->rowCount());
        tv->selectRow(row);
        if (chance(50))
            database()->tvElemDBOpenRow();
        else
            database()->btnDBCopyClick();
        return QString::number(row);
    });

    // --- tool windows ---
    addAction(5, "calculator", [this] {
        TMassCalcForm *calc = MassCalculator();
        if (!calc || !calc->isVisible() || chance(5)) {
            m_form->mnuMassCalc->trigger();
            return QStringLiteral("toggle");
        }
        switch (rnd(10)) {
        case 0:
            calc->btnClear->click();
            return QStringLiteral("clear");
        case 1:
            calc->btnClose->click(); // destroyed later
            return QStringLiteral("close");
        default: {
            const QString formula = randomFormula();
            calc->Edit->setText(formula);
            calc->btnGo->click();
            // The report only grows while nobody clears it.
            if (calc->Memo->blockCount() > 400)
                calc->btnClear->click();
            return QLatin1Char('"') + formula.left(30) + QLatin1Char('"');
        }
        }
    });
    addAction(3, "options", [this] {
        const bool accept = chance(50);
        TOptionsForm::setTestDriver([this, accept](TOptionsForm *dialog) {
            // The colour buttons, each answered with a colour or a cancelled colour dialog.
            static const QRegularExpression colourButton(QStringLiteral("^btn.*(BG|FG|Grad)$"));
            QList<QPushButton *> buttons;
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (colourButton.match(b->objectName()).hasMatch())
                    buttons << b;
            for (int i = rnd(4); i > 0 && !buttons.isEmpty(); --i) {
                Dialogs::queueColor(chance(80) ? QColor::fromRgb(m_rng.generate() | 0xff000000u) : QColor());
                buttons.at(rnd(buttons.size()))->click();
            }
            if (dialog->btnColorBlindSafe && chance(10))
                dialog->btnColorBlindSafe->click();
            if (dialog->cbIconTheme->count() > 0 && chance(10))
                dialog->cbIconTheme->setCurrentIndex(rnd(dialog->cbIconTheme->count()));
            if (accept)
                dialog->btnOk->click();
            else if (chance(50))
                dialog->btnCancel->click();
            else
                dialog->close();
        });
        m_form->mnuConfigure->trigger();
        TOptionsForm::setTestDriver(nullptr);
        return QString::number(accept);
    });
    addAction(2, "discoverers", [this] {
        if (!DiscovererListForm || !DiscovererListForm->isVisible() || chance(20)) {
            m_form->mnuDiscoverer->trigger();
            return QStringLiteral("toggle");
        }
        QListWidget *names = DiscovererListForm->lbDiscoverer;
        if (names->count() == 0)
            return QStringLiteral("empty");
        const int row = rnd(names->count());
        names->setCurrentRow(row);
        return names->item(row)->text();
    });
    addAction(1, "console", [this] {
        m_form->mnuOpenConsole->trigger();
        if (ConsoleWindow() && ConsoleWindow()->isVisible() && chance(30))
            ConsoleWindow()->btnClear->click();
        return QString();
    });
    addAction(1, "about", [this] {
        TAboutBox::setTestDriver([](TAboutBox *box) { box->reject(); });
        m_form->mnuAbout->trigger();
        TAboutBox::setTestDriver(nullptr);
        return QString();
    });
    addAction(1, "debug menu", [this] {
        (chance(50) ? m_form->mnuShowFilterList : m_form->mnuHeapStatus)->trigger();
        return QString();
    });
}

// Before each measurement, what a user's work keeps alive only for a while (the report,
// the filters, a narrowed chart and its labels, the pictures of the windows shown, the log
// lines of the console, cached pixmaps) is dropped, so that the two measurements compare
// like with like.
void TestSoak::settle()
{
    TConsoleBuffer::instance()->clear();
    QPixmapCache::clear();
    chart()->cbxChartLabels->setCurrentIndex(cmNone);
    if (TMassCalcForm *calc = MassCalculator())
        calc->btnClose->click();
    if (DiscovererListForm && DiscovererListForm->isVisible())
        m_form->mnuDiscoverer->trigger();
    if (ConsoleWindow() && ConsoleWindow()->isVisible())
        m_form->mnuOpenConsole->trigger();
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    filters()->btnClearFilterSet->click();
    chart()->btnFullRange->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString broken = checkInvariants();
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// Empty when every invariant holds, else what is wrong.
QString TestSoak::checkInvariants()
{
    QStringList wrong;
    if (LogIndent != m_baseIndent)
        wrong << QStringLiteral("log indentation %1, base %2").arg(LogIndent).arg(m_baseIndent);

    // Which elements the filters let through, now.
    QVector<bool> passes(ElementCount + 1, false);
    for (int n = 1; n <= ElementCount; ++n)
        passes[n] = ElemList->IsFiltered(n);

    // Table: every cell tagged with its atomic number, hidden exactly when filtered out.
    const bool tableFiltered = m_form->cbTableApplyFilters->isChecked();
    if (ElemList->ApplyToTable != tableFiltered)
        wrong << QStringLiteral("ApplyToTable differs from its box");
    for (int n = 1; n <= ElementCount; ++n) {
        TPanel *cell = m_cells[n - 1];
        if (cell->tag() != n || cell->caption() != ElemList->Elements[n].ShortName)
            wrong << QStringLiteral("cell %1 has tag %2 and caption %3")
                         .arg(n)
                         .arg(cell->tag())
                         .arg(cell->caption());
        if (cell->isHidden() != (tableFiltered && !passes[n]))
            wrong << QStringLiteral("cell %1 hidden: %2").arg(n).arg(cell->isHidden());
    }
    if (m_form->elementCells().size() != ElementCount)
        wrong << QStringLiteral("%1 element cells").arg(m_form->elementCells().size());

    // List: the sort order, without the elements the filters hide while its box is checked.
    {
        const bool filtered = list()->cbListApplyFilter->isChecked();
        QStringList expected, shown;
        for (int pos = 1; pos <= ElementCount; ++pos) {
            const int n = ElemList->SortedElements[pos].Number;
            if (!filtered || passes[n])
                expected << QString::number(n);
        }
        QTreeWidget *lv = list()->lvList;
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            shown << lv->topLevelItem(i)->text(0);
        if (shown != expected)
            wrong << QStringLiteral("list rows %1, expected %2")
                         .arg(shown.join(QLatin1Char(',')), expected.join(QLatin1Char(',')));
    }

    // Database: every element, or those the filters let through while its box is checked.
    {
        const bool filtered = database()->cbDBApplyFilters->isChecked();
        QVector<int> rows = database()->VisibleNumbers();
        std::sort(rows.begin(), rows.end());
        QVector<int> expected;
        for (int n = 1; n <= ElementCount; ++n)
            if (!filtered || passes[n])
                expected << n;
        // The cells are made when the tab is first shown.
        if (m_form->PageControl1->currentWidget() == m_form->tsElemDB)
            m_databaseShown = true;
        if (rows != expected || (m_databaseShown && database()->tvElemDB->rowCount() != expected.size())) {
            QStringList numbers;
            for (int n : rows)
                numbers << QString::number(n);
            wrong << QStringLiteral("database rows %1 (%2 in the view), expected %3 rows")
                         .arg(numbers.join(QLatin1Char(',')))
                         .arg(database()->tvElemDB->rowCount())
                         .arg(expected.size());
        }
    }

    // Chart: range, categories and (when applied) filters, and known values unless unknown
    // ones are shown; in table order, with the values of the chosen properties.
    {
        TChartPage *c = chart();
        TChartSeries *series = c->chartSeries();
        const int x = c->cbxXAxis->currentIndex();
        const int y = c->cbxYAxis->currentIndex();
        const bool applied = c->cbChartApplyFilters->isChecked();
        const bool unknownShown = c->cbChartUnknowVal->isChecked();
        QStringList expected, shown;
        for (int n = 1; n <= ElementCount; ++n) {
            if (!RangeSelection[n] || (applied && !passes[n]))
                continue;
            bool inCategory = false;
            for (int k = 0; k < c->clbRange->count() && !inCategory; ++k)
                inCategory =
                    c->clbRange->item(k)->checkState() == Qt::Checked && TChartPage::InChartCategory(k, n);
            if (!inCategory)
                continue;
            bool yKnown = TChartPage::ChartValueKnown(y, n);
            if (x == cpBoilingPoint && y == cpElectronicAffinity)
                yKnown = TChartPage::ChartValue(y, n) != 0.0;
            // Against the boiling point every first ionisation energy is taken, known or not.
            const bool xKnown = TChartPage::ChartValueKnown(x, n);
            const bool taken = (x == cpBoilingPoint && y == cpFirstIonisation) ? xKnown : xKnown && yKnown;
            if (!unknownShown && !taken)
                continue;
            // An unknown value is no number: "?" (its point lies on the plot's edge).
            expected << QStringLiteral("%1(%2,%3)")
                            .arg(n)
                            .arg(xKnown ? QString::number(TChartPage::ChartValue(x, n)) : QStringLiteral("?"))
                            .arg(yKnown ? QString::number(TChartPage::ChartValue(y, n))
                                        : QStringLiteral("?"));
        }
        if (!series) {
            wrong << QStringLiteral("the chart has no series");
        } else {
            for (const TChartPoint &p : series->Points)
                shown << QStringLiteral("%1(%2,%3)")
                             .arg(p.Number)
                             .arg(p.XKnown ? QString::number(p.X) : QStringLiteral("?"))
                             .arg(p.YKnown ? QString::number(p.Y) : QStringLiteral("?"));
            int drawn = 0;
            for (QtCharts::QScatterSeries *marks : {series->Marks.data(), series->UnknownMarks.data()})
                if (marks)
                    drawn += marks->count();
            if (drawn != series->Points.size())
                wrong << QStringLiteral("chart draws %1 marks for %2 points")
                             .arg(drawn)
                             .arg(series->Points.size());
        }
        if (shown != expected)
            wrong << QStringLiteral("chart points %1, expected %2")
                         .arg(shown.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }
    return wrong.join(QStringLiteral("; "));
}

void TestSoak::randomActions()
{
    const int total = envInt("QUELVARA_SOAK_ACTIONS", kDefaultActions);
    const quint32 seed = quint32(envInt("QUELVARA_SOAK_SEED", int(kDefaultSeed)));
    m_rng.seed(seed);

    QElapsedTimer clock;
    clock.start();
    qint64 rssHalf = -1;
    QMap<QString, int> counts;
    QStringList samples; // every eighth of the run: VmRSS/measured, KiB
    qint64 measuredHalf = -1;
    QMap<QString, qint64> nanoseconds; // per kind of action, for the summary
    QElapsedTimer actionClock;
    for (int i = 1; i <= total; ++i) {
        int pick = rnd(m_totalWeight);
        const TAction *action = nullptr;
        for (const TAction &a : qAsConst(m_actions)) {
            if (pick < a.Weight) {
                action = &a;
                break;
            }
            pick -= a.Weight;
        }
        QVERIFY(action);
        actionClock.start();
        const QString details = action->Run();
        ++counts[QLatin1String(action->Name)];
        m_recent << QStringLiteral("#%1 %2 %3").arg(i).arg(QLatin1String(action->Name), details);
        if (m_recent.size() > 25)
            m_recent.removeFirst();

        // What the event loop would do between two user actions: queued calls, posted
        // events, repaints and the windows closed by "Close".
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialogs::clearShownMessages(); // the seam keeps every text shown
        nanoseconds[QLatin1String(action->Name)] += actionClock.nsecsElapsed();

        const QString broken = checkInvariants();
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after action %1 (seed %2): %3\nlast actions:\n%4")
                                 .arg(i)
                                 .arg(seed)
                                 .arg(broken.left(2000), m_recent.join(QLatin1Char('\n')))));
        if (i == total / 2) {
            settle();
            rssHalf = residentKiB();
            measuredHalf = measuredKiB();
        }
        if (i % std::max(1, total / 8) == 0)
            samples << (kSanitized ? QStringLiteral("%1/%2").arg(residentKiB()).arg(measuredKiB())
                                   : QString::number(residentKiB()));
    }
    settle();
    const qint64 rssEnd = residentKiB();
    const qint64 measuredEnd = measuredKiB();
    QStringList mix;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        mix << QStringLiteral("%1 %2 (%3 ms each)")
                   .arg(it.key())
                   .arg(it.value())
                   .arg(double(nanoseconds.value(it.key())) / 1e6 / it.value(), 0, 'f', 2);
    const char *measure = kSanitized ? "heap in use" : "VmRSS";
    QString memory = QStringLiteral("VmRSS %1 KiB at the half, %2 KiB at the end").arg(rssHalf).arg(rssEnd);
    if (kSanitized)
        memory += QStringLiteral("; heap in use %1 KiB at the half, %2 KiB at the end (VmRSS/heap in use")
                      .arg(measuredHalf)
                      .arg(measuredEnd);
    else
        memory += QStringLiteral(" (VmRSS");
    memory += QStringLiteral(" every eighth: %1)").arg(samples.join(QLatin1Char(' ')));
    qInfo("%d actions (seed %u) in %.1f s; %d modal dialogs answered; %s\n%s", total, seed,
          clock.elapsed() / 1000.0, m_answeredModals, qPrintable(memory),
          qPrintable(mix.join(QStringLiteral(", "))));
    QVERIFY(measuredHalf > 0 && measuredEnd > 0);
    QVERIFY2(measuredEnd <= measuredHalf + measuredHalf / 10,
             qPrintable(QStringLiteral("%1 grew from %2 KiB to %3 KiB")
                            .arg(QLatin1String(measure))
                            .arg(measuredHalf)
                            .arg(measuredEnd)));
}

QUELVARA_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
