#include "ui/uDialogs.h"

#include "text/ustrings.h"
#include "ui/frmTextWindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

namespace {
QQueue<QMessageBox::StandardButton> gButtons;
QQueue<QString> gFileNames;
QQueue<QColor> gColors;
QStringList gShown;
QStringList gQuestions;
QStringList gShownTitles;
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
    gQuestions << text;
    gShownTitles << title;
    if (!gButtons.isEmpty())
        return gButtons.dequeue();
    if (gNonInteractive)
        return cancelledAnswer(buttons, defaultButton);
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QString errorTitle()
{
    return ustrings::rsError();
}

QString informationTitle()
{
    return QStringLiteral("Quelvara");
}

namespace {
// Records a message and its title for the tests; true when it is to be shown (no queued
// answer stands for it and the dialogs may block).
bool recordMessage(const QString &title, const QString &text)
{
    gShown << text;
    gShownTitles << title;
    if (!gButtons.isEmpty()) {
        gButtons.dequeue();
        return false;
    }
    return !gNonInteractive;
}
} // namespace

// Failures are titled "Error" and information "Quelvara" whatever the caller passes, so
// that every window titles its messages alike.
void error(QWidget *parent, const QString &title, const QString &text)
{
    Q_UNUSED(title)
    if (recordMessage(errorTitle(), text))
        QMessageBox::critical(parent, errorTitle(), text);
}

void information(QWidget *parent, const QString &title, const QString &text)
{
    Q_UNUSED(title)
    if (recordMessage(informationTitle(), text))
        QMessageBox::information(parent, informationTitle(), text);
}

void showText(QWidget *parent, const QString &title, const QString &text)
{
    Q_UNUSED(title)
    if (!recordMessage(informationTitle(), text))
        return;
    TTextWindow window(parent, informationTitle(), text);
    window.exec();
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QString &defaultSuffix)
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

bool confirmOverwrite(QWidget *parent, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    return question(parent, ustrings::rsconfirmation(), ustrings::rsconfirmoverwrite().arg(fileName),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Cancel) == QMessageBox::Yes;
}

QColor color(QWidget *parent, const QColor &initial, const QString &title)
{
    if (!gColors.isEmpty())
        return gColors.dequeue();
    if (gNonInteractive)
        return QColor();
    return QColorDialog::getColor(initial, parent, title);
}

void queueButton(QMessageBox::StandardButton button)
{
    gButtons.enqueue(button);
}
void queueFileName(const QString &fileName)
{
    gFileNames.enqueue(fileName);
}
void queueColor(const QColor &color)
{
    gColors.enqueue(color);
}
QStringList shownMessages()
{
    return gShown;
}
QStringList shownQuestions()
{
    return gQuestions;
}
QStringList shownTitles()
{
    return gShownTitles;
}
void clearShownMessages()
{
    gShown.clear();
    gQuestions.clear();
    gShownTitles.clear();
}
void clearQueues()
{
    gButtons.clear();
    gFileNames.clear();
    gColors.clear();
}
void setNonInteractive(bool on)
{
    gNonInteractive = on;
}

} // namespace Dialogs
