#pragma once
// Legend of the "State of matter at temperature" layout: one swatch per state of matter
// and the temperature the table shows.
#include <QWidget>

class QLabel;
class TPanel;

class TStateLegendForm : public QWidget
{
    Q_OBJECT
public:
    explicit TStateLegendForm(QWidget *parent = nullptr);

    // The temperature line, `temperature` with its unit ("298 K").
    void SetTemperature(const QString &temperature);

    TPanel *pnStateSolid = nullptr;
    TPanel *pnStateLiquid = nullptr;
    TPanel *pnStateGas = nullptr;
    TPanel *pnStateUnknown = nullptr;
    QLabel *lbStateSolid = nullptr;
    QLabel *lbStateLiquid = nullptr;
    QLabel *lbStateGas = nullptr;
    QLabel *lbStateUnknown = nullptr;
    QLabel *lbStateLegendTemp = nullptr;
    QLabel *lbStateLegendInfo = nullptr;

public slots:
    // Paints the swatches from the state colours.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};
