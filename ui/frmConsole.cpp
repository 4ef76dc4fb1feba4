#include "ui/frmConsole.h"

#include "base/uConsoleLog.h"
#include "base/uSaveFile.h"
#include "text/ustrings.h"
#include "ui/uDialogs.h"
#include "ui/uToolWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
QPointer<TConsoleForm> gConsole;
}

TConsoleForm::TConsoleForm(TConsoleBuffer *buffer, QWidget *parent)
    : QWidget(parent, Qt::Tool), FBuffer(buffer)
{
    setObjectName(QStringLiteral("frmConsole"));
    setWindowTitle(ustrings::rsconsolecaption());
    resize(760, 420);

    mmConsole = new QPlainTextEdit(this);
    mmConsole->setObjectName(QStringLiteral("mmConsole"));
    mmConsole->setReadOnly(true);
    mmConsole->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmConsole->setMaximumBlockCount(TConsoleBuffer::MaxLines + 1);
    mmConsole->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    btnSave = new QPushButton(tr("Save..."), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setProperty("tag", 4);
    btnClear = new QPushButton(tr("Clear"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClear->setProperty("tag", 32);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setProperty("tag", 6);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClear);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmConsole);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &TConsoleForm::btnSaveClick);
    connect(btnClear, &QPushButton::clicked, this, &TConsoleForm::btnClearClick);
    connect(btnClose, &QPushButton::clicked, this, &TConsoleForm::btnCloseClick);
    connect(FBuffer, &TConsoleBuffer::changed, this, &TConsoleForm::bufferChanged);
    reload();
}

void TConsoleForm::reload()
{
    QStringList text = FBuffer->lines();
    FShownLines = text.size();
    FPendingShown = !FBuffer->pendingLine().isEmpty();
    if (FPendingShown)
        text << FBuffer->pendingLine();
    mmConsole->setPlainText(text.join(QLatin1Char('\n')));
    mmConsole->verticalScrollBar()->setValue(mmConsole->verticalScrollBar()->maximum());
}

void TConsoleForm::bufferChanged(int dropped)
{
    // Appending keeps a long log cheap, also once the buffer is full: the lines that fell
    // off its front leave the text's front. Anything unusual (a clear, a line completed that
    // was shown unfinished, more lines dropped than shown) reloads the whole text.
    const QStringList lines = FBuffer->lines();
    QScrollBar *bar = mmConsole->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    if (dropped > 0 && !FPendingShown && dropped < FShownLines) {
        QTextCursor front(mmConsole->document());
        front.movePosition(QTextCursor::Start);
        front.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, dropped);
        front.removeSelectedText();
        FShownLines -= dropped;
        dropped = 0;
    }
    if (dropped > 0 || FPendingShown || lines.size() < FShownLines) {
        reload();
        return;
    }
    for (int i = FShownLines; i < lines.size(); ++i)
        mmConsole->appendPlainText(lines.at(i));
    FShownLines = lines.size();
    if (!FBuffer->pendingLine().isEmpty()) {
        mmConsole->appendPlainText(FBuffer->pendingLine());
        FPendingShown = true;
    }
    if (atEnd)
        bar->setValue(bar->maximum());
}

void TConsoleForm::btnSaveClick()
{
    const QString fileName = Dialogs::saveFileName(this, ustrings::rssavelog(), QString(),
                                                   ustrings::rstextfiles(), QStringLiteral("txt"));
    if (fileName.isEmpty() || !Dialogs::confirmOverwrite(this, fileName))
        return;
    QByteArray bytes;
    for (const QString &line : FBuffer->lines())
        bytes += line.toUtf8() + '\n';
    if (!FBuffer->pendingLine().isEmpty())
        bytes += FBuffer->pendingLine().toUtf8() + '\n';
    QString why;
    if (!SaveFileContents(fileName, bytes, &why))
        Dialogs::error(this, ustrings::rsError(), ustrings::ersavelog().arg(fileName, why));
}

void TConsoleForm::btnClearClick()
{
    FBuffer->clear();
}

void TConsoleForm::btnCloseClick()
{
    hide();
}

void ToggleConsoleWindow()
{
    if (!gConsole) {
        gConsole = new TConsoleForm(TConsoleBuffer::instance());
        gConsole->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ShowOrHideToolWindow(gConsole);
}

TConsoleForm *ConsoleWindow()
{
    return gConsole;
}
