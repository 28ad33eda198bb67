#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/assembly/CompileOptions.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The manuscript turned into one Markdown text for the converters and the
// preview: for every compiled binder item, in binder order, its section
// prefix, scroll anchor, heading, body (review markup resolved or rendered
// for the output), the pieces of its children and its section suffix, all
// joined with one blank line. Include lines, cross-references and Mermaid
// fences are converted afterwards by the compile run. The model's forms
// read the project model and its documents (main thread); the forms over a
// binder copy and a text reader run anywhere. Nothing fails; an empty
// manuscript is the empty text.
namespace ManuscriptAssembly {

// What "{{< pagebreak >}}" in a section prefix or suffix turns into: a
// page break for LaTeX, Typst, Word and HTML.
const QString &pageBreakBlock();
// '<a id="velto-doc-{ID}" class="velto-doc-anchor"></a>'.
QString scrollAnchor(const QUuid &id);
// "#" × min(level, 6), the title and the attributes {.unnumbered .unlisted}
// that apply.
QString headingLine(int level, const QString &title, bool unnumbered, bool unlisted);
// A Typst document's body as a raw Typst block.
QString rawTypstBlock(const QString &body);

// A document's text by its identifier, as the assembly reads it.
using TextOf = std::function<QString(const QUuid &)>;

QString compileMarkdown(ProjectModel &model, const CompileOptions &options);
// The same over a copy of the binder and a reader of the documents' texts:
// no model is touched, so it runs on any thread.
QString compileMarkdown(const BinderItem &root, const TextOf &textOf, const CompileOptions &options);
// The documents whose text a compile with these options takes, in order.
QList<QUuid> compiledDocuments(const BinderItem &root, const CompileOptions &options);
// The walk behind compileMarkdown, appending to `pieces`.
void appendCompilePieces(ProjectModel &model, const QList<BinderItem> &items, int level, bool inheritedSelection,
                         bool topLevel, const CompileOptions &options, QStringList &pieces);
void appendCompilePieces(const TextOf &textOf, const QList<BinderItem> &items, int level, bool inheritedSelection,
                         bool topLevel, const CompileOptions &options, QStringList &pieces);

// The text without a leading heading that repeats the title (and the blank
// lines after it); unchanged when it does not begin with such a heading.
QString plainHeadingText(const QString &text, const QString &title);

// True when a compiled document (of the selection, or included in compile
// without one) still holds review markup.
bool manuscriptHasReviewMarkup(ProjectModel &model, const std::optional<IdSet> &selection);
// The documents that question reads, in binder order (no file is read).
QList<QUuid> reviewMarkupCandidates(ProjectModel &model, const std::optional<IdSet> &selection);
// Whether that question reads the item (any thread).
bool isReviewMarkupCandidate(const BinderItem &item, const std::optional<IdSet> &selection);

} // namespace ManuscriptAssembly

} // namespace velto
