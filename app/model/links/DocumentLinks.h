#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/links/WikiLinkResolver.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The links of one binder document, answered afresh from the binder and the
// texts (open documents from memory, the rest from disk): the documents it
// links to, the documents that link to it, and the documents that mention
// its title in plain text. A link is a wiki link ("[[Title]]", "[[Part/
// Title]]") or the document's project-relative file path, raw or
// percent-encoded, anywhere in the text (as Markdown links and images write
// it). Items inside the Trash take part in no answer. Main thread.
namespace DocumentLinks {

std::optional<QUuid> resolveWikiLink(ProjectModel &model, const QString &target);

// Path-linked items first, in binder order, then wiki-linked ones in order
// of first occurrence; each once.
QList<BinderItem> linkedDocuments(ProjectModel &model, const QUuid &id);

// What a text can link to, taken from a binder once: every live item's
// path as links write it, and the wiki-link resolver. A value that may be
// read on any thread.
struct LinkTargets {
    LinkTargets(const BinderItem &root, const QString &draftFolderName);
    struct Path {
        QUuid id;
        QString path;
        QString encoded;
    };
    QList<Path> paths; // in binder order
    WikiLinkResolver resolver;
};
// The ids linkedDocuments gives for the text of the document `id`.
QList<QUuid> linkedIDs(const LinkTargets &targets, const QUuid &id, const QString &text);
// In binder order.
QList<BinderItem> backlinks(ProjectModel &model, const QUuid &id);
// Up to 20 documents, in binder order, that mention the title (at least
// three characters, not "Untitled") outside an open wiki link.
QList<BinderItem> titleMentions(ProjectModel &model, const QUuid &id);
// Turns the first plain mention of the target's title in the source's text
// into a wiki link with the title as stored.
void linkFirstMention(ProjectModel &model, const QUuid &target, const QUuid &source);

// Where the first plain mention of `title` starts in `text`: a
// case-insensitive occurrence not inside an open "[[" (one without "]]"
// between it and the occurrence).
std::optional<qsizetype> firstPlainMention(const QString &text, const QString &title);

// The item's path as links write it ("Draft/" before a bare legacy name) and
// its percent-encoded form with "(" and ")" encoded too.
QString relativePath(const ProjectModel &model, const BinderItem &item);
QString encodedPath(const QString &relativePath);

} // namespace DocumentLinks
} // namespace velto
