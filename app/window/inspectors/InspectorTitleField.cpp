#include "app/window/inspectors/InspectorTitleField.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/window/inspectors/InspectorWindowParts.h"

#include <QFocusEvent>

namespace velto {

InspectorTitleField::InspectorTitleField(ProjectModel &model, const QUuid &itemID, QWidget *parent)
    : QLineEdit(parent), m_model(model), m_itemID(itemID)
{
    setPlaceholderText(tr("Title"));
    setAccessibleName(QStringLiteral("Title"));
    setText(shownTitle());
    // The Trash's items and the folders the program finds by their title
    // keep their names.
    setReadOnly(!BinderPlacement::canMoveItem(m_model, m_itemID));
    connect(this, &QLineEdit::returnPressed, this, &InspectorTitleField::commit);
}

std::optional<QString> InspectorTitleField::committedTitle(const QString &draft, const QString &title)
{
    const QString trimmed = OutlineText::trimmedSpacesAndTabs(draft).toString();
    if (trimmed.isEmpty() || trimmed == title)
        return std::nullopt;
    return trimmed;
}

QString InspectorTitleField::shownTitle() const
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    return item ? ShownNames::binderTitle(*item, m_model.root()) : QString();
}

void InspectorTitleField::follow()
{
    if (!hasFocus() && text() != shownTitle())
        setText(shownTitle());
}

void InspectorTitleField::commit()
{
    const QString title = shownTitle();
    const std::optional<QString> renamed = committedTitle(text(), title);
    if (!renamed) {
        if (text() != title)
            setText(title);
        return;
    }
    // The window's rename also rewrites links to the old title and the
    // board cards that show it.
    if (auto *binder = InspectorWindowParts::find<BinderOperations>(m_model))
        binder->renameItem(m_itemID, *renamed);
    // A name the binder kept as it was (the shown name of a folder the
    // program names) shows as before.
    if (text() != shownTitle() && !hasFocus())
        setText(shownTitle());
}

void InspectorTitleField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    commit();
}

} // namespace velto
