#pragma once

#include "VeltoCore/text/review/TrackedText.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <optional>

class QTextDocument;

namespace velto {
class EditorDocumentLayout;
}

namespace velto {

// The document text of the editor's buffer (its tracked changes written as
// review markup), kept from one publication to the next. The buffer's
// reports of its changes (text and marks alike) narrow what can differ to
// one stretch; the next publication writes again only the changes in and
// next to that stretch and copies the rest from the text it gave last, so
// typing costs the paragraph it touches, not the document.
class TrackedPublication {
public:
    // Follows the changes of the layout's document.
    explicit TrackedPublication(EditorDocumentLayout &layout);
    ~TrackedPublication();
    TrackedPublication(const TrackedPublication &) = delete;
    TrackedPublication &operator=(const TrackedPublication &) = delete;

    // The document text of the buffer, whose text is `bufferText`.
    QString text(const QString &bufferText);
    // Whether the text given last holds a tracked change.
    bool lastHeldChanges() const { return !m_changes.isEmpty(); }
    // Forgets the text given last (a load): the next one is written whole.
    void reset();

private:
    void documentChanged(int position, int removed, int added);
    QString writeWhole(const QString &bufferText);

    QTextDocument *m_document;
    QMetaObject::Connection m_connection;
    // The text given last, the buffer's length then, and where each change
    // went (buffer and document offsets).
    std::optional<QString> m_text;
    qsizetype m_bufferLength = 0;
    QList<TrackedText::SpanMap> m_changes;
    // How much of the buffer's start and end is untouched since then, and
    // the buffer's length now.
    qsizetype m_samePrefix = 0;
    qsizetype m_sameSuffix = 0;
    qsizetype m_currentLength = 0;
    bool m_marksSeen = false;
};

} // namespace velto
