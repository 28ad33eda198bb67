#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The output formats a compile produces, in the order the compile window
// lists them. A format is stored (profiles, export cards, the export log) as
// its title.
enum class CompileFormat { pdf, docx, odt, rtf, latex, typst, html, slides, epub, markdown, quartoSource };

inline size_t qHash(CompileFormat format, size_t seed = 0) { return ::qHash(int(format), seed); }

namespace CompileFormats {

// "PDF", "Word (.docx)", … : the display title and the stored text.
QString title(CompileFormat format);
// The title as the interface language shows it.
QString shownTitle(CompileFormat format);
// The freedesktop icon name shown beside the format.
QString symbolName(CompileFormat format);
// The output's file extension without a dot ("slides" is "html" too).
QString fileExtension(CompileFormat format);
// Markdown and Quarto source: the assembled text is the output; no
// converter runs.
bool isSourceFormat(CompileFormat format);
// The format whose title is exactly `title` (case-sensitive); none for any
// other text.
std::optional<CompileFormat> fromTitle(const QString &title);
// Every format in declaration order.
const QList<CompileFormat> &all();

} // namespace CompileFormats
} // namespace velto
