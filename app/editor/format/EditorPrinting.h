#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class QWidget;

// Printing the editor's text: the text exactly as the writer has it
// (markup and review markup as plain characters, no highlighting), black
// on white, in the editor's font. The editor itself is never touched.
namespace velto::EditorPrinting {

// A separate document holding the text to print.
std::unique_ptr<QTextDocument> printable(const QString &text, const std::optional<QFont> &font);
// The font used when the editor has none: the system's monospaced font at 12.
QFont fallbackFont();
// The print job's title: the window's title, or "Document" without one.
QString jobTitle(const QString &windowTitle);

// Shows the print dialog over `parent` and prints the document when the
// writer confirms. Replaceable so that tests never open a modal dialog.
using Runner = std::function<void(QTextDocument &document, const QString &title, QWidget *parent)>;
void setRunner(Runner runner);
void print(const QString &text, const std::optional<QFont> &font, const QString &windowTitle, QWidget *parent);

} // namespace velto::EditorPrinting
