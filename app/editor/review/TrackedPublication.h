#pragma once

#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <optional>
#include <utility>

class QTextDocument;

namespace velto {
class EditorDocumentLayout;
}

namespace velto {

// The document text of the editor's buffer (its tracked changes written as
// review markup), kept from one publication to the next. The buffer's
// reports of its changes (text and marks alike) narrow what can differ to
// a few stretches, each edit's own; the next publication writes again only
// the changes in and next to those stretches and copies the rest from the
// text it gave last, so typing costs the paragraph it touches, not the
// document, and what lies between two edits stays as it was written.
class TrackedPublication {
public:
    // Follows the changes of the layout's document.
    explicit TrackedPublication(EditorDocumentLayout &layout);
    ~TrackedPublication();
    TrackedPublication(const TrackedPublication &) = delete;
    TrackedPublication &operator=(const TrackedPublication &) = delete;

    // The document text of the buffer, whose text is `bufferText`.
    QString text(const QString &bufferText);
    // How far the text given last agrees at its ends with the one given
    // before it, as the buffer's change reports tell (nothing known after a
    // text written whole).
    const KnownEnds &ends() const { return m_ends; }
    // Whether the text given last holds a tracked change.
    bool lastHeldChanges() const { return !m_changes.isEmpty(); }
    // Where each change of the text given last went, sorted: with that
    // text's length enough to carry its offsets to the buffer.
    const QList<TrackedText::SpanMap> &changes() const { return m_changes; }
    // Forgets the text given last: the next one is written whole.
    void reset();
    // Takes the document text the buffer was just read from (its text and
    // marks those of `markedUp`, whose change constructs lie at `changes`):
    // given back as it is, another hand's markup as that hand wrote it, and
    // written again only where the buffer changes from now on. A buffer
    // that is not that text has the next text written whole.
    void load(const QString &markedUp, const QList<TrackedText::SpanMap> &changes, const QString &bufferText);

private:
    // A stretch of the buffer now that replaced `oldLength` units of the
    // buffer the text given last was written from.
    struct Stretch {
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype oldLength = 0;
    };
    // A stretch of the buffer now whose units may differ in place from
    // those it had (formats reported, or text replaced by as much).
    struct InPlace {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    // An edit as the document told it.
    struct Edit {
        qsizetype at = 0;
        qsizetype removed = 0;
        qsizetype added = 0;
    };
    void documentChanged(int position, int removed, int added);
    // `gone` units at `at` replaced by `come`.
    void changed(qsizetype at, qsizetype gone, qsizetype come);
    void changedInPlace(qsizetype start, qsizetype end);
    QString writeWhole(const QString &bufferText);
    // Keeps `text` as the one given, with how far it agrees with the one
    // given before it (`prefix`, `suffix`; nothing if not known).
    const QString &give(const QString &text, std::optional<std::pair<qsizetype, qsizetype>> same);

    QTextDocument *m_document;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_editConnection;
    std::optional<Edit> m_edit;
    // The text given last, the buffer's length then, and where each change
    // went (buffer and document offsets).
    std::optional<QString> m_text;
    qsizetype m_bufferLength = 0;
    QList<TrackedText::SpanMap> m_changes;
    // What changed since the last text was given (sorted, apart; all of it
    // when a report did not add up), and the buffer's length now (followed
    // whether or not the buffer holds marks).
    QList<Stretch> m_stretches;
    QList<InPlace> m_inPlace;
    bool m_allChanged = false;
    qsizetype m_currentLength = 0;
    bool m_marksSeen = false;
    // The text given last (the buffer's own while it holds no marks) and
    // its ends against the one before it.
    std::optional<QString> m_given;
    KnownEnds m_ends;
};

} // namespace velto
