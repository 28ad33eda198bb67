#include "app/editor/bridge/RememberedPlace.h"

#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/review/TrackedMarks.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <algorithm>

namespace velto {

namespace {

// The longest text with review marks whose buffer is made again for each
// change it takes.
constexpr qsizetype rebuiltOnEachChangeUnits = 200000;
// How many units of buffer a change told as many edits may make again, one
// buffer for each edit, before the place moves by the change all at once.
constexpr qsizetype rebuiltForEachEditUnits = 4000000;

// The buffer an editor loads for a document text (EditorCoordinator::loadText).
QString bufferFor(const QString &text)
{
    return TrackedMarks::materialize(BufferBridge::editorTextFor(text)).text;
}

// Whether the buffer for a document text holds each of its characters at
// the position it has in the text: two passes that read, make nothing.
bool keepsPositionsOf(const QString &text)
{
    return BufferBridge::keepsPositions(text) && !TrackedMarks::holdsChanges(text);
}

// The known edits as edits of the text, if they fit it.
std::optional<BufferEditList> editsOf(const RememberedPlace::KnownEdits &known)
{
    BufferEditList edits;
    edits.reserve(known.changes.size());
    qint64 length = known.before.size();
    for (const ChangedRange &change : known.changes) {
        if (change.location < 0 || change.oldLength < 0 || change.newLength < 0
            || change.location + change.oldLength > length || change.location + change.newLength > known.after.size())
            return std::nullopt;
        edits.append({change.location, change.oldLength, known.after.mid(change.location, change.newLength)});
        length += change.newLength - change.oldLength;
    }
    if (length != known.after.size())
        return std::nullopt;
    // A stretch typed over, told as the text put in and the stretch taken
    // out after it, is one replacement, as it was made.
    return BufferEdits::joined(edits);
}

// Whether an edit of `before` giving `after` can make or break review
// marks: their characters stand in what it takes out or writes, or in the
// two characters on either side of it.
bool mayTouchMarks(const QString &before, const QString &after, const BufferEdit &edit)
{
    const auto near = [&](const QString &text, qint64 length) {
        const qint64 from = std::max<qint64>(0, edit.at - 2);
        const qint64 to = std::min<qint64>(text.size(), edit.at + length + 2);
        return to > from && CriticMarkup::holdsMarkCharacter(QStringView(text).mid(from, to - from));
    };
    return near(before, edit.removed) || near(after, edit.inserted.size());
}

bool same(const QString &a, const QString &b)
{
    return a.constData() == b.constData() || a == b;
}

} // namespace

RememberedPlace::RememberedPlace(TextRange selection, bool backwards, int scroll, const QString &text,
                                 std::optional<qint64> otherRunEnd, std::optional<qint64> burstEnd,
                                 const QString *shown)
    : m_selection(selection), m_backwards(backwards), m_scroll(scroll), m_otherRunEnd(otherRunEnd),
      m_burstEnd(selection.length == 0 && burstEnd == selection.location ? burstEnd : std::nullopt), m_text(text)
{
    // The buffer shown is held as it is (shared, not copied): a buffer made
    // for the text could show markup as marks that it held as text, and
    // the place would move by the wrong characters. Else what the buffer
    // holds is found from the text once it is needed.
    if (shown) {
        m_keepsPositions = same(*shown, text);
        if (!*m_keepsPositions)
            m_buffer = *shown;
    }
}

bool RememberedPlace::keepsPositions()
{
    if (!m_keepsPositions)
        m_keepsPositions = keepsPositionsOf(m_text);
    return *m_keepsPositions;
}

void RememberedPlace::follow(const QString &text, const KnownEdits *known, const QString *shown, By by)
{
    if (m_text.isNull())
        return;
    const bool knownHere = known && same(known->after, text) && same(known->before, m_text);
    // A text as it was moves nothing, unless its edits are known: another
    // hand's text taken out and put back in one change moves a place that
    // was inside it as it moves a caret shown there.
    if (same(text, m_text) && !(knownHere && !known->changes.isEmpty())) {
        m_text = text;
        return;
    }
    // Where the buffer keeps the positions of the text before the change
    // and after it, the edits of the text are the buffer's: the change's
    // own where they are known, else the places where the texts differ
    // (a pass over their common ends).
    if (keepsPositions() && keepsPositionsOf(text)) {
        std::optional<BufferEditList> edits;
        if (knownHere)
            edits = editsOf(*known);
        move(edits ? *edits : BufferEdits::between(m_text, text, {m_selection}), m_text.size(), by);
        m_text = text;
        m_buffer.clear();
        return;
    }
    // A long text whose buffer no editor holds would be made again for
    // every key a collaborator types into it: that place waits for the
    // document shown again and is found then, by one comparison.
    if (!shown && text.size() > rebuiltOnEachChangeUnits)
        return;
    // Their edits known, the place moves by each in turn, through the
    // buffer of the text each leaves: each is short and local, and so is
    // what it changes in the buffer. The buffers before and after all of
    // them compared at once could read stretches taken out on either side
    // of a character as one written over by that same character, and move
    // a place beside it to the other side of it.
    if (knownHere) {
        if (const std::optional<BufferEditList> edits = editsOf(*known);
            edits && !edits->isEmpty() && edits->size() * std::max(text.size(), m_text.size()) <= rebuiltForEachEditUnits) {
            followEach(*edits, text, shown, by);
            return;
        }
    }
    const QString before = buffer();
    const QString after = shown ? *shown : bufferFor(text);
    move(BufferEdits::between(before, after, {m_selection}), before.size(), by);
    take(text, after);
}

void RememberedPlace::followEach(const BufferEditList &edits, const QString &text, const QString *shown, By by)
{
    QString made = m_text;
    QString before = buffer();
    for (qsizetype i = 0; i < edits.size(); ++i) {
        const BufferEdit &edit = edits.at(i);
        const QString prior = made;
        made.replace(edit.at, edit.removed, edit.inserted);
        const bool touches = mayTouchMarks(prior, made, edit);
        // Edits that each make or break marks, one after the other, can be
        // one construct written anew in pieces (a suggestion made an
        // insertion: its opening marks taken out with the words before it,
        // its closing marks then written anew). The text between them has
        // marks that close nothing, which no pane showed, its buffer the
        // marks as text: the place moves by them together.
        if (touches && i + 1 < edits.size()) {
            const BufferEdit &next = edits.at(i + 1);
            const QString then = QString(made).replace(next.at, next.removed, next.inserted);
            if (mayTouchMarks(made, then, next))
                continue;
        }
        const QString after = i + 1 == edits.size() && shown ? *shown : bufferFor(made);
        move(BufferEdits::between(before, after, {m_selection}), before.size(), by);
        before = after;
    }
    take(text, before);
}

void RememberedPlace::catchUp(const QString &text, const QString &found)
{
    if (m_text.isNull())
        return;
    const QString before = buffer();
    if (same(text, m_text) && same(before, found))
        return;
    move(BufferEdits::between(before, found, {m_selection}), before.size(), By::other);
    take(text, found);
}

void RememberedPlace::take(const QString &text, const QString &itsBuffer)
{
    m_text = text;
    m_keepsPositions = keepsPositionsOf(text);
    m_buffer = *m_keepsPositions ? QString() : itsBuffer;
}

QString RememberedPlace::buffer()
{
    if (keepsPositions())
        return m_text;
    if (m_buffer.isNull())
        m_buffer = bufferFor(m_text);
    return m_buffer;
}

void RememberedPlace::move(const BufferEditList &edits, qint64 bufferLength, By by)
{
    // Moved as the selection it was, the way it was made: another hand's
    // text written inside it cuts it to the side of its moving end, where
    // the writer's caret and next keys are.
    const bool fits = m_selection.end() <= bufferLength;
    BufferEdits::Selection moved = m_backwards ? BufferEdits::Selection{m_selection.end(), m_selection.location}
                                               : BufferEdits::Selection{m_selection.location, m_selection.end()};
    std::optional<qint64> runEnd = m_otherRunEnd && *m_otherRunEnd <= bufferLength ? m_otherRunEnd : std::nullopt;
    std::optional<qint64> burst = m_burstEnd && *m_burstEnd <= bufferLength ? m_burstEnd : std::nullopt;
    for (const BufferEdit &edit : edits) {
        // A caret there moves as one shown there would (IncomingEdits): it
        // follows text put in at it only where their keys go on from their
        // last ones, and stays before it right after the writer's own last
        // key and where a run starts. Text taken out and put back there
        // while the writer was away (their Undo and Redo) then comes back
        // after the caret, as it stood. The writer's own text from another
        // pane moves it on past it, as typed there.
        const bool heldHere = burst && moved.anchor == moved.position && moved.position == *burst && edit.at == *burst;
        const bool goesOn = runEnd && edit.at == *runEnd && edit.removed == 0;
        if (fits)
            moved = BufferEdits::selection(moved, edit,
                                           by == By::writersPane ? BufferEdits::Caret::movesOn
                                           : goesOn && !heldHere ? BufferEdits::Caret::follows
                                                                 : BufferEdits::Caret::staysBefore);
        burst = BufferEdits::burstEnd(burst, edit);
        // Their keys typed meanwhile went on from it; once their last key is
        // taken out there is nothing to go on from, and their text put back
        // there starts a run again. Only their keys go on from theirs: the
        // writer's own edit ends their run.
        if (runEnd)
            runEnd = by == By::writersPane
                             || (edit.removed > 0 && edit.at < *runEnd && edit.removedEnd() >= *runEnd)
                         ? std::nullopt
                         : std::optional<qint64>(BufferEdits::caret(*runEnd, edit));
    }
    if (fits)
        m_selection = TextRange::fromBounds(std::min(moved.anchor, moved.position), std::max(moved.anchor, moved.position));
    m_otherRunEnd = runEnd;
    m_burstEnd = burst && moved.anchor == moved.position && moved.position == *burst ? burst : std::nullopt;
}

} // namespace velto
