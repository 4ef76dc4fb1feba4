#pragma once
// Legend of the "Known in year" layout: the block colours of the elements known in the
// year, the grey of those discovered later, and how many were known.
#include <QWidget>

class QLabel;
class TPanel;

class TKnownYearLegendForm : public QWidget
{
    Q_OBJECT
public:
    explicit TKnownYearLegendForm(QWidget *parent = nullptr);

    // The count line: `count` elements known in `year`.
    void SetYear(int year, int count);

    TPanel *pnKnownS = nullptr;
    TPanel *pnKnownP = nullptr;
    TPanel *pnKnownD = nullptr;
    TPanel *pnKnownF = nullptr;
    TPanel *pnKnownLater = nullptr;
    QLabel *lbKnownBloc = nullptr;
    QLabel *lbKnownLater = nullptr;
    QLabel *lbKnownCount = nullptr;

public slots:
    // Paints the swatches from the current colour settings.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};
