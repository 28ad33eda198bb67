#pragma once

#include <QUuid>
#include <QWidget>

class QLabel;
class QStackedWidget;

namespace velto {

class MarkdownEditor;
class Preferences;
class ProjectModel;

// The split editor or the third pane: a header with the document's title
// and a close button over an editor of its own. A document that no longer
// exists, or a folder, leaves the pane empty until it is closed.
class SecondaryEditorPane final : public QWidget {
    Q_OBJECT
public:
    SecondaryEditorPane(ProjectModel &model, Preferences &prefs, const QString &closeHelp, QWidget *parent = nullptr);

    // Shows the document (only when it differs from the one shown).
    void showDocument(const QUuid &id);
    void applySettings();
    QUuid document() const { return m_document; }
    MarkdownEditor *editor() const { return m_editor; }
    QString title() const;

signals:
    void closeRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateHeaderColour();

    ProjectModel &m_model;
    Preferences &m_prefs;
    QWidget *m_header;
    QLabel *m_title;
    QStackedWidget *m_body;
    MarkdownEditor *m_editor;
    QUuid m_document;
};

} // namespace velto
