/*
 * Gathers comments from three places, the markup in the document texts, a side file and a server's
 * list, and routes resolve, reply, edit and delete requests to the place that holds the comment.
 * Inline comments are parsed afresh from the current text on each request, while the side-file and
 * server ones sit in two lists whose changes are announced by one shared signal. Side-file changes
 * are written to disk, server changes go out through callbacks, and inline changes are offered to
 * an editor before the stored text is rewritten. An inline action is checked against the body and
 * quote it was made for, so a stale request changes nothing.
 */
#include "app/model/review/ProjectComments.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/SideFileBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto {

namespace {

// The comment whose "{>>" starts at `location`, provided it still quotes and
// says what the writer acted on.
std::optional<InlineComment> commentAsExpected(const QString &text, const CommentActionRequest &request)
{
    for (const InlineComment &comment : InlineComments::parse(text)) {
        if (comment.commentRange.location != request.commentLocation)
            continue;
        // One comment can start at a given location, so a mismatch here ends the search: the text
        // has changed since the writer acted.
        if (comment.body != request.expectedBody || comment.quote() != request.expectedQuote)
            return std::nullopt;
        return comment;
    }
    return std::nullopt;
}

} // namespace

ProjectComments::ProjectComments(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QString ProjectComments::commentsFilePath() const
{
    const QString folder = m_model.projectURL();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(fileName));
}

void ProjectComments::load()
{
    const SideFileBackup::Content file = SideFileBackup::read(m_model.projectURL(), QString::fromLatin1(fileName));
    // Absent bytes and bytes that do not decode both end as an empty list, so nothing of the
    // previously loaded project stays behind.
    const std::optional<QList<SidecarComment>> decoded = file.bytes ? DocComments::decode(*file.bytes) : std::nullopt;
    m_sidecar = decoded.value_or(QList<SidecarComment>{});
    emit sidecarCommentsChanged();
}

// Replaces the list in memory and signals, but does not write the side file; a caller that wants
// it kept must call saveSidecarComments as well.
void ProjectComments::setSidecarComments(const QList<SidecarComment> &comments)
{
    m_sidecar = comments;
    emit sidecarCommentsChanged();
}

bool ProjectComments::hasSidecarComments(const QUuid &documentID) const
{
    for (const SidecarComment &comment : m_sidecar)
        if (comment.documentID == documentID)
            return true;
    return false;
}

void ProjectComments::saveSidecarComments()
{
    const QString root = m_model.projectURL();
    if (root.isEmpty())
        return;
    if (m_sidecar.isEmpty()) {
        SideFileBackup::remove(root, QString::fromLatin1(fileName));
        return;
    }
    (void)SideFileBackup::write(root, QString::fromLatin1(fileName), DocComments::encode(m_sidecar));
}

QString ProjectComments::textOf(const QUuid &documentID) const
{
    return m_model.documentText(documentID);
}

// Joins the side-file and server comments of one document, without the inline ones, which
// commentList adds from the text.
QList<DocComment> ProjectComments::documentComments(const QUuid &documentID) const
{
    QList<DocComment> result;
    for (const SidecarComment &comment : m_sidecar)
        if (comment.documentID == documentID)
            result.append(DocComments::fromSidecar(comment));
    for (const SidecarComment &comment : m_server) {
        if (comment.documentID != documentID)
            continue;
        DocComment doc = DocComments::fromSidecar(comment);
        // The source mark is what later sends a toggle or delete to the server callbacks instead
        // of the side file.
        doc.source = DocComment::Source::server;
        result.append(doc);
    }
    return result;
}

void ProjectComments::setServerComments(const QList<ServerComment> &comments)
{
    QList<SidecarComment> listed;
    IdTable<QString> ids;
    for (const ServerComment &comment : comments) {
        const QUuid document = QUuid::fromString(comment.documentID);
        if (document.isNull())
            continue;
        // The server's identifiers are its own texts; one that is no UUID
        // stands for one made from it, the same every time.
        QUuid id = QUuid::fromString(comment.id);
        // The document serves as the namespace, so the same server text under two documents gives
        // two different ids.
        if (id.isNull())
            id = QUuid::createUuidV5(document, comment.id);
        SidecarComment entry;
        entry.id = id;
        entry.documentID = document;
        entry.quote = comment.quote;
        entry.location = comment.location;
        entry.body = comment.body;
        entry.author = comment.author;
        const QDateTime created = QDateTime::fromString(comment.created, Qt::ISODateWithMs);
        // A time counts only with a zone. In "2024-05-01T10:00:00-05:00" the last hyphen is at
        // index 19, past 10, so it is an offset; without the offset the last hyphen is the date's
        // own at index 7, and the comment gets the distant past rather than a guessed local time.
        const bool zoned = comment.created.endsWith(u'Z') || comment.created.contains(u'+')
                           || comment.created.lastIndexOf(u'-') > 10;
        entry.created = created.isValid() && zoned ? created.toUTC() : DocComments::distantPast();
        entry.resolved = comment.resolved;
        listed.append(entry);
        ids.insert(id, comment.id);
    }
    // An identical list sends no signal. After a toggle or delete shown ahead of the server's
    // answer, a list that disagrees differs from m_server and so replaces what was shown.
    if (listed == m_server && ids == m_serverIDs)
        return;
    m_server = std::move(listed);
    m_serverIDs = std::move(ids);
    emit sidecarCommentsChanged();
}

std::optional<QString> ProjectComments::serverID(const QUuid &id) const
{
    const auto found = m_serverIDs.constFind(id);
    return found == m_serverIDs.cend() ? std::nullopt : std::optional<QString>(*found);
}

// Lists inline, side-file and server comments together; resolved ones are dropped before sorting,
// so the order covers just what is returned.
QList<DocComment> ProjectComments::commentList(const QUuid &documentID, bool includeResolved) const
{
    QList<DocComment> all = DocComments::inlineComments(textOf(documentID), documentID);
    all.append(documentComments(documentID));
    if (!includeResolved)
        all.removeIf([](const DocComment &c) { return c.resolved; });
    DocComments::sort(all);
    return all;
}

int ProjectComments::openCommentCount() const
{
    int count = 0;
    for (const QList<SidecarComment> *list : {&m_sidecar, &m_server})
        for (const SidecarComment &comment : *list)
            if (!comment.resolved)
                ++count;
    for (const BinderItem &item : ReviewDocuments::documents(m_model)) {
        const QString text = textOf(item.id);
        // Without the opening mark the text holds no inline comment, so this cheap search spares a
        // full parse of the document.
        if (!text.contains(QLatin1StringView("{>>")))
            continue;
        for (const InlineComment &comment : InlineComments::parse(text))
            if (!comment.resolved)
                ++count;
    }
    return count;
}

// Walks the documents in turn and returns the first comment whose id matches, with its location in
// the text as it stands now.
std::optional<DocComment> ProjectComments::findInlineComment(const QUuid &id) const
{
    for (const BinderItem &item : ReviewDocuments::documents(m_model, true)) {
        const QString text = textOf(item.id);
        if (!text.contains(QLatin1StringView("{>>")))
            continue;
        for (const DocComment &comment : DocComments::inlineComments(text, item.id))
            if (comment.id == id)
                return comment;
    }
    return std::nullopt;
}

void ProjectComments::reanchorSidecarComments(const QUuid &documentID)
{
    bool any = false;
    // A comment without a quote has no passage to look for and keeps its location. If the document
    // has no quoted side-file comment, its text is not even fetched.
    for (const SidecarComment &comment : std::as_const(m_sidecar))
        any = any || (comment.documentID == documentID && !comment.quote.isEmpty());
    if (!any)
        return;
    const QString text = textOf(documentID);
    bool changed = false;
    for (SidecarComment &comment : m_sidecar) {
        if (comment.documentID != documentID || comment.quote.isEmpty())
            continue;
        const qint64 location = DocComments::reanchoredLocation(text, comment.quote, comment.location);
        if (location != comment.location) {
            comment.location = location;
            changed = true;
        }
    }
    // Saving and signalling wait until the loop is done, so several moved comments cost one write,
    // and an edit that moves none costs no write.
    if (changed) {
        saveSidecarComments();
        emit sidecarCommentsChanged();
    }
}

QList<InlineComments::TextEdit> ProjectComments::actionEdits(const CommentActionRequest::Action &action,
                                                             const InlineComment &comment, const QString &text,
                                                             const QDateTime &now)
{
    if (const auto *resolve = std::get_if<CommentActionRequest::SetResolved>(&action))
        return {InlineComments::setResolved(comment, resolve->resolved)};
    if (const auto *body = std::get_if<CommentActionRequest::SetBody>(&action))
        return {InlineComments::setBody(comment, body->body)};
    if (const auto *reply = std::get_if<CommentActionRequest::Reply>(&action))
        return {InlineComments::addReply(comment, reply->author, now, reply->text)};
    // Whatever is not one of the three actions above is treated as a removal, so a new kind of
    // action needs its own branch before this line.
    return InlineComments::removal(comment, text);
}

QString ProjectComments::applyAction(const CommentActionRequest &request, const QString &text, const QDateTime &now)
{
    const std::optional<InlineComment> comment = commentAsExpected(text, request);
    // Returning the text untouched lets performCommentAction see by comparison that there is
    // nothing to store.
    if (!comment)
        return text;
    return InlineComments::apply(actionEdits(request.action, *comment, text, now), text);
}

void ProjectComments::performCommentAction(const CommentActionRequest::Action &action, const DocComment &comment,
                                           const std::function<bool()> &beforeStoredEdit)
{
    const std::optional<DocComment> found = findInlineComment(comment.id);
    // The comment handed in may come from an older list, so its body and quote must still match
    // what the text now holds.
    if (!found || found->body != comment.body || found->quote != comment.quote)
        return;
    // The passage as written (its own markup included), which the receiver
    // compares with the comment it finds at the location.
    const QString text = textOf(found->documentID);
    QString writtenQuote;
    for (const InlineComment &inline_ : InlineComments::parse(text))
        if (inline_.commentRange.location == found->commentLocation)
            writtenQuote = inline_.quote();

    CommentActionRequest request;
    request.documentID = found->documentID;
    request.commentLocation = found->commentLocation;
    request.action = action;
    request.expectedQuote = writtenQuote;
    request.expectedBody = found->body;
    // Receivers get a pointer to this local request and report back through its handled flag,
    // which is read on the next line. They must answer during the call and not keep the pointer.
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::CommentAction, QVariant::fromValue(&request));
    if (request.handled)
        return;
    if (beforeStoredEdit && !beforeStoredEdit())
        return;
    // The text is read again because a receiver or the confirmation may have changed it meanwhile;
    // applyAction then checks location, body and quote once more.
    const QString updated = applyAction(request, textOf(request.documentID), m_model.now());
    if (updated != textOf(request.documentID))
        m_model.setDocumentText(updated, request.documentID);
}

void ProjectComments::toggleSidecarCommentResolved(const DocComment &comment, bool resolved)
{
    if (comment.source == DocComment::Source::server) {
        const std::optional<QString> id = serverID(comment.id);
        // Without a known server id or a callback nothing is changed, so the list does not show a
        // state that could not be sent.
        if (!id || !m_serverActions.setResolved)
            return;
        // Shown at once; the server's list, read again after it answers,
        // has the last word.
        for (SidecarComment &entry : m_server)
            if (entry.id == comment.id)
                entry.resolved = resolved;
        emit sidecarCommentsChanged();
        m_serverActions.setResolved(*id, resolved);
        return;
    }
    for (SidecarComment &entry : m_sidecar) {
        if (entry.id == comment.id) {
            entry.resolved = resolved;
            saveSidecarComments();
            emit sidecarCommentsChanged();
            return;
        }
    }
    // An id not in the side-file list is taken for an inline comment and looked up in the texts.
    performCommentAction(CommentActionRequest::SetResolved{resolved}, comment);
}

void ProjectComments::deleteSidecarComment(const DocComment &comment, const std::function<bool()> &confirmPermanent)
{
    if (comment.source == DocComment::Source::server) {
        const std::optional<QString> id = serverID(comment.id);
        // The confirmation stands last in the test, so the writer is not asked about a removal
        // that cannot be carried out.
        if (!id || !m_serverActions.remove || (confirmPermanent && !confirmPermanent()))
            return;
        m_server.removeIf([&](const SidecarComment &c) { return c.id == comment.id; });
        emit sidecarCommentsChanged();
        m_serverActions.remove(*id);
        return;
    }
    const bool inSideFile =
        std::any_of(m_sidecar.cbegin(), m_sidecar.cend(), [&](const SidecarComment &c) { return c.id == comment.id; });
    if (inSideFile) {
        if (confirmPermanent && !confirmPermanent())
            return;
        m_sidecar.removeIf([&](const SidecarComment &c) { return c.id == comment.id; });
        saveSidecarComments();
        emit sidecarCommentsChanged();
        return;
    }
    // The confirmation is passed on rather than asked here, since it is needed only if no editor
    // takes the removal.
    performCommentAction(CommentActionRequest::Remove{}, comment, confirmPermanent);
}

std::optional<DocComment> ProjectComments::addInlineComment(const QUuid &documentID, qint64 location, qint64 length,
                                                            const QString &body, const QString &author,
                                                            const QDateTime &date)
{
    const QString text = textOf(documentID);
    // The range may end exactly at the end of the text: with 10 units, location 8 and length 2
    // pass, while length 3 is refused. A length of 0 also passes this test.
    if (location < 0 || length < 0 || location + length > text.size())
        return std::nullopt;
    const QString name = author.isEmpty() ? ReviewDocuments::collaboratorName(m_model.preferences()) : author;
    const auto inserted = InlineComments::addToDocument(text, TextRange(location, length), name, date, body);
    if (!inserted)
        return std::nullopt;
    m_model.setDocumentText(inserted->first, documentID);
    // The new text is parsed again so that the returned comment carries the same id later lookups
    // will find; inserted->second is where its markup begins.
    for (const DocComment &comment : DocComments::inlineComments(inserted->first, documentID))
        if (comment.commentLocation == inserted->second)
            return comment;
    // The new text has already been handed to the model here, so unlike the earlier empty results
    // this one does not mean the document was left alone.
    return std::nullopt;
}

} // namespace velto
