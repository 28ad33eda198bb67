/*
 * Feeds one editor from the project's review model: revision marks and suggestions come in to be
 * painted under the text, and comment actions come in to be carried out as edits of the buffer.
 * Marks arrive with the editor's inputs and by notification, and both routes end in the overlay's
 * setters, whose result decides whether the viewport repaints. The overlay keeps document offsets
 * and maps them to the buffer at each paint, so edits made in between need no bookkeeping here. A
 * comment action is checked against the published text and then against the buffer before anything
 * is written.
 */
#include "app/editor/review/ReviewSideInputs.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/TrackedText.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/review/TrackedOffsets.h"
#include "app/editor/review/TrackedPublication.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/RevisionMarks.h"

#include <QDateTime>
#include <QPainter>
#include <QTextCursor>

namespace velto {

namespace {

// Shared by the passes for both moments, so the destructor can take them out by this one name.
const QString revisionMarksPassName = QStringLiteral("revisionMarks");

// The form has to match the notification's "doc" string exactly, since the two are compared as
// plain, case-sensitive text.
QString documentIdText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// An entry is pass, location and length, so [2, 40, 5] becomes pass 2 over offsets 40 to 45. An
// entry of another size is dropped and the rest are still read.
QList<RevisionMark> revisionMarksFromInfo(const QVariantList &arrays)
{
    QList<RevisionMark> marks;
    for (const QVariant &entry : arrays) {
        const QVariantList values = entry.toList();
        if (values.size() != 3)
            continue;
        marks.append({values[0].toInt(), TextRange(values[1].toLongLong(), values[2].toLongLong())});
    }
    return marks;
}

} // namespace

bool RevisionMarksOverlay::setMarks(const QList<RevisionMark> &marks)
{
    // The comparison takes order into account: the same marks in another order count as a change
    // and cost a repaint.
    if (marks == m_marks)
        return false;
    m_marks = marks;
    return true;
}

bool RevisionMarksOverlay::setSuggestions(const QList<ColoredRange> &suggestions)
{
    if (suggestions == m_suggestions)
        return false;
    m_suggestions = suggestions;
    return true;
}

RevisionMarksOverlay::RevisionMarksOverlay(MarkdownEditor &editor) : m_editor(editor) {}

RevisionMarksOverlay::~RevisionMarksOverlay() = default;

// Marks are drawn first and suggestions over them, so the translucent tints blend where both cover
// the same words.
void RevisionMarksOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if ((m_marks.isEmpty() && m_suggestions.isEmpty()) || !context.firstBlock.isValid())
        return;
    CitationTextView &view = *m_editor.textView();
    const qint64 bufferSize = view.editorText().size();
    // The editor's own publication says where the marks' document offsets
    // lie in the buffer: after a key it has written the text already (this
    // asks for the very string, no copy); otherwise it rewrites only the
    // changes next to what was edited since.
    TrackedPublication &publication = m_editor.coordinator().publication();
    const QString published = publication.text(view.editorText());
    // Read after text(), which brings the publication up to the buffer as it is now; the changes
    // belong to that text.
    const QList<TrackedText::SpanMap> &changes = publication.changes();
    // Two steps: editorPosition() gives the place in the published text as the editor counts it,
    // then the changes discount the review markup that the buffer doesn't hold.
    const auto toBuffer = [&](qint64 documentOffset) {
        return TrackedOffsets::bufferOffset(changes, published.size(), m_editor.editorPosition(documentOffset));
    };
    const qint64 first = context.firstBlock.position();
    // A block's length counts its separator, so after the document's final block this lies one
    // past the end of the text. It serves to skip what is out of view, not to clip.
    const qint64 last = context.lastBlock.isValid() ? context.lastBlock.position() + context.lastBlock.length()
                                                    : bufferSize;
    const bool dark = context.palette.color(QPalette::Base).lightnessF() < 0.5;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const RevisionMark &mark : std::as_const(m_marks)) {
        // A pass without a colour has nothing to be drawn with, so its marks are skipped.
        const std::optional<QColor> base = RevisionPasses::color(mark.pass);
        if (!base || mark.range.length < 1)
            continue;
        const qint64 start = toBuffer(mark.range.location);
        const qint64 end = toBuffer(mark.range.end());
        // A mark that starts in the buffer but runs past its end is kept and clipped below: in a
        // buffer of 100, a mark from 90 to 120 is drawn from 90 to 100.
        if (end <= start || start > bufferSize || end < first || start > last)
            continue;
        QColor tint = *base;
        tint.setAlphaF(dark ? 0.34f : 0.22f);
        painter.setBrush(tint);
        const qint64 clipped = std::min<qint64>(end, bufferSize);
        for (const QRectF &rect : context.layout->rangeRects(int(start), int(clipped - start)))
            painter.drawRect(rect);
        // A line in the full colour under the text, so the pass reads in
        // black and white print-outs of the screen too.
        painter.setBrush(*base);
        // The strip lies inside the rectangle: with its bottom at 40 it covers 38.5 to 40, and so
        // stays clear of the line below.
        for (const QRectF &rect : context.layout->rangeRects(int(start), int(clipped - start)))
            painter.drawRect(QRectF(rect.left(), rect.bottom() - 1.5, rect.width(), 1.5));
    }
    for (const ColoredRange &suggestion : std::as_const(m_suggestions)) {
        const qint64 start = toBuffer(suggestion.range.location);
        const qint64 end = toBuffer(suggestion.range.end());
        // Unlike a mark, a suggestion that runs past the buffer's end is left out whole, so its
        // length needs no clipping.
        if (end <= start || end > bufferSize || end < first || start > last)
            continue;
        QColor tint = suggestion.color;
        tint.setAlphaF(dark ? 0.30f : 0.18f);
        painter.setBrush(tint);
        for (const QRectF &rect : context.layout->rangeRects(int(start), int(end - start)))
            painter.drawRect(rect);
    }
    painter.restore();
}

// The overlay starts empty and gets its first marks from a pass or a notification. The text view
// is the context of both connections, which therefore end with the view if it goes first.
ReviewSideInputs::ReviewSideInputs(MarkdownEditor &editor)
    : m_editor(editor), m_overlay(std::make_unique<RevisionMarksOverlay>(editor))
{
    m_editor.addOverlay(m_overlay.get());
    const auto fromInputs = [this](MarkdownEditor &e) {
        // Stored before the test below, so that both setters run: chained in one || expression, a
        // change in the first would skip the second and leave its old ranges on screen.
        const bool marks = m_overlay->setMarks(e.coordinator().parent.revisionMarks);
        if (m_overlay->setSuggestions(e.coordinator().parent.suggestionMarks) || marks)
            e.textView()->viewport()->update();
    };
    for (const auto moment : {EditorPassRegistry::Moment::inputsApplied, EditorPassRegistry::Moment::documentSwitched})
        m_editor.passes().add({revisionMarksPassName, moment, fromInputs});
    NotificationBus &bus = NotificationBus::instance();
    m_marksChanged = QObject::connect(&bus, &NotificationBus::revisionMarksChanged, m_editor.textView(),
                                      [this](const QVariantMap &info) {
                                          if (!NotificationBus::instance().isFor(m_editor.textView()->project(), false))
                                              return;
                                          const std::optional<QUuid> &current = m_editor.coordinator().currentDocID;
                                          const QString doc = info.value(QStringLiteral("doc")).toString();
                                          // A notification without a "doc" applies to whichever
                                          // document is open; one that names another document is
                                          // ignored.
                                          if (!current || (!doc.isEmpty() && doc != documentIdText(*current)))
                                              return;
                                          // A missing "marks" entry reads as an empty list, which
                                          // clears the marks shown.
                                          const QList<RevisionMark> marks =
                                              revisionMarksFromInfo(info.value(QStringLiteral("marks")).toList());
                                          if (m_overlay->setMarks(marks))
                                              m_editor.textView()->viewport()->update();
                                      });
    m_commentAction = QObject::connect(&bus, &NotificationBus::commentAction, m_editor.textView(),
                                       [this](const QVariant &object) {
                                           if (!NotificationBus::instance().isFor(m_editor.textView()->project(), false))
                                               return;
                                           // The request travels as a pointer, so perform() sets
                                           // `handled` on the sender's own object. A variant of
                                           // another type gives null and is passed over.
                                           if (auto *request = object.value<CommentActionRequest *>())
                                               perform(*request);
                                       });
}

ReviewSideInputs::~ReviewSideInputs()
{
    // The slots and the passes hold `this`, and the editor holds a bare pointer to the overlay, so
    // all of them are undone before the members are destroyed.
    QObject::disconnect(m_marksChanged);
    QObject::disconnect(m_commentAction);
    m_editor.passes().remove(revisionMarksPassName);
    m_editor.removeOverlay(m_overlay.get());
}

void ReviewSideInputs::perform(CommentActionRequest &request)
{
    const std::optional<QUuid> &current = m_editor.coordinator().currentDocID;
    // `handled` may already be set by another receiver of the same request; going on would apply
    // the action twice.
    if (request.handled || !current || *current != request.documentID)
        return;
    CitationTextView &view = *m_editor.textView();
    if (view.isReadOnly())
        return;
    // The comment there must still quote and say what the writer acted on
    // (ids shift when an earlier comment goes); otherwise the model decides
    // (and finds nothing to do).
    bool asExpected = false;
    for (const InlineComment &published : InlineComments::parse(m_editor.publishedText())) {
        if (published.commentRange.location == request.commentLocation) {
            asExpected = published.body == request.expectedBody && published.quote() == request.expectedQuote;
            break;
        }
    }
    // The published location is translated to the buffer's own comment here, whose ranges differ
    // once tracked changes come before it.
    const std::optional<InlineComment> comment =
        asExpected ? m_editor.tracked().commentAtPublished(request.commentLocation) : std::nullopt;
    // The lookup can fall back to matching comments by their order, so the body is checked again
    // on the one it found.
    if (!comment || comment->body != request.expectedBody)
        return;
    const QString buffer = view.editorText();
    const QList<InlineComments::TextEdit> edits =
        ProjectComments::actionEdits(request.action, *comment, buffer, QDateTime::currentDateTime());
    // The comment's own markup changes, never as the writer's typing: while
    // suggesting, that would become a suggested insertion beside the comment.
    QTextCursor block(view.document());
    block.beginEditBlock();
    // The ranges are applied as given, without shifting them for the edits before, so each must
    // fit the text as it stands when its turn comes.
    for (const InlineComments::TextEdit &edit : edits)
        view.replaceText(edit.range, edit.replacement, CitationTextView::EditKind::rewrite);
    block.endEditBlock();
    // Set even if the action gave no edits. The refusals above leave it as it was, so the sender
    // can tell that nothing was done here.
    request.handled = true;
}

} // namespace velto
