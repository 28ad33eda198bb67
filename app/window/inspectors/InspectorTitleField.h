#pragma once

#include <QLineEdit>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The title field at the top of the inspector: the writer renames the
// inspected item by editing it. Return and leaving the field commit; a
// title of only spaces and tabs, or the same title, is never stored and
// brings the stored title back. While the writer types, a rename made
// elsewhere leaves the typed text alone; otherwise the field follows it.
class InspectorTitleField final : public QLineEdit {
    Q_OBJECT
public:
    InspectorTitleField(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    // The title a commit stores: the draft without spaces and tabs at its
    // ends (line breaks stay), or nothing when that is empty or unchanged.
    static std::optional<QString> committedTitle(const QString &draft, const QString &title);

    // The item's title as the binder has it now.
    void follow();
    void commit();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString shownTitle() const;

    ProjectModel &m_model;
    QUuid m_itemID;
};

} // namespace velto
