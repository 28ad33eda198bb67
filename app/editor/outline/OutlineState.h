#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class Preferences;

// What outline mode shows of one document: which list items are folded
// (their children hidden) and which item is zoomed (everything outside its
// subtree hidden). Folds are kept as line starts while the document is open
// and stored by the items' content ("outlineFolds.<uuid>"), so they come
// back on the same items after the text was reopened, even when lines moved.
// Plain state: the editor asks it for the hidden ranges on each concealment
// pass and tells it of every edit.
class OutlineState {
public:
    explicit OutlineState(Preferences &preferences) : m_preferences(preferences) {}

    static QString foldsKey(const QUuid &document);
    static inline const QString outlinerDocumentsKey = QStringLiteral("outlinerDocumentIDs");

    bool isOn() const { return m_on; }
    const QSet<qint64> &foldStarts() const { return m_foldStarts; }
    std::optional<qint64> zoomStart() const { return m_zoomStart; }
    std::optional<TextRange> zoomBlock() const { return m_zoomBlock; }
    const QList<TextRange> &foldHidden() const { return m_foldHidden; }
    std::optional<QUuid> document() const { return m_document; }

    // A new document in the editor: the folds of the one before are saved,
    // the mode is left, and the new document's stored folds wait for its
    // first pass with text.
    void loadDocument(const std::optional<QUuid> &document);
    // Turns the mode on (listed in "outlinerDocumentIDs") or off (folds
    // emptied, listing removed). Answers false when it cannot be on: no
    // document.
    bool setOn(bool on);

    // The ranges to hide, sorted; saves the fold keys when they changed.
    QList<TextRange> hiddenRanges(const QString &text);
    // Moves folds and zoom with an edit: `location`, the replacement's
    // length `newLength`, the change in length `delta`; `insertedBreak` when
    // the replacement holds a line break.
    void adjustForEdit(qint64 location, qint64 newLength, qint64 delta, bool insertedBreak);
    // The whole text was loaded again (changed outside the editor): the
    // folds find their items by content on the next pass.
    void textReloaded();

    // Fold or unfold the item starting at `start`.
    void toggleFold(qint64 start);
    // Folds every item with children, or unfolds all.
    void setAllFolds(const QString &text, bool fold);
    // Folds the caret's item, or its parent when it has no children; false
    // when neither can fold.
    bool foldAt(const QString &text, qint64 caret);
    // Zooms into the item starting at `start` (unfolding it), or out.
    void setZoom(std::optional<qint64> start);
    // The item owning the line at `position`: the item line itself, or the
    // item whose own text reaches the line. Index into OutlineText::outline.
    static std::optional<qsizetype> ownerItem(const QString &text, qint64 position);
    bool isVisible(qint64 position) const;

    // The content keys of the folded items, in text order.
    QStringList currentFoldKeys(const QString &text) const;
    void saveFolds(const QString &text);

private:
    Preferences &m_preferences;
    bool m_on = false;
    std::optional<QUuid> m_document;
    QSet<qint64> m_foldStarts;
    std::optional<qint64> m_zoomStart;
    std::optional<TextRange> m_zoomBlock;
    QList<TextRange> m_foldHidden;
    std::optional<QStringList> m_pendingKeys;
    QStringList m_savedKeys;
    QString m_lastText; // the text of the last pass, for saving on a switch
};

} // namespace velto
