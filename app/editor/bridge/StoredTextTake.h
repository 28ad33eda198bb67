#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/history/CharacterDiff.h"
#include "app/editor/bridge/IncomingEdits.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/rules/HighlightContext.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>


class QTextDocument;

namespace velto {

class CitationTextView;
class EditorCoordinator;
class MarkdownEditor;

// A long chapter's stored text, changed from outside the writer's hand,
// taken in without holding the window: the texts are compared on a worker
// over copies, and the edits and marks that come back are applied a slice
// a turn, last place first, each slice a small change of its own. The
// answer is taken only for the buffer it was computed from, else computed
// again. Until the last slice the editor publishes nothing, and the keys
// the writer types wait and are typed once the text is whole, where the
// caret then is. A change of the writer's own (a long command) is one step
// of the writer's history however many slices it takes. A take is owned by the editor's coordinator; a newer take
// replaces it (and types its keys), the editor leaving its document
// settles it first.
class StoredTextTake final : public QObject {
    Q_OBJECT
public:
    // From this many units on, a change from outside is taken this way: the
    // length from which the editor's other whole-text passes go to a worker.
    static constexpr qsizetype threshold = MarkdownHighlighter::largeDocumentThreshold;
    // What one turn spends on edits before it lets the window run.
    static constexpr int sliceBudgetMs = 20;

    // `target` is the editor's text to be (the stored text, merged with what
    // the writer typed and had not published), `storedText` the document's.
    // `writerText` is the text the writer's buffer held, merged into it.
    // The writer's hand makes the whole take one step of the writer's
    // history, each slice joining it; another hand's is none.
    StoredTextTake(MarkdownEditor &editor, QString storedText, QString target, bool publishAfter,
                   QString writerText, IncomingEdits::Hand hand = IncomingEdits::Hand::other);
    // A stored text too long to edit: the view takes in `shownPart`, its
    // first part, and shows it read-only once whole (nothing is published).
    static std::unique_ptr<StoredTextTake> ofPart(MarkdownEditor &editor, QString storedText, QString shownPart,
                                                  QString writerText);
    ~StoredTextTake() override;

    const QString &storedText() const { return m_storedText; }
    const QString &writerText() const { return m_writerText; }
    // Whether the buffer was edited yet: before that it is as it was.
    bool touchedBuffer() const { return m_touched; }
    // The keys the writer typed meanwhile, handed to a take that replaces
    // this one.
    std::vector<std::unique_ptr<QEvent>> takeHeldKeys();
    void holdKeys(std::vector<std::unique_ptr<QEvent>> keys);
    bool holdsKeys() const { return !m_keys.empty(); }
    // Types held keys into the view, in order.
    static void type(CitationTextView &view, std::vector<std::unique_ptr<QEvent>> keys);

    void start();
    // Everything still to do, here and now (the comparison too, if its
    // answer has not come). The take is gone afterwards.
    void finishNow();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool commandMayFollow(QObject *watched, const QEvent *event) const;

private:
    struct Answer {
        QString text;
        QList<TrackedMarks::Mark> marks;
        QList<CharacterDiff::Hunk> hunks;
        QList<TrackedText::SpanMap> changes; // of the target's markup
    };
    static Answer compare(const QString &from, const QString &target, const QList<TextRange> &kept);
    // The writer's caret and selection, which the comparison reads the
    // change away from among repeats, so they stay on the copy they are on.
    QList<TextRange> writersPlace() const;
    void takeAnswer(quint64 changes, Answer answer);
    void applySlice();
    // Each applies what fits in `budgetMs` of this turn (all, if negative)
    // and answers whether all is in.
    bool applyHunks(const QElapsedTimer &turn, qint64 budgetMs);
    // Edits the buffer as the take does (IncomingEdits).
    void edit(const IncomingEdits::Change &change);
    // Reads the buffer's marks a stretch at a time; true once all are read.
    bool prepareMarks(const QElapsedTimer &turn, qint64 budgetMs);
    bool applyMarks(const QElapsedTimer &turn, qint64 budgetMs);
    void finish();
    void scheduleSlice();
    void releaseView();
    bool changedByOthers() const;

    MarkdownEditor &m_editor;
    EditorCoordinator &m_coordinator;
    QPointer<CitationTextView> m_view;
    QString m_storedText;
    QString m_target;
    bool m_publishAfter = false;
    QString m_writerText;
    IncomingEdits::Hand m_hand = IncomingEdits::Hand::other;
    bool m_part = false;
    // The writer's step the take's first edit made, which the others join.
    bool m_stepMade = false;
    std::optional<Answer> m_answer;
    // Hunks still to apply: those before this index (the later ones are in).
    qsizetype m_hunksLeft = 0;
    bool m_marksPrepared = false;
    // The buffer's marks as read so far, up to m_marksReadTo.
    QList<TrackedMarks::Mark> m_have;
    qint64 m_marksReadTo = 0;
    QList<TrackedMarks::Mark> m_clear;
    QList<TrackedMarks::Mark> m_set;
    qsizetype m_clearDone = 0;
    qsizetype m_setDone = 0;
    // The buffer's count of changes after the last slice: anything else
    // editing it meanwhile has the rest computed again.
    quint64 m_changes = 0;
    bool m_touched = false;
    bool m_wasRewriting = false;
    bool m_sliceScheduled = false;
    std::vector<std::unique_ptr<QEvent>> m_keys;
};

} // namespace velto
