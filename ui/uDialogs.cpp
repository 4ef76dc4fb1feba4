#include "ui/uDialogs.h"

#include "ui/frmTextWindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QQueue>

namespace {
QQueue<QMessageBox::StandardButton> gButtons;
QQueue<QString> gFileNames;
QQueue<QColor> gColors;
QStringList gShown;
bool gNonInteractive = false;

QMessageBox::StandardButton cancelledAnswer(QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (buttons & b)
            return b;
    return QMessageBox::NoButton;
}
} // namespace

namespace Dialogs {

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    gShown << text;
    if (!gButtons.isEmpty())
        return gButtons.dequeue();
    if (gNonInteractive)
        return cancelledAnswer(buttons, defaultButton);
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void error(QWidget *parent, const QString &title, const QString &text)
{
    gShown << text;
    if (!gButtons.isEmpty()) {
        gButtons.dequeue();
        return;
    }
    if (gNonInteractive)
        return;
    QMessageBox::critical(parent, title, text);
}

void information(QWidget *parent, const QString &title, const QString &text)
{
    gShown << text;
    if (!gButtons.isEmpty()) {
        gButtons.dequeue();
        return;
    }
    if (gNonInteractive)
        return;
    QMessageBox::information(parent, title, text);
}

void showText(QWidget *parent, const QString &title, const QString &text)
{
    gShown << text;
    if (!gButtons.isEmpty()) {
        gButtons.dequeue();
        return;
    }
    if (gNonInteractive)
        return;
    TTextWindow window(parent, title, text);
    window.exec();
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter, const QString &defaultSuffix)
{
    if (!gFileNames.isEmpty())
        return gFileNames.dequeue();
    if (gNonInteractive)
        return QString();
    QFileDialog dlg(parent, caption, dir, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (!gFileNames.isEmpty())
        return gFileNames.dequeue();
    if (gNonInteractive)
        return QString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QColor color(QWidget *parent, const QColor &initial, const QString &title)
{
    if (!gColors.isEmpty())
        return gColors.dequeue();
    if (gNonInteractive)
        return QColor();
    return QColorDialog::getColor(initial, parent, title);
}

void queueButton(QMessageBox::StandardButton button) { gButtons.enqueue(button); }
void queueFileName(const QString &fileName) { gFileNames.enqueue(fileName); }
void queueColor(const QColor &color) { gColors.enqueue(color); }
QStringList shownMessages() { return gShown; }
void clearShownMessages() { gShown.clear(); }
void setNonInteractive(bool on) { gNonInteractive = on; }

} // namespace Dialogs
