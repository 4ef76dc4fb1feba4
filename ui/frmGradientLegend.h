#pragma once
// Legend of the gradient layouts: minimum, maximum, unknown and not-applicable swatches
// with the texts of the chosen property, and the values of the two ends in the display unit.
#include <QWidget>

class QLabel;
class TPanel;

class TGradientLegendForm : public QWidget
{
    Q_OBJECT
public:
    explicit TGradientLegendForm(QWidget *parent = nullptr);
    ~TGradientLegendForm() override;

    // Texts of gradient layout 2..12. The unknown row shows for a property that has an
    // unknown value, the not-applicable row for one that has a value that does not apply
    // (the second and third ionisation energies). Any other layout changes nothing.
    void SetLayout(int layout);

    TPanel *pnMin = nullptr;
    TPanel *pnMax = nullptr;
    TPanel *pnUnknow = nullptr;
    TPanel *pnNonAppl = nullptr;
    QLabel *lbMin = nullptr;
    QLabel *lbMax = nullptr;
    // The layout's extremes with their unit, each under the text of its end colour.
    QLabel *lbMinValue = nullptr;
    QLabel *lbMaxValue = nullptr;
    QLabel *lbUnknow = nullptr;
    QLabel *lbNonAppl = nullptr;
    QLabel *lbInfo = nullptr;

public slots:
    // Paints the swatches from the current colour settings.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The one gradient legend, created by the main window's first showing.
extern TGradientLegendForm *GradientLegendForm;
