#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Inserting citations for bibliography keys: the references views post the
// keys with the document they are meant for on the application's
// notification bus ("veltoInsertCitation"), and the editor showing that
// document turns them into the citation of its language.
class QObject;

namespace velto::CitationInsertion {

// {"key": the bare keys joined by "; ", "docID": the document's identifier
// in upper case without braces, or the empty text}.
QVariantMap payload(const QStringList &keys, const std::optional<QUuid> &document);
// Posts the payload for `project`'s window; nothing for an empty key list.
void post(const QObject *project, const QStringList &keys, const std::optional<QUuid> &document);

// What an editor reads from the notification's object (the map above or the
// keys as text): the keys split at ";", trimmed of spaces, empty ones dropped.
QStringList keys(const QVariant &object);
// The target document's identifier text; empty when none was named.
QString documentID(const QVariant &object);

// "[@a; @b]" for Markdown; "#cite(<a>) #cite(<b>)" for Typst.
QString markdownCitation(const QStringList &keys);
QString typstCitation(const QStringList &keys);

} // namespace velto::CitationInsertion
