#pragma once

#include <QEvent>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtGlobal>
#include <optional>

namespace velto {

// When an editor shows an edit typed in another editor of the same
// document. The editor the writer types in pays for its own key alone: the
// others (a split pane, a section of the stack, the third pane) wait and
// then take every edit made meanwhile at once, a tenth of a second later. An
// editor with the focus never waits, and one the writer turns to (focus,
// a key, a click, a drop) catches up before that reaches it.
//
// Views are told apart by an opaque key; times are milliseconds on any
// steady clock. Plain bookkeeping, no widget: the document's views act on
// what it answers.
class FollowSchedule {
public:
    // How long a view may lag behind the edits typed elsewhere: longer
    // than the gap between a fast typist's keys (about 40 ms), so a pane
    // beside the one typed in lays out and paints once for several keys,
    // and short enough to read as following the typing.
    static constexpr qint64 defaultLagMs = 100;

    explicit FollowSchedule(qint64 lagMs = defaultLagMs) : m_lagMs(lagMs) {}

    using Key = const void *;
    // A view waiting: on which document, since when, with which text.
    struct Waiting {
        Key view = nullptr;
        QUuid document;
        qint64 since = 0;
        QString base;
    };

    // An edit was made in another view of `document` at `now`; `base` is
    // the document's text the edit was made on. Answers whether the view
    // waits (else it follows now). A view already behind stays behind with
    // the text it had then, and its first edit's time, so typing on never
    // holds it back longer than the lag.
    bool defer(Key view, const QUuid &document, bool hasFocus, qint64 now, const QString &base);

    bool isBehind(Key view) const;
    bool isBehind(Key view, const QUuid &document) const;
    bool isBehindOn(const QUuid &document) const;
    bool isEmpty() const { return m_waiting.isEmpty(); }
    // The document text the view still shows (the text the first edit it
    // has not taken was made on).
    std::optional<QString> baseOf(Key view) const;

    // When the first waiting view is due.
    std::optional<qint64> nextDue() const;
    // The views due at `now`, no longer waiting, oldest first.
    QList<Waiting> takeDue(qint64 now);
    // Every view waiting on the document, or on any, no longer waiting.
    QList<Waiting> takeDocument(const QUuid &document);
    QList<Waiting> takeAll();
    // The view catches up now (the writer turned to it), if it was waiting.
    std::optional<Waiting> take(Key view);
    void forget(Key view) { take(view); }

    // Whether an event on a view means the writer turned to it: it is about
    // to show or change its text (focus, keys, input methods, clicks, menus,
    // drops).
    static bool turnsTo(QEvent::Type type);

private:
    qsizetype indexOf(Key view) const;

    qint64 m_lagMs;
    QList<Waiting> m_waiting; // in the order they began waiting
};

} // namespace velto
