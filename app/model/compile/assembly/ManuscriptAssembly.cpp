/*
 * Walks the binder tree and collects Markdown pieces, which compileMarkdown joins into one text.
 * The forms taking a ProjectModel wrap its documentText in a TextOf and hand over to the forms
 * over a binder, so the rules of the walk exist once, in the second appendCompilePieces. That walk
 * settles for each item whether it is selected, whether it gives a title or a body and at what
 * level its children stand, and has preparedBody turn the stored text into output.
 * compiledDocuments runs the same walk with a reader that records identifiers, which keeps its
 * answer in step with a real compile.
 */
#include "app/model/compile/assembly/ManuscriptAssembly.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Uuid.h"

#include <algorithm>
#include <variant>

namespace velto {

QString rawValue(CommentRendering rendering)
{
    switch (rendering) {
    case CommentRendering::none:
        return QStringLiteral("none");
    case CommentRendering::inDocument:
        return QStringLiteral("inline");
    case CommentRendering::reviewDocument:
        return QStringLiteral("reviewDocument");
    case CommentRendering::both:
        return QStringLiteral("both");
    }
    // Reached when the value matches no enumerator, for example after a cast from a number; the
    // switch has no default, so a compiler can warn about an enumerator without a case.
    return QStringLiteral("none");
}

// The inverse of rawValue: "inline" gives inDocument. The comparison is exact, so an empty,
// unknown or differently cased text gives none.
CommentRendering commentRenderingFromRaw(const QString &raw)
{
    if (raw == u"inline")
        return CommentRendering::inDocument;
    if (raw == u"reviewDocument")
        return CommentRendering::reviewDocument;
    if (raw == u"both")
        return CommentRendering::both;
    return CommentRendering::none;
}

bool includesInDocument(CommentRendering rendering)
{
    return rendering == CommentRendering::inDocument || rendering == CommentRendering::both;
}

QString rawValue(TrackedChangeOutput output)
{
    switch (output) {
    case TrackedChangeOutput::accept:
        return QStringLiteral("accept");
    case TrackedChangeOutput::show:
        return QStringLiteral("show");
    case TrackedChangeOutput::reject:
        return QStringLiteral("reject");
    }
    return QStringLiteral("accept");
}

// The "accept" text needs no test of its own: it falls through to the last line together with
// empty and unknown texts.
TrackedChangeOutput trackedChangeOutputFromRaw(const QString &raw)
{
    if (raw == u"show")
        return TrackedChangeOutput::show;
    if (raw == u"reject")
        return TrackedChangeOutput::reject;
    return TrackedChangeOutput::accept;
}

namespace ManuscriptAssembly {

namespace {

QString withPageBreaks(const QString &text)
{
    // QString::replace changes the string in place, so it works on a copy of the argument. The
    // block takes the token's place with no line breaks added around it; its first fence opens a
    // block when the token starts a line.
    QString result = text;
    return result.replace(BinderItem::pageBreakToken(), pageBreakBlock());
}

// White space other than line breaks.
bool isBlankLine(const QString &line)
{
    for (QChar c : line) {
        if (!c.isSpace() || c == u'\n' || c == u'\r')
            return false;
    }
    return true;
}

// Leaves "\r" and "\n" at the ends, unlike QString::trimmed. A line holding just "\r" therefore
// does not come out empty, which agrees with isBlankLine.
QString trimmedInLine(const QString &line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    const auto inLineSpace = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r'; };
    while (start < end && inLineSpace(line.at(start)))
        ++start;
    while (end > start && inLineSpace(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

// The body of a selected document, its review markup resolved or rendered.
QString preparedBody(const TextOf &textOf, const BinderItem &item, bool emitsTitle, const CompileOptions &options)
{
    const bool typst = item.isTypst();
    // True when comments are wanted in the output, as Word comments or rendered in the text. It
    // decides how changes are resolved just below and which exit the text takes further down.
    const bool commentPath = options.wordComments || includesInDocument(options.commentRendering);
    QString body = textOf(item.id);
    switch (options.trackedChangeOutput) {
    case TrackedChangeOutput::accept:
        // resolveChanges with true accepts the changes, with false it rejects them. It is used
        // when comments may still have to be exported from the text; acceptedText or originalText
        // serves the other cases and Typst bodies.
        body = commentPath && !typst ? CriticMarkup::resolveChanges(body, std::nullopt, true)
                                     : CriticMarkup::acceptedText(body);
        break;
    case TrackedChangeOutput::reject:
        body = commentPath && !typst ? CriticMarkup::resolveChanges(body, std::nullopt, false)
                                     : CriticMarkup::originalText(body);
        break;
    case TrackedChangeOutput::show:
        break;
    }
    body = body.trimmed();
    // Typst source is not Markdown, so it leaves here before the heading, normalising and
    // rendering steps; the walk wraps it in a raw block.
    if (body.isEmpty() || typst)
        return body;
    // Done when the walk writes a title itself, as otherwise the document's own heading is the
    // only one. A body that is nothing but that heading becomes empty, hence the emptiness tests
    // from here on.
    if (options.dropRepeatedTitleHeading && emitsTitle)
        body = plainHeadingText(body, item.title);
    if (!body.isEmpty())
        body = PandocService::normalizeMarkdownForPandoc(body);
    if (includesInDocument(options.commentRendering) && !body.isEmpty() && options.review.exportTextWithComments)
        body = options.review.exportTextWithComments(body, item, options.wordComments, options.markupTarget);
    // With changes accepted or rejected, markup still present after the comment export is resolved
    // here, so it does not reach the rendering for the target below, which serves "show".
    if (commentPath && options.trackedChangeOutput != TrackedChangeOutput::show) {
        if (!body.isEmpty() && CriticMarkup::containsMarkup(body))
            body = CriticMarkup::acceptedText(body);
        return body;
    }
    if (options.trackedChangeOutput != TrackedChangeOutput::show || body.isEmpty()
        || !CriticMarkup::containsMarkup(body))
        return body;
    // A Word target without an exportTextWithSuggestions callback, and the target none, leave the
    // markup in the text. The LaTeX call passes false where the HTML call passes
    // options.markupComments.
    switch (options.markupTarget) {
    case ReviewMarkupTarget::word:
        if (options.review.exportTextWithSuggestions)
            body = options.review.exportTextWithSuggestions(body, item);
        break;
    case ReviewMarkupTarget::latex:
        body = CriticMarkup::renderInline(body, CriticMarkup::InlineRenderTarget::latex, options.markupFinal, false);
        break;
    case ReviewMarkupTarget::html:
        body = CriticMarkup::renderInline(body, CriticMarkup::InlineRenderTarget::html, options.markupFinal,
                                          options.markupComments, options.authorColorHex);
        break;
    case ReviewMarkupTarget::none:
        break;
    }
    return body;
}

// An item waiting on the walk's stack. It holds the item by value together with what its parent
// decided: the heading level, whether the parent was selected, and whether it stands at the top of
// the binder.
struct Visit {
    BinderItem item;
    int level = 1;
    bool inheritedSelection = false;
    bool topLevel = false;
};
// A finished text waiting on the stack, used for a section suffix that must follow the item's
// children.
struct Emit {
    QString text;
};

} // namespace

const QString &pageBreakBlock()
{
    // Pandoc keeps the raw block that fits the output format and drops the others, so the four
    // blocks give one page break. The empty strings become the blank lines between them. Built
    // once and returned by reference.
    static const QString block = QStringList{
        QStringLiteral("```{=latex}"),
        QStringLiteral("\\newpage"),
        QStringLiteral("```"),
        QString(),
        QStringLiteral("```{=typst}"),
        QStringLiteral("#pagebreak()"),
        QStringLiteral("```"),
        QString(),
        QStringLiteral("```{=openxml}"),
        QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"),
        QStringLiteral("```"),
        QString(),
        QStringLiteral("```{=html}"),
        QStringLiteral("<div style=\"page-break-after: always;\"></div>"),
        QStringLiteral("```"),
    }.join(u'\n');
    return block;
}

QString scrollAnchor(const QUuid &id)
{
    return QStringLiteral("<a id=\"velto-doc-") + UuidText::format(id) + QStringLiteral("\" class=\"velto-doc-anchor\"></a>");
}

QString headingLine(int level, const QString &title, bool unnumbered, bool unlisted)
{
    // The level is clamped to 1 to 6, the Markdown heading range, so a binder level of 8 gives
    // "######". Level 2, title "Map" and both flags give "## Map {.unnumbered .unlisted}".
    QString line = QString(std::clamp(level, 1, 6), u'#') + u' ' + title;
    QStringList attributes;
    if (unnumbered)
        attributes.append(QStringLiteral(".unnumbered"));
    if (unlisted)
        attributes.append(QStringLiteral(".unlisted"));
    if (!attributes.isEmpty())
        line += QStringLiteral(" {") + attributes.join(u' ') + u'}';
    return line;
}

QString rawTypstBlock(const QString &body)
{
    // The "{=typst}" attribute makes pandoc pass the body through untouched for Typst output
    // instead of reading it as Markdown.
    return QStringLiteral("```{=typst}\n") + body + QStringLiteral("\n```");
}

void appendCompilePieces(ProjectModel &model, const QList<BinderItem> &items, int level, bool inheritedSelection,
                         bool topLevel, const CompileOptions &options, QStringList &pieces)
{
    // The lambda holds the model by reference, which is enough because the walk finishes before
    // this call returns.
    appendCompilePieces([&model](const QUuid &id) { return model.documentText(id); }, items, level,
                        inheritedSelection, topLevel, options, pieces);
}

void appendCompilePieces(const TextOf &textOf, const QList<BinderItem> &items, int level, bool inheritedSelection,
                         bool topLevel, const CompileOptions &options, QStringList &pieces)
{
    // An explicit stack, so a binder nested thousands deep cannot exhaust
    // the call stack; a suffix waits below its item's children.
    QList<std::variant<Visit, Emit>> stack;
    // Pushed from last to first because takeLast pops from the end, so the items come out in
    // binder order.
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        stack.append(Visit{items.at(i), level, inheritedSelection, topLevel});
    while (!stack.isEmpty()) {
        // Taken off the stack by value: the references to the visit and its item below point into
        // this local, and stay valid while the appends at the end of the loop grow the stack.
        std::variant<Visit, Emit> work = stack.takeLast();
        if (const Emit *text = std::get_if<Emit>(&work)) {
            pieces.append(text->text);
            continue;
        }
        const Visit &visit = std::get<Visit>(work);
        const BinderItem &item = visit.item;
        const QString type = item.sectionType.toLower();
        // These items drop out with all their children, even when the selection lists them.
        if (item.isResource || item.isBib() || item.isMetadata() || type == u"notes")
            continue;
        bool selected = false;
        // Below a selected parent, a given selection takes the child whatever its compile flag
        // says. Without a selection the child's own flag still decides, and an excluded child ends
        // its branch.
        if (visit.inheritedSelection) {
            selected = item.includeInCompile || options.selection.has_value();
            if (!selected)
                continue;
        } else if (!options.selection) {
            selected = item.includeInCompile;
            if (!selected)
                continue;
        } else if (options.selection->contains(item.id)) {
            selected = true;
        } else if (!item.includeInCompile) {
            // Neither listed nor included in compile: the branch ends and its children are not
            // visited. An item that is included but not listed goes on with selected false, gives
            // no pieces itself, and has its children tested one by one.
            continue;
        }
        const bool isContainer = type == u"container";
        // A folder directly under the root groups its contents without a heading, so its children
        // keep level 1. Its prefix and suffix are still written.
        const bool transparentFolder = visit.topLevel && item.isFolder;
        const bool emitsTitle = options.insertTitles && selected && !transparentFolder && !isContainer
            && type != u"text";
        // Folders, containers and "heading" items have no body, and their text is not read at all.
        const bool hasBody = selected && !item.isFolder && !isContainer && type != u"heading";
        const QString body = hasBody ? preparedBody(textOf, item, emitsTitle, options) : QString();

        if (selected && !item.sectionPrefix.isEmpty())
            pieces.append(withPageBreaks(item.sectionPrefix));
        if (options.includeAnchors && (emitsTitle || !body.isEmpty()))
            pieces.append(scrollAnchor(item.id));
        if (emitsTitle) {
            // An unlisted heading is also unnumbered. The option for the top level applies to
            // level 1 headings.
            const bool unnumbered = item.unnumberedHeading || item.unlistedHeading
                || (visit.level < 2 && options.unnumberedTopLevel);
            pieces.append(headingLine(visit.level, item.title, unnumbered, item.unlistedHeading));
        }
        if (!body.isEmpty())
            pieces.append(item.isTypst() ? rawTypstBlock(body) : body);

        // The suffix goes on the stack before the children, so it is popped after them. With
        // children A and B the stack holds suffix, B, A and the output runs A, B, suffix, with the
        // descendants of A and B in their places.
        if (selected && !item.sectionSuffix.isEmpty())
            stack.append(Emit{withPageBreaks(item.sectionSuffix)});
        // A chapter at level 1 puts its documents at level 2; a container or top-level folder
        // hands its own level on.
        const int childLevel = transparentFolder || isContainer ? visit.level : visit.level + 1;
        for (qsizetype i = item.children.size() - 1; i >= 0; --i)
            stack.append(Visit{item.children.at(i), childLevel, selected, false});
    }
}

QString compileMarkdown(ProjectModel &model, const CompileOptions &options)
{
    const BinderItem root = model.root();
    return compileMarkdown(
        root, [&model](const QUuid &id) { return model.documentText(id); }, options);
}

QString compileMarkdown(const BinderItem &root, const TextOf &textOf, const CompileOptions &options)
{
    QStringList pieces;
    // The root gives no pieces itself: its children start at level 1, with no selection inherited
    // and marked as top level.
    appendCompilePieces(textOf, root.children, 1, false, true, options, pieces);
    return pieces.join(QStringLiteral("\n\n"));
}

QList<QUuid> compiledDocuments(const BinderItem &root, const CompileOptions &options)
{
    QList<QUuid> documents;
    CompileOptions plain = options;
    plain.review = {};
    QStringList pieces;
    appendCompilePieces(
        [&documents](const QUuid &id) {
            documents.append(id);
            return QString();
        },
        root.children, 1, false, true, plain, pieces);
    return documents;
}

QString plainHeadingText(const QString &text, const QString &title)
{
    static const Regex attributeBlock(QStringLiteral(R"(\s*\{[^}]*\}\s*$)"));
    static const Regex closingMarks(QStringLiteral(R"(\s*#+\s*$)"));
    const QStringList lines = text.split(u'\n');
    qsizetype headingIndex = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!trimmedInLine(lines.at(i)).isEmpty()) {
            headingIndex = i;
            break;
        }
    }
    if (headingIndex < 0)
        return text;
    const QString line = trimmedInLine(lines.at(headingIndex));
    qsizetype marks = 0;
    while (marks < line.size() && line.at(marks) == u'#')
        ++marks;
    // Needs one to six "#" followed by a space and some text. "#map", "##" alone and seven marks
    // leave the text unchanged.
    if (marks < 1 || marks > 6 || marks >= line.size() || line.at(marks) != u' ')
        return text;
    // The attributes go first because the closing marks are matched at the end of the line. For
    // "## Intro ## {#sec:intro}" this leaves " Intro ##", then " Intro", which equals the title
    // "intro" once trimmed and lower-cased.
    QString heading = attributeBlock.replace(line.mid(marks), QString());
    heading = closingMarks.replace(heading, QString());
    if (heading.trimmed().toLower() != title.trimmed().toLower())
        return text;
    qsizetype rest = headingIndex + 1;
    while (rest < lines.size() && isBlankLine(lines.at(rest)))
        ++rest;
    // Lines before the heading were blank and go with it. When nothing follows the heading the
    // result is empty.
    return lines.mid(rest).join(u'\n');
}

QList<QUuid> reviewMarkupCandidates(ProjectModel &model, const std::optional<IdSet> &selection)
{
    QList<QUuid> ids;
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (isReviewMarkupCandidate(item, selection))
            ids.append(item.id);
    });
    return ids;
}

// Judges the item by its own flags and identifier; its parents and its section type play no part.
bool isReviewMarkupCandidate(const BinderItem &item, const std::optional<IdSet> &selection)
{
    if (item.isResource || item.isBib() || item.isMetadata())
        return false;
    return selection ? selection->contains(item.id) : item.includeInCompile;
}

bool manuscriptHasReviewMarkup(ProjectModel &model, const std::optional<IdSet> &selection)
{
    const QList<QUuid> ids = reviewMarkupCandidates(model, selection);
    // Stops at the first document with markup, so later texts are not read.
    return std::any_of(ids.cbegin(), ids.cend(),
                       [&](const QUuid &id) { return CriticMarkup::containsMarkup(model.documentText(id)); });
}

} // namespace ManuscriptAssembly

} // namespace velto
