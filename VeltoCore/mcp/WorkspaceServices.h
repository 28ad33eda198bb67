#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What the MCP workspace uses of the project model, the review markup, the
// bibliography readers and the text decoder, in one place: the tools speak
// only to these functions, which forward to the owning modules.
namespace velto::WorkspaceServices {

// --- Project model -----------------------------------------------------------

// The manifest decoded from the bytes of "velto.json", or nothing when they
// are not a manifest.
std::optional<ProjectManifest> decodeManifest(const QByteArray &bytes);
QString manifestTitle(const ProjectManifest &manifest);
QString manifestAuthors(const ProjectManifest &manifest);
QList<BinderItem> manifestItems(const ProjectManifest &manifest);

QUuid itemID(const BinderItem &item);
// The first eight hex digits of the ID in lower case: how a tool's answer
// names an item briefly.
QString itemShortID(const BinderItem &item);
QString itemTitle(const BinderItem &item);
bool itemIsFolder(const BinderItem &item);
bool itemIsResource(const BinderItem &item);
bool itemIncludeInCompile(const BinderItem &item);
// The stored file name, or nothing.
std::optional<QString> itemFileName(const BinderItem &item);
QString itemSynopsis(const BinderItem &item);
QString itemStatus(const BinderItem &item);
QString itemLabel(const BinderItem &item);
QString itemSectionType(const BinderItem &item);
QList<BinderItem> itemChildren(const BinderItem &item);

// --- Text decoding -----------------------------------------------------------

std::optional<QString> decodeText(const QByteArray &bytes);

// --- Review markup -----------------------------------------------------------

enum class SpanKind { addition, deletion, substitution, highlight, comment };

struct MarkupSpan {
    TextRange range;  // the whole construct, marks included
    SpanKind kind = SpanKind::addition;
    QString oldText;  // deleted or replaced text; a comment's text
    QString newText;  // inserted or replacing text
    std::optional<QString> author; // from an author tag right after a change
};

// True when the two units after a "{" make it an opening mark of review
// markup: "{++", "{--", "{~~", "{==" or "{>>".
constexpr bool opensReviewMarkup(char16_t next, char16_t after)
{
    return next == after && (next == u'+' || next == u'-' || next == u'~' || next == u'=' || next == u'>');
}
// True when the text holds any opening mark of review markup, found in one pass.
bool hasReviewMarkup(const QString &text);
QString acceptedText(const QString &text);
QString originalText(const QString &text);
// Every construct, parents before nested children, in text order.
QList<MarkupSpan> spans(const QString &text);
// "{++new++}", "{--old--}" or "{~~old~>new~~}".
QString suggestion(const QString &oldText, const QString &newText);
// Adds the author tag after every change that has none.
QString attributeChanges(const QString &text, const QString &author);

struct CommentReply {
    QString author;
    QString createdText;
    QString text;
};

struct Comment {
    bool hasQuote = false;
    QString quote;    // the highlighted passage as stored
    QString author;
    QString createdText;
    bool resolved = false;
    QString body;
    QList<CommentReply> replies;
};

QList<Comment> comments(const QString &text);
// The text with a comment attached to `passage`, or nothing when the passage
// can't take one or the comment would change the text's accepted or
// original view.
std::optional<QString> insertComment(const QString &text, TextRange passage, const QString &author,
                                     const QDateTime &date, const QString &body);

// --- Bibliography ------------------------------------------------------------

struct Reference {
    QString key;
    std::optional<QString> title;
    std::optional<QString> author;
    std::optional<QString> year;
    QString displayLine;
};

QList<Reference> parseBibTeX(const QString &text);

} // namespace velto::WorkspaceServices
