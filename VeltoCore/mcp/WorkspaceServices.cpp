/*
 * Passes the tools' requests on to the manifest decoder, the text decoder and the review markup
 * parser, and turns their results into the plain types the tools use. The functions keep no state
 * between calls, so they may be called in any order. Work on markup begins with a cheap test for
 * opening marks, and the parser runs only when that finds one.
 */
#include "VeltoCore/mcp/WorkspaceServices.h"

#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

namespace velto::WorkspaceServices {

// The decoder's error is dropped here: a caller learns that the bytes are no manifest, but not
// why.
std::optional<ProjectManifest> decodeManifest(const QByteArray &bytes)
{
    Result<ProjectManifest> decoded = ProjectManifest::decode(bytes);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

QString manifestTitle(const ProjectManifest &manifest) { return manifest.title; }
QString manifestAuthors(const ProjectManifest &manifest) { return manifest.authors; }
// Returned by value, which is cheap because QList shares its data until one copy is modified. A
// caller keeping pointers to the items must hold on to the list it received.
QList<BinderItem> manifestItems(const ProjectManifest &manifest) { return manifest.items; }

QUuid itemID(const BinderItem &item) { return item.id; }
// Shortened for display, so two items could share it; itemID gives the full value.
QString itemShortID(const BinderItem &item) { return UuidText::format(item.id).left(8).toLower(); }
QString itemTitle(const BinderItem &item) { return item.title; }
bool itemIsFolder(const BinderItem &item) { return item.isFolder; }
bool itemIsResource(const BinderItem &item) { return item.isResource; }
bool itemIncludeInCompile(const BinderItem &item) { return item.includeInCompile; }
std::optional<QString> itemFileName(const BinderItem &item) { return item.fileName; }
QString itemSynopsis(const BinderItem &item) { return item.synopsis; }
QString itemStatus(const BinderItem &item) { return item.status; }
QString itemLabel(const BinderItem &item) { return item.label; }
QString itemSectionType(const BinderItem &item) { return item.sectionType; }
QList<BinderItem> itemChildren(const BinderItem &item) { return item.children; }

std::optional<QString> decodeText(const QByteArray &bytes)
{
    return TextDecoding::decode(bytes);
}

bool hasReviewMarkup(const QString &text)
{
    return CriticMarkup::hasMarkup(text);
}

// A text without review markup is its own accepted and original view; the
// one-pass test spares the full parse for the many documents that have none.
QString acceptedText(const QString &text) { return hasReviewMarkup(text) ? CriticMarkup::accept(text) : text; }
QString originalText(const QString &text) { return hasReviewMarkup(text) ? CriticMarkup::reject(text) : text; }

// Converts the parser's spans one by one in the order they come, so the parser's order is also the
// order of the result.
QList<MarkupSpan> spans(const QString &text)
{
    if (!hasReviewMarkup(text))
        return {};
    // The whole list is kept until the end, because finding the author of one change takes the
    // other spans as well.
    const QList<CriticMarkup::Span> found = CriticMarkup::spans(text);
    QList<MarkupSpan> result;
    result.reserve(found.size());
    for (const CriticMarkup::Span &span : found) {
        MarkupSpan converted;
        converted.range = span.nsRange;
        // Each kind is mapped by name, so the two enums needn't agree in order or value. A kind
        // added to the parser needs a case here, or it would keep the default, addition.
        switch (span.kind) {
        case CriticMarkup::Kind::addition: converted.kind = SpanKind::addition; break;
        case CriticMarkup::Kind::deletion: converted.kind = SpanKind::deletion; break;
        case CriticMarkup::Kind::substitution: converted.kind = SpanKind::substitution; break;
        case CriticMarkup::Kind::highlight: converted.kind = SpanKind::highlight; break;
        case CriticMarkup::Kind::comment: converted.kind = SpanKind::comment; break;
        }
        // A highlight or a comment leaves this function with both texts empty and no author; its
        // range still tells where it stands.
        if (converted.kind == SpanKind::addition || converted.kind == SpanKind::deletion ||
            converted.kind == SpanKind::substitution) {
            // Only changes are quoted; a highlight's text is that of every
            // highlight inside it again, which would grow with the square of
            // the nesting depth.
            converted.oldText = span.oldText();
            converted.newText = span.newText();
            std::optional<QString> author = CriticMarkup::author(span, found);
            // An empty author tag is treated as none, so `author` holds a non-empty name whenever
            // it is set.
            if (author && !author->isEmpty())
                converted.author = std::move(author);
        }
        result.append(std::move(converted));
    }
    return result;
}

QString suggestion(const QString &oldText, const QString &newText)
{
    return CriticMarkup::wrap(oldText, newText);
}

// Returns a new text and leaves `text` as it was; the caller has to use the result.
QString attributeChanges(const QString &text, const QString &author)
{
    return CriticMarkup::attribute(text, author);
}

} // namespace velto::WorkspaceServices
