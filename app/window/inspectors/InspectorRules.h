#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The inspector's panes, in the order of its tab strip.
enum class InspectorTab { notes, metadata, links, snapshots, history, review, bibliography };

namespace InspectorTabs {
const QList<InspectorTab> &all();
QString rawValue(InspectorTab tab);
// None for any text that names no pane.
std::optional<InspectorTab> fromRawValue(const QString &raw);
QString title(InspectorTab tab);
QString symbol(InspectorTab tab);
} // namespace InspectorTabs

// What the inspector needs to know of the item it shows.
struct InspectorItemFacts {
    bool isFolder = false;
    bool isResource = false;
    bool isSourceFile = false;
    bool isUnderTemplates = false;       // the Templates folder itself or anything inside it
    bool isInTemplates = false;          // a document inside Templates
    bool isOutsideSpecialFolders = false;
};

// Looks an identifier up in the binder; none when it is not there.
using ItemLookup = std::function<std::optional<BinderItem>(const QUuid &)>;

// The rules of the inspector panels, without a window: which item each
// panel shows, which panes the inspector offers for it, and its summary
// line. Items are handed around by identifier and looked up again each
// time, so nothing here outlives a change of the binder.
namespace InspectorRules {

// Lua filters, metadata, bibliographies and files of the source-like
// extensions; never a folder.
bool isSourceFileItem(const BinderItem &item);
// A top-level folder titled exactly "Templates" is the item or holds it.
bool isUnderTemplates(const BinderItem &root, const QUuid &id);
InspectorItemFacts factsOf(ProjectModel &model, const BinderItem &item);

QList<InspectorTab> availableTabs(const InspectorItemFacts &facts);
// The fixed pane when there is one; else the stored tab when offered; else notes.
InspectorTab activeTab(std::optional<InspectorTab> fixedPane, std::optional<InspectorTab> stored,
                       const QList<InspectorTab> &available);
// The label and status bar: not for a fixed pane or a source file, and
// inside Templates only for documents.
bool showsLabelStatusBar(bool hasFixedPane, const InspectorItemFacts &facts);
// "1 word", "1,234 words · 5 min read", "0 words in this folder"; 230 words a minute.
QString summaryText(int words, bool isFolder, const QLocale &locale = QLocale());

// The review panel: one board card, else the editor's primary selection;
// shown only when it exists and is neither a folder nor a resource.
std::optional<QUuid> reviewTarget(const IdSet &groupSelection, const std::optional<QUuid> &primary,
                                  const ItemLookup &lookup);

// The inspector slot of the board modes.
struct GroupChoice {
    enum class Kind { item, multiSelection, placeholder };
    Kind kind = Kind::placeholder;
    QUuid item;
    QList<QUuid> ids;
    friend bool operator==(const GroupChoice &, const GroupChoice &) = default;
};
GroupChoice groupChoice(const QList<QUuid> &groupSelection, const std::optional<QUuid> &primary,
                        const ItemLookup &lookup);

} // namespace InspectorRules

} // namespace velto
