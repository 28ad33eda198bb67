#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Keeps LaTeX output printable when the text holds Unicode characters the
// default LaTeX fonts cannot set. The text is never rewritten: the header
// block gives each such character a definition, tested at run time for the
// engine in use (active characters under XeLaTeX and LuaLaTeX,
// \DeclareUnicodeCharacter under pdfLaTeX).
namespace velto::UnicodeLaTeX {

// Code point to LaTeX text, used under every engine.
const QHash<char32_t, QString> &replacements();
// Keyboard symbols set from a fallback symbol font (or named under pdfLaTeX).
const QHash<char32_t, QString> &keySymbols();
// Characters pdfLaTeX lacks but the Unicode engines' fonts have.
const QHash<char32_t, QString> &pdfLaTeXReplacements();
// Symbol fonts tried in order under a Unicode engine.
const QStringList &symbolFonts();

// The code points of the text that need a definition, ascending, each once.
QList<char32_t> mappedScalars(const QString &text, bool includePdfLaTeXOnly);
// The header block, or nothing when no character of the text needs one.
std::optional<QString> preamble(const QString &text);

} // namespace velto::UnicodeLaTeX
