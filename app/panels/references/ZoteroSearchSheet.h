#pragma once

#include "app/model/bibliography/ReferenceServices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velto {

class ProjectModel;
class ReferenceStatusLine;
class ZoteroSearchSession;

// "Add Reference from Zotero": searches the writer's Zotero library on this
// computer by author, title or year as they type, lists what it finds (the
// first picked), and adds the picked item's BibTeX to the project's
// bibliography with its citation put on the clipboard. Nothing is written
// back to Zotero; the sheet stays open for further adds.
class ZoteroSearchSheet final : public QDialog {
    Q_OBJECT
public:
    ZoteroSearchSheet(ProjectModel &model, const ReferenceServices &services, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    ZoteroSearchSession &session() const { return *m_session; }
    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QLabel *emptyLabel() const { return m_empty; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *openZoteroButton() const { return m_open; }
    ReferenceStatusLine *statusLine() const { return m_status; }
    QProgressBar *spinner() const { return m_spinner; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void fillList();

    ZoteroSearchSession *m_session;
    QLineEdit *m_search;
    QProgressBar *m_spinner;
    ReferenceStatusLine *m_status;
    QStackedWidget *m_pages;
    QListWidget *m_list;
    QLabel *m_empty;
    QPushButton *m_open;
    QPushButton *m_add;
    bool m_checked = false;
    bool m_fillingList = false;
};

} // namespace velto
