#include "app/model/project/ShownNames.h"

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderStructure.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <initializer_list>

namespace velto::ShownNames {

namespace {

// `stored` in the writer's language when it is one of `names` (each marked
// where it is listed, so the translation files hold it).
QString shown(const char *context, std::initializer_list<const char *> names, const QString &stored)
{
    for (const char *name : names) {
        if (stored == QLatin1StringView(name))
            return QCoreApplication::translate(context, name);
    }
    return stored;
}

// The folders' built-in titles, each marked where it is listed.
const char *const researchTitle = QT_TRANSLATE_NOOP("ShownNames", "Research");
const char *const bibliographyTitle = QT_TRANSLATE_NOOP("ShownNames", "Bibliography");
const char *const templatesTitle = QT_TRANSLATE_NOOP("ShownNames", "Templates");
const char *const trashTitle = QT_TRANSLATE_NOOP("ShownNames", "Trash");
const char *const journalTitle = QT_TRANSLATE_NOOP("ShownNames", "Journal");
const char *const manuscriptTitle = QT_TRANSLATE_NOOP("ShownNames", "Manuscript");
const char *const draftTitle = QT_TRANSLATE_NOOP("ShownNames", "Draft");
// What a new document is called until the writer or its first heading names it;
// stored in English because the program finds untitled documents by it.
const char *const untitledTitle = QT_TRANSLATE_NOOP("ShownNames", "Untitled");

bool isTopLevel(const BinderItem &item, const BinderItem &root)
{
    for (const BinderItem &top : root.children) {
        if (top.id == item.id)
            return true;
    }
    return false;
}

// The built-in title `item` carries as the folder or new document the program finds by it,
// or null: the same title elsewhere is the writer's own.
const char *builtInTitle(const BinderItem &item, const BinderItem &root)
{
    if (!item.isFolder)
        return !item.isResource && item.title == QLatin1StringView(untitledTitle) ? untitledTitle : nullptr;
    for (const char *title : {researchTitle, bibliographyTitle, templatesTitle, trashTitle}) {
        if (item.title == QLatin1StringView(title))
            return isTopLevel(item, root) ? title : nullptr;
    }
    if (item.title == QLatin1StringView(journalTitle)) {
        const std::optional<BinderItem> journal = BinderItem::journalFolder(root);
        return journal && journal->id == item.id ? journalTitle : nullptr;
    }
    if (item.title == QLatin1StringView(manuscriptTitle) || item.title == QLatin1StringView(draftTitle)) {
        const auto draft = BinderStructure::draftContainerIndex(root.children);
        if (draft && root.children.at(*draft).id == item.id)
            return item.title == QLatin1StringView(manuscriptTitle) ? manuscriptTitle : draftTitle;
    }
    return nullptr;
}

} // namespace

QString binderTitle(const BinderItem &item, const BinderItem &root)
{
    const char *builtIn = builtInTitle(item, root);
    return builtIn ? QCoreApplication::translate("ShownNames", builtIn) : item.title;
}

QString typedBinderTitle(const BinderItem &item, const BinderItem &root, const QString &typed)
{
    const char *builtIn = builtInTitle(item, root);
    if (builtIn && typed == QCoreApplication::translate("ShownNames", builtIn))
        return item.title;
    return typed;
}

QString status(const QString &stored)
{
    return shown("ShownNames", {QT_TRANSLATE_NOOP("ShownNames", "To Do"), QT_TRANSLATE_NOOP("ShownNames", "In Progress"),
                                QT_TRANSLATE_NOOP("ShownNames", "First Draft"), QT_TRANSLATE_NOOP("ShownNames", "Revised"),
                                QT_TRANSLATE_NOOP("ShownNames", "Final")},
                 stored);
}

QString labelColour(const QString &colour)
{
    // The colours' names of the project settings' label rows.
    return shown("LabelColours",
                 {QT_TRANSLATE_NOOP("LabelColours", "Red"), QT_TRANSLATE_NOOP("LabelColours", "Orange"),
                  QT_TRANSLATE_NOOP("LabelColours", "Yellow"), QT_TRANSLATE_NOOP("LabelColours", "Green"),
                  QT_TRANSLATE_NOOP("LabelColours", "Blue"), QT_TRANSLATE_NOOP("LabelColours", "Purple"),
                  QT_TRANSLATE_NOOP("LabelColours", "Gray")},
                 colour);
}

QString snapshotLabel(const QString &stored)
{
    return shown("ShownNames",
                 {QT_TRANSLATE_NOOP("ShownNames", "Before restore"), QT_TRANSLATE_NOOP("ShownNames", "Before reviewing restore"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before rebuilding the response"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before Replace in Project"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before recovering conflict copy"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before importing a Word review")},
                 stored);
}

QString sectionType(const QString &stored)
{
    return shown("ShownNames",
                 {QT_TRANSLATE_NOOP("ShownNames", "Section"), QT_TRANSLATE_NOOP("ShownNames", "Text"),
                  QT_TRANSLATE_NOOP("ShownNames", "Heading"), QT_TRANSLATE_NOOP("ShownNames", "Container"),
                  QT_TRANSLATE_NOOP("ShownNames", "Metadata"), QT_TRANSLATE_NOOP("ShownNames", "Notes")},
                 stored);
}

} // namespace velto::ShownNames
