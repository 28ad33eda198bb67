#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class Preferences;

// The view mode remembered for each container (a folder, or a document
// with subdocuments), shared by every window that shows the item. Entries
// live under "groupViewMode." and the item's upper-case UUID. The memory
// is bounded: past `capacity` entries, the ones used least recently are
// dropped, so the preferences file does not grow with every folder a
// writer ever opened.
class ModeMemory {
public:
    static constexpr int capacity = 500;
    static constexpr auto keyPrefix = "groupViewMode.";
    // The recency list (oldest first) that bounds the memory.
    static constexpr auto orderKey = "groupViewModeOrder";

    explicit ModeMemory(Preferences &prefs) : m_prefs(prefs) {}

    static QString key(const QUuid &id);
    std::optional<QString> remembered(const QUuid &id) const;
    // Stores the text as it is (an unknown mode text is kept, and reads as
    // the editor).
    void remember(const QUuid &id, const QString &modeRaw);

private:
    Preferences &m_prefs;
};

// What a newly selected item does to the mode outside the paired mode.
enum class SelectedItemKind { missing, folder, documentWithChildren, leaf };

namespace ModeSelection {

// The mode a container gets when nothing is remembered for it.
QString containerDefault(SelectedItemKind kind);
// The new mode text, or none when the mode stays. `stayOnce` is the model's
// one-shot flag (the caller clears it).
std::optional<QString> modeForSelection(SelectedItemKind kind, const std::optional<QString> &remembered,
                                        bool stayOnce);

} // namespace ModeSelection

} // namespace velto
