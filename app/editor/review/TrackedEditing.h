#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/view/EditorKeyHandler.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <memory>
#include <optional>

class QMenu;

namespace velto {

class CommentMarksOverlay;
struct InlineComment;
class MarkdownEditor;
class ReviewSideInputs;

// Tracked changes in the editor. With the input trackChangesWhileTyping on,
// typed text becomes a pending insertion of the current author and deleted
// text stays as a pending deletion; the marks live on the characters' formats
// and reach the document as review markup when the editor publishes. Every
// edit here is one undo step, text and marks together. It also keeps hidden
// comment markup whole: the deletion keys hop over it, tracked deletions
// leave it, and delimiters a deletion orphaned are removed right after it.
class TrackedEditing final : public EditorKeyHandler {
public:
    explicit TrackedEditing(MarkdownEditor &editor);
    ~TrackedEditing() override;
    TrackedEditing(const TrackedEditing &) = delete;
    TrackedEditing &operator=(const TrackedEditing &) = delete;

    // Whether the writer's edits are recorded now (not while the editor
    // rewrites its own buffer, nor over an input method's composition).
    bool isTracking() const;
    // The name tracked edits carry.
    static QString author();

    // The one insertion route for typing and the editor's commands: the
    // text replaces the selection, or (tracking) follows it struck out.
    void insertText(const QString &text);
    // Replaces a range the way typing over it would; the caret follows the
    // new text.
    void replaceRange(TextRange range, const QString &text);
    // Deletes the selection around the hidden comment markup it touches
    // (which stays, with the passages it marks) and puts `replacement` at
    // its start, as one undo step. False when it does not act: nothing
    // selected, no such markup touched, or suggesting (a tracked deletion
    // leaves the markup by itself).
    bool replaceSelectionKeepingComments(const QString &replacement);
    // Puts review markup in place of a range (nothing: the selection) as
    // text with its tracked marks, in one undo step, and places the caret
    // after it. Beeps and answers false on a read-only view or a bad range.
    bool insertReviewMarkup(const QString &markup, std::optional<TextRange> range = std::nullopt);
    // Records a deletion of `range` (tracking) and answers the new caret.
    qint64 trackDeletion(TextRange range, bool caretAtStart);

    // The deletion keys with tracking on.
    void deleteBackward();
    void deleteForward();
    void deleteWordBackward();
    void deleteWordForward();

    // Resolution: each is one undo step; false when nothing changed.
    bool resolveChange(TextRange bufferRange, bool accept);
    bool resolveChangeAt(qint64 bufferOffset, bool accept);
    // A location in the published document text (review markup included).
    bool resolveChangeAtPublished(qint64 location, bool accept);
    // The buffer range of the tracked change whose markup (its author tag
    // included) holds that location of the published text, or none.
    std::optional<TextRange> changeAtPublished(qint64 location) const;
    bool resolveAll(const std::optional<QString> &author, bool accept);
    bool hasChanges() const;

    // The buffer position of a location in the published document text
    // (review markup and CR LF line ends counted); none for a location
    // outside the text or between the two halves of a surrogate pair.
    std::optional<qint64> bufferPositionOfPublished(qint64 location) const;

    // The inline comment whose markup starts at a location of the published
    // document text, as it lies in the buffer.
    std::optional<InlineComment> commentAtPublished(qint64 location) const;

    // The tracked-change items of the context menu at a buffer position.
    void addMenuItems(QMenu &menu, qint64 position);

    // The tint under the passages of open comments.
    const CommentMarksOverlay &commentMarks() const { return *m_commentMarks; }

    int priority() const override { return -10; }
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;

private:
    QList<TextRange> hiddenMarkup() const;
    // Puts a caret or a selection's end that lies inside hidden comment
    // markup, or a caret the key would take into it, where the writer sees
    // it, for a deletion key to act from.
    // True when the key is done with (nothing shown was selected, or an
    // emptied highlight the caret was in went).
    bool deletionFromShownPlace(bool backward);
    // The buffer offset of an offset of the published text in the editor's
    // line endings.
    qint64 bufferOffsetOfPublished(qint64 marked) const;
    qint64 replaceTracked(TextRange range, const QString &text, bool caretFollows);
    bool isWhollyStruck(TextRange range) const;
    bool deleteSelectionAsWriter();
    void applyTypingFormat();
    bool removeOrphanedMarkup();
    bool applyResolution(TextRange within, const std::optional<QString> &author, bool accept);

    MarkdownEditor &m_editor;
    std::unique_ptr<CommentMarksOverlay> m_commentMarks;
    QMetaObject::Connection m_followEdits;
    QMetaObject::Connection m_afterHistoryStep;
    // Revision marks and comment actions from the project's review model.
    std::unique_ptr<ReviewSideInputs> m_sideInputs;
    // Taking out comment markup left with nothing to point at.
    bool m_removingOrphans = false;
};

} // namespace velto
