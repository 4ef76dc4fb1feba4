#pragma once
// The quiz window: rounds of ten questions about the elements of a chosen range, answered
// with the keys 1 to 4 (or the buttons), or for the table questions by clicking the
// element's cell in the main window; at the end the score and the mistakes. The rounds,
// the answers and the best scores are kept by TQuizRound and TQuizScores (data/uQuiz).
#include "data/uQuiz.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TQuizForm : public QWidget
{
    Q_OBJECT
public:
    explicit TQuizForm(QWidget *parent = nullptr);
    ~TQuizForm() override;

    QLabel *lbQuizKind = nullptr;
    QComboBox *cbxQuizKind = nullptr;
    QLabel *lbQuizRange = nullptr;
    QComboBox *cbxQuizRange = nullptr;
    QPushButton *btnStart = nullptr;
    QLabel *lbBest = nullptr;
    QLabel *lbProgress = nullptr;
    QLabel *lbQuestion = nullptr;
    std::array<QPushButton *, QuizChoiceCount> btnChoice{}; // btnChoice1 .. btnChoice4
    QPushButton *btnShowTable = nullptr;
    QLabel *lbFeedback = nullptr;
    QPushButton *btnNext = nullptr;
    QLabel *lbResult = nullptr;
    QLabel *lbMistakes = nullptr;
    QPlainTextEdit *memMistakes = nullptr;
    QPushButton *btnClose = nullptr;

    // What the table questions need of the main window, which sets it: showing the table
    // in front with the focus on a cell, and whether an element's cell is shown (the
    // table's filters may hide it).
    struct TTableLink {
        std::function<void()> Show;
        std::function<bool(int)> CellShown;
    };
    void setTableLink(TTableLink link) { FTableLink = std::move(link); }

    // A click on the cell of element `number` in the table: true when it answered the
    // table question on screen (the table then does nothing else with it).
    bool cellClicked(int number);
    // A table question is on screen (the window shown), not answered yet.
    bool awaitsCellClick() const;

    // The round being played or last played; nullptr before the first.
    const TQuizRound *round() const { return FRound.get(); }
    const TQuizScores &scores() const { return FScores; }
    // The seed of the next round, for tests; without it each round gets a random seed.
    void setNextSeed(uint32_t seed);

public slots:
    void btnStartClick();
    void btnChoiceClick(int index);
    void btnNextClick();
    void btnShowTableClick();
    void btnCloseClick();
    void cbxQuizKindChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TQuizKind chosenKind() const;
    TQuizRange chosenRange() const;
    void showQuestion();
    // After an answer: the feedback, the right choice marked, the focus on Next.
    void showAnswer();
    void showResult();
    void showBest();
    // Keeps a new best score in the file, after asking when the file is damaged.
    void saveBest();
    // The controls of a round (true) or of the choice of a round (false).
    void setPlaying(bool playing);

    std::unique_ptr<TQuizRound> FRound;
    TQuizScores FScores;
    TTableLink FTableLink;
    bool FPlaying = false; // a round is on screen, its result not yet shown
    bool FHasNextSeed = false;
    uint32_t FNextSeed = 0;
    // The table's filters left out elements of the range: the round's score is no best.
    bool FRestricted = false;
};

// The one quiz window, null while none exists.
extern TQuizForm *QuizForm;

// The Tools menu's "Quiz": creates and shows the window on first use, otherwise brings it
// to the front when it is hidden or covered, and hides it when it is in front.
void ToggleQuiz();

// For the table's cell click: true when the quiz window took it as the answer.
bool QuizTakesCellClick(int number);
