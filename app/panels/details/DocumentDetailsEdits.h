#pragma once

#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

struct BinderItem;
class ProjectModel;

// The edits of one binder item's fields made by the document details form
// and the inspector. Each changes the item in a copy
// of the binder, publishes the copy and saves the manifest: at once for
// choices and switches, after the model's save delay for typed text and
// numbers. The switches invert the stored flag rather than store what the
// control shows, so a form out of step cannot write a stale value.
class DocumentDetailsEdits {
public:
    DocumentDetailsEdits(ProjectModel &model, const QUuid &itemID) : m_model(model), m_itemID(itemID) {}

    void setLabel(const QString &color);
    void setStatus(const QString &status);
    void setSectionType(const QString &sectionType);
    void toggleIncludeInCompile();
    void toggleUnnumberedHeading();
    void toggleUnlistedHeading();
    void toggleNoteAsCaption();
    // Zero or less is stored as 0.
    void setTarget(qint64 words);
    QString synopsis() const;
    void setSynopsis(const QString &text);
    QString notes() const;
    void setNotes(const QString &text);
    // The raw markup compiled before and after the item, as typed.
    void setSectionPrefix(const QString &text);
    void setSectionSuffix(const QString &text);

private:
    enum class Save { now, later };
    void edit(const std::function<void(BinderItem &)> &change, Save save);

    ProjectModel &m_model;
    QUuid m_itemID;
};

} // namespace velto
