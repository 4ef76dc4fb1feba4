#pragma once
// Legend of the block layout: one swatch per electron block.
#include <QWidget>

class QLabel;
class TPanel;

class TBlocLegendForm : public QWidget
{
    Q_OBJECT
public:
    explicit TBlocLegendForm(QWidget *parent = nullptr);
    ~TBlocLegendForm() override;

    TPanel *pnS = nullptr;
    TPanel *pnD = nullptr;
    TPanel *pnP = nullptr;
    TPanel *pnF = nullptr;
    QLabel *lbS = nullptr;
    QLabel *lbD = nullptr;
    QLabel *lbP = nullptr;
    QLabel *lbF = nullptr;

public slots:
    // Paints the swatches from the current colour settings.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

// The one block legend, created by the main window's first showing.
extern TBlocLegendForm *BlocLegendForm;
