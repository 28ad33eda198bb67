#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/bridge/BufferEdits.h"
#include "app/model/project/ProjectTypes.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// Where the writer left a document an editor shows no more: a document
// shown again opens there, not at its start. The place is in the positions
// of the editor's buffer for the text left, and moves with every change of
// that text made meanwhile as a caret shown moves (BufferEdits), one change
// at a time as each arrives: a change is short and local, so the place
// stays among the characters it was among. Found again by comparing the
// text left with one found after many changes, it could be matched to
// markup the two happen to share (a remark written elsewhere the same as
// one taken out) and come back far from its words.
class RememberedPlace {
public:
    RememberedPlace() = default;
    // `selection` in the positions of the editor's buffer for `text`, the
    // document's text left; `burstEnd` where the writer's last burst of
    // keys ended (CitationTextView::burstEnd), if the caret is still there.
    // `shown`, when given, is that buffer: it can hold markup as text that a
    // buffer made for `text` shows as marks (markup another hand completed
    // edit by edit), and the place is in its positions.
    RememberedPlace(TextRange selection, bool backwards, int scroll, const QString &text,
                    std::optional<qint64> otherRunEnd, std::optional<qint64> burstEnd = std::nullopt,
                    const QString *shown = nullptr);

    // The edits that made one change, when they are known: each in the
    // document text the ones before it left, its inserted text `after`'s at
    // its place (a collaborator's edits as the room tells them).
    struct KnownEdits {
        QString before;
        QString after;
        QList<ChangedRange> changes;
    };

    // Whose change it is: the writer's own in another pane (keys, Undo,
    // Redo, a paste), which a caret there moves on past as it would typed
    // there; or any other (another hand's, a command's), before which a
    // caret right at it stays as BufferEdits says.
    enum class By { other, writersPane };

    // The document's text changed to `text`: the place moves with that one
    // change, by `known` where it names this very change (even one that
    // leaves the text as it was), else by where the text before it and
    // this one differ. `shown`, when given, is the buffer an editor showing
    // the document holds for `text`.
    void follow(const QString &text, const KnownEdits *known = nullptr, const QString *shown = nullptr,
                By by = By::other);
    // The editor shows the document again, its buffer holding `found` for
    // `text`. A change not seen here (the document changed while nothing
    // followed it, or a buffer made anew shows its markup otherwise) moves
    // the place by where the buffer followed last and this one differ, all
    // at once.
    void catchUp(const QString &text, const QString &found);

    TextRange selection() const { return m_selection; }
    // Made backwards: its moving end, where keys go, is its start.
    bool backwards() const { return m_backwards; }
    int scroll() const { return m_scroll; }
    // Where another hand's last text ended (CitationTextView::otherRunEnd).
    std::optional<qint64> otherRunEnd() const { return m_otherRunEnd; }
    const QString &text() const { return m_text; }

private:
    void move(const BufferEditList &edits, qint64 bufferLength, By by);
    // Moves by `edits` of the text followed (the change to `text`), one at
    // a time, each through the buffers of the texts before and after it.
    void followEach(const BufferEditList &edits, const QString &text, const QString *shown, By by);
    // Holds `text` as the text followed, its buffer `itsBuffer`.
    void take(const QString &text, const QString &itsBuffer);
    // The buffer's text for the text followed.
    QString buffer();
    // Whether the buffer holds each character of the text followed at its
    // position in the text (no review markup shown as marks, no CR LF):
    // the edits of the text are then the buffer's. Found once needed.
    bool keepsPositions();

    TextRange m_selection;
    bool m_backwards = false;
    int m_scroll = 0;
    std::optional<qint64> m_otherRunEnd;
    // Where the writer's last keys ended, while the caret is right there.
    std::optional<qint64> m_burstEnd;
    // The document's text the place is in (shared with the document while
    // it stays unchanged).
    QString m_text;
    std::optional<bool> m_keepsPositions;
    // Else the buffer's text, once it was needed.
    QString m_buffer;
};

} // namespace velto
