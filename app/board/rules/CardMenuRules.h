#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

// The context menu of a corkboard card, as data: which entries it has, in
// order, and their titles. The board turns the list into a menu and runs
// the chosen entry.
namespace CardMenuRules {

// The cards a multi-card command acts on: every selected card, in binder
// order, when the clicked card is one of several selected; else the
// clicked card alone (also when other cards are selected).
QList<QUuid> targetIDs(const IdSet &selection, const QUuid &clicked,
                       const std::function<QList<QUuid>(const IdSet &)> &inTreeOrder);

enum class Entry {
    open,              // "Show Contents" / "Open in Editor"
    quickReference,    // "Open in Quick Reference Window"
    defaultApp,        // "Open in Default App"
    rename,
    unpin,             // freeform only
    removeFromBoard,   // freeform only
    convertToNote,     // freeform only
    compileInclusion,  // "Exclude from Compile" / "Include in Compile"
    metadata,          // the Label, Status and Section Type submenus
    copyLink,
    showInFiles,
    newDocument,
    newFromTemplate,
    newChild,
    newFolderInside,
    moveTo,
    moveToTrash,
    divider,
};

// What the menu is built from, read when it opens.
struct Inputs {
    BinderItem clicked;
    qsizetype targetCount = 1;      // n: the ids of targetIDs
    qsizetype convertibleCount = 1; // the documents among them a note can be made of
    bool freeform = false;
    bool hasFile = false;           // the clicked item has a file to open
    bool hasMarkdownLink = false;
    bool outsideSpecialFolders = false;
    bool hasTemplates = false;
    bool canHoldFolderInside = false;
    bool isRootPeripheryFolder = false;
    // Whether this build has the quick reference window.
    bool quickReferenceAvailable = false;
};

struct Item {
    Entry entry = Entry::divider;
    QString title;
    bool destructive = false;
    friend bool operator==(const Item &, const Item &) = default;
};

QList<Item> entries(const Inputs &inputs);

} // namespace CardMenuRules
} // namespace velto
