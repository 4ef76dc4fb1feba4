#pragma once
// Tool window showing the console log of the current run.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TConsoleBuffer;

class TConsoleForm : public QWidget
{
    Q_OBJECT
public:
    explicit TConsoleForm(TConsoleBuffer *buffer, QWidget *parent = nullptr);

    QPlainTextEdit *mmConsole = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    void btnSaveClick();
    void btnClearClick();
    void btnCloseClick();
    void bufferChanged(int dropped);

private:
    void reload();
    TConsoleBuffer *FBuffer;
    int FShownLines = 0;
    bool FPendingShown = false;
};

// Shows the console window, creating it on first use, or hides it when it is shown.
void ToggleConsoleWindow();
// The window, or nullptr before first use.
TConsoleForm *ConsoleWindow();
