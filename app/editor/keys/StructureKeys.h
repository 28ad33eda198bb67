#pragma once

#include "app/editor/view/EditorKeyHandler.h"

#include <QChar>

namespace velto {

class EditorCommands;
class MarkdownEditor;

// Return, Tab, Shift-Tab and typed pairs: the keys that understand Markdown
// line structure. Their edits go through the editor's insertion route.
class StructureKeys final : public EditorKeyHandler {
public:
    StructureKeys(MarkdownEditor &editor, EditorCommands &commands);
    ~StructureKeys() override;
    StructureKeys(const StructureKeys &) = delete;
    StructureKeys &operator=(const StructureKeys &) = delete;

    // Below smart substitutions, above tracked typing.
    int priority() const override { return -5; }
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;

    void insertNewline();
    void insertTab(bool indent);

private:
    bool typePair(QChar typed);
    bool moveFocusToBinder(CitationTextView &view);

    MarkdownEditor &m_editor;
    EditorCommands &m_commands;
};

} // namespace velto
