#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BoardItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace velto {

// The context menu of a free object of the freeform board: which entries
// it holds, in which order, for the object as it is and the board's
// selection as it is when the menu opens.
namespace BoardObjectMenuRules {

enum class Entry {
    cropImage,           // "Crop Image…"
    resetCrop,           // "Reset Crop"
    addNote,             // "Add Note…" / "Edit Note…" (images, files)
    open,                // "Open"
    showInFiles,         // "Show in Files"
    goToResearchFile,    // "Go to Linked Research File"
    removeFromResearch,  // "Remove from Research Folder (Board Only)"
    addToResearch,       // "Add to Research Folder"
    openInEditor,        // "Open in Editor"
    editText,            // "Edit Note" / "Add Text" / "Edit Text"
    convertToCard,       // "Convert to Card"
    colour,              // the "Color" submenu
    duplicate,
    bringToFront,
    sendToBack,
    lock,                // "Lock" / "Unlock"
    remove,              // "Delete from Board" / "Delete Objects from Board"
    separator,
};

struct Context {
    QUuid container;
    IdSet selection;
    // The object's file is a project path some binder item also has.
    bool linked = false;
    // The board can open a document in the editor.
    bool canOpenDocuments = true;
};

QList<Entry> entries(const BoardItem &item, const Context &context);
// The entry's title for this object.
QString title(Entry entry, const BoardItem &item, const Context &context);
// Whether "Delete…" acts on the whole selection rather than the object.
bool deletesSelection(const BoardItem &item, const IdSet &selection);

} // namespace BoardObjectMenuRules
} // namespace velto
