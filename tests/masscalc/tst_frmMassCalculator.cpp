// The calculator window and the quantity dialog.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uFormat.h"
#include "base/uScreenFit.h"
#include "data/uElemListClass.h"
#include "masscalc/frmAdd.h"
#include "masscalc/frmMassCalculator.h"
#include "masscalc/uFormula.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <random>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TAddForm *visibleAddForm()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dlg = qobject_cast<TAddForm *>(w); dlg && dlg->isVisible())
            return dlg;
    return nullptr;
}

// Runs the quantity dialog as the list tab does and answers it with `quantity` and OK.
// Whatever happens, the dialog is closed so that the test cannot hang.
void addFromList(const char *symbol, int quantity, QString *shownSymbol = nullptr)
{
    const TElement *e = ElemList->BySymbol(QLatin1String(symbol));
    QVERIFY(e);
    QTimer::singleShot(0, [=] {
        TAddForm *dlg = visibleAddForm();
        if (!dlg) {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
            return;
        }
        if (shownSymbol)
            *shownSymbol = dlg->Label2->text() + QLatin1Char('|') + dlg->Label4->text();
        dlg->Edit->setValue(quantity);
        dlg->btnOk->click();
    });
    QCOMPARE(ShowAddForm(nullptr, *e), int(QDialog::Accepted));
}

// Answers the next quantity dialog with `quantity` and OK (or closes whatever modal
// dialog is up instead, so that the test cannot hang).
void answerAddForm(int quantity)
{
    QTimer::singleShot(0, [=] {
        TAddForm *dlg = visibleAddForm();
        if (!dlg) {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
            return;
        }
        dlg->Edit->setValue(quantity);
        dlg->btnOk->click();
    });
}

QStringList memoLines(const TMassCalcForm *form)
{
    return form->Memo->toPlainText().split(QLatin1Char('\n'));
}

// Analyses `formula` in the window as typed, with the grouped grammar on or off.
void analyse(TMassCalcForm &form, const QString &formula, bool groups)
{
    form.cbGroups->setChecked(groups);
    form.Edit->setText(formula);
    form.btnGo->click();
}

// The composition table's rows as "symbol|name|count|mass|percent".
QStringList compositionRows(const TMassCalcForm &form)
{
    QStringList rows;
    const QTableWidget *t = form.tbComposition;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("<none>"));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Formulas of every kind: the plain grammar's edge cases, groups, hydrates, charges, and
// random text over the characters either grammar knows.
QStringList sampleFormulas()
{
    QStringList formulas = {"H2O",
                            "NaCl",
                            "CH3COOH",
                            "Ca(OH)2",
                            "Bx",
                            "Kx",
                            "H0",
                            "C123",
                            "Ra",
                            "Yb",
                            "Cn",
                            "co",
                            "Co",
                            "CO",
                            " ",
                            "JQ",
                            "H99",
                            "H100",
                            "2H",
                            "Fe2O3",
                            "SO4^2-",
                            "NH4+",
                            "[Cu(NH3)4]SO4",
                            "CaSO4.0.5H2O",
                            QString::fromUtf8("CuSO4·5H2O"),
                            QString::fromUtf8("HéO"),
                            "(H999999999)999999999"};
    const char alphabet[] = "ABCHKNOSUYabceilnory0123456789()[].*^+- ";
    std::mt19937 rng(42);
    for (int i = 0; i < 300; ++i) {
        QString f;
        const int length = 1 + int(rng() % 24);
        for (int k = 0; k < length; ++k)
            f += QLatin1Char(alphabet[rng() % (sizeof alphabet - 1)]);
        if (rng() % 5 == 0)
            f += QString::fromUtf8("·") + QString::number(rng() % 12) + QStringLiteral("H2O");
        formulas << f;
    }
    return formulas;
}

} // namespace

class TestMassCalculator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    void cleanup()
    {
        delete MassCalculator();
        QVERIFY(!MassCalculator());
        Dialogs::clearShownMessages();
    }

    void controls()
    {
        TMassCalcForm form;
        QCOMPARE(form.objectName(), QStringLiteral("frmMassCalculator"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Masse Molaire"));
        // Its designed size at the scale the desktop font asks for, as far as the screen
        // (800 pixels wide offscreen) allows.
        const double scale = ContentScale::scaleOf(&form);
        QVERIFY(scale <= ContentScale::preferredScale() && scale > 0.5);
        QCOMPARE(form.size(), ScaledSize(QSize(660, 620), scale));
        QVERIFY(form.width() + 8 < form.screen()->availableGeometry().width());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        for (const char *name :
             {"Panel1",        "Label1",   "Label2",        "Label3",         "Label4",
              "Label5",        "Label6",   "Label7",        "Label8",         "Label9",
              "Label11",       "Label12",  "Edit",          "Memo",           "btnGo",
              "btnSave",       "btnClear", "btnClose",      "Timer1",         "cbGroups",
              "tbComposition", "lbAmount", "sedAmountMass", "sedAmountMoles", "lbFormulaUnits"})
            QVERIFY2(form.findChild<QObject *>(QLatin1String(name)), name);
        QCOMPARE(form.btnGo->property("tag").toInt(), 33);
        QCOMPARE(form.btnSave->property("tag").toInt(), 4);
        QCOMPARE(form.btnClear->property("tag").toInt(), 32);
        QCOMPARE(form.btnClose->property("tag").toInt(), 6);
        QVERIFY(form.Memo->isReadOnly());
        QCOMPARE(form.Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Label7->text(), QStringLiteral("1 Sodium + 1 Chlorine"));
        QCOMPARE(form.Label6->text(), QStringLiteral("2 Hydrogen + 1 Oxygen"));
        QVERIFY(!form.btnGo->isEnabled());
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("lbResultWarning")));
        QVERIFY(form.lbResultWarning->isHidden());
        QCOMPARE(form.cbGroups->text(), QStringLiteral("&Groups and hydrates"));
        QVERIFY(!form.cbGroups->isChecked());
        QCOMPARE(form.tbComposition->rowCount(), 0);
        QVERIFY(!form.sedAmountMass->isEnabled());
        QVERIFY(!form.sedAmountMoles->isEnabled());
    }

    // Nothing is cut off: the layout's minimum fits in the window, every text fits in its
    // control, and the window with its frame fits on a 1366 × 768 screen.
    void roomForEveryControl()
    {
        TMassCalcForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        analyse(form, QString::fromUtf8("K4[Fe(CN)6]·3H2O"), true);
        form.sedAmountMass->setValue(123.456);
        form.lbResultWarning->show();
        QCoreApplication::processEvents();
        const QSize minimum = form.layout()->totalMinimumSize();
        QVERIFY2(minimum.width() <= form.width() && minimum.height() <= form.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
        QVERIFY(form.width() <= 1366 - 20 && form.height() <= 768 - 80);
        for (QWidget *w : form.findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            QVERIFY2(
                QRect(QPoint(0, 0), form.size()).contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())),
                qPrintable(w->objectName()));
            if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().contains(QLatin1Char('\n')))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().remove(QLatin1Char('&'))) <=
                             label->contentsRect().width(),
                         qPrintable(w->objectName()));
            if (auto *check = qobject_cast<QCheckBox *>(w))
                QVERIFY2(check->sizeHint().width() <= check->width(), qPrintable(w->objectName()));
            if (auto *button = qobject_cast<QPushButton *>(w))
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(w->objectName()));
        }
        // Four rows of the table show without scrolling; the number boxes show their texts.
        QVERIFY(form.tbComposition->rowCount() > 4);
        QVERIFY(form.tbComposition->viewport()->height() >=
                4 * form.tbComposition->verticalHeader()->defaultSectionSize());
        QVERIFY(!form.tbComposition->horizontalScrollBar()->isVisible());
        for (QDoubleSpinBox *box : {form.sedAmountMass, form.sedAmountMoles}) {
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 20,
                     qPrintable(box->text()));
        }
    }

    // With the box off the window writes exactly the plain analysis's report and result;
    // with it on, the grouped analysis's. Both keep working after switching back and forth.
    void modesMatchTheAnalyses()
    {
        TMassCalcForm form;
        form.show();
        for (const QString &formula : sampleFormulas()) {
            for (bool groups : {false, true}) {
                form.btnClear->click();
                analyse(form, formula, groups);
                const QByteArray bytes = formula.toUtf8();
                QStringList expected;
                double mass = 0;
                int errors = 0;
                if (groups) {
                    const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(bytes, false);
                    expected = a.Lines + GroupedFormulaSummary(a);
                    mass = a.MassTotal;
                    errors = a.ErrorCount;
                } else {
                    const TFormulaAnalysis a = AnalyseFormula(bytes, false);
                    expected = a.Lines + FormulaSummary(a);
                    mass = a.MassTotal;
                    errors = a.ErrorCount;
                }
                QCOMPARE(memoLines(&form), expected);
                QCOMPARE(form.Label11->text(), FloatToStr(mass) + QStringLiteral(" g/mol"));
                QCOMPARE(form.lbResultWarning->isVisible(), errors > 0);
            }
        }
    }

    // Alt+G switches the grammar; the next analysis uses it.
    void groupsBoxByKeyboard()
    {
        TMassCalcForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit->setFocus();
        QTest::keyClick(form.Edit, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(form.cbGroups->isChecked()); // a mnemonic clicks after a short delay
        form.Edit->setText(QStringLiteral("Ca(OH)2"));
        form.btnGo->click();
        QCOMPARE(form.Label11->text(),
                 FloatToStr(40.078 + 2 * (15.9994 + 1.00794)) + QStringLiteral(" g/mol"));
        QVERIFY(form.lbResultWarning->isHidden());
        QTest::keyClick(form.Edit, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(!form.cbGroups->isChecked());
        form.btnGo->click();
        QCOMPARE(form.Label11->text(), FloatToStr(40.078 + 15.9994 + 1.00794) + QStringLiteral(" g/mol"));
        QVERIFY(form.lbResultWarning->isVisible());
    }

    // The composition of the last result, in both grammars; shares to two decimals.
    void composition_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<QStringList>("rows");
        QTest::addRow("water") << "H2O" << false
                               << QStringList{"H|Hydrogen|2|2.01588|11.19", "O|Oxygen|1|15.9994|88.81"};
        QTest::addRow("repeats merged")
            << "CH3COOH" << false
            << QStringList{"C|Carbon|2|24.0214|40", "H|Hydrogen|4|4.03176|6.71", "O|Oxygen|2|31.9988|53.29"};
        QTest::addRow("hydrate") << QString::fromUtf8("CuSO4·5H2O") << true
                                 << QStringList{"Cu|Copper|1|63.546|25.45", "S|Sulfur|1|32.065|12.84",
                                                "O|Oxygen|9|143.9946|57.67", "H|Hydrogen|10|10.0794|4.04"};
        QTest::addRow("partial result")
            << "Ca(OH)2" << false
            << QStringList{"Ca|Calcium|1|40.078|70.21", "O|Oxygen|1|15.9994|28.03",
                           "H|Hydrogen|1|1.00794|1.77"};
        QTest::addRow("nothing recognised") << "Xx" << true << QStringList{};
    }
    void composition()
    {
        QFETCH(QString, formula);
        QFETCH(bool, groups);
        QFETCH(QStringList, rows);
        TMassCalcForm form;
        form.show();
        analyse(form, QStringLiteral("NaCl"), false); // an earlier result is replaced
        analyse(form, formula, groups);
        QCOMPARE(compositionRows(form), rows);
        double sum = 0;
        for (int r = 0; r < form.tbComposition->rowCount(); ++r)
            sum += form.tbComposition->item(r, 4)->text().toDouble();
        if (!rows.isEmpty())
            QVERIFY2(std::abs(sum - 100) <= 0.005 * rows.size(), qPrintable(FloatToStr(sum)));
        QCOMPARE(form.sedAmountMass->isEnabled(), !rows.isEmpty());
        QCOMPARE(form.sedAmountMoles->isEnabled(), !rows.isEmpty());
        QCOMPARE(form.tbComposition->horizontalHeaderItem(4)->text(), QStringLiteral("Mass %"));
    }

    // A mass gives the amount and the formula units, an amount gives the mass; a new result
    // keeps the quantity typed last and recomputes the other; "Clear" empties everything.
    void amounts()
    {
        TMassCalcForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        analyse(form, QStringLiteral("H2O"), false);
        const double water = 18.01528;

        form.sedAmountMass->setFocus();
        form.sedAmountMass->selectAll();
        QTest::keyClicks(form.sedAmountMass, QStringLiteral("36.03056"));
        QVERIFY(std::abs(form.sedAmountMoles->value() - 2.0) < 1e-12);
        QCOMPARE(form.sedAmountMoles->text(), QStringLiteral("2"));
        QCOMPARE(form.lbFormulaUnits->text(), QStringLiteral("1.204428152E24 formula units"));

        // A comma reads as the decimal point.
        form.sedAmountMass->selectAll();
        QTest::keyClicks(form.sedAmountMass, QStringLiteral("1,5"));
        QVERIFY(std::abs(form.sedAmountMoles->value() - 1.5 / water) < 1e-15);

        form.sedAmountMoles->setFocus();
        form.sedAmountMoles->selectAll();
        QTest::keyClicks(form.sedAmountMoles, QStringLiteral("0.25"));
        QVERIFY(std::abs(form.sedAmountMass->value() - 0.25 * water) < 1e-12);
        QCOMPARE(form.sedAmountMass->text(), FloatToStr(0.25 * water));
        QCOMPARE(form.lbFormulaUnits->text(),
                 FloatToStr(0.25 * 6.02214076e23) + QStringLiteral(" formula units"));

        // The amount was typed last: a heavier result needs more grams for it.
        analyse(form, QString::fromUtf8("CuSO4·5H2O"), true);
        QCOMPARE(form.sedAmountMoles->value(), 0.25);
        QVERIFY(std::abs(form.sedAmountMass->value() -
                         0.25 * form.Label11->text().section(' ', 0, 0).toDouble()) < 1e-9);

        // The mass typed last: the amount follows the result.
        form.sedAmountMass->setValue(10.0);
        analyse(form, QStringLiteral("NaCl"), false);
        QCOMPARE(form.sedAmountMass->value(), 10.0);
        QVERIFY(std::abs(form.sedAmountMoles->value() - 10.0 / (22.98977 + 35.453)) < 1e-6);

        // No result: the boxes wait, the formula units are gone.
        analyse(form, QStringLiteral("Xx"), false);
        QVERIFY(!form.sedAmountMass->isEnabled());
        QVERIFY(form.lbFormulaUnits->text().isEmpty());

        analyse(form, QStringLiteral("NaCl"), false);
        QVERIFY(!form.lbFormulaUnits->text().isEmpty());
        form.btnClear->click();
        QCOMPARE(form.tbComposition->rowCount(), 0);
        QCOMPARE(form.sedAmountMass->value(), 0.0);
        QCOMPARE(form.sedAmountMoles->value(), 0.0);
        QVERIFY(form.lbFormulaUnits->text().isEmpty());
        QVERIFY(!form.sedAmountMass->isEnabled());
        QVERIFY(!form.sedAmountMoles->isEnabled());
    }

    // Letters are refused by the boxes; a text that is no number yet changes nothing.
    void amountBoxTexts()
    {
        TMassCalcForm form;
        form.show();
        analyse(form, QStringLiteral("H2O"), false);
        form.sedAmountMass->setValue(18.01528);
        form.sedAmountMass->setFocus();
        form.sedAmountMass->selectAll();
        QTest::keyClicks(form.sedAmountMass, QStringLiteral("x"));
        QCOMPARE(form.sedAmountMass->text(), QStringLiteral("18.01528"));
        form.sedAmountMass->selectAll();
        QTest::keyClicks(form.sedAmountMass, QStringLiteral("2e"));
        QCOMPARE(form.sedAmountMass->text(), QStringLiteral("2e"));
        QTest::keyClicks(form.sedAmountMass, QStringLiteral("3"));
        QCOMPARE(form.sedAmountMass->value(), 2000.0);
        QVERIFY(std::abs(form.sedAmountMoles->value() - 2000.0 / 18.01528) < 1e-9);
    }

    void analyseAndClear()
    {
        TMassCalcForm form;
        form.show();
        QTest::keyClicks(form.Edit, QStringLiteral("H2O"));
        QVERIFY(form.btnGo->isEnabled());
        form.btnGo->click();
        QCOMPARE(memoLines(&form).first(), QStringLiteral("Analysing the string \"H2O\"..."));
        QCOMPARE(memoLines(&form).last(), QStringLiteral("Résultat final : 18.01528"));
        QCOMPARE(form.Label11->text(), QStringLiteral("18.01528 g/mol"));

        // Enter analyses again; a blank line separates the two analyses.
        QTest::keyClick(form.Edit, Qt::Key_Return);
        const QStringList lines = memoLines(&form);
        QCOMPARE(lines.size(), 6 + 1 + 6);
        QCOMPARE(lines[6], QString());
        QCOMPARE(lines[7], QStringLiteral("Analysing the string \"H2O\"..."));

        form.btnClear->click();
        QVERIFY(form.Memo->toPlainText().isEmpty());
        QVERIFY(form.Edit->text().isEmpty());
        QVERIFY(form.Label11->text().isEmpty());
        QVERIFY(!form.btnGo->isEnabled());
        // An empty formula is never analysed, by Enter either.
        QTest::keyClick(form.Edit, Qt::Key_Return);
        form.btnGoClick();
        QVERIFY(form.Memo->toPlainText().isEmpty());

        QTest::keyClicks(form.Edit, QStringLiteral(" "));
        QVERIFY(form.btnGo->isEnabled());
        form.btnGo->click();
        QCOMPARE(memoLines(&form).at(1), QStringLiteral("    -- Erreur au caractère 1"));
        QCOMPARE(form.Label11->text(), QStringLiteral("0 g/mol"));
        QVERIFY(form.lbResultWarning->isVisible());
    }

    // The result in g/mol; after an analysis that reported errors, the mass of what was
    // recognised, marked as partial. "Clear" empties both.
    void result_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("partial");
        QTest::addRow("water") << "H2O"
                               << "18.01528 g/mol" << false;
        QTest::addRow("repeated elements") << "CH3COOH"
                                           << "60.05196 g/mol" << false;
        QTest::addRow("brackets") << "Ca(OH)2" << FloatToStr(40.078 + 15.9994 + 1.00794) + " g/mol" << true;
        QTest::addRow("nothing recognised") << "("
                                            << "0 g/mol" << true;
        QTest::addRow("unknown letter after a symbol")
            << "Kx" << FloatToStr(ElemList->BySymbol(QStringLiteral("K"))->Mass) + " g/mol" << true;
    }
    void result()
    {
        QFETCH(QString, formula);
        QFETCH(QString, result);
        QFETCH(bool, partial);
        TMassCalcForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // After an analysis with the other outcome, so that a mark left over is seen.
        form.Edit->setText(partial ? QStringLiteral("NaCl") : QStringLiteral("Na(Cl"));
        form.btnGo->click();
        QCOMPARE(form.lbResultWarning->isVisible(), !partial);
        form.Edit->setText(formula);
        form.btnGo->click();
        QCOMPARE(form.Label11->text(), result);
        QCOMPARE(form.lbResultWarning->isVisible(), partial);
        QCOMPARE(form.lbResultWarning->text(), QStringLiteral("formula has errors: partial mass"));
        QCOMPARE(form.lbResultWarning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Both fit in the window beside the buttons.
        for (QLabel *label : {form.Label11, form.lbResultWarning})
            QVERIFY2(label->isHidden() || label->fontMetrics().horizontalAdvance(label->text()) <=
                                              label->contentsRect().width(),
                     qPrintable(label->text()));

        form.btnClear->click();
        QVERIFY(form.Label11->text().isEmpty());
        QVERIFY(form.lbResultWarning->isHidden());
    }

    // The formula box holds at most 4096 characters: an edit that would make it longer
    // loses the end of what it inserted, and one message says so.
    void formulaCap_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        const QString h4096(4096, QLatin1Char('H'));
        QTest::addRow("fits exactly") << "" << 0 << h4096 << h4096 << false;
        QTest::addRow("cut") << "" << 0 << QString(5000, 'H') << h4096 << true;
        QTest::addRow("a megabyte, cut") << "" << 0 << QString(1 << 20, 'O') << QString(4096, 'O') << true;
        QTest::addRow("in the middle")
            << "NaCl" << 2 << QString(5000, 'O') << "Na" + QString(4092, 'O') + "Cl" << true;
        QTest::addRow("one over the limit") << h4096 << 4096 << "O" << h4096 << true;
        const QString face = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
        QTest::addRow("never half a character")
            << QString(4095, 'H') << 4095 << face + face << QString(4095, 'H') << true;
    }
    void formulaCap()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(bool, message);
        for (bool paste : {false, true}) {
            TMassCalcForm form;
            Dialogs::clearShownMessages();
            form.Edit->setText(before);
            form.Edit->setCursorPosition(cursor);
            if (paste) {
                QApplication::clipboard()->setText(inserted);
                if (QApplication::clipboard()->text() != inserted)
                    continue; // no clipboard on this platform
                form.Edit->paste();
            } else {
                form.Edit->insert(inserted);
            }
            QCOMPARE(form.Edit->text().size(), after.size());
            QCOMPARE(form.Edit->text(), after);
            QCoreApplication::processEvents();
            const QStringList shown = Dialogs::shownMessages();
            QCOMPARE(shown.size(), message ? 1 : 0);
            if (message)
                QCOMPARE(shown.first(),
                         QStringLiteral(
                             "A formula holds at most 4096 characters: what did not fit was left out."));
        }
    }

    // An element from the quantity dialog that does not fit whole is not added at all.
    void appendBeyondTheCap()
    {
        TMassCalcForm form;
        form.Edit->setText(QString(4094, 'H'));
        form.AppendToFormula(QStringLiteral("O2"));
        QCOMPARE(form.Edit->text().size(), 4096);
        form.AppendToFormula(QStringLiteral("Fe2"));
        QCOMPARE(form.Edit->text(), QString(4094, 'H') + QStringLiteral("O2"));
        QCoreApplication::processEvents();
        QCOMPARE(Dialogs::shownMessages().size(), 1);
    }

    void warningBlinks()
    {
        TMassCalcForm form;
        const QColor red(255, 0, 0);
        const QColor normal = form.Label8->palette().color(QPalette::WindowText);
        QVERIFY(normal != red);
        form.Timer1Timer();
        QCOMPARE(form.Label8->palette().color(QPalette::WindowText), red);
        form.Timer1Timer();
        QCOMPARE(form.Label8->palette().color(QPalette::WindowText), normal);
        QCOMPARE(form.Timer1->interval(), 1000);
    }

    void save()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        TMassCalcForm form;
        form.Edit->setText(QStringLiteral("Hé"));
        form.btnGo->click();
        const QStringList lines = memoLines(&form);

        Dialogs::queueFileName(path);
        form.btnSave->click();
        QCOMPARE(testsupport::readAll(path), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QVERIFY(Dialogs::shownMessages().isEmpty()); // a new file needs no confirmation

        // Cancelling the file dialog does nothing.
        Dialogs::queueFileName(QString());
        form.btnSave->click();
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void saveEmptyReport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.txt"));
        TMassCalcForm form;
        Dialogs::queueFileName(path);
        form.btnSaveClick();
        QVERIFY(QFile::exists(path));
        QCOMPARE(testsupport::readAll(path), QByteArray());
    }

    void saveOverExisting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("overwritten");
        QTest::addRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::addRow("No") << int(QMessageBox::No) << false;
        QTest::addRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void saveOverExisting()
    {
        QFETCH(int, answer);
        QFETCH(bool, overwritten);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        writeFile(path, "keep me\n");

        TMassCalcForm form;
        form.Edit->setText(QStringLiteral("NaCl"));
        form.btnGo->click();
        Dialogs::queueFileName(path);
        Dialogs::queueButton(QMessageBox::StandardButton(answer));
        form.btnSave->click();
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList{QStringLiteral("Are you sure you want to overwrite %1?").arg(path)});
        if (overwritten)
            QVERIFY(testsupport::readAll(path).startsWith("Analysing the string \"NaCl\"...\n"));
        else
            QCOMPARE(testsupport::readAll(path), QByteArray("keep me\n"));
    }

    void saveFailure()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/report.txt"));
        TMassCalcForm form;
        form.Edit->setText(QStringLiteral("H"));
        form.btnGo->click();
        const QString before = form.Memo->toPlainText();
        Dialogs::queueFileName(path);
        form.btnSave->click();
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        QVERIFY(Dialogs::shownMessages().first().contains(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(form.Memo->toPlainText(), before);
    }

    void toggle()
    {
        QVERIFY(!MassCalculator());
        ToggleMassCalculator();
        QPointer<TMassCalcForm> form = MassCalculator();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(!form->parentWidget());
        ToggleMassCalculator();
        QCOMPARE(MassCalculator(), form.data());
        QVERIFY(!form->isVisible());
        ToggleMassCalculator();
        QVERIFY(form->isVisible());
    }

    void menuToggles()
    {
        TTableForm main;
        QAction *action = main.findChild<QAction *>(QStringLiteral("mnuMassCalc"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(MassCalculator());
        QVERIFY(MassCalculator()->isVisible());
        action->trigger();
        QVERIFY(MassCalculator());
        QVERIFY(!MassCalculator()->isVisible());
    }

    void closeBoxHidesCloseButtonDestroys()
    {
        ToggleMassCalculator();
        QPointer<TMassCalcForm> form = MassCalculator();
        form->Edit->setText(QStringLiteral("NaCl"));
        form->btnGo->click();
        const QString report = form->Memo->toPlainText();

        // The frame's close box only hides the window: formula and report are kept.
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        ToggleMassCalculator();
        QCOMPARE(MassCalculator(), form.data());
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit->text(), QStringLiteral("NaCl"));
        QCOMPARE(form->Memo->toPlainText(), report);

        // "Close" destroys it; the next opening starts afresh.
        form->btnClose->click();
        QVERIFY(!MassCalculator());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
        ToggleMassCalculator();
        QVERIFY(MassCalculator());
        QVERIFY(MassCalculator()->Edit->text().isEmpty());
        QVERIFY(MassCalculator()->Memo->toPlainText().isEmpty());
        QVERIFY(!MassCalculator()->btnGo->isEnabled());
    }

    void addFromListWithoutCalculator()
    {
        QVERIFY(!MassCalculator());
        QString shown;
        addFromList("C", 2, &shown);
        QCOMPARE(shown, QStringLiteral("C|") + ElemList->BySymbol(QStringLiteral("C"))->Name);
        QVERIFY(MassCalculator());
        QVERIFY(!MassCalculator()->isVisible()); // created, not shown
        addFromList("O", 1);
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("C2O"));
        QVERIFY(MassCalculator()->btnGo->isEnabled());

        ToggleMassCalculator();
        QVERIFY(MassCalculator()->isVisible());
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("C2O"));
    }

    // The list tab's "Add...", double click and Enter all run the quantity dialog.
    void addThroughListTab()
    {
        TTableForm main;
        main.show();
        main.PageControl1->setCurrentWidget(main.tsList);
        TListPage *list = main.listPage();
        QVERIFY(list && list->lvList && list->btnAdd);
        if (list->lvList->topLevelItemCount() == 0)
            list->FillList();
        auto select = [list](const QString &symbol) {
            for (int i = 0; i < list->lvList->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = list->lvList->topLevelItem(i);
                if (item->text(1) == symbol) {
                    list->lvList->setCurrentItem(item);
                    list->lbListClick(list->lvList);
                    return item;
                }
            }
            return static_cast<QTreeWidgetItem *>(nullptr);
        };

        QVERIFY(select(QStringLiteral("C")));
        answerAddForm(2);
        list->btnAdd->click();
        QVERIFY(MassCalculator());
        QVERIFY(!MassCalculator()->isVisible());
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("C2"));

        QTreeWidgetItem *oxygen = select(QStringLiteral("O"));
        QVERIFY(oxygen);
        answerAddForm(1);
        // A double click as the toolkit delivers it: a press and release, then the second press.
        const QPoint at = list->lvList->visualItemRect(oxygen).center();
        QTest::mouseClick(list->lvList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->lvList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("C2O"));

        answerAddForm(3);
        QTest::keyClick(list->lvList, Qt::Key_Return);
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("C2OO3"));

        main.mnuMassCalc->trigger();
        QVERIFY(MassCalculator()->isVisible());
        QVERIFY(MassCalculator()->btnGo->isEnabled());
    }

    void quantity_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("formula");
        QTest::addRow("0") << 0 << QString();
        QTest::addRow("1") << 1 << QStringLiteral("Fe");
        QTest::addRow("2") << 2 << QStringLiteral("Fe2");
        QTest::addRow("10") << 10 << QStringLiteral("Fe10");
        QTest::addRow("99") << 99 << QStringLiteral("Fe99");
        QTest::addRow("100") << 100 << QString();
    }

    void quantity()
    {
        QFETCH(int, quantity);
        QFETCH(QString, formula);
        EnsureMassCalculator()->Edit->setText(QStringLiteral("H2"));
        TAddForm dlg;
        dlg.Label2->setText(QStringLiteral("Fe"));
        dlg.show();
        dlg.Edit->setValue(quantity);
        QVERIFY(dlg.btnOk->isEnabled());
        dlg.btnOk->click();
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("H2") + formula);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void addDialogControls()
    {
        TAddForm dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("frmAdd"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Ajouter"));
        QCOMPARE(dlg.Label1->text(), QStringLiteral("Adding the following element:"));
        QCOMPARE(dlg.Edit->minimum(), 0);
        QCOMPARE(dlg.Edit->maximum(), 100);
        QCOMPARE(dlg.Edit->value(), 0);
        QVERIFY(dlg.btnOk->isDefault());
        QCOMPARE(dlg.btnOk->property("tag").toInt(), 22);
        QCOMPARE(dlg.btnCancel->property("tag").toInt(), 23);
    }

    void addCancelled()
    {
        TAddForm dlg;
        dlg.Label2->setText(QStringLiteral("C"));
        dlg.show();
        dlg.Edit->setValue(5);
        dlg.btnCancel->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!MassCalculator());
    }

    void addByEnterOnce()
    {
        TAddForm dlg;
        dlg.Label2->setText(QStringLiteral("N"));
        dlg.show();
        dlg.Edit->setValue(3);
        QTest::keyClick(dlg.Edit, Qt::Key_Return);
        QVERIFY(MassCalculator());
        QCOMPARE(MassCalculator()->Edit->text(), QStringLiteral("N3"));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void blankQuantityDisablesOk()
    {
        TAddForm dlg;
        dlg.Label2->setText(QStringLiteral("N"));
        dlg.show();
        QVERIFY(dlg.btnOk->isEnabled());
        dlg.Edit->clear();
        QVERIFY(!dlg.btnOk->isEnabled());
        QTest::keyClick(dlg.Edit, Qt::Key_Return);
        QVERIFY(!MassCalculator());
        QTest::keyClicks(dlg.Edit, QStringLiteral("4"));
        QVERIFY(dlg.btnOk->isEnabled());
    }
};

QUELVARA_TEST_MAIN(TestMassCalculator)
#include "tst_frmMassCalculator.moc"
