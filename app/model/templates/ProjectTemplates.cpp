/*
 * Finds the template documents of a project, fills in the fields in their text and makes new
 * documents from them. A new document starts as a copy of the template's binder item, while its
 * text comes from expanding the template's "{{name}}" fields through a callback. Expansion also
 * reports where the caret belongs, and that position is posted later as a notification rather than
 * applied directly. Nothing is written until expansion has succeeded, so a cancelled field ends
 * the work before a file or binder item is made.
 */
#include "app/model/templates/ProjectTemplates.h"

#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QVariantMap>

namespace velto::ProjectTemplates {

namespace {

// Once inside the Lua filters folder, the flag stays set for everything below it, however deep. A
// document's children are visited right after it, giving binder order; a skipped resource or Lua
// item takes its children with it.
void collect(const QList<BinderItem> &items, bool insideLuaFolder, QList<BinderItem> &out)
{
    for (const BinderItem &item : items) {
        if (item.isFolder) {
            collect(item.children, insideLuaFolder || item.title == QString::fromUtf16(luaFiltersFolderTitle), out);
            continue;
        }
        if (item.isResource || insideLuaFolder || item.isLua())
            continue;
        out.append(item);
        collect(item.children, insideLuaFolder, out);
    }
}

} // namespace

// Walks the text once, copying what lies between fields. Inserted text is not scanned again, so a
// value that itself contains "{{" cannot start another expansion. The name is passed on exactly as
// written, spaces included.
std::optional<Expanded> expand(const QString &text, const Context &context, const FieldExpander &expander)
{
    Expanded result;
    qsizetype position = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1StringView("{{"), position);
        if (open < 0) {
            result.text += QStringView(text).mid(position);
            break;
        }
        result.text += QStringView(text).mid(position, open - position);
        const qsizetype close = text.indexOf(QLatin1StringView("}}"), open + 2);
        // An opening mark with no closing one is ordinary text: the rest is copied as it stands
        // and the scan ends.
        if (close < 0) {
            result.text += QStringView(text).mid(open);
            break;
        }
        const QString name = text.mid(open + 2, close - open - 2);
        const Field field = expander ? expander(name, context) : Field{};
        switch (field.kind) {
        case Field::Kind::Text:
            result.text += field.text;
            break;
        case Field::Kind::Caret:
            // The first caret field wins; later ones vanish from the text without effect. The
            // offset counts UTF-16 units of the expanded text, not of the template: if "c" is the
            // caret field, "Dear {{c}}," gives "Dear ," and offset 5.
            if (!result.caretOffset)
                result.caretOffset = result.text.size();
            break;
        case Field::Kind::Unknown:
            result.text += QStringLiteral("{{") + name + QStringLiteral("}}");
            break;
        case Field::Kind::Cancelled:
            // Drops everything expanded so far. Callers must tell this apart from an empty text,
            // which is a valid result.
            return std::nullopt;
        }
        position = close + 2;
    }
    return result;
}

// Looks only at the root's direct children and answers a copy of the first match, so later changes
// to the model do not show in it.
std::optional<BinderItem> findTemplatesFolder(const BinderItem &root)
{
    for (const BinderItem &item : root.children) {
        if (item.isFolder && item.title == QString::fromUtf16(templatesFolderTitle))
            return item;
    }
    return std::nullopt;
}

QList<BinderItem> templateDocuments(const BinderItem &root)
{
    QList<BinderItem> documents;
    if (const std::optional<BinderItem> folder = findTemplatesFolder(root))
        collect(folder->children, false, documents);
    return documents;
}

std::optional<QUuid> newDocumentFromTemplate(ProjectModel &model, const QUuid &templateID,
                                             const std::optional<QUuid> &parentID,
                                             const NewDocumentSettings &settings)
{
    if (model.projectURL().isEmpty())
        return std::nullopt;
    const std::optional<BinderItem> source = model.itemWithID(templateID);
    if (!source)
        return std::nullopt;
    const QString draft = QDir(model.projectURL()).filePath(model.draftFolderName());
    // The identifier is made up front because the file name, the binder item and the caret request
    // all have to refer to the same document.
    const QUuid newID = QUuid::createUuid();
    const QString fileName = NewDocumentFiles::uniqueFileName(model, source->title, newID,
                                                              NewDocumentFiles::extensionOrMarkdown(*source), true);
    const Context context{source->title, model.now(), settings.projectTitle, settings.authors};
    // Without an expander of the caller's own the standard fields expand
    // (nothing is asked: prompts, choices and the clipboard stay as written).
    const FieldExpander standard = [](const QString &name, const Context &values) {
        return TemplateExpansion::resolve(name, values, false, nullptr);
    };
    const std::optional<Expanded> expanded =
        expand(model.documentText(templateID), context, settings.expander ? settings.expander : standard);
    if (!expanded)
        return std::nullopt;
    NewDocumentFiles::writeNewText(expanded->text, QDir(draft).filePath(fileName));

    BinderItem item = NewDocumentFiles::freshCopy(*source, newID);
    item.title = source->title;
    item.fileName = fileName;
    NewDocumentFiles::appendInto(model, parentID, item);
    // Made from a group view, the new document shows there, as every new
    // item does, rather than switching the window to the editor.
    model.setStayInGroupViewOnce(true);
    NewDocumentFiles::finishNewItem(model, newID);
    scheduleCaretPlacement(model, expanded->caretOffset, newID);
    return newID;
}

void scheduleCaretPlacement(ProjectModel &model, const std::optional<qint64> &offset, const QUuid &documentID)
{
    // Tests whether an offset is present, not its value: 0 is a valid caret position at the start
    // of the text.
    if (!offset)
        return;
    QVariantMap request;
    request.insert(QStringLiteral("doc"), UuidText::format(documentID));
    request.insert(QStringLiteral("offset"), *offset);
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The model may be destroyed before the timer fires. The guarded pointer then turns null and
    // the request is dropped.
    QPointer<ProjectModel> project(&model);
    QTimer::singleShot(caretDelayMilliseconds, app, [request, project] {
        if (project)
            NotificationBus::instance().postFor(project, NotificationBus::Name::PlaceCaret, request);
    });
}

} // namespace velto::ProjectTemplates
