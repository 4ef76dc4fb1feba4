#include "ui/frmQuiz.h"

#include "base/uScreenFit.h"
#include "text/ustrings.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uToolWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

TQuizForm *QuizForm = nullptr;

TQuizForm::TQuizForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmQuiz"));
    setWindowTitle(tr("Quiz"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    lbQuizKind = named(new QLabel(tr("&Kind of question:"), this), "lbQuizKind");
    cbxQuizKind = named(new QComboBox(this), "cbxQuizKind");
    for (int k = 0; k < QuizKindCount; ++k)
        cbxQuizKind->addItem(QuizKindCaption(TQuizKind(k)));
    lbQuizKind->setBuddy(cbxQuizKind);
    lbQuizRange = named(new QLabel(tr("&Elements:"), this), "lbQuizRange");
    cbxQuizRange = named(new QComboBox(this), "cbxQuizRange");
    for (int r = 0; r < QuizRangeCount; ++r)
        cbxQuizRange->addItem(QuizRangeCaption(TQuizRange(r)));
    lbQuizRange->setBuddy(cbxQuizRange);
    btnStart = named(new QPushButton(tr("&Start the quiz"), this), "btnStart");

    lbBest = named(new QLabel(this), "lbBest");
    lbBest->setWordWrap(true);
    lbProgress = named(new QLabel(this), "lbProgress");
    lbQuestion = named(new QLabel(this), "lbQuestion");
    lbQuestion->setWordWrap(true);
    QFont big = lbQuestion->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    lbQuestion->setFont(big);
    lbQuestion->setTextFormat(Qt::PlainText);

    auto *choices = new QGridLayout;
    for (int i = 0; i < QuizChoiceCount; ++i) {
        QPushButton *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("btnChoice%1").arg(i + 1));
        button->setCheckable(true);
        button->setMinimumHeight(button->sizeHint().height() * 3 / 2);
        btnChoice[i] = button;
        choices->addWidget(button, i / 2, i % 2);
        connect(button, &QPushButton::clicked, this, [this, i] { btnChoiceClick(i); });
    }
    btnShowTable = named(new QPushButton(tr("Show the &table"), this), "btnShowTable");
    lbFeedback = named(new QLabel(this), "lbFeedback");
    lbFeedback->setWordWrap(true);
    lbFeedback->setTextFormat(Qt::PlainText);
    btnNext = named(new QPushButton(tr("&Next question"), this), "btnNext");

    lbResult = named(new QLabel(this), "lbResult");
    lbResult->setWordWrap(true);
    lbResult->setFont(big);
    lbMistakes = named(new QLabel(tr("&Mistakes:"), this), "lbMistakes");
    memMistakes = named(new QPlainTextEdit(this), "memMistakes");
    memMistakes->setReadOnly(true);
    lbMistakes->setBuddy(memMistakes);
    btnClose = named(new QPushButton(tr("Close"), this), "btnClose");
    btnClose->setProperty("tag", 6);

    auto *choose = new QHBoxLayout;
    choose->addWidget(lbQuizKind);
    choose->addWidget(cbxQuizKind, 1);
    choose->addSpacing(8);
    choose->addWidget(lbQuizRange);
    choose->addWidget(cbxQuizRange, 1);
    auto *start = new QHBoxLayout;
    start->addWidget(lbBest, 1);
    start->addWidget(btnStart);
    auto *next = new QHBoxLayout;
    next->addWidget(btnShowTable);
    next->addStretch(1);
    next->addWidget(btnNext);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addLayout(choose);
    main->addLayout(start);
    main->addSpacing(6);
    main->addWidget(lbProgress);
    main->addWidget(lbQuestion);
    main->addLayout(choices);
    main->addWidget(lbFeedback);
    main->addLayout(next);
    main->addWidget(lbResult);
    main->addWidget(lbMistakes);
    main->addWidget(memMistakes, 1);
    main->addStretch(0);
    main->addLayout(bottom);

    connect(btnStart, &QPushButton::clicked, this, &TQuizForm::btnStartClick);
    connect(btnNext, &QPushButton::clicked, this, &TQuizForm::btnNextClick);
    connect(btnShowTable, &QPushButton::clicked, this, &TQuizForm::btnShowTableClick);
    connect(btnClose, &QPushButton::clicked, this, &TQuizForm::btnCloseClick);
    connect(cbxQuizKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TQuizForm::cbxQuizKindChange);
    connect(cbxQuizRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TQuizForm::cbxQuizKindChange);

    InitButtonGlyphs(this);
    FScores.load(TQuizScores::defaultFileName());
    setPlaying(false);
    lbResult->hide();
    lbMistakes->hide();
    memMistakes->hide();
    showBest();

    // Its designed size grows with the desktop font, as far as the screen allows.
    QSize size = ScaledSize(QSize(600, 480), ContentScale::preferredScale());
    if (const QScreen *where = screen())
        size = size.boundedTo(where->availableGeometry().size() - QSize(8, 32));
    resize(size.expandedTo(minimumSizeHint()));
    btnStart->setFocus(Qt::OtherFocusReason);
}

TQuizForm::~TQuizForm()
{
    if (QuizForm == this)
        QuizForm = nullptr;
}

void TQuizForm::setNextSeed(uint32_t seed)
{
    FHasNextSeed = true;
    FNextSeed = seed;
}

TQuizKind TQuizForm::chosenKind() const
{
    return TQuizKind(std::max(0, cbxQuizKind->currentIndex()));
}

TQuizRange TQuizForm::chosenRange() const
{
    return TQuizRange(std::max(0, cbxQuizRange->currentIndex()));
}

void TQuizForm::setPlaying(bool playing)
{
    FPlaying = playing;
    cbxQuizKind->setEnabled(!playing);
    cbxQuizRange->setEnabled(!playing);
    btnStart->setEnabled(!playing);
    lbProgress->setVisible(playing);
    lbQuestion->setVisible(playing);
    for (QPushButton *button : btnChoice)
        button->setVisible(playing);
    btnShowTable->setVisible(playing);
    lbFeedback->setVisible(playing);
    btnNext->setVisible(playing);
}

void TQuizForm::showBest()
{
    QString text;
    const int best = FScores.best(chosenKind(), chosenRange());
    if (best >= 0)
        text = tr("Best score for this kind and range: %1 of %2").arg(best).arg(QuizRoundLength);
    else
        text = tr("No best score yet for this kind and range.");
    if (FScores.damaged())
        text += QLatin1Char('\n') + tr("The file of best scores cannot be read (%1); it is replaced only "
                                       "if you agree when a new best score is to be kept.")
                                        .arg(FScores.damage());
    lbBest->setText(text);
}

void TQuizForm::cbxQuizKindChange()
{
    showBest();
}

void TQuizForm::btnStartClick()
{
    if (FPlaying)
        return;
    const TQuizKind kind = chosenKind();
    const TQuizRange range = chosenRange();
    // A table question must name an element whose cell can be clicked.
    QVector<int> candidates;
    FRestricted = false;
    if (kind == qkClickInTable && FTableLink.CellShown) {
        for (int n = 1; n <= QuizRangeLast(range); ++n) {
            if (FTableLink.CellShown(n))
                candidates.append(n);
            else
                FRestricted = true;
        }
        if (candidates.isEmpty()) {
            lbBest->setText(tr("The table's filters hide every element of this range: untick \"Apply "
                               "filter(s)\" on the table tab to play."));
            return;
        }
    }
    const uint32_t seed = FHasNextSeed ? FNextSeed : QRandomGenerator::global()->generate();
    FHasNextSeed = false;
    FRound = std::make_unique<TQuizRound>(kind, range, seed, candidates);
    if (FRound->count() == 0) { // not possible with the fixed ranges; no round rather than an empty one
        FRound.reset();
        return;
    }
    lbResult->hide();
    lbMistakes->hide();
    memMistakes->hide();
    setPlaying(true);
    showQuestion();
}

void TQuizForm::showQuestion()
{
    const TQuizQuestion &q = FRound->current();
    QString progress = tr("Question %1 of %2, score so far: %3")
                           .arg(FRound->currentIndex() + 1)
                           .arg(FRound->count())
                           .arg(FRound->score());
    if (FRestricted)
        progress += QLatin1Char('\n') + tr("The table's filters hide some elements: the quiz asks only for "
                                           "those shown and its score is not kept as a best.");
    lbProgress->setText(progress);
    lbQuestion->setText(QuizQuestionText(q));
    for (int i = 0; i < QuizChoiceCount; ++i) {
        QPushButton *button = btnChoice[i];
        const bool offered = i < q.Choices.size();
        button->setVisible(offered);
        button->setEnabled(offered);
        button->setChecked(false);
        if (offered)
            button->setText(QStringLiteral("&%1   %2").arg(i + 1).arg(QuizChoiceText(q, q.Choices[i])));
    }
    const bool table = q.Kind == qkClickInTable;
    btnShowTable->setVisible(table);
    btnShowTable->setEnabled(table && bool(FTableLink.Show));
    lbFeedback->clear();
    btnNext->setEnabled(false);
    btnNext->setText(FRound->currentIndex() + 1 < FRound->count() ? tr("&Next question")
                                                                  : tr("See the &result"));
    if (table)
        btnShowTable->setFocus(Qt::OtherFocusReason);
    else if (!q.Choices.isEmpty())
        btnChoice[0]->setFocus(Qt::OtherFocusReason);
}

void TQuizForm::showAnswer()
{
    const TQuizQuestion &q = FRound->current();
    for (int i = 0; i < q.Choices.size(); ++i) {
        btnChoice[i]->setChecked(q.Choices[i] == q.Right);
        btnChoice[i]->setEnabled(false);
    }
    btnShowTable->setEnabled(false);
    QPalette pal = lbFeedback->palette();
    // Dark enough on the window background to read.
    pal.setColor(QPalette::WindowText, q.correct() ? QColor(0, 110, 0) : QColor(170, 0, 0));
    lbFeedback->setPalette(pal);
    lbFeedback->setText(QuizFeedbackText(q));
    btnNext->setEnabled(true);
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TQuizForm::btnChoiceClick(int index)
{
    if (!FRound || FRound->current().Kind == qkClickInTable || !FRound->answerChoice(index)) {
        // A click on an answered question's button only toggles its check mark: undone.
        if (FRound && index >= 0 && index < FRound->current().Choices.size())
            btnChoice[index]->setChecked(FRound->current().answered() &&
                                         FRound->current().Choices[index] == FRound->current().Right);
        return;
    }
    showAnswer();
}

bool TQuizForm::awaitsCellClick() const
{
    // A hidden window has no question open: the table's clicks are its own again.
    return isVisible() && FPlaying && FRound && FRound->current().Kind == qkClickInTable &&
           !FRound->current().answered();
}

bool TQuizForm::cellClicked(int number)
{
    if (!awaitsCellClick() || !FRound->answer(number))
        return false;
    showAnswer();
    // Back to the quiz, where Enter goes on.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    return true;
}

void TQuizForm::btnShowTableClick()
{
    if (awaitsCellClick() && FTableLink.Show)
        FTableLink.Show();
}

void TQuizForm::btnNextClick()
{
    if (!FPlaying || !FRound || !FRound->current().answered())
        return;
    if (FRound->next()) {
        showQuestion();
        return;
    }
    if (FRound->finished())
        showResult();
}

void TQuizForm::showResult()
{
    setPlaying(false);
    const int score = FRound->score();
    QString text = tr("Your score: %1 of %2.").arg(score).arg(FRound->count());
    if (!FRestricted && FRound->count() == QuizRoundLength &&
        FScores.best(FRound->kind(), FRound->range()) < score) {
        FScores.record(FRound->kind(), FRound->range(), score);
        text += QLatin1Char(' ') + tr("A new best score for this kind and range!");
        saveBest();
    }
    lbResult->setText(text);
    lbResult->show();
    const QVector<TQuizQuestion> wrong = FRound->mistakes();
    QStringList lines;
    for (const TQuizQuestion &q : wrong)
        lines << QuizMistakeText(q);
    lbMistakes->setText(wrong.isEmpty() ? tr("No mistakes.") : tr("&Mistakes:"));
    lbMistakes->show();
    memMistakes->setPlainText(lines.join(QLatin1String("\n\n"))); // a blank line between two
    memMistakes->setVisible(!wrong.isEmpty());
    showBest();
    btnStart->setFocus(Qt::OtherFocusReason);
}

void TQuizForm::saveBest()
{
    if (FScores.damaged()) {
        const QString text = ustrings::rsquizreplace().arg(FScores.fileName(), FScores.damage());
        if (Dialogs::question(this, ustrings::rsconfirmation(), text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
            return; // kept until the program ends; the file stays as it is
    }
    QString error;
    if (!FScores.save(&error))
        Dialogs::error(this, ustrings::rsError(), ustrings::erquizsave().arg(FScores.fileName(), error));
}

void TQuizForm::btnCloseClick()
{
    close();
}

void TQuizForm::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && FPlaying && FRound) {
        const int key = event->key();
        if (key >= Qt::Key_1 && key < Qt::Key_1 + QuizChoiceCount) {
            btnChoiceClick(key - Qt::Key_1);
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (FRound->current().answered())
                btnNextClick();
            else
                btnShowTableClick();
            return;
        }
    }
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        btnStart->isEnabled() && focusWidget() != btnClose) {
        btnStartClick();
        return;
    }
    if (mods == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToggleQuiz()
{
    if (!QuizForm) {
        QuizForm = new TQuizForm;
        // Owned by the application: released when it quits.
        TQuizForm *form = QuizForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
        form->show();
        return;
    }
    ShowOrHideToolWindow(QuizForm);
}

bool QuizTakesCellClick(int number)
{
    return QuizForm && QuizForm->cellClicked(number);
}
