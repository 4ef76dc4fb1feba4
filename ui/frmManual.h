#pragma once
// The user manual in a window of its own, for a desktop without a web browser.
#include <QWidget>

class QTextBrowser;

class TManualForm : public QWidget
{
    Q_OBJECT
public:
    explicit TManualForm(QWidget *parent = nullptr);
    // Shows the HTML file `path`; links inside the manual are followed in the window.
    void ShowFile(const QString &path);

    QTextBrowser *tbManual = nullptr;
};

// The one manual window (made on first use, owned by the application), showing `path`,
// shown, raised and activated; nullptr when `path` is empty.
TManualForm *ShowManualWindow(const QString &path);
// The manual window when it has been made, else nullptr.
TManualForm *ManualWindow();
