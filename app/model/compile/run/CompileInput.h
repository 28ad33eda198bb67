#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/WordMarkup.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace velto {

struct CompileSetup;
struct CompileSources;

// The one text every compile route reads: a YAML header, the manuscript in
// Markdown and, when the text cites, a references section. The header
// merges, in this precedence, what the compile window asks for (title,
// authors, date), the front-matter document, the project's metadata, and
// what the renderer and format need (bibliography, fonts, language, LaTeX
// preamble, filters). The writer's metadata is never parsed: its keys are
// read and removed line by line, everything else passes through. Nothing
// fails.
namespace CompileInput {

struct Assembled {
    QString text;
    // The Word comments whose range markers the text carries (Word output
    // with comments in the document), numbered as the markers are.
    QList<WordMarkup::CommentEntry> wordCommentEntries;
    // Their Word comment numbers by comment id.
    IdTable<int> wordCommentNumbers;
};

// From the project model: main thread.
Assembled assemble(const CompileSetup &setup);
// From sources taken on the main thread (CompileSources::take): reads the
// documents' files and touches no model (`setup` is read for its request
// and tools only), so it runs on a worker.
Assembled assemble(const CompileSetup &setup, const CompileSources &sources);
// The same as a single output's route reads it: cross-references in the
// renderer's form and, for a Quarto run, Mermaid fences made executable.
// Any thread.
Assembled routeInput(const CompileSetup &setup, const CompileSources &sources);

// The raw LaTeX blocks the compile adds to the preamble.
const QString &marginCommentsBlock();
const QString &trackedChangeColoursBlock();
const QString &sectionNumbersBlock();
const QString &tufteTitleBlock();
// "\n## References {.unnumbered}\n\n::: {#refs}\n:::\n".
const QString &referencesSection();
// Whether the body cites a bibliography entry (cross-references to
// figures, tables, equations, sections and listings do not count).
bool citesEntries(const QString &body);
// Today's date in the writer's locale, long style, without the time.
QString todayText(const QDate &today);

} // namespace CompileInput
} // namespace velto
