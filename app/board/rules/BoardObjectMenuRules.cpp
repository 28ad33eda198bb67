/*
 * Builds the context menu of one board object as an ordered list of entries, then gives each entry
 * its wording. Both steps read the same item and Context, so they should be called with the same
 * values, or a title may not fit the state the list was built for. The object's kind decides the
 * groups, and the Context adds what the item cannot tell: research link, selection and whether
 * documents can open.
 */
#include "app/board/rules/BoardObjectMenuRules.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/BoardObjectGeometry.h"

#include <QObject>

namespace velto::BoardObjectMenuRules {

namespace {

using Kind = BoardItem::Kind;

} // namespace

// The object must itself be part of a selection of two or more. With A and B selected, a menu
// opened on C concerns C alone.
bool deletesSelection(const BoardItem &item, const IdSet &selection)
{
    return selection.size() >= 2 && selection.contains(item.id);
}

// Each optional group adds its own closing separator, so a group left out leaves no stray line
// behind. The picture and text groups exclude each other, and every menu ends with the same run
// from duplicate to remove.
QList<Entry> entries(const BoardItem &item, const Context &context)
{
    QList<Entry> list;
    if (item.kind == Kind::Image) {
        list.append(Entry::cropImage);
        if (item.cropRect())
            list.append(Entry::resetCrop);
    }
    if (BoardObjectGeometry::editsNote(item.kind)) {
        list.append({Entry::addNote, Entry::open, Entry::showInFiles});
        if (context.linked)
            list.append({Entry::goToResearchFile, Entry::removeFromResearch});
        else
            list.append(Entry::addToResearch);
        list.append(Entry::separator);
    }
    if (BoardObjectGeometry::isTextKind(item.kind)) {
        // An object that stands for the very container whose board is shown gets no such entry,
        // nor does one that stands for nothing.
        if (item.representsID && *item.representsID != context.container && context.canOpenDocuments)
            list.append(Entry::openInEditor);
        list.append(Entry::editText);
        if (item.kind == Kind::Text)
            list.append(Entry::convertToCard);
        list.append(Entry::separator);
    }
    // Lines, connectors, frames and links belong to neither group above, so for them the menu
    // begins here.
    if (!BoardObjectGeometry::editsNote(item.kind))
        list.append(Entry::colour);
    list.append({Entry::duplicate, Entry::separator, Entry::bringToFront, Entry::sendToBack, Entry::separator,
                 Entry::lock, Entry::separator, Entry::remove});
    return list;
}

QString title(Entry entry, const BoardItem &item, const Context &context)
{
    switch (entry) {
    case Entry::cropImage:
        return QObject::tr("Crop Image\u2026");
    case Entry::resetCrop:
        return QObject::tr("Reset Crop");
    case Entry::addNote:
        // An empty note counts as no note, the same test captionText uses, so the wording agrees
        // with what the caption shows.
        return item.note && !item.note->isEmpty() ? QObject::tr("Edit Note\u2026") : QObject::tr("Add Note\u2026");
    case Entry::open:
        return QObject::tr("Open");
    case Entry::showInFiles:
        return QObject::tr("Show in File Manager");
    case Entry::goToResearchFile:
        return QObject::tr("Go to Linked Research File");
    case Entry::removeFromResearch:
        return QObject::tr("Remove from Research Folder (Board Only)");
    case Entry::addToResearch:
        return QObject::tr("Add to Research Folder");
    case Entry::openInEditor:
        return QObject::tr("Open in Editor");
    case Entry::editText:
        if (item.kind == Kind::Text)
            return QObject::tr("Edit Note");
        return item.text.isEmpty() ? QObject::tr("Add Text") : QObject::tr("Edit Text");
    case Entry::convertToCard:
        return QObject::tr("Convert to Card");
    case Entry::colour:
        return QObject::tr("Color");
    case Entry::duplicate:
        return QObject::tr("Duplicate");
    case Entry::bringToFront:
        return QObject::tr("Bring to Front");
    case Entry::sendToBack:
        return QObject::tr("Send to Back");
    case Entry::lock:
        return item.locked.value_or(false) ? QObject::tr("Unlock") : QObject::tr("Lock");
    case Entry::remove:
        // Uses the same test that tells whether the whole selection goes, so the label announces
        // how much will be deleted.
        return deletesSelection(item, context.selection) ? QObject::tr("Delete Objects from Board")
                                                         : QObject::tr("Delete from Board");
    // A separator has no words and falls through to the empty string. With no default case,
    // compilers can warn when a new entry lacks a title.
    case Entry::separator:
        break;
    }
    return {};
}

} // namespace velto::BoardObjectMenuRules
