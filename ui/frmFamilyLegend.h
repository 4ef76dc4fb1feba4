#pragma once
// Legend of the family layout: one swatch per element family, in two columns.
#include <QWidget>

class QLabel;
class TPanel;

class TLegendFamilyForm : public QWidget
{
    Q_OBJECT
public:
    explicit TLegendFamilyForm(QWidget *parent = nullptr);
    ~TLegendFamilyForm() override;

    TPanel *pnAlkalines = nullptr;
    TPanel *pnAlkalieMetals = nullptr;
    TPanel *pnNonMetals = nullptr;
    TPanel *pnHalogens = nullptr;
    TPanel *pnNobleGas = nullptr;
    TPanel *pnTransMetals = nullptr;
    TPanel *pnMetalloids = nullptr;
    TPanel *pnRareEarth = nullptr;
    TPanel *pnOtherMetals = nullptr;

public slots:
    // Paints the swatches from the current colour settings.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Swatch {
        TPanel *panel;
        int family; // TElemFamily
    };
    QList<Swatch> FSwatches;
};

// The one family legend, created by the main window's first showing.
extern TLegendFamilyForm *LegendFamilyForm;
