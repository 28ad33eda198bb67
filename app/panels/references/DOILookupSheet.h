#pragma once

#include "app/model/bibliography/ReferenceServices.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velto {

class DOILookupSession;
class ProjectModel;
class ReferenceStatusLine;

// "Add Reference from DOI": the writer pastes a DOI (or a link holding
// one), looks it up, checks and if need be edits the entry in the preview,
// and adds it to the project's bibliography, on request filing it in the
// running Zotero too. Shown with a DOI from the clipboard already in its
// field; it stays open after an add.
class DOILookupSheet final : public QDialog {
    Q_OBJECT
public:
    DOILookupSheet(ProjectModel &model, const ReferenceServices &services, QWidget *parent = nullptr);

    // The window's sheet, with the services of the writer's preferences.
    static QDialog *create(ProjectModel &model, QWidget *window);

    DOILookupSession &session() const { return *m_session; }
    QLineEdit *inputField() const { return m_input; }
    QPushButton *lookUpButton() const { return m_lookUp; }
    QPushButton *addButton() const { return m_add; }
    QPlainTextEdit *preview() const { return m_preview; }
    QCheckBox *zoteroBox() const { return m_zotero; }
    ReferenceStatusLine *statusLine() const { return m_status; }
    QProgressBar *spinner() const { return m_spinner; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void stylePreview();

    DOILookupSession *m_session;
    QLineEdit *m_input;
    QPushButton *m_lookUp;
    QProgressBar *m_spinner;
    ReferenceStatusLine *m_status;
    QWidget *m_previewBox;
    QPlainTextEdit *m_preview;
    QCheckBox *m_zotero;
    QPushButton *m_add;
    bool m_prefilled = false;
};

} // namespace velto
