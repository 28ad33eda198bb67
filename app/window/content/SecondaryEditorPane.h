#pragma once

#include "app/window/state/FormatBarPlacement.h"

#include <QUuid>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedWidget;

namespace velto {

class Clock;
class EditorBars;
class MarkdownEditor;
class Preferences;
class ProjectModel;
class ReadingPane;

// The split editor or the third pane: a header with the document's title
// and a close button over an editor of its own, framed by the format bar
// and the status bar. A document that no longer
// exists, or a folder, leaves the pane empty until it is closed.
class SecondaryEditorPane final : public QWidget {
    Q_OBJECT
public:
    SecondaryEditorPane(ProjectModel &model, Preferences &prefs, const Clock &clock,
                        FormatBarPlacement placementDefault, const QString &closeHelp, QWidget *parent = nullptr);

    // Shows the document (only when it differs from the one shown).
    void showDocument(const QUuid &id);
    void applySettings();
    // The document a reading pane shown here quotes into.
    void setQuoteTarget(const std::optional<QUuid> &document);
    ReadingPane *readingPane() const { return m_reading; }
    QUuid document() const { return m_document; }
    MarkdownEditor *editor() const { return m_editor; }
    // The format bar and the status bar around the editor.
    EditorBars &bars() const { return *m_bars; }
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
    EditorBars *m_bars = nullptr;
    QUuid m_document;
    // The project opening it belongs to (another folder: another file).
    quint64 m_opening = 0;
    ReadingPane *m_reading = nullptr;
    std::optional<QUuid> m_quoteTarget;
};

} // namespace velto
