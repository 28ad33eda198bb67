#pragma once

#include "app/window/state/FormatBarPlacement.h"

#include <QObject>
#include <QUuid>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace velto {

struct BinderItem;
class Clock;
class EditorStatusBar;
class FadesWhileTyping;
class FormatBar;
class Preferences;
class ProjectModel;

// The bars around one editor of the window: the format bar above or below
// it as "formatBarPlacement" says (none for a resource, a bibliography or
// the metadata document), and the editor status bar under everything.
// Both recede while the writer types, and the pointer moving over the
// editor brings them back. Built once with their editor; a new document or
// placement only moves or hides them.
class EditorBars final : public QObject {
    Q_OBJECT
public:
    // `column` holds `editor`; the bars go around it in that column.
    EditorBars(ProjectModel &model, Preferences &prefs, const Clock &clock, FormatBarPlacement placementDefault,
               QVBoxLayout &column, QWidget &editor, QWidget &owner);

    FormatBar *formatBar() const { return m_formatBar; }
    EditorStatusBar *statusBar() const { return m_statusBar; }
    FadesWhileTyping *formatBarFade() const { return m_formatFade; }
    FadesWhileTyping *statusBarFade() const { return m_statusFade; }
    FormatBarPlacement placement() const { return m_placement; }

    // The document the editor shows (none: both bars hide).
    void showDocument(const std::optional<BinderItem> &item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    ProjectModel &m_model;
    Preferences &m_prefs;
    FormatBarPlacement m_default;
    QVBoxLayout &m_column;
    QWidget &m_editor;
    // Before the bars: the status bar counts it while it is being built.
    std::optional<QUuid> m_document;
    FormatBar *m_formatBar;
    EditorStatusBar *m_statusBar;
    FadesWhileTyping *m_formatFade;
    FadesWhileTyping *m_statusFade;
    FormatBarPlacement m_placement = FormatBarPlacement::none;
    bool m_formatBarAllowed = false;
    bool m_refreshQueued = false;
};

} // namespace velto
