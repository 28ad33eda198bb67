#pragma once

#include "app/model/tags/TagIndexRows.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace velto {

class ProjectModel;

// "Tag Index": every tag of the project, keywords and inline #tags alike,
// with the documents that carry it. A document's chip opens it (a keyword)
// or shows the tag in its text; a row's menu renames the tag everywhere.
class TagIndexSheet final : public QDialog {
    Q_OBJECT
public:
    explicit TagIndexSheet(ProjectModel &model, QWidget *parent = nullptr);
    static QDialog *create(ProjectModel &model, QWidget *window);

    void reload();
    const QList<TagIndexRows::Row> &rows() const { return m_rows; }
    QLineEdit *filterField() const { return m_filter; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    // What a document chip does.
    void openDocument(const TagIndexRows::Row &row, const TagIndexRows::DocEntry &doc);
    // Renames after asking for the new name (`ask` for tests: the typed name, or none).
    void beginRename(const QString &tag);
    std::function<std::optional<QString>(const QString &tag)> ask;

private:
    void showRows();

    QPointer<ProjectModel> m_model;
    QList<TagIndexRows::Row> m_rows;
    QLabel *m_subtitle = nullptr;
    QLineEdit *m_filter = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listColumn = nullptr;
    QWidget *m_empty = nullptr;
};

} // namespace velto
