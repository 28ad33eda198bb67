#pragma once

#include "app/navigation/names/NameIndex.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace velto {

class ProjectModel;

// "Name Index": the recurring names of the compiled draft with their
// counts per document and the look-alikes that may be two spellings of one
// name. The writer jumps to a mention, pins a name so it is always indexed,
// hides a word that is no name, restores it, or adds a name by hand; each of
// these changes the project's lists and reads the draft again.
class NameIndexSheet final : public QDialog {
    Q_OBJECT
public:
    NameIndexSheet(ProjectModel &model, std::unique_ptr<NameIndex::NameTagger> tagger, QWidget *parent = nullptr);
    ~NameIndexSheet() override;

    static QDialog *create(ProjectModel &model, QWidget *window);

    void scan();
    void addTypedName();
    const std::optional<QList<NameIndex::Name>> &names() const { return m_names; }
    QList<NameIndex::Name> visibleNames() const;

    QLabel *summaryLabel() const { return m_summary; }
    QLineEdit *filterField() const { return m_filter; }
    QLineEdit *addField() const { return m_add; }
    QPushButton *addButton() const { return m_addButton; }
    QToolButton *hiddenMenuButton() const { return m_hidden; }
    QWidget *emptyState() const { return m_empty; }
    // The row of a name shown, if it is (tests).
    QWidget *rowOf(const QString &name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void jump(const NameIndex::Name &name, const NameIndex::DocCount &document);
    void changeThenScan(const std::function<void(ProjectModel &)> &change);

    QPointer<ProjectModel> m_model;
    std::unique_ptr<NameIndex::NameTagger> m_tagger;
    std::optional<QList<NameIndex::Name>> m_names;
    QLabel *m_summary;
    QLineEdit *m_filter;
    QScrollArea *m_scroll;
    QWidget *m_empty;
    QLineEdit *m_add;
    QPushButton *m_addButton;
    QToolButton *m_hidden;
    QHash<QString, QWidget *> m_rows;
};

} // namespace velto
