/*
 * Tracks which items are folded and which one is zoomed, as offsets of line starts in the current
 * text. hiddenRanges is the centre: it drops offsets that no longer fit, works out what to hide
 * and saves the folds. Between its runs adjustForEdit shifts the offsets with each edit. Across
 * documents and reloads folds travel as text keys, which wait in m_pendingKeys until hiddenRanges
 * sees text to match them against.
 */
#include "app/editor/outline/OutlineState.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/model/core/Preferences.h"

#include <QJsonArray>

namespace velto {

namespace OT = OutlineText;

QString OutlineState::foldsKey(const QUuid &document)
{
    return QStringLiteral("outlineFolds.") + document.toString(QUuid::WithoutBraces);
}

void OutlineState::loadDocument(const std::optional<QUuid> &document)
{
    // The fold starts are offsets into the old text, so they are turned into keys before anything
    // is cleared.
    if (m_document)
        saveFolds(m_lastText);
    m_foldStarts.clear();
    m_foldHidden.clear();
    m_zoomStart.reset();
    m_zoomBlock.reset();
    m_on = false;
    m_lastText.clear();
    m_document = document;
    m_pendingKeys.reset();
    m_savedKeys.clear();
    if (!document)
        return;
    const QStringList keys = m_preferences.stringList(foldsKey(*document)).value_or(QStringList());
    if (!keys.isEmpty())
        m_pendingKeys = keys;
    m_savedKeys = keys;
}

bool OutlineState::setOn(bool on)
{
    if (on == m_on)
        return true;
    if (!m_document)
        return false;
    const QString id = m_document->toString(QUuid::WithoutBraces);
    QStringList listed = m_preferences.stringValue(outlinerDocumentsKey).split(u'\n', Qt::SkipEmptyParts);
    m_on = on;
    if (on) {
        if (!listed.contains(id))
            listed.append(id);
    } else {
        listed.removeAll(id);
        m_foldStarts.clear();
        m_zoomStart.reset();
    }
    m_preferences.setString(outlinerDocumentsKey, listed.join(u'\n'));
    return true;
}

QList<TextRange> OutlineState::hiddenRanges(const QString &text)
{
    m_lastText = text;
    if (!m_on) {
        m_foldHidden.clear();
        m_zoomBlock.reset();
        return {};
    }
    const QList<OT::Line> lines = OT::outline(text);
    const auto canFold = [&](qsizetype index) {
        return lines.at(index).isBlock && !lines.at(index).isBlank && OT::hasChildren(index, lines);
    };
    // Empty text leaves the keys waiting, as matching would use them up. A key folds one line: two
    // equal keys fold the first two foldable lines with that key and a third stays open. Keys
    // without a match are dropped.
    if (m_pendingKeys && !text.isEmpty()) {
        QStringList keys = *std::exchange(m_pendingKeys, std::nullopt);
        for (qsizetype i = 0; i < lines.size() && !keys.isEmpty(); ++i) {
            if (canFold(i) && keys.removeOne(OT::key(lines.at(i), text)))
                m_foldStarts.insert(lines.at(i).start);
        }
    }
    // A fold survives when a line still starts there and has children, so one whose last child was
    // deleted disappears here; a zoom needs just the line start.
    QSet<qint64> kept;
    bool zoomIsALine = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (m_foldStarts.contains(lines.at(i).start) && canFold(i))
            kept.insert(lines.at(i).start);
        zoomIsALine = zoomIsALine || (m_zoomStart && *m_zoomStart == lines.at(i).start);
    }
    m_foldStarts = kept;
    if (!zoomIsALine)
        m_zoomStart.reset();
    const OT::HiddenRanges hidden = OT::hiddenRanges(text, m_foldStarts, m_zoomStart);
    m_zoomBlock = hidden.zoom;
    m_foldHidden.clear();
    for (const TextRange &range : hidden.ranges) {
        if (!m_zoomBlock || (range.location >= m_zoomBlock->location && range.end() <= m_zoomBlock->end()))
            m_foldHidden.append(range);
    }
    if (m_document)
        saveFolds(text);
    return hidden.ranges;
}

// Keeps the offsets usable between an edit and the next hiddenRanges, which works the ranges out
// afresh.
void OutlineState::adjustForEdit(qint64 location, qint64 newLength, qint64 delta, bool insertedBreak)
{
    if (!m_on || (m_foldStarts.isEmpty() && !m_zoomStart))
        return;
    // Replacing 5 characters at 10 with 2 gives newLength 2 and delta -3, so the old text ended at
    // 15.
    const qint64 oldEnd = location + newLength - delta;
    if (m_zoomBlock) {
        TextRange &block = *m_zoomBlock;
        if (block.end() >= oldEnd && location >= block.location)
            block.length = std::max<qint64>(0, block.length + delta);
        else if (block.location >= oldEnd)
            block.location += delta;
    }
    // An insertion exactly where a hidden range starts moves the range on, whereas the zoom block
    // above grows when text goes in at its start.
    for (TextRange &range : m_foldHidden) {
        if (range.location >= oldEnd)
            range.location += delta;
        else if (range.location < location && range.end() >= oldEnd)
            range.length = std::max<qint64>(0, range.length + delta);
    }
    const bool breakInserted = delta >= 1 && insertedBreak;
    const auto moved = [&](qint64 start) -> std::optional<qint64> {
        if (start < location)
            return start;
        // A line break inserted at 10 pushes the line that started there to 11; other text typed
        // there becomes part of the line, so its start stays.
        if (start == location)
            return newLength >= 1 && breakInserted ? start + delta : start;
        if (start < oldEnd)
            return std::nullopt;
        return start + delta;
    };
    QSet<qint64> starts;
    for (const qint64 start : std::as_const(m_foldStarts)) {
        if (const std::optional<qint64> next = moved(start))
            starts.insert(*next);
    }
    m_foldStarts = starts;
    if (m_zoomStart)
        m_zoomStart = moved(*m_zoomStart);
}

void OutlineState::textReloaded()
{
    // Folds are carried over by key, read from the old text, as the offsets do not fit the new
    // one. Keys still waiting have not been applied yet and are kept.
    if (!m_pendingKeys)
        m_pendingKeys = currentFoldKeys(m_lastText);
    m_foldStarts.clear();
    m_foldHidden.clear();
    m_zoomStart.reset();
    m_zoomBlock.reset();
}

void OutlineState::toggleFold(qint64 start)
{
    if (!m_foldStarts.remove(start))
        m_foldStarts.insert(start);
}

void OutlineState::setAllFolds(const QString &text, bool fold)
{
    if (!fold) {
        m_foldStarts.clear();
        return;
    }
    const QList<OT::Line> lines = OT::outline(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isBlock && !lines.at(i).isBlank && OT::hasChildren(i, lines))
            m_foldStarts.insert(lines.at(i).start);
    }
}

std::optional<qsizetype> OutlineState::ownerItem(const QString &text, qint64 position)
{
    const QList<OT::Line> lines = OT::outline(text);
    const qsizetype index = OT::lineIndex(position, lines);
    if (index < 0 || index >= lines.size() || lines.at(index).isBlank)
        return std::nullopt;
    if (lines.at(index).isBlock)
        return index;
    // The nearest earlier item with a smaller indent decides: it owns the line if its own text
    // reaches that far, otherwise nothing does.
    for (qsizetype j = index - 1; j >= 0; --j) {
        const OT::Line &line = lines.at(j);
        if (line.isBlock && !line.isBlank && line.indent < lines.at(index).indent) {
            if (OT::ownTextEnd(j, lines) >= index)
                return j;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool OutlineState::foldAt(const QString &text, qint64 caret)
{
    const std::optional<qsizetype> owner = ownerItem(text, caret);
    if (!owner)
        return false;
    const QList<OT::Line> lines = OT::outline(text);
    qsizetype target = *owner;
    if (!OT::hasChildren(target, lines)) {
        const QList<qsizetype> above = OT::ancestors(target, lines);
        if (above.isEmpty())
            return false;
        // The last ancestor is the direct parent: with "- a" over an indented, childless "- b",
        // folding at b toggles a.
        target = above.last();
    }
    toggleFold(lines.at(target).start);
    return true;
}

void OutlineState::setZoom(std::optional<qint64> start)
{
    m_zoomStart = start;
    if (start)
        m_foldStarts.remove(*start);
}

bool OutlineState::isVisible(qint64 position) const
{
    if (m_zoomBlock && (position < m_zoomBlock->location || position > m_zoomBlock->end()))
        return false;
    for (const TextRange &range : m_foldHidden) {
        // For a range from 10 to 20, position 10 is still visible, as the end of the text before
        // the fold, and 11 to 20 are hidden.
        if (range.location < position && position <= range.end())
            return false;
    }
    return true;
}

QStringList OutlineState::currentFoldKeys(const QString &text) const
{
    QStringList keys;
    const QList<OT::Line> lines = OT::outline(text);
    for (const OT::Line &line : lines) {
        if (!m_foldStarts.contains(line.start))
            continue;
        const QString key = OT::key(line, text);
        // Equal keys stay as duplicates, in text order, to match the way hiddenRanges uses them
        // up.
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

void OutlineState::saveFolds(const QString &text)
{
    if (!m_document)
        return;
    // Keys still waiting win, so a document closed without the mode turned on keeps its stored
    // folds.
    const QStringList keys = m_pendingKeys ? *m_pendingKeys : currentFoldKeys(text);
    if (keys == m_savedKeys)
        return;
    m_savedKeys = keys;
    if (keys.isEmpty())
        m_preferences.remove(foldsKey(*m_document));
    else
        m_preferences.setValue(foldsKey(*m_document), QJsonArray::fromStringList(keys));
}

} // namespace velto
