#include "app/window/FocusedEditor.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/project/ProjectModel.h"
#include "app/widgets/KeyboardOwner.h"

#include <QApplication>

namespace velto {

FocusedEditor::FocusedEditor(QWidget &window, ProjectModel &model, QObject *parent)
    : QObject(parent), m_window(&window), m_model(&model)
{
    KeyboardOwner::follow();
    connect(qApp, &QApplication::focusChanged, this, &FocusedEditor::follow);
}

MarkdownEditor *FocusedEditor::editor() const
{
    return m_editor.data();
}

MarkdownEditor *FocusedEditor::in(const QWidget *within)
{
    if (!within)
        return nullptr;
    // While the menu bar holds the keyboard, its commands are for the
    // widget that had it before.
    const QWidget *focus = KeyboardOwner::of(within->window());
    // Only the text itself counts: the find bar's field or a header's title
    // belongs to an editor but takes no format.
    for (QWidget *widget = focus ? focus->parentWidget() : nullptr; widget; widget = widget->parentWidget()) {
        auto *editor = qobject_cast<MarkdownEditor *>(widget);
        if (!editor)
            continue;
        if (editor->textView() != focus || (editor != within && !within->isAncestorOf(editor)))
            return nullptr;
        return editor;
    }
    return nullptr;
}

void FocusedEditor::follow()
{
    if (!m_window)
        return;
    MarkdownEditor *now = in(m_window);
    const bool changedEditor = now != m_editor;
    m_editor = now;
    // The model is told when its value would change (and once at the start).
    if (m_model && (!m_told || m_model->isEditorFocused() != (now != nullptr))) {
        m_told = true;
        m_model->setEditorFocused(now != nullptr);
    }
    if (changedEditor)
        emit changed(now);
}

} // namespace velto
