// The calculator window and the quantity dialog.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uFormat.h"
#include "base/uScreenFit.h"
#include "data/uElemListClass.h"
#include "masscalc/frmAdd.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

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
        QVERIFY(scale <= ContentScale::preferredScale() && scale >= 1.0);
        QCOMPARE(form.size(), ScaledSize(QSize(595, 358), scale));
        QVERIFY(form.width() + 8 < form.screen()->availableGeometry().width());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        for (const char *name : {"Panel1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                 "Label7", "Label8", "Label9", "Label11", "Label12", "Edit", "Memo", "btnGo",
                                 "btnSave", "btnClear", "btnClose", "Timer1"})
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
