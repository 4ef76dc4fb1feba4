#pragma once
// The one seam for modal dialogs. Windows ask through these functions; a test queues the
// answers beforehand (Dialogs::queue...), and a queued answer is used instead of showing
// the dialog. With nothing queued the real dialog is shown.
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace Dialogs {

// Message boxes. Each returns the button pressed. Every failure is titled "Error"
// (errorTitle()) and every notice "Quelvara" (informationTitle()), whatever `title` a caller
// gives, so that the boxes of all windows read alike.
QString errorTitle();
QString informationTitle();
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
void error(QWidget *parent, const QString &title, const QString &text);
void information(QWidget *parent, const QString &title, const QString &text);
// A long text in a scrollable, resizable window that fits the screen (TTextWindow), with
// an OK button; answered from the queue like a message box.
void showText(QWidget *parent, const QString &title, const QString &text);

// File dialogs: an empty result means cancelled. The save dialog never asks about
// overwriting itself; callers ask with confirmOverwrite() once the final name is known.
// With `selectedFilter`, it receives the filter chosen (empty when the answer came from a
// queue that named none), and a name typed without suffix gets the one of that filter.
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     const QString &defaultSuffix = QString(), QString *selectedFilter = nullptr);
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

// True when `fileName` does not exist, or when the user answers Yes to "Are you sure you
// want to overwrite ...?" (Yes, No, Cancel; Cancel by default).
bool confirmOverwrite(QWidget *parent, const QString &fileName);

// Colour dialog: an invalid colour means cancelled.
QColor color(QWidget *parent, const QColor &initial, const QString &title = QString());

// The print dialog for `printer`: true when the user chose to print, with the printer set
// up as chosen (a real printer, or a PDF file).
bool print(QWidget *parent, QPrinter *printer);

// --- test seam ---
void queueButton(QMessageBox::StandardButton button);
void queueFileName(const QString &fileName, const QString &selectedFilter = QString()); // "": cancelled
// The next print dialog prints to the PDF file `pdfFileName` (QPrinter::PdfFormat); an
// empty name: the dialog is cancelled.
void queuePrintToPdf(const QString &pdfFileName);
void queueColor(const QColor &color); // invalid colour: cancelled
// Every message box text shown (or answered from the queue), oldest first.
QStringList shownMessages();
// The texts of question() alone, oldest first.
QStringList shownQuestions();
// The title of each shown message, in the same order.
QStringList shownTitles();
void clearShownMessages(); // the lists above
// Drops every answer still queued.
void clearQueues();
// When set, a dialog with nothing queued is not shown: it answers as cancelled (message
// boxes with their default or Cancel/No button) so that a test never blocks.
void setNonInteractive(bool on);

} // namespace Dialogs
