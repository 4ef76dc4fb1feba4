// The table tab's study aids: the atomic number painted in every cell, "Show values" under
// the symbol, the gradient legend's ends with their unit, and the search field (Ctrl+F from
// any tab, dimming of the cells that do not match, Up/Down between matches, Enter opening
// the match on the List tab, Escape clearing).
#include "ui/frmTable.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uUnits.h"
#include "testfixtures.h"
#include "testmain.h"
#include "text/ustrings.h"
#include "ui/frmGradientLegend.h"
#include "ui/frmListPage.h"
#include "ui/uDecimalEdit.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {
constexpr int kMeltingLayout = 4; // item of cbxLayout
constexpr int kSecondIonisationLayout = 10;

// The share of the pixels of `area` in the cell's picture that are not its background.
double markedShare(TPanel *cell, const QRect &area)
{
    const QImage image = cell->grab().toImage();
    const QRgb background = cell->color().rgb();
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                ++marked;
    return double(marked) / (area.width() * area.height());
}
} // namespace

class TestTableSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ResetColorSettings();
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanupTestCase() { m_form.reset(); }
    void init()
    {
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_form->edSearch->clear();
        m_form->cbShowValues->setChecked(false);
        setLayout(0);
    }
    void cleanup()
    {
        SetDisplayUnits(TDisplayUnits());
        if (ElemList->FilterCount() > 0 || m_form->cbTableApplyFilters->isChecked()) {
            ElemList->ClearFilters();
            m_form->cbTableApplyFilters->setChecked(false);
        }
    }

    void cornerNumbers();
    void ctrlFFromEveryTab_data();
    void ctrlFFromEveryTab();
    void typingDimsTheOthers();
    void dimmingLeavesTheColours();
    void noMatchMarksTheField();
    void upDownMoveTheCurrentMatch();
    void enterOpensTheMatch_data();
    void enterOpensTheMatch();
    void escapeClears();
    void hiddenCellsAreNoMatches();
    void showValues_data();
    void showValues();
    void valuesFollowTheUnits();
    void valuesOnlyInGradientLayouts();
    void legendEnds_data();
    void legendEnds();

private:
    TElementCell *cell(int number) const { return qobject_cast<TElementCell *>(m_form->elementCell(number)); }
    void setLayout(int index)
    {
        m_form->cbxLayout->setCurrentIndex(index);
        m_form->cbxLayoutChange();
    }
    void type(const QString &text)
    {
        m_form->actFind->trigger();
        QTest::keyClicks(m_form->edSearch, text);
    }
    void press(int key) { QTest::keyClick(m_form->edSearch, Qt::Key(key)); }
    QList<int> dimmed() const
    {
        QList<int> out;
        for (int n = 1; n <= ElementCount; ++n)
            if (cell(n)->isDimmed())
                out << n;
        return out;
    }
    int currentNumber() const
    {
        const int index = m_form->currentSearchMatch();
        return index >= 0 ? m_form->searchMatches().value(index) : 0;
    }
    std::unique_ptr<TTableForm> m_form;
};

void TestTableSearch::cornerNumbers()
{
    // The number is painted in the top left corner; the caption stays the symbol.
    for (int n : {1, 26, 112}) {
        TElementCell *c = cell(n);
        QVERIFY(c);
        QCOMPARE(c->caption(), ElementTable()[n - 1].ShortName);
        QVERIFY2(markedShare(c, QRect(2, 2, 12, 9)) > 0.08, qPrintable(c->objectName()));
    }
    // The group headers are not element cells and have no number of their own.
    QVERIFY(!qobject_cast<TElementCell *>(m_form->findChild<TPanel *>(QStringLiteral("pnNum1"))));
}

void TestTableSearch::ctrlFFromEveryTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("table") << 0;
    QTest::addRow("list") << 1;
    QTest::addRow("database") << 2;
    QTest::addRow("charts") << 3;
    QTest::addRow("filters") << 4;
}

void TestTableSearch::ctrlFFromEveryTab()
{
    QFETCH(int, tab);
    m_form->edSearch->setText(QStringLiteral("iron"));
    m_form->PageControl1->setCurrentIndex(tab);
    QWidget *page = m_form->PageControl1->currentWidget();
    page->setFocus(Qt::OtherFocusReason);
    QWidget *from = QApplication::focusWidget();
    QVERIFY(from);
    QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsTable);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->edSearch));
    QCOMPARE(m_form->edSearch->selectedText(), QStringLiteral("iron"));
    // Typing replaces the selected text.
    QTest::keyClicks(m_form->edSearch, QStringLiteral("Zn"));
    QCOMPARE(m_form->edSearch->text(), QStringLiteral("Zn"));
}

void TestTableSearch::typingDimsTheOthers()
{
    QVERIFY(dimmed().isEmpty());
    type(QStringLiteral("ar"));
    // Argon, arsenic, then carbon, barium, samarium and darmstadtium by their English names.
    const QVector<int> matches{18, 33, 6, 56, 62, 110};
    QCOMPARE(m_form->searchMatches(), matches);
    for (int n = 1; n <= ElementCount; ++n)
        QCOMPARE(cell(n)->isDimmed(), !matches.contains(n));
    // The matches are painted as they were, the others under the veil.
    QCOMPARE(markedShare(cell(56), QRect(30, 2, 3, 3)), 0.0);
    QCOMPARE(markedShare(cell(26), QRect(30, 2, 3, 3)), 1.0);
    QCOMPARE(currentNumber(), 18);
    QVERIFY(cell(18)->isCurrentMatch());
    QCOMPARE(InputMark(m_form->edSearch), QString());
}

void TestTableSearch::dimmingLeavesTheColours()
{
    setLayout(1);
    QList<QColor> before;
    for (TPanel *c : m_form->elementCells())
        before << c->color();
    type(QStringLiteral("o"));
    QVERIFY(!dimmed().isEmpty());
    QList<QColor> after;
    for (TPanel *c : m_form->elementCells())
        after << c->color();
    QCOMPARE(after, before);
}

void TestTableSearch::noMatchMarksTheField()
{
    type(QStringLiteral("xq"));
    QVERIFY(m_form->searchMatches().isEmpty());
    QCOMPARE(dimmed().size(), ElementCount);
    QCOMPARE(m_form->currentSearchMatch(), -1);
    QCOMPARE(InputMark(m_form->edSearch), ustrings::rssearchnomatch());
    QCOMPARE(m_form->edSearch->toolTip(), ustrings::rssearchnomatch());
    // Enter with no match opens nothing.
    press(Qt::Key_Return);
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsTable);
    press(Qt::Key_Backspace);
    QCOMPARE(m_form->edSearch->text(), QStringLiteral("x"));
    QVERIFY(!m_form->searchMatches().isEmpty()); // xenon
    QCOMPARE(InputMark(m_form->edSearch), QString());
}

void TestTableSearch::upDownMoveTheCurrentMatch()
{
    type(QStringLiteral("ar"));
    const QVector<int> matches = m_form->searchMatches();
    QCOMPARE(matches.size(), 6);
    for (int i = 1; i <= matches.size(); ++i) {
        press(Qt::Key_Down);
        QCOMPARE(currentNumber(), matches[i % matches.size()]); // round to the first again
    }
    press(Qt::Key_Up);
    QCOMPARE(currentNumber(), matches.last());
    for (int n = 1; n <= ElementCount; ++n)
        QCOMPARE(cell(n)->isCurrentMatch(), n == matches.last());
    // The keys stay with the field: typing goes on where it was.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->edSearch));
    // The current match carries the focus frame.
    QVERIFY(markedShare(cell(matches.last()), QRect(2, 20, 2, 4)) == 1.0);
    QVERIFY(markedShare(cell(matches.first()), QRect(2, 20, 2, 4)) < 1.0);
}

void TestTableSearch::enterOpensTheMatch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addRow("symbol") << "fe" << 0 << "Fe"
                            << "Iron";
    QTest::addRow("number") << "79" << 0 << "Au"
                            << "Gold";
    QTest::addRow("second match") << "fe" << 1 << "Fm"
                                  << "Fermium";
}

void TestTableSearch::enterOpensTheMatch()
{
    QFETCH(QString, query);
    QFETCH(int, downs);
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    type(query);
    for (int i = 0; i < downs; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
    TListPage *list = m_form->listPage();
    const QList<QTreeWidgetItem *> selected = list->lvList->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(1), symbol);
    QVERIFY2(list->lbName->text().startsWith(name), qPrintable(list->lbName->text()));
    QCOMPARE(list->pnSelected->caption(), symbol);
}

void TestTableSearch::escapeClears()
{
    type(QStringLiteral("ne"));
    QVERIFY(!dimmed().isEmpty());
    press(Qt::Key_Escape);
    QCOMPARE(m_form->edSearch->text(), QString());
    QVERIFY(dimmed().isEmpty());
    QVERIFY(m_form->searchMatches().isEmpty());
    for (int n = 1; n <= ElementCount; ++n)
        QVERIFY(!cell(n)->isCurrentMatch());
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsTable);
}

void TestTableSearch::hiddenCellsAreNoMatches()
{
    type(QStringLiteral("fe"));
    QCOMPARE(m_form->searchMatches(), (QVector<int>{26, 100}));
    // Iron's mass, 55.845, lies inside the filter: the table hides it.
    ElemList->AddFilter(testsupport::filter(fkMass, 55.0, 56.0));
    m_form->cbTableApplyFilters->setChecked(true);
    QVERIFY(cell(26)->isHidden());
    QCOMPARE(m_form->searchMatches(), (QVector<int>{100}));
    QCOMPARE(currentNumber(), 100);
    press(Qt::Key_Return);
    QCOMPARE(m_form->listPage()->pnSelected->caption(), QStringLiteral("Fm"));
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    // Shown again, it matches again; the current match stays where it was.
    m_form->cbTableApplyFilters->setChecked(false);
    QCOMPARE(m_form->searchMatches(), (QVector<int>{26, 100}));
    QCOMPARE(currentNumber(), 100);
}

void TestTableSearch::showValues_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addRow("known melting point") << kMeltingLayout << 26 << "1811";
    QTest::addRow("unknown melting point") << kMeltingLayout << 112 << "?";
    QTest::addRow("rounded mass") << 2 << 1 << "1.008";
    QTest::addRow("year from antiquity") << 3 << 26 << "Ant.";
    QTest::addRow("not applicable") << kSecondIonisationLayout << 1 << "";
    QTest::addRow("second ionisation") << kSecondIonisationLayout << 3 << "7298";
}

void TestTableSearch::showValues()
{
    QFETCH(int, layout);
    QFETCH(int, number);
    QFETCH(QString, text);
    setLayout(layout);
    QCOMPARE(cell(number)->valueText(), QString());
    m_form->cbShowValues->setChecked(true);
    QCOMPARE(cell(number)->valueText(), text);
    // Written small under the symbol, inside the cell.
    if (!text.isEmpty())
        QVERIFY(markedShare(cell(number), QRect(4, 33, 28, 8)) > 0.05);
    m_form->cbShowValues->setChecked(false);
    QCOMPARE(cell(number)->valueText(), QString());
    QCOMPARE(markedShare(cell(number), QRect(4, 35, 28, 6)), 0.0);
}

void TestTableSearch::valuesFollowTheUnits()
{
    setLayout(kMeltingLayout);
    m_form->cbShowValues->setChecked(true);
    m_form->mnuTempCelsius->trigger();
    QCOMPARE(cell(26)->valueText(), QStringLiteral("1538"));
    QCOMPARE(cell(2)->valueText(), QStringLiteral("-272.2"));
    m_form->mnuTempKelvin->trigger();
    QCOMPARE(cell(26)->valueText(), QStringLiteral("1811"));
}

void TestTableSearch::valuesOnlyInGradientLayouts()
{
    m_form->cbShowValues->setChecked(true);
    for (int layout : {0, 1}) {
        setLayout(layout);
        for (int n = 1; n <= ElementCount; ++n)
            QCOMPARE(cell(n)->valueText(), QString());
    }
    setLayout(kMeltingLayout);
    QCOMPARE(cell(26)->valueText(), QStringLiteral("1811"));
    setLayout(0);
    QCOMPARE(cell(26)->valueText(), QString());
}

void TestTableSearch::legendEnds_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("energy");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addRow("melting K") << kMeltingLayout << int(tuKelvin) << int(euAsStored) << "0.95 K"
                               << "3825 K";
    QTest::addRow("melting °C") << kMeltingLayout << int(tuCelsius) << int(euAsStored) << "-272.2 °C"
                                << "3551.85 °C";
    // The not-applicable -1 of hydrogen is no minimum: barium's 965.2 is.
    QTest::addRow("second kJ/mol") << kSecondIonisationLayout << int(tuKelvin) << int(euAsStored)
                                   << "965.2 kJ/mol"
                                   << "7298.1 kJ/mol";
    QTest::addRow("second eV") << kSecondIonisationLayout << int(tuKelvin) << int(euElectronVolt)
                               << "10.0036 eV"
                               << "75.6395 eV";
    QTest::addRow("year, no unit") << 3 << int(tuKelvin) << int(euAsStored) << "1669"
                                   << "1996";
    QTest::addRow("mass") << 2 << int(tuFahrenheit) << int(euElectronVolt) << "1.00794 u"
                          << "285 u";
}

void TestTableSearch::legendEnds()
{
    QFETCH(int, layout);
    QFETCH(int, temperature);
    QFETCH(int, energy);
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    setLayout(layout);
    QCOMPARE(m_form->legendForm(), static_cast<QWidget *>(GradientLegendForm));
    TDisplayUnits units;
    units.Temperature = TTemperatureUnit(temperature);
    units.Energy = TEnergyUnit(energy);
    // As the View menu changes them: the window refreshes its views.
    SetDisplayUnits(units);
    QCOMPARE(GradientLegendForm->lbMinValue->text(), minText);
    QCOMPARE(GradientLegendForm->lbMaxValue->text(), maxText);
    QVERIFY(GradientLegendForm->lbMinValue->isVisible());
    QVERIFY(GradientLegendForm->lbMaxValue->isVisible());
}

QUELVARA_TEST_MAIN(TestTableSearch)
#include "tst_tableSearch.moc"
