#include "ui/uDialogs.h"

#include "text/ustrings.h"
#include "ui/frmTextWindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>
#include <QRegularExpression>

namespace {
QQueue<QMessageBox::StandardButton> gButtons;
struct TQueuedFileName {
    QString Name;
    QString Filter;
};
QQueue<TQueuedFileName> gFileNames;
QQueue<QString> gPrints;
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

namespace {
// The suffix of a filter's first pattern: "svg" for "SVG image (*.svg)", empty for "*".
QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QString &defaultSuffix, QString *selectedFilter)
{
    if (selectedFilter)
        selectedFilter->clear();
    if (!gFileNames.isEmpty()) {
        const TQueuedFileName answer = gFileNames.dequeue();
        if (selectedFilter)
            *selectedFilter = answer.Filter;
        return answer.Name;
    }
    if (gNonInteractive)
        return QString();
    QFileDialog dlg(parent, caption, dir, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(defaultSuffix);
    if (selectedFilter) {
        // A name typed without suffix gets the one of the type chosen.
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                         [&dlg, defaultSuffix](const QString &chosen) {
                             const QString suffix = filterSuffix(chosen);
                             dlg.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
                         });
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dlg.selectedNameFilter();
    return dlg.selectedFiles().constFirst();
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (!gFileNames.isEmpty())
        return gFileNames.dequeue().Name;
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

bool print(QWidget *parent, QPrinter *printer)
{
    if (!gPrints.isEmpty()) {
        const QString pdf = gPrints.dequeue();
        if (pdf.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    }
    if (gNonInteractive)
        return false;
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void queueButton(QMessageBox::StandardButton button)
{
    gButtons.enqueue(button);
}
void queueFileName(const QString &fileName, const QString &selectedFilter)
{
    gFileNames.enqueue(TQueuedFileName{fileName, selectedFilter});
}
void queuePrintToPdf(const QString &pdfFileName)
{
    gPrints.enqueue(pdfFileName);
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
    gPrints.clear();
    gColors.clear();
}
void setNonInteractive(bool on)
{
    gNonInteractive = on;
}

} // namespace Dialogs
