// No clipped texts: every shown label, button, group title, tab and header of every window,
// and the rows of the element list in each of its orders, must fit the widget that shows
// them, in English and in French, at 96 dpi and with the font 1.5 times larger (144 dpi
// without high-DPI scaling). Each combination runs in a process of its own (the test runs
// itself), as the font resolution is fixed when the application object is made. A failure
// names the window, the widget, its text, and the pixels the text needs and has.
#include "testmain.h"

#include "app/uStartup.h"
#include "base/uConsoleLog.h"
#include "data/uElemListClass.h"
#include "masscalc/frmAdd.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmAbout.h"
#include "ui/frmCompare.h"
#include "ui/frmConsole.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmListPage.h"
#include "ui/frmOptions.h"
#include "ui/frmQuiz.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVector>
#include <cstdio>

namespace {

const char kChildVariable[] = "QUELVARA_CLIP_CHILD";

// Deliberate exceptions: widgets whose text may be wider than the widget, with the reason.
struct TException {
    const char *Name;
    const char *Reason;
};
const TException kExceptions[] = {
    {"tvElemDB", "the database grid scrolls sideways and its columns can be widened by the user"},
    {"lbContextInfo", "sizes itself to each text when a cell is hovered"},
};

// Texts that may need more height than they get only when their window is already as tall
// as the screen allows (the offscreen screen is 800 x 600 pixels).
const TException kScreenBoundExceptions[] = {
    {"lbLicense", "the licence, in French at 144 dpi, wraps to more lines than a 600-pixel screen holds; "
                  "the about box is then as tall as the screen"},
};

bool screenBoundException(const QWidget *w)
{
    const QWidget *window = w->window();
    if (!window->screen() || window->height() < window->screen()->availableGeometry().height() - 40)
        return false;
    for (const TException &e : kScreenBoundExceptions)
        if (w->objectName() == QLatin1String(e.Name))
            return true;
    return false;
}

const char *exceptionFor(const QWidget *w)
{
    for (const TException &e : kExceptions)
        if (w->objectName() == QLatin1String(e.Name))
            return e.Reason;
    return nullptr;
}

bool hasExceptionAbove(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (exceptionFor(w))
            return true;
    return false;
}

// The text as drawn: a mnemonic "&" is not shown, "&&" is one "&".
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

class TWalker
{
public:
    explicit TWalker(QString where) : FWhere(std::move(where)) {}
    QStringList Failures;
    int Checked = 0;

    void walk(QWidget *root)
    {
        QList<QWidget *> all = root->findChildren<QWidget *>();
        all.prepend(root);
        for (QWidget *w : all) {
            if (!w->isVisible() || w->width() <= 0 || hasExceptionAbove(w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                checkLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                checkButton(button);
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                checkGroupBox(box);
            else if (auto *bar = qobject_cast<QTabBar *>(w))
                checkTabBar(bar);
            else if (auto *header = qobject_cast<QHeaderView *>(w))
                checkHeader(header);
            else if (auto *list = qobject_cast<QListWidget *>(w))
                checkListItems(list);
            else if (auto *table = qobject_cast<QTableWidget *>(w))
                checkTableItems(table);
        }
    }

    // The rows of a report-style list, column by column.
    void checkTreeItems(QTreeWidget *tree, const QString &order)
    {
        const QFontMetrics fm(tree->font());
        const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int c = 0; c < tree->columnCount(); ++c) {
            if (tree->isColumnHidden(c))
                continue;
            int worst = 0;
            QString worstText;
            for (int r = 0; r < tree->topLevelItemCount(); ++r) {
                const QString text = tree->topLevelItem(r)->text(c);
                const int need = fm.horizontalAdvance(text) + margin;
                if (need > worst) {
                    worst = need;
                    worstText = text;
                }
            }
            ++Checked;
            const int has = c == tree->columnCount() - 1 && tree->header()->stretchLastSection()
                                ? std::max(tree->columnWidth(c),
                                           tree->viewport()->width() - tree->header()->sectionPosition(c))
                                : tree->columnWidth(c);
            if (worst > has)
                fail(tree, QStringLiteral("column %1 (%2) row").arg(c).arg(order), worstText, worst, has);
        }
    }

private:
    void fail(const QWidget *w, const QString &part, const QString &text, int needs, int has)
    {
        Failures << QStringLiteral("%1: %2 (%3) %4 \"%5\" needs %6 px, has %7 px")
                        .arg(FWhere,
                             w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName(),
                             QString::fromLatin1(w->metaObject()->className()), part, text)
                        .arg(needs)
                        .arg(has);
    }

    void checkLabel(QLabel *label)
    {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return;
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QFontMetrics fm(label->font());
        QRect cr = label->contentsRect();
        const int m = label->margin();
        cr.adjust(m, m, -m, -m);
        ++Checked;
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height() && !screenBoundException(label))
                fail(label, QStringLiteral("wrapped text height"), text, needs, label->height());
            return;
        }
        const int needs = widest(fm, text);
        if (needs > cr.width())
            fail(label, QStringLiteral("text"), text, needs, cr.width());
        const int lines = text.count(QLatin1Char('\n')) + 1;
        const int high = lines * fm.height();
        if (high > cr.height() + 1) // one pixel of the font's leading may go
            fail(label, QStringLiteral("text height"), text, high, cr.height());
    }

    void checkButton(QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        const QString text = shownText(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element;
        if (qobject_cast<QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QPushButton *>(button))
            element = QStyle::SE_PushButtonContents;
        else
            return; // tool buttons carry icons
        const QRect contents = button->style()->subElementRect(element, &option, button);
        int needs = QFontMetrics(button->font()).horizontalAdvance(text);
        if (!button->icon().isNull() && element == QStyle::SE_PushButtonContents)
            needs += button->iconSize().width() + 4;
        ++Checked;
        if (needs > contents.width())
            fail(button, QStringLiteral("caption"), text, needs, contents.width());
    }

    void checkGroupBox(QGroupBox *box)
    {
        if (box->title().isEmpty())
            return;
        const QString text = shownText(box->title());
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needs = QFontMetrics(box->font()).horizontalAdvance(text);
        const int has = box->width() - label.left(); // a title is cut at the box's edge
        ++Checked;
        if (needs > has)
            fail(box, QStringLiteral("title"), text, needs, has);
    }

    void checkTabBar(QTabBar *bar)
    {
        // Scroll arrows or squeezed tabs show up as a bar that needs more than it has.
        ++Checked;
        if (bar->sizeHint().width() > bar->width())
            fail(bar, QStringLiteral("tabs"),
                 QStringList([bar] {
                     QStringList t;
                     for (int i = 0; i < bar->count(); ++i)
                         t << shownText(bar->tabText(i));
                     return t;
                 }())
                     .join(QLatin1String(" | ")),
                 bar->sizeHint().width(), bar->width());
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = shownText(bar->tabText(i));
            ++Checked;
            if (fm.horizontalAdvance(text) > bar->tabRect(i).width())
                fail(bar, QStringLiteral("tab %1").arg(i), text, fm.horizontalAdvance(text),
                     bar->tabRect(i).width());
        }
    }

    void checkHeader(QHeaderView *header)
    {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const QFontMetrics fm(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            const int needs = fm.horizontalAdvance(text) + margin;
            const int has = header->sectionSize(i);
            ++Checked;
            if (needs > has)
                fail(header, QStringLiteral("section %1").arg(i), text, needs, has);
        }
    }

    void checkListItems(QListWidget *list)
    {
        const QFontMetrics fm(list->font());
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 4;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            int needs = fm.horizontalAdvance(item->text()) + margin;
            if (item->data(Qt::CheckStateRole).isValid()) // a check box is drawn
                needs += indicator;
            ++Checked;
            if (needs > list->viewport()->width())
                fail(list, QStringLiteral("item %1").arg(i), item->text(), needs, list->viewport()->width());
        }
    }

    // The cells of a grid (their lines, in the cell's font) and the captions of its rows.
    void checkTableItems(QTableWidget *table)
    {
        const int margin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        const int grid = table->showGrid() ? 1 : 0;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                if (!item || table->isRowHidden(r) || table->isColumnHidden(c))
                    continue;
                const QFontMetrics fm(item->font());
                ++Checked;
                const int needs = widest(fm, item->text()) + margin;
                if (needs > table->columnWidth(c) - grid)
                    fail(table, QStringLiteral("cell %1,%2").arg(r).arg(c), item->text(), needs,
                         table->columnWidth(c) - grid);
                const int high = (item->text().count(QLatin1Char('\n')) + 1) * fm.height();
                if (high > table->rowHeight(r) - grid)
                    fail(table, QStringLiteral("cell %1,%2 height").arg(r).arg(c), item->text(), high,
                         table->rowHeight(r) - grid);
            }
        QHeaderView *rows = table->verticalHeader();
        if (rows->isHidden())
            return;
        const QFontMetrics fm(rows->font());
        const int headerMargin = 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *item = table->verticalHeaderItem(r);
            if (!item)
                continue;
            ++Checked;
            const int needs = fm.horizontalAdvance(item->text()) + headerMargin;
            if (needs > rows->width())
                fail(rows, QStringLiteral("row %1").arg(r), item->text(), needs, rows->width());
        }
    }

    QString FWhere;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Every tab (and tab of a tab) of `root` in turn, walked.
void walkTabs(TWalker &walker, QWidget *root)
{
    walker.walk(root);
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            walker.walk(tabs->widget(i));
        }
        tabs->setCurrentIndex(was);
    }
}

void walkMainWindow(QStringList &failures, int &checked, const QString &where)
{
    TTableForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        failures << where + QStringLiteral(": the main window was not shown");
    for (double scale : {form.contentScale(), ContentScale::preferredScale()}) {
        form.setContentScale(scale);
        settle();
        TWalker walker(QStringLiteral("%1, main window at scale %2").arg(where).arg(scale, 0, 'f', 2));
        // Every page made, an element chosen (its details filled), every legend docked.
        form.pnElmClick(form.elementCell(1));
        form.filterPage();
        form.chartPage();
        form.elemDBPage();
        QTabWidget *tabs = form.PageControl1;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            walkTabs(walker, tabs->widget(i));
        }
        tabs->setCurrentWidget(form.tsTable);
        for (int layout = 0; layout < form.cbxLayout->count(); ++layout) {
            form.cbxLayout->setCurrentIndex(layout);
            settle();
            walker.walk(form.gbLegend);
        }
        form.cbxLayout->setCurrentIndex(0);
        walker.walk(form.menuBar());
        // The list in every order: its header and every row of its third column.
        TListPage *list = form.listPage();
        tabs->setCurrentWidget(form.tsList);
        for (int sort = 0; sort < list->cbxSort->count(); ++sort) {
            list->cbxSort->setCurrentIndex(sort);
            settle();
            walker.walk(list->lvList->header());
            walker.checkTreeItems(list->lvList, list->cbxSort->currentText());
        }
        list->cbxSort->setCurrentIndex(0);
        failures << walker.Failures;
        checked += walker.Checked;
    }
}

void walkWindow(QWidget *window, QStringList &failures, int &checked, const QString &where)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        failures << where + QStringLiteral(": ") + window->objectName() + QStringLiteral(" was not shown");
    settle();
    TWalker walker(where + QStringLiteral(", ") + window->objectName());
    walkTabs(walker, window);
    failures << walker.Failures;
    checked += walker.Checked;
}

// The quiz window before a round, at a question of each kind with its feedback (a wrong
// answer, the longer text), and at the result with its mistakes.
void walkQuiz(QStringList &failures, int &checked, const QString &where)
{
    ToggleQuiz();
    TQuizForm *quiz = QuizForm;
    walkWindow(quiz, failures, checked, where);
    TWalker walker(where + QStringLiteral(", quiz rounds"));
    for (int kind = 0; kind < QuizKindCount; ++kind)
        for (int range = 0; range < QuizRangeCount; ++range) {
            quiz->cbxQuizKind->setCurrentIndex(kind);
            quiz->cbxQuizRange->setCurrentIndex(range);
            quiz->setNextSeed(uint32_t(100 + kind * QuizRangeCount + range));
            quiz->btnStartClick();
            for (int i = 0; i < QuizRoundLength && quiz->round(); ++i) {
                settle();
                walker.walk(quiz);
                const TQuizQuestion &q = quiz->round()->current();
                const int wrong = q.Kind == qkClickInTable  ? (q.Right % ElementCount) + 1
                                  : q.Choices[0] == q.Right ? q.Choices[1]
                                                            : q.Choices[0];
                if (q.Kind == qkClickInTable)
                    quiz->cellClicked(wrong);
                else
                    quiz->btnChoiceClick(q.Choices.indexOf(wrong));
                settle();
                walker.walk(quiz);
                quiz->btnNextClick();
            }
            settle();
            walker.walk(quiz);
        }
    failures << walker.Failures;
    checked += walker.Checked;
    delete QuizForm;
}

int runChild(int argc, char **argv)
{
    const QString language = qEnvironmentVariable(kChildVariable);
    QApplication app(argc, argv);
    Dialogs::setNonInteractive(true);
    const QLocale locale(language == QLatin1String("fr") ? QLocale::French : QLocale::English,
                         language == QLatin1String("fr") ? QLocale::France : QLocale::UnitedKingdom);
    QLocale::setDefault(locale);
    InstallTranslators(locale);
    InitElementList();
    const QString where = QStringLiteral("%1 at %2 dpi").arg(language, qEnvironmentVariable("QT_FONT_DPI"));
    QStringList failures;
    int checked = 0;
    walkMainWindow(failures, checked, where);
    {
        TOptionsForm options;
        walkWindow(&options, failures, checked, where);
    }
    {
        TAboutBox about;
        walkWindow(&about, failures, checked, where);
    }
    {
        TAddForm add;
        walkWindow(&add, failures, checked, where);
    }
    {
        TConsoleForm console(TConsoleBuffer::instance());
        walkWindow(&console, failures, checked, where);
    }
    walkWindow(EnsureMassCalculator(), failures, checked, where);
    ToggleDiscovererList();
    walkWindow(DiscovererListForm, failures, checked, where);
    if (QListWidget *names = DiscovererListForm->findChild<QListWidget *>()) {
        // Each name chosen in turn: the name label shows it.
        TWalker walker(where + QStringLiteral(", discoverer chosen"));
        for (int i = 0; i < names->count(); ++i) {
            names->setCurrentRow(i);
            DiscovererListForm->lbDiscovererClick();
            settle();
            walker.walk(DiscovererListForm->lblDiscoName);
        }
        failures << walker.Failures;
        checked += walker.Checked;
    }
    delete DiscovererListForm;
    // The comparison with the longest texts: discoverers, configurations, words for
    // values that do not apply.
    if (ShowCompare({97, 85, 2, 96}))
        walkWindow(CompareForm, failures, checked, where);
    else
        failures << where + QStringLiteral(": the comparison window was not made");
    delete CompareForm;
    walkQuiz(failures, checked, where);
    delete MassCalculator();
    failures.removeDuplicates();
    for (const QString &f : failures)
        std::printf("clipped: %s\n", qPrintable(f));
    std::printf("checked=%d\n", checked);
    return failures.isEmpty() ? 0 : 1;
}

} // namespace

class TestClippedTexts : public QObject
{
    Q_OBJECT
private slots:
    void everyWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dpi");
        for (const char *language : {"en", "fr"})
            for (const char *dpi : {"96", "144"})
                QTest::addRow("%s, %s dpi", language, dpi) << language << dpi;
    }
    void everyWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, dpi);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), language);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_FONT_DPI"), dpi); // and no high-DPI scaling: larger fonts
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"),
                   QStringLiteral("0")); // Qt 6 scales by the dpi
        env.insert(QStringLiteral("LC_ALL"), language == QLatin1String("fr") ? "fr_FR.UTF-8" : "C");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(240000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        QStringList clipped;
        int checked = 0;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("clipped: ")))
                clipped << line.mid(9);
            else if (line.startsWith(QLatin1String("checked=")))
                checked = line.mid(8).toInt();
        }
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(QString::fromLocal8Bit(child.readAllStandardError()).right(3000)));
        QVERIFY2(checked > 1000, qPrintable(out.right(3000))); // the walk reached the windows
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 clipped texts:\n").arg(clipped.size()) +
                                               clipped.join(QLatin1Char('\n'))));
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    return testsupport::runTest(new TestClippedTexts, argc, argv);
}

#include "tst_clippedTexts.moc"
