// The writing tools: a review comment on a quoted passage, and a suggested
// edit recorded as review markup signed by the assistant. Neither may change
// what the writer reads: the accepted and original views are checked before
// anything is written, and every refusal leaves the document untouched.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/EditedText.h"
#include "VeltoCore/mcp/EditedViews.h"
#include "VeltoCore/mcp/WorkspaceSaving.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <algorithm>

namespace velto {

namespace S = WorkspaceServices;

namespace {

bool isReviewable(const BinderItem &item)
{
    if (!VeltoMCPWorkspace::isTextDocument(item) || S::itemIsResource(item))
        return false;
    const QString last = S::itemFileName(item).value_or(QString()).section(QLatin1Char('/'), -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    static const QStringList reviewable{QStringLiteral("md"), QStringLiteral("markdown"), QStringLiteral("txt"),
                                        QStringLiteral("qmd")};
    return reviewable.contains(last.mid(dot + 1).toLower());
}

bool containsReviewMarkup(const QString &text)
{
    static const QStringList delimiters{
        QStringLiteral("{++"), QStringLiteral("++}"), QStringLiteral("{--"), QStringLiteral("--}"),
        QStringLiteral("{~~"), QStringLiteral("~~}"), QStringLiteral("~>"),  QStringLiteral("{=="),
        QStringLiteral("==}"), QStringLiteral("{>>"), QStringLiteral("<<}")};
    for (const QString &delimiter : delimiters) {
        if (text.contains(delimiter))
            return true;
    }
    return false;
}

// The document a writing tool works on, read and checked. For a folder
// project the document's write lock is taken before its text is read and
// held until the new text is written (or the call fails), so two writers
// never compute their edits from the same text: the second one reads the
// first one's result.
struct Target {
    VeltoMCPWorkspace::Project project;
    VeltoMCPWorkspace::Entry entry;
    QString url;
    QString text;
    std::optional<DocumentWriteLock> lock;
    WorkspaceFiles::FileIdentity identity;
    // Whether the text holds any opening mark of review markup, found once:
    // each look is a pass over the whole document.
    bool hasMarkup = false;
};

Target readTarget(const VeltoMCPWorkspace &workspace, const QJsonObject &arguments, const QString &cannotTake)
{
    Target target;
    target.project = workspace.resolveProject(VeltoMCPWorkspace::argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = workspace.readManifest(target.project);
    target.entry = workspace.resolveDocument(VeltoMCPWorkspace::argument(QStringLiteral("document"), arguments),
                                             manifest);
    if (target.entry.inTrash)
        throw ToolError{QStringLiteral("That document is in the Trash.")};
    const BinderItem &item = target.entry.item;
    const ToolError refusal{QStringLiteral("\u201C") + S::itemTitle(item) + QStringLiteral("\u201D ") + cannotTake};
    if (!isReviewable(item))
        throw refusal;
    const std::optional<QString> url = VeltoMCPWorkspace::documentURL(item, target.project.url);
    if (!url)
        throw refusal;
    if (!target.project.live)
        target.lock = WorkspaceSaving::lockDocument(*url, workspace.writeLockTimeout());
    DocumentReader::Text read = DocumentReader(target.project).text(item, true);
    if (read.isTooLarge())
        throw ToolError{QStringLiteral("\u201C") + S::itemTitle(item) + QStringLiteral("\u201D is too large to read here (") +
                        tooLargeDetail(read.tooLargeBytes, VeltoMCPWorkspace::maxDocumentBytes) + QStringLiteral(").")};
    if (!read.text)
        throw refusal;
    target.url = *url;
    target.text = std::move(*read.text);
    target.identity = read.identity;
    target.hasMarkup = S::hasReviewMarkup(target.text);
    return target;
}

// Writes the edited text: through the live project, or over the file while
// the lock taken for reading is still held. `expected` spells the text the
// edit was made on.
void save(const VeltoMCPWorkspace &workspace, const Target &target, const QString &newText,
          const QList<QStringView> &expected)
{
    if (target.project.live) {
        QString expectedText;
        for (const QStringView piece : expected)
            expectedText.append(piece);
        workspace.saveDocument(newText, target.url, expectedText, S::itemID(target.entry.item), target.project);
    } else {
        WorkspaceSaving::writeLocked(newText, target.url, expected, target.identity, target.project.url);
    }
}

// Where the accepted (or the original) view of `text` lies in it, to compare
// it with the same view of the text once it is edited in place.
QList<TextRange> viewRangesBeforeEdit(const QString &text, bool hasMarkup, bool accepted)
{
    if (!hasMarkup)
        return text.isEmpty() ? QList<TextRange>() : QList<TextRange>{TextRange(0, text.size())};
    return EditedText::rangesIn(CriticMarkup::viewPieces(text, accepted), text);
}

// The marks of a new comment as edits of `text`, when they go straight into
// it: the comment joins a highlight's chain, or the text holds no tracked
// change the marks would have to be threaded through. Nothing otherwise.
// Throws the refusal when the passage cannot take a comment at all.
std::optional<QList<EditedText::Edit>> plainCommentEdits(const QString &text, bool hasMarkup, TextRange range,
                                                         const QString &author, const QDateTime &date,
                                                         const QString &body, const ToolError &refusal)
{
    QList<InlineComments::TextEdit> insertion;
    if (!hasMarkup) {
        // No construct to widen the passage over or to chain onto: only the
        // passage itself is checked, not the whole document again.
        const QString passage = text.mid(range.location, range.length);
        if (!InlineComments::widenedPassageRange(TextRange(0, passage.size()), passage))
            throw refusal;
        insertion = InlineComments::insertion(range, author, date, body);
    } else {
        const std::optional<TextRange> widened = InlineComments::widenedPassageRange(range, text);
        if (!widened)
            throw refusal;
        if (!InlineComments::chainedCommentLocation(*widened, text)) {
            for (const CriticMarkup::Span &span : CriticMarkup::spans(text)) {
                if (span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion ||
                    span.kind == CriticMarkup::Kind::substitution)
                    return std::nullopt;
            }
        }
        insertion = InlineComments::insertion(*widened, text, author, date, body);
    }
    QList<EditedText::Edit> edits;
    for (const InlineComments::TextEdit &edit : std::as_const(insertion))
        edits.append({edit.range.location, edit.range.length, edit.replacement});
    std::stable_sort(edits.begin(), edits.end(),
                     [](const EditedText::Edit &a, const EditedText::Edit &b) { return a.at < b.at; });
    return edits;
}

// Characters (grapheme clusters) shared at the start of both texts, and then
// at the end of what remains, as UTF-16 lengths in each text.
struct SharedEnds {
    qsizetype prefixInFind = 0;
    qsizetype prefixInReplace = 0;
    qsizetype suffixInFind = 0;
    qsizetype suffixInReplace = 0;
};

SharedEnds sharedEnds(const QString &find, const QString &replace)
{
    const QList<TextRange> a = Unicode::graphemeClusters(find);
    const QList<TextRange> b = Unicode::graphemeClusters(replace);
    auto same = [&](const TextRange &x, const TextRange &y) {
        return Unicode::canonicallyEqual(QStringView(find).mid(x.location, x.length),
                                         QStringView(replace).mid(y.location, y.length));
    };
    const qsizetype shorter = qMin(a.size(), b.size());
    qsizetype prefix = 0;
    while (prefix < shorter && same(a[prefix], b[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && same(a[a.size() - 1 - suffix], b[b.size() - 1 - suffix]))
        ++suffix;
    SharedEnds ends;
    ends.prefixInFind = prefix > 0 ? a[prefix - 1].end() : 0;
    ends.prefixInReplace = prefix > 0 ? b[prefix - 1].end() : 0;
    ends.suffixInFind = suffix > 0 ? find.size() - a[a.size() - suffix].location : 0;
    ends.suffixInReplace = suffix > 0 ? replace.size() - b[b.size() - suffix].location : 0;
    return ends;
}

// True when the accepted view of the edited text is that of the old text
// with `range` replaced by `replace`. When the old text had no review markup
// that expected view is the three pieces themselves, compared in place
// rather than built as another copy of the document.
bool acceptedAs(const EditedText &edited, const EditedViews &views, bool oldHadMarkup, TextRange range,
                const QString &replace)
{
    if (!oldHadMarkup) {
        QList<QStringView> expected = edited.old(TextRange(0, range.location));
        expected.append(QStringView(replace));
        expected.append(edited.old(TextRange::fromBounds(range.end(), edited.oldSize())));
        if (CriticMarkup::sameText(views.accepted(), expected))
            return true;
    }
    QString expected = edited.oldCopy();
    expected.replace(range.location, range.length, replace);
    return Unicode::canonicallyEqual(S::acceptedText(edited.text()), S::acceptedText(expected));
}

// True when the edited text has the same original view as the old one, up
// to canonical equivalence. The views are built only when they differ unit
// for unit.
bool sameOriginal(const EditedText &edited, const EditedViews &views, const QList<TextRange> &oldOriginal)
{
    if (CriticMarkup::sameText(views.original(), edited.oldPieces(oldOriginal)))
        return true;
    return Unicode::canonicallyEqual(S::originalText(edited.text()), S::originalText(edited.oldCopy()));
}

// A text the tool would write into the document: no control character a
// text file may not hold (a NUL makes tools take the file for binary).
void refuseControlCharacters(const QString &name, const QString &text)
{
    if (const std::optional<char32_t> control = WorkspaceText::forbiddenControl(text))
        throw ToolError{QLatin1Char('`') + name + QStringLiteral("` holds the control character U+") +
                        QStringLiteral("%1").arg(uint(*control), 4, 16, QLatin1Char('0')).toUpper() +
                        QStringLiteral(", which can't be written into a document.")};
}

// A passage the tools mark must lie within one paragraph or one heading.
void refuseCrossingPassage(const QString &name, const QString &text, TextRange range, const QString &verb)
{
    if (WorkspaceText::spansParagraphBreak(QStringView(text).mid(range.location, range.length)))
        throw ToolError{QLatin1Char('`') + name + QStringLiteral("` spans a paragraph break. ") + verb +
                        QStringLiteral(" one paragraph at a time.")};
    if (WorkspaceText::crossesHeadingEnd(text, range.location, range.end()))
        throw ToolError{QLatin1Char('`') + name + QStringLiteral("` runs across the end of a heading. ") + verb +
                        QStringLiteral(" within the heading or within one paragraph.")};
}

} // namespace

QString VeltoMCPWorkspace::addComment(const QJsonObject &arguments) const
{
    Target target = readTarget(*this, arguments, QStringLiteral("can't take comments (not a readable text document)."));
    const QString comment =
        WorkspaceText::trimWhitespaceAndNewlines(argument(QStringLiteral("comment"), arguments).value_or(QString()));
    if (comment.isEmpty())
        throw ToolError{QStringLiteral("Pass `comment`: the remark to attach.")};
    if (comment.contains(QLatin1String("{>>")) || comment.contains(QLatin1String("<<}")))
        throw ToolError{QStringLiteral("A comment can't contain the sequences \u201C{>>\u201D or \u201C<<}\u201D.")};
    // An unpaired surrogate has no UTF-8 form: it would be written as "?",
    // not as the text that was sent.
    if (!QStringView(comment).isValidUtf16())
        throw ToolError{QStringLiteral("`comment` holds an unpaired surrogate, which can't be written as text.")};
    refuseControlCharacters(QStringLiteral("comment"), comment);
    const std::optional<QString> quote = argument(QStringLiteral("quote"), arguments);
    if (!quote || quote->isEmpty())
        throw ToolError{QStringLiteral("Pass `quote`: the exact passage the comment is about.")};
    if (WorkspaceText::spansParagraphBreak(*quote))
        throw ToolError{QStringLiteral("`quote` spans a paragraph break. Quote one paragraph at a time.")};

    const TextRange range = uniqueRange(*quote, target.text, QStringLiteral("quote"));
    refuseCrossingPassage(QStringLiteral("quote"), target.text, range, QStringLiteral("Quote"));
    const QDateTime now = (m_clock ? m_clock : &Clock::system())->now();
    const ToolError refusal{QStringLiteral("A comment can't be attached to that passage (it cuts through existing "
                                           "markup). Quote a passage within one paragraph.")};
    const std::optional<QList<EditedText::Edit>> edits =
        plainCommentEdits(target.text, target.hasMarkup, range, m_author, now, comment, refusal);
    if (!edits) {
        // Marks threaded through tracked changes: the shared insertion builds
        // the new text whole and compares both views itself.
        const std::optional<QString> updated = S::insertComment(target.text, range, m_author, now, comment);
        if (!updated)
            throw refusal;
        save(*this, target, *updated, {QStringView(target.text)});
    } else {
        // A comment stands only when both views of the text read exactly as
        // before (a lone "{>>" before the passage would end at its "<<}").
        const bool hadMarkup = target.hasMarkup;
        const QList<TextRange> oldAccepted = viewRangesBeforeEdit(target.text, hadMarkup, true);
        const QList<TextRange> oldOriginal = viewRangesBeforeEdit(target.text, hadMarkup, false);
        EditedText edited(std::move(target.text));
        if (!edited.apply(*edits))
            throw refusal;
        const EditedViews views(edited, hadMarkup);
        if (!CriticMarkup::sameText(views.accepted(), edited.oldPieces(oldAccepted)) ||
            !CriticMarkup::sameText(views.original(), edited.oldPieces(oldOriginal)))
            throw refusal;
        save(*this, target, edited.text(), edited.old());
    }
    return QStringLiteral("Comment added to \u201C") + S::itemTitle(target.entry.item) + QStringLiteral("\u201D as ") +
           m_author + QStringLiteral(". It appears in Velto Writer's review panel, where it can be answered or resolved.");
}

QString VeltoMCPWorkspace::suggestEdit(const QJsonObject &arguments) const
{
    Target target =
        readTarget(*this, arguments, QStringLiteral("can't take suggestions (not a readable text document)."));
    const std::optional<QString> find = argument(QStringLiteral("find"), arguments);
    if (!find || find->isEmpty())
        throw ToolError{QStringLiteral("Pass `find`: the exact existing text to change.")};
    const std::optional<QString> replace = argument(QStringLiteral("replace"), arguments);
    if (!replace)
        throw ToolError{QStringLiteral("Pass `replace`: the new text (an empty string suggests deleting `find`).")};
    if (!QStringView(*replace).isValidUtf16())
        throw ToolError{QStringLiteral("`replace` holds an unpaired surrogate, which can't be written as text.")};
    refuseControlCharacters(QStringLiteral("replace"), *replace);
    if (Unicode::canonicallyEqual(*find, *replace))
        throw ToolError{QStringLiteral("`find` and `replace` are identical \u2014 nothing to suggest.")};
    for (const auto &[name, value] : {std::pair{QStringLiteral("find"), *find}, std::pair{QStringLiteral("replace"), *replace}}) {
        if (WorkspaceText::spansParagraphBreak(value))
            throw ToolError{QLatin1Char('`') + name + QStringLiteral("` spans a paragraph break. Suggest one paragraph at a time.")};
        if (containsReviewMarkup(value))
            throw ToolError{QLatin1Char('`') + name + QStringLiteral("` contains review markup. Quote plain text only.")};
    }

    const TextRange range = uniqueRange(*find, target.text, QStringLiteral("`find` text"));
    refuseCrossingPassage(QStringLiteral("find"), target.text, range, QStringLiteral("Suggest"));
    for (const S::MarkupSpan &span : target.hasMarkup ? S::spans(target.text) : QList<S::MarkupSpan>()) {
        if (span.range.intersects(range) || span.range.contains(range.location))
            throw ToolError{QStringLiteral("That passage already carries a comment or a suggested change. Resolve it "
                                           "in Velto Writer first, or suggest an edit elsewhere.")};
    }

    const SharedEnds ends = sharedEnds(*find, *replace);
    const QString oldCore = find->mid(ends.prefixInFind, find->size() - ends.prefixInFind - ends.suffixInFind);
    const QString newCore =
        replace->mid(ends.prefixInReplace, replace->size() - ends.prefixInReplace - ends.suffixInReplace);
    const QString markup = S::attributeChanges(S::suggestion(oldCore, newCore), m_author);
    // The markup goes into the document's own buffer: a large document is
    // never held twice.
    const qsizetype coreStart = range.location + ends.prefixInFind;
    const bool hadMarkup = target.hasMarkup;
    const QList<TextRange> oldOriginal = viewRangesBeforeEdit(target.text, hadMarkup, false);
    EditedText edited(std::move(target.text));
    const ToolError unsafe{QStringLiteral("The suggestion could not be recorded safely, so nothing was written.")};
    if (!edited.apply({{coreStart, oldCore.size(), markup}}))
        throw unsafe;
    const EditedViews views(edited, hadMarkup);
    if (!sameOriginal(edited, views, oldOriginal) || !acceptedAs(edited, views, hadMarkup, range, *replace))
        throw unsafe;

    save(*this, target, edited.text(), edited.old());
    const QString kind = oldCore.isEmpty()   ? QStringLiteral("insertion")
                         : newCore.isEmpty() ? QStringLiteral("deletion")
                                             : QStringLiteral("change");
    return QStringLiteral("Suggested ") + kind + QStringLiteral(" recorded in \u201C") + S::itemTitle(target.entry.item) +
           QStringLiteral("\u201D as ") + m_author +
           QStringLiteral(". The text itself is unchanged until it is accepted in Velto Writer (Review); rejecting "
                          "it restores the original.");
}

} // namespace velto
