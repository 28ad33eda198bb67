#pragma once

#include "app/model/sync/CloudTrash.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QVBoxLayout;

namespace velto {

class ProjectModel;
class ToneLabel;

// "Files Deleted on Velto Cloud": what this computer kept of files that
// went from the server (large research files the server deleted, documents
// another writer deleted for good), in the trash beside the working copy.
// Each row names the file, where it was, its size and date; "Put Back"
// returns it to the project and the binder (and so to the server), "Show"
// reveals it in the file manager.
class CloudTrashSheet final : public QDialog {
    Q_OBJECT
public:
    CloudTrashSheet(ProjectModel &model, QWidget *parent = nullptr);

    const QList<CloudTrash::Kept> &entries() const { return m_entries; }
    // Reads the trash again and rebuilds the rows.
    void reload();
    void putBack(const CloudTrash::Kept &kept);

private:
    QPointer<ProjectModel> m_model;
    QString m_container;
    QList<CloudTrash::Kept> m_entries;
    ToneLabel *m_where = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QList<QWidget *> m_rowWidgets;
};

} // namespace velto
