#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Converter failures explained in the writer's words: a plain-language hint
// when citeproc reports cross-references that point at nothing, and the
// document and line of the manuscript a LaTeX error points at (found by
// searching the source text LaTeX quotes after "l.<line>" in the compiled
// documents). Nothing here fails: a search that finds nothing leaves the
// message as it was.
namespace CompileDiagnostics {

struct Location {
    QUuid documentID;
    QString title;
    int line = 0; // 1-based, in the document's text
    QString excerpt;
    friend bool operator==(const Location &, const Location &) = default;
};

// The failure text to show: the location block, the hint, then the tool
// output. Main thread (it reads, and opens, the project's documents).
QString describeFailure(const QString &message, ProjectModel &model);
std::optional<QString> crossReferenceHint(const QString &output);
// The citation keys citeproc reported as not found, in output order, each
// once; cross-reference labels (which crossReferenceHint explains) left out.
QStringList missingCitationKeys(const QString &output);
// The warning a compile that wrote its file ends with when citations were
// not found: they stand in the output as their keys.
QString missingCitationsText(const QStringList &keys);
// The formulas pandoc reported it could not convert for the format (they
// stand in the output as TeX), in output order, each once.
QStringList unconvertedFormulas(const QString &output);
// The converter's other warnings (neither a citation nor a formula), each
// line once without its "[WARNING]" tag.
QStringList otherWarnings(const QString &output);
// The words a compile that wrote its file ends with when the format
// (`formatTitle`) could not show some formulas, or the converter warned.
QString toolWarningsText(const QString &formatTitle, const QStringList &formulas, const QStringList &warnings);
std::optional<Location> locate(const QString &message, ProjectModel &model);
// The source excerpts of the LaTeX error contexts, in output order.
QStringList latexErrorExcerpts(const QString &output);
// The 1-based line of the text that holds the excerpt, its first four words
// or its longest word (of 6 characters or more), tried in that order.
std::optional<int> lineNumber(const QString &excerpt, const QString &text);

} // namespace CompileDiagnostics

} // namespace velto
