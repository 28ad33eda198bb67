#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/HeldItems.h"
#include "app/window/state/FormatBarPlacement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace velto {

class Clock;
class EditorStatusBar;
class FadesWhileTyping;
class FormatBar;
class Preferences;
class ProjectModel;
class TargetsPopover;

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

    // Opens the writing-targets popover above the word count (closes the
    // open one instead); the popover shown, if any.
    TargetsPopover *showTargets();
    TargetsPopover *targets() const;

    // The document the editor shows (none: both bars hide).
    void showDocument(const std::optional<BinderItem> &item);
    // The documents of a stack edited together: the status bar counts those
    // that are neither folders nor resources (and shows only when there is
    // one), the format bar serves them when one of them may have it.
    void showDocuments(const HeldItems &items);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    // One refresh of the status bar on the next turn, however many asked.
    void refreshStatusSoon();

    ProjectModel &m_model;
    Preferences &m_prefs;
    FormatBarPlacement m_default;
    QVBoxLayout &m_column;
    QWidget &m_editor;
    // Before the bars: the status bar counts them while it is being built.
    HeldItems m_counted;
    FormatBar *m_formatBar;
    EditorStatusBar *m_statusBar;
    FadesWhileTyping *m_formatFade;
    FadesWhileTyping *m_statusFade;
    FormatBarPlacement m_placement = FormatBarPlacement::none;
    bool m_formatBarAllowed = false;
    bool m_refreshQueued = false;
    QPointer<TargetsPopover> m_targets;
};

} // namespace velto
