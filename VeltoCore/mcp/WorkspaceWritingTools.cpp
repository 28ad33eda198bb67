// The writing tools: a review comment on a quoted passage, and a suggested
// edit recorded as review markup signed by the assistant. Neither may change
// what the writer reads: the accepted and original views are checked before
// anything is written, and every refusal leaves the document untouched.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/WorkspaceSaving.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"
#include "VeltoCore/text/review/CriticMarkup.h"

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
    return target;
}

// Writes the edited text: through the live project, or over the file while
// the lock taken for reading is still held.
void save(const VeltoMCPWorkspace &workspace, const Target &target, const QString &newText)
{
    if (target.project.live)
        workspace.saveDocument(newText, target.url, target.text, S::itemID(target.entry.item), target.project);
    else
        WorkspaceSaving::writeLocked(newText, target.url, target.text, target.identity, target.project.url);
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

// True when the accepted view of `updated` is that of `text` with `range`
// replaced by `replace`. When `text` has no review markup that expected view
// is the three pieces themselves, compared in place rather than built as a
// third copy of the document.
bool acceptedAs(const QString &updated, const QString &text, TextRange range, const QString &replace)
{
    if (!S::hasReviewMarkup(text)) {
        const QList<QStringView> expected{QStringView(text).first(range.location), QStringView(replace),
                                          QStringView(text).sliced(range.end())};
        if (CriticMarkup::sameText(CriticMarkup::viewPieces(updated, true), expected))
            return true;
    }
    QString expected = text;
    expected.replace(range.location, range.length, replace);
    return Unicode::canonicallyEqual(S::acceptedText(updated), S::acceptedText(expected));
}

// True when both texts have the same original view, up to canonical
// equivalence. The views are built only when they differ unit for unit.
bool sameOriginal(const QString &updated, const QString &text)
{
    if (CriticMarkup::sameText(CriticMarkup::viewPieces(updated, false), CriticMarkup::viewPieces(text, false)))
        return true;
    return Unicode::canonicallyEqual(S::originalText(updated), S::originalText(text));
}

} // namespace

QString VeltoMCPWorkspace::addComment(const QJsonObject &arguments) const
{
    const Target target = readTarget(*this, arguments, QStringLiteral("can't take comments (not a readable text document)."));
    const QString comment =
        WorkspaceText::trimWhitespaceAndNewlines(argument(QStringLiteral("comment"), arguments).value_or(QString()));
    if (comment.isEmpty())
        throw ToolError{QStringLiteral("Pass `comment`: the remark to attach.")};
    if (comment.contains(QLatin1String("{>>")) || comment.contains(QLatin1String("<<}")))
        throw ToolError{QStringLiteral("A comment can't contain the sequences \u201C{>>\u201D or \u201C<<}\u201D.")};
    const std::optional<QString> quote = argument(QStringLiteral("quote"), arguments);
    if (!quote || quote->isEmpty())
        throw ToolError{QStringLiteral("Pass `quote`: the exact passage the comment is about.")};

    const TextRange range = uniqueRange(*quote, target.text, QStringLiteral("quote"));
    const QDateTime now = (m_clock ? m_clock : &Clock::system())->now();
    // A comment comes back only when both views of the text read exactly as
    // before (insertComment compares them), so they are not built again here.
    const std::optional<QString> updated = S::insertComment(target.text, range, m_author, now, comment);
    if (!updated)
        throw ToolError{QStringLiteral("A comment can't be attached to that passage (it cuts through existing "
                                       "markup). Quote a passage within one paragraph.")};

    save(*this, target, *updated);
    return QStringLiteral("Comment added to \u201C") + S::itemTitle(target.entry.item) + QStringLiteral("\u201D as ") +
           m_author + QStringLiteral(". It appears in Velto Writer's review panel, where it can be answered or resolved.");
}

QString VeltoMCPWorkspace::suggestEdit(const QJsonObject &arguments) const
{
    const Target target =
        readTarget(*this, arguments, QStringLiteral("can't take suggestions (not a readable text document)."));
    const std::optional<QString> find = argument(QStringLiteral("find"), arguments);
    if (!find || find->isEmpty())
        throw ToolError{QStringLiteral("Pass `find`: the exact existing text to change.")};
    const std::optional<QString> replace = argument(QStringLiteral("replace"), arguments);
    if (!replace)
        throw ToolError{QStringLiteral("Pass `replace`: the new text (an empty string suggests deleting `find`).")};
    if (Unicode::canonicallyEqual(*find, *replace))
        throw ToolError{QStringLiteral("`find` and `replace` are identical \u2014 nothing to suggest.")};
    for (const auto &[name, value] : {std::pair{QStringLiteral("find"), *find}, std::pair{QStringLiteral("replace"), *replace}}) {
        if (value.contains(QLatin1String("\n\n")))
            throw ToolError{QLatin1Char('`') + name + QStringLiteral("` spans a paragraph break. Suggest one paragraph at a time.")};
        if (containsReviewMarkup(value))
            throw ToolError{QLatin1Char('`') + name + QStringLiteral("` contains review markup. Quote plain text only.")};
    }

    const TextRange range = uniqueRange(*find, target.text, QStringLiteral("`find` text"));
    for (const S::MarkupSpan &span : S::spans(target.text)) {
        if (span.range.intersects(range) || span.range.contains(range.location))
            throw ToolError{QStringLiteral("That passage already carries a comment or a suggested change. Resolve it "
                                           "in Velto Writer first, or suggest an edit elsewhere.")};
    }

    const SharedEnds ends = sharedEnds(*find, *replace);
    const QString oldCore = find->mid(ends.prefixInFind, find->size() - ends.prefixInFind - ends.suffixInFind);
    const QString newCore =
        replace->mid(ends.prefixInReplace, replace->size() - ends.prefixInReplace - ends.suffixInReplace);
    const QString markup = S::attributeChanges(S::suggestion(oldCore, newCore), m_author);
    // Built in one piece: a large document is copied once, not copied and
    // then moved about.
    const qsizetype coreStart = range.location + ends.prefixInFind;
    QString updated;
    updated.reserve(target.text.size() - oldCore.size() + markup.size());
    updated.append(QStringView(target.text).first(coreStart))
        .append(markup)
        .append(QStringView(target.text).sliced(coreStart + oldCore.size()));

    if (!sameOriginal(updated, target.text) || !acceptedAs(updated, target.text, range, *replace))
        throw ToolError{QStringLiteral("The suggestion could not be recorded safely, so nothing was written.")};

    save(*this, target, updated);
    const QString kind = oldCore.isEmpty()   ? QStringLiteral("insertion")
                         : newCore.isEmpty() ? QStringLiteral("deletion")
                                             : QStringLiteral("change");
    return QStringLiteral("Suggested ") + kind + QStringLiteral(" recorded in \u201C") + S::itemTitle(target.entry.item) +
           QStringLiteral("\u201D as ") + m_author +
           QStringLiteral(". The text itself is unchanged until it is accepted in Velto Writer (Review); rejecting "
                          "it restores the original.");
}

} // namespace velto
