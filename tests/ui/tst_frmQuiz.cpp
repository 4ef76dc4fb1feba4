// The quiz window played with the keyboard alone: keys 1 to 4 answer, Enter goes on, and a
// table question is answered on the table tab (arrows and Enter on the cells).
#include "testfixtures.h"
#include "testmain.h"

#include "base/uInit.h"
#include "data/uQuiz.h"
#include "ui/frmListPage.h"
#include "ui/frmQuiz.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

QString scoresFile()
{
    return TQuizScores::defaultFileName();
}

// Picks an item of a combo box with the keyboard: Home, then Down.
void chooseWithKeys(QComboBox *box, int index)
{
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// The key of the choice button that holds `number`.
Qt::Key keyFor(const TQuizQuestion &q, int number)
{
    return Qt::Key(Qt::Key_1 + q.Choices.indexOf(number));
}

// Another choice than the right one.
int wrongChoice(const TQuizQuestion &q)
{
    return q.Choices[0] == q.Right ? q.Choices[1] : q.Choices[0];
}

} // namespace

class TestQuizForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    void init()
    {
        QFile::remove(scoresFile());
        Dialogs::clearShownMessages();
        Dialogs::clearQueues();
    }
    void cleanup()
    {
        delete QuizForm;
        QVERIFY(!QuizForm);
        m_main.reset();
        if (ElemList) {
            ElemList->ClearFilters();
            ElemList->ApplyToTable = false;
        }
    }

    void menuItemMakesTheWindowOnFirstUse()
    {
        m_main = testsupport::openMainWindow(0);
        QVERIFY(m_main);
        QVERIFY(!QuizForm); // nothing of the quiz before it is asked for
        QVERIFY(!m_main->findChild<TQuizForm *>());
        QCOMPARE(m_main->mnuQuiz->text(), QStringLiteral("&Quiz"));
        QVERIFY(m_main->mnuToolsMenu->actions().contains(m_main->mnuQuiz));
        m_main->mnuQuiz->trigger();
        QVERIFY(QuizForm);
        QVERIFY(QuizForm->isVisible());
        QVERIFY(!QuizForm->isModal());
        QCOMPARE(QuizForm->objectName(), QStringLiteral("frmQuiz"));
        QCOMPARE(QuizForm->windowTitle(), QStringLiteral("Quiz"));
        TQuizForm *first = QuizForm;
        QuizForm->hide();
        m_main->mnuQuiz->trigger();
        QCOMPARE(QuizForm, first); // one window, shown again
        QVERIFY(QuizForm->isVisible());
    }

    void everyControlIsNamed()
    {
        TQuizForm form;
        const QList<QWidget *> controls = form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 16);
        for (QWidget *w : controls)
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QCOMPARE(form.btnChoice[3]->objectName(), QStringLiteral("btnChoice4"));
    }

    // A whole round: seven right, three wrong, with the keys alone.
    void roundWithKeys()
    {
        ToggleQuiz();
        TQuizForm *form = QuizForm;
        QVERIFY(form);
        QVERIFY(form->lbBest->text().contains(QStringLiteral("No best score yet")));
        chooseWithKeys(form->cbxQuizKind, qkSymbolToName);
        chooseWithKeys(form->cbxQuizRange, qrFirst20);
        form->setNextSeed(1);
        QTest::keyClick(form, Qt::Key_Return); // starts
        QVERIFY(form->round());
        QCOMPARE(form->round()->seed(), 1u);
        QVERIFY(!form->cbxQuizKind->isEnabled());

        QStringList rightAnswers;
        for (int i = 0; i < QuizRoundLength; ++i) {
            const TQuizQuestion q = form->round()->current();
            QCOMPARE(form->lbQuestion->text(), QuizQuestionText(q));
            QCOMPARE(form->lbProgress->text().left(16),
                     QStringLiteral("Question %1 of 10").arg(i + 1).left(16));
            for (int c = 0; c < QuizChoiceCount; ++c)
                QVERIFY(form->btnChoice[c]->text().endsWith(QuizChoiceText(q, q.Choices[c])));
            QVERIFY(!form->btnNext->isEnabled());
            QTest::keyClick(form, Qt::Key_Return); // no answer yet: nothing happens
            QCOMPARE(form->round()->currentIndex(), i);

            const bool right = i >= 3;
            QTest::keyClick(form->focusWidget() ? form->focusWidget() : form,
                            keyFor(q, right ? q.Right : wrongChoice(q)));
            QVERIFY(form->round()->current().answered());
            QCOMPARE(form->round()->current().correct(), right);
            QCOMPARE(form->lbFeedback->text(), QuizFeedbackText(form->round()->current()));
            QCOMPARE(form->lbFeedback->text().startsWith(QStringLiteral("Right")), right);
            // The right choice is marked and no choice takes another answer.
            for (int c = 0; c < QuizChoiceCount; ++c) {
                QVERIFY(!form->btnChoice[c]->isEnabled());
                QCOMPARE(form->btnChoice[c]->isChecked(), q.Choices[c] == q.Right);
            }
            QTest::keyClick(form, keyFor(q, q.Right));
            QCOMPARE(form->round()->current().correct(), right);
            if (!right)
                rightAnswers << QuizChoiceText(q, q.Right);
            QVERIFY(form->btnNext->isEnabled());
            QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        }
        QVERIFY(form->round()->finished());
        QCOMPARE(form->lbResult->text(),
                 QStringLiteral("Your score: 7 of 10. A new best score for this kind and range!"));
        QVERIFY(form->lbResult->isVisible());
        const QStringList mistakes = form->memMistakes->toPlainText().split(QLatin1String("\n\n"));
        QCOMPARE(mistakes.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(mistakes[i].endsWith(QStringLiteral("Right answer: %1.").arg(rightAnswers[i])),
                     qPrintable(mistakes[i]));
        QCOMPARE(readAll(scoresFile()), QByteArray("[SymbolToName]\n1-20=7\n"));
        QVERIFY(form->lbBest->text().contains(QStringLiteral("7 of 10")));
        QVERIFY(form->cbxQuizKind->isEnabled());

        // A worse round keeps the best; Enter starts it.
        form->setNextSeed(2);
        QTest::keyClick(form, Qt::Key_Return);
        QVERIFY(!form->lbResult->isVisible());
        for (int i = 0; i < QuizRoundLength; ++i) {
            const TQuizQuestion q = form->round()->current();
            QTest::keyClick(form, keyFor(q, wrongChoice(q)));
            QTest::keyClick(form, Qt::Key_Enter);
        }
        QCOMPARE(form->lbResult->text(), QStringLiteral("Your score: 0 of 10."));
        QCOMPARE(form->memMistakes->toPlainText().split(QLatin1String("\n\n")).size(), 10);
        QCOMPARE(readAll(scoresFile()), QByteArray("[SymbolToName]\n1-20=7\n"));

        // The best belongs to its kind and range.
        chooseWithKeys(form->cbxQuizRange, qrAll);
        QVERIFY(form->lbBest->text().contains(QStringLiteral("No best score yet")));
        chooseWithKeys(form->cbxQuizRange, qrFirst20);
        QVERIFY(form->lbBest->text().contains(QStringLiteral("7 of 10")));
    }

    void higherQuestionsOfferTwoChoices()
    {
        ToggleQuiz();
        TQuizForm *form = QuizForm;
        chooseWithKeys(form->cbxQuizKind, qkHigherValue);
        form->setNextSeed(3);
        QTest::keyClick(form, Qt::Key_Return);
        const TQuizQuestion q = form->round()->current();
        QCOMPARE(q.Kind, qkHigherValue);
        QVERIFY(form->btnChoice[1]->isVisible());
        QVERIFY(!form->btnChoice[2]->isVisible());
        QVERIFY(!form->btnChoice[3]->isVisible());
        QTest::keyClick(form, Qt::Key_3); // no third choice
        QTest::keyClick(form, Qt::Key_4);
        QVERIFY(!form->round()->current().answered());
        QTest::keyClick(form, keyFor(q, q.Right), Qt::KeypadModifier); // the keypad's digits too
        QVERIFY(form->round()->current().correct());
        QVERIFY(form->lbFeedback->text().contains(
            PropertyTextWithUnit(ElemList->Elements[q.Element], q.Property)));
        QVERIFY(
            form->lbFeedback->text().contains(PropertyTextWithUnit(ElemList->Elements[q.Other], q.Property)));
    }

    // The table question: Enter shows the table, the cell's Enter answers, the quiz goes on.
    void tableQuestionIsAnsweredOnTheTable()
    {
        m_main = testsupport::openMainWindow(0);
        QVERIFY(m_main);
        m_main->mnuQuiz->trigger();
        TQuizForm *form = QuizForm;
        QVERIFY(form);
        chooseWithKeys(form->cbxQuizKind, qkClickInTable);
        chooseWithKeys(form->cbxQuizRange, qrFirst56);
        form->setNextSeed(7);
        QTest::keyClick(form, Qt::Key_Return);
        m_main->PageControl1->setCurrentWidget(m_main->tsList);

        // While the quiz is hidden its question is not open: a cell click is a plain one.
        form->hide();
        QVERIFY(!form->awaitsCellClick());
        QTest::keyClick(m_main->elementCell(form->round()->current().Right), Qt::Key_Return);
        QVERIFY(!form->round()->current().answered());
        QCOMPARE(m_main->PageControl1->currentWidget(), m_main->tsList);
        m_main->PageControl1->setCurrentWidget(m_main->tsTable);
        form->show();

        for (int i = 0; i < QuizRoundLength; ++i) {
            const TQuizQuestion q = form->round()->current();
            QCOMPARE(q.Kind, qkClickInTable);
            QVERIFY(form->awaitsCellClick());
            QVERIFY(form->btnShowTable->isVisible());
            for (QPushButton *choice : form->btnChoice)
                QVERIFY(!choice->isVisible());
            QTest::keyClick(form, Qt::Key_1); // no choices to pick
            QVERIFY(!form->round()->current().answered());
            QTest::keyClick(form, Qt::Key_Return); // shows the table
            QCOMPARE(m_main->PageControl1->currentWidget(), m_main->tsTable);
            const int answer = i % 2 ? q.Right : (q.Right == 1 ? 2 : q.Right - 1);
            QTest::keyClick(m_main->elementCell(answer), Qt::Key_Return);
            QCOMPARE(m_main->PageControl1->currentWidget(), m_main->tsTable); // the list was not opened
            QCOMPARE(form->round()->current().Given, answer);
            QCOMPARE(form->lbFeedback->text(), QuizFeedbackText(form->round()->current()));
            QVERIFY(!form->awaitsCellClick());
            QTest::keyClick(m_main->elementCell(q.Right),
                            Qt::Key_Return); // an answered question takes no more
            QCOMPARE(form->round()->current().Given, answer);
            QCOMPARE(m_main->PageControl1->currentWidget(), m_main->tsList); // that was a plain cell click
            m_main->PageControl1->setCurrentWidget(m_main->tsTable);
            QTest::keyClick(form, Qt::Key_Return);
        }
        QVERIFY(form->round()->finished());
        QCOMPARE(form->round()->score(), 5);
        QVERIFY(!form->awaitsCellClick());
        QCOMPARE(readAll(scoresFile()), QByteArray("[ClickInTable]\n1-56=5\n"));
        // Once the round is over a cell click opens the list again.
        QTest::keyClick(m_main->elementCell(8), Qt::Key_Return);
        QCOMPARE(m_main->PageControl1->currentWidget(), m_main->tsList);
        QCOMPARE(m_main->listPage()->lvList->selectedItems().size(), 1);
    }

    // Elements the table's filters hide cannot be clicked: the round asks for the others and
    // keeps no best.
    void tableQuestionsAskOnlyForShownCells()
    {
        m_main = testsupport::openMainWindow(0);
        QVERIFY(m_main);
        ElemList->AddFilter(testsupport::filter(fkMass, 40, 400)); // shows hydrogen to potassium
        m_main->cbTableApplyFilters->setChecked(true);
        QTRY_VERIFY(m_main->elementCell(30)->isHidden());
        m_main->mnuQuiz->trigger();
        TQuizForm *form = QuizForm;
        chooseWithKeys(form->cbxQuizKind, qkClickInTable);
        chooseWithKeys(form->cbxQuizRange, qrFirst56);
        form->setNextSeed(7);
        QTest::keyClick(form, Qt::Key_Return);
        QVERIFY(form->lbProgress->text().contains(QStringLiteral("filters")));
        for (int i = 0; i < QuizRoundLength; ++i) {
            const TQuizQuestion q = form->round()->current();
            QVERIFY2(!m_main->elementCell(q.Element)->isHidden(), qPrintable(QString::number(q.Element)));
            QTest::keyClick(m_main->elementCell(q.Right), Qt::Key_Return);
            QTest::keyClick(form, Qt::Key_Return);
        }
        QCOMPARE(form->round()->score(), 10);
        QCOMPARE(form->lbResult->text(), QStringLiteral("Your score: 10 of 10."));
        QVERIFY(!QFile::exists(scoresFile()));
    }

    // A damaged file is reported, and replaced only when the user agrees.
    void damagedFileIsReplacedOnlyAfterAQuestion()
    {
        const QByteArray damaged("[SymbolToName]\n1-20=ten\n");
        QVERIFY(writeAll(scoresFile(), damaged));
        ToggleQuiz();
        TQuizForm *form = QuizForm;
        QVERIFY(form->lbBest->text().contains(QStringLiteral("cannot be read")));
        auto playRound = [form](uint32_t seed, int rightAnswers) {
            form->setNextSeed(seed);
            QTest::keyClick(form, Qt::Key_Return);
            for (int i = 0; i < QuizRoundLength; ++i) {
                const TQuizQuestion q = form->round()->current();
                QTest::keyClick(form, keyFor(q, i < rightAnswers ? q.Right : wrongChoice(q)));
                QTest::keyClick(form, Qt::Key_Return);
            }
        };
        Dialogs::queueButton(QMessageBox::No);
        playRound(4, 3);
        QCOMPARE(Dialogs::shownQuestions().size(), 1);
        QVERIFY(Dialogs::shownQuestions().first().contains(scoresFile()));
        QCOMPARE(readAll(scoresFile()), damaged);
        QVERIFY(form->lbBest->text().contains(QStringLiteral("3 of 10"))); // kept for the session

        playRound(5, 2); // no new best: nothing asked
        QCOMPARE(Dialogs::shownQuestions().size(), 1);

        Dialogs::queueButton(QMessageBox::Yes);
        playRound(6, 5);
        QCOMPARE(Dialogs::shownQuestions().size(), 2);
        QCOMPARE(readAll(scoresFile()), QByteArray("[SymbolToName]\n1-20=5\n"));
        QVERIFY(!form->lbBest->text().contains(QStringLiteral("cannot be read")));
    }

    void failedSaveIsReported()
    {
        QVERIFY(QDir().mkpath(scoresFile())); // a folder in the file's place
        ToggleQuiz();
        TQuizForm *form = QuizForm;
        Dialogs::queueButton(QMessageBox::Yes);
        form->setNextSeed(8);
        QTest::keyClick(form, Qt::Key_Return);
        for (int i = 0; i < QuizRoundLength; ++i) {
            QTest::keyClick(form, keyFor(form->round()->current(), form->round()->current().Right));
            QTest::keyClick(form, Qt::Key_Return);
        }
        const QStringList shown = Dialogs::shownMessages();
        QCOMPARE(shown.size(), 2); // the question, then the failure
        QVERIFY2(shown.last().startsWith(QStringLiteral("Unable to save the best scores to ") + scoresFile()),
                 qPrintable(shown.last()));
        QVERIFY(QFileInfo(scoresFile()).isDir());
        QDir(scoresFile()).removeRecursively();
    }

private:
    std::unique_ptr<TTableForm> m_main;
};

QUELVARA_TEST_MAIN(TestQuizForm)
#include "tst_frmQuiz.moc"
