#include "VeltoCore/live/LiveDocSession.h"

#include "VeltoCore/foundation/TextDifference.h"

#include <QThread>

namespace velto {

void LiveDocSession::onThread(std::function<void()> step)
{
    // Queued even on the session's own thread, so that a call made from a
    // handler runs after the step that called the handler.
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void LiveDocSession::start(std::function<void(Status)> done)
{
    onThread([this, done = std::move(done)]() mutable {
        doStart([done = std::move(done)](Status status) {
            if (done)
                done(std::move(status));
        });
    });
}

void LiveDocSession::applyLocalText(const QString &text)
{
    onThread([this, text] { doApplyLocalText(text); });
}

void LiveDocSession::publishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color)
{
    onThread([this, anchor, head, name, color] { doPublishCursor(anchor, head, name, color); });
}

void LiveDocSession::stop(std::function<void()> done)
{
    onThread([this, done = std::move(done)]() mutable {
        doStop([done = std::move(done)] {
            if (done)
                done();
        });
    });
}

void LiveDocSession::setOnClosed(std::function<void()> handler)
{
    onThread([this, handler = std::move(handler)]() mutable { m_onClosed = std::move(handler); });
}

std::optional<LocalTextEdit> LocalTextEdit::between(const QString &current, const QString &wanted)
{
    if (current == wanted)
        return std::nullopt;
    qsizetype prefix = TextDifference::commonPrefix(current, wanted);
    if (prefix > 0 && current[prefix - 1].isHighSurrogate())
        --prefix;
    const qsizetype limit = std::min(current.size(), wanted.size()) - prefix;
    qsizetype suffix = TextDifference::commonSuffix(current, wanted, limit);
    if (suffix > 0 && current[current.size() - suffix].isLowSurrogate())
        --suffix;
    LocalTextEdit edit;
    edit.position = std::uint64_t(prefix);
    edit.removed = std::uint64_t(current.size() - suffix - prefix);
    edit.inserted = wanted.mid(prefix, wanted.size() - suffix - prefix);
    return edit;
}

} // namespace velto

namespace velto {

void LocalTextEdit::applyTo(crdt::Doc &document, const QString &author) const
{
    crdt::Text text = document.text();
    document.transact([&] {
        if (removed > 0)
            text.remove(position, removed);
        if (!inserted.isEmpty())
            text.insert(position, inserted, crdt::Attributes{{QStringLiteral("author"), QJsonValue(author)}});
    });
}

} // namespace velto
