#pragma once

#include "app/editor/gutter/GutterRules.h"

#include <QObject>
#include <QPointer>

class QMenu;

namespace velto {

class CitationTextView;
class GutterView;
class MarkdownEditor;
class Preferences;

// The gutter of one editor: keeps it (or not) for the settings and the
// document kind, sets the text's insets that leave room for it, and turns
// a click on a heading cue into the menu that changes the heading's level.
// Follows the update cycle, document switches, restyles, text changes in
// simple markup mode and every change of the preferences.
class EditorGutter final : public QObject {
    Q_OBJECT
public:
    EditorGutter(MarkdownEditor &editor, const Preferences &preferences);
    ~EditorGutter() override;

    // The gutter widget; none when the document shows none.
    GutterView *view() const;

    // Creates, keeps or removes the gutter, then updates the insets and
    // rebuilds what the gutter shows.
    void update();
    // The text's insets and the gutter's frame.
    void updateInsets();
    // Room kept above the text on top of the insets (outline mode's
    // breadcrumb while zoomed).
    void setExtraTopInset(double extra)
    {
        if (extra != m_extraTopInset) {
            m_extraTopInset = extra;
            updateInsets();
        }
    }

    // The heading menu of a cue: "Body Text" and one item per level, the
    // cue's own level checked. Choosing an item changes that line's level.
    QMenu *headingMenu(const GutterRules::HeadingCue &cue, QWidget *parent);
    // Sets the heading level (0: body text) of the line starting at
    // `lineStart`, as one undoable edit.
    void changeHeadingLevel(qint64 lineStart, int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double m_extraTopInset = 0;
    bool isMarkdown() const;
    bool wantsGutter() const;

    MarkdownEditor &m_editor;
    const Preferences &m_preferences;
    QPointer<CitationTextView> m_view;
    QPointer<GutterView> m_gutter;
    qint64 m_pendingLineStart = -1;
    // The coordinator's count of protected ranges found, when last read.
    quint64 m_protectedRangesSeen = 0;
};

} // namespace velto
