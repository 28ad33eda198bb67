#pragma once


#include "app/editor/EditorInputs.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QList>
#include <QMetaObject>
#include <memory>

namespace velto {

class MarkdownEditor;
struct CommentActionRequest;

// Paints the revision marks of the document under its text, each in its
// pass's colour, and the passages of its open suggestions. Marks are
// document offsets; they are drawn where those offsets lie in the editor's
// buffer now.
class RevisionMarksOverlay final : public EditorOverlay {
public:
    explicit RevisionMarksOverlay(MarkdownEditor &editor);
    ~RevisionMarksOverlay() override;
    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;
    // True when the marks changed.
    bool setMarks(const QList<RevisionMark> &marks);
    bool setSuggestions(const QList<ColoredRange> &suggestions);
    const QList<RevisionMark> &marks() const { return m_marks; }

private:
    MarkdownEditor &m_editor;
    QList<RevisionMark> m_marks;
    QList<ColoredRange> m_suggestions;
};

// What the project's review model asks of the editor that shows a
// document: to paint its revision marks (from the inputs, then from every
// "veltoRevisionMarksChanged"), and to carry out a comment action
// ("veltoCommentAction") on its own text, as one undo step, when the
// comment there still says what the writer acted on.
class ReviewSideInputs final {
public:
    explicit ReviewSideInputs(MarkdownEditor &editor);
    ~ReviewSideInputs();
    ReviewSideInputs(const ReviewSideInputs &) = delete;
    ReviewSideInputs &operator=(const ReviewSideInputs &) = delete;

    const RevisionMarksOverlay &revisionMarks() const { return *m_overlay; }
    // Carries a comment action out when it names this editor's document.
    void perform(CommentActionRequest &request);

private:
    MarkdownEditor &m_editor;
    std::unique_ptr<RevisionMarksOverlay> m_overlay;
    QMetaObject::Connection m_marksChanged;
    QMetaObject::Connection m_commentAction;
};

} // namespace velto
