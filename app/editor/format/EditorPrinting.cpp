/*
 * Lays plain text out in a fresh QTextDocument and hands it to a replaceable runner, which by
 * default shows a print dialog. print() owns the document and destroys it once the runner returns,
 * so a runner must not keep a reference to it.
 */
#include "app/editor/format/EditorPrinting.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

namespace velto::EditorPrinting {

namespace {

void printWithDialog(QTextDocument &document, const QString &title, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print Editor Text"));
    // Cancelling the dialog ends here with nothing printed.
    if (dialog.exec() != QDialog::Accepted)
        return;
    document.print(&printer);
}

Runner &runnerSlot()
{
    // Set to the dialog runner on first use; the returned reference lets setRunner() replace it.
    static Runner runner = printWithDialog;
    return runner;
}

} // namespace

QFont fallbackFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(12);
    font.setWeight(QFont::Normal);
    return font;
}

std::unique_ptr<QTextDocument> printable(const QString &text, const std::optional<QFont> &font)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font ? *font : fallbackFont());
    document->setPlainText(text);
    // Black text on white whatever the screen's appearance.
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(0);
    frame.setRightMargin(0);
    frame.setTopMargin(8);
    frame.setBottomMargin(8);
    frame.setBackground(Qt::white);
    document->rootFrame()->setFrameFormat(frame);
    // The colour is merged into existing characters, so this has to follow setPlainText().
    QTextCursor all(document.get());
    all.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(Qt::black);
    all.mergeCharFormat(black);
    return document;
}

QString jobTitle(const QString &windowTitle)
{
    // Only a blank title is replaced; any other keeps its surrounding spaces.
    return windowTitle.trimmed().isEmpty() ? QCoreApplication::translate("EditorPrinting", "Document") : windowTitle;
}

void setRunner(Runner runner)
{
    // An empty runner restores the dialog, so print() always has something to call.
    runnerSlot() = runner ? std::move(runner) : Runner(printWithDialog);
}

void print(const QString &text, const std::optional<QFont> &font, const QString &windowTitle, QWidget *parent)
{
    const std::unique_ptr<QTextDocument> document = printable(text, font);
    runnerSlot()(*document, jobTitle(windowTitle), parent);
}

} // namespace velto::EditorPrinting
