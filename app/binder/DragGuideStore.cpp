/*
 * Keeps the state of one drag as a few optional values and reports each change by signal. Views
 * set the guide while the pointer moves; begin(), noteSourceEnded(), noteDropCompleted() and
 * reset() move the drag itself along. Each of those four first renews the token, which makes any
 * clean-up still waiting harmless, since the clean-up compares the token it captured with the
 * current one. The small setters store first and emit afterwards, and stay silent when nothing
 * differs.
 */
#include "app/binder/DragGuideStore.h"

#include <QPointer>
#include <QTimer>

namespace velto {

DragGuideStore::DragGuideStore(QObject *parent) : QObject(parent) {}

void DragGuideStore::setRowGuide(const QUuid &target, int depth, bool insertAfter)
{
    // All three values are stored before the one signal goes out, so a listener never sees a new
    // target with an old depth.
    bool changed = false;
    if (m_targetID != target) {
        m_targetID = target;
        changed = true;
    }
    if (m_depth != depth) {
        m_depth = depth;
        changed = true;
    }
    if (m_insertAfter != insertAfter) {
        m_insertAfter = insertAfter;
        changed = true;
    }
    if (changed)
        emit guideChanged();
}

void DragGuideStore::setCardGuide(const std::optional<QUuid> &target, const std::optional<CardDrop> &drop)
{
    // A drop without a target has no meaning: with no target, even a drop of nest is stored as
    // none.
    const std::optional<CardDrop> shown = target ? drop : std::nullopt;
    bool changed = false;
    if (m_targetID != target) {
        m_targetID = target;
        changed = true;
    }
    if (m_cardDrop != shown) {
        m_cardDrop = shown;
        changed = true;
    }
    if (changed)
        emit guideChanged();
}

void DragGuideStore::clearGuide()
{
    if (!m_targetID && !m_depth && !m_insertAfter && !m_cardDrop)
        return;
    m_targetID.reset();
    m_depth.reset();
    m_insertAfter = false;
    m_cardDrop.reset();
    emit guideChanged();
}

void DragGuideStore::begin(const QUuid &source)
{
    // The token goes first so that a clean-up left from the previous drag can't clear the new
    // source. The drop flag is lowered before the source is set, so dragPending() is already true
    // when sourceIDChanged arrives.
    renewToken();
    setDropCompleted(false);
    setSourceEnded(false);
    setSourceID(source);
    clearGuide();
}

void DragGuideStore::noteSourceEnded()
{
    const QUuid token = renewToken();
    clearGuide();
    // With no source there is nothing to hold open for a late drop, so no grace period is started.
    if (!m_sourceID) {
        setSourceEnded(false);
        return;
    }
    setSourceEnded(true);
    // The source stays set during the grace period. A drop after 400 ms renews the token, and when
    // this step runs at 1000 ms it finds a different one and leaves the state alone.
    schedule(sourceEndedGraceMilliseconds, [this, token] {
        if (m_completionToken != token)
            return;
        setSourceID(std::nullopt);
        setSourceEnded(false);
    });
}

void DragGuideStore::noteDropCompleted()
{
    const QUuid token = renewToken();
    // Raised before the source is cleared, so that a listener to sourceIDChanged can tell a drop
    // from a drag that merely lapsed.
    setDropCompleted(true);
    setSourceEnded(false);
    setSourceID(std::nullopt);
    clearGuide();
    // The drop flag stays up for the rest of this turn of the event loop. The guide is cleared
    // once more in case a late drag move set it again after the drop.
    schedule(0, [this, token] {
        if (m_completionToken != token)
            return;
        clearGuide();
        setDropCompleted(false);
    });
}

void DragGuideStore::reset()
{
    renewToken();
    setDropCompleted(false);
    setSourceEnded(false);
    setSourceID(std::nullopt);
    clearGuide();
}

QUuid DragGuideStore::renewToken()
{
    m_completionToken = QUuid::createUuid();
    return m_completionToken;
}

void DragGuideStore::setDropCompleted(bool value)
{
    if (m_dropCompleted == value)
        return;
    m_dropCompleted = value;
    emit dropCompletedChanged(value);
}

void DragGuideStore::setSourceEnded(bool value)
{
    if (m_sourceEnded == value)
        return;
    m_sourceEnded = value;
    emit sourceEndedChanged(value);
}

void DragGuideStore::setSourceID(const std::optional<QUuid> &value)
{
    if (m_sourceID == value)
        return;
    m_sourceID = value;
    emit sourceIDChanged(value);
}

void DragGuideStore::schedule(int milliseconds, std::function<void()> step)
{
    if (m_scheduler) {
        // The store may be gone when a test runs the step late.
        QPointer<DragGuideStore> self(this);
        m_scheduler(milliseconds, [self, step = std::move(step)] {
            if (self)
                step();
        });
        return;
    }
    // Passing this as the context object drops the step if the store is destroyed first.
    QTimer::singleShot(milliseconds, this, std::move(step));
}

} // namespace velto
