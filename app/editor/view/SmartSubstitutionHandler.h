#pragma once

#include "app/editor/view/EditorKeyHandler.h"

namespace velto {

class MarkdownEditor;

// Makes smart quotes, dashes and text replacements as the writer types,
// outside code, each as one undoable edit.
class SmartSubstitutionHandler final : public EditorKeyHandler {
public:
    explicit SmartSubstitutionHandler(MarkdownEditor &editor);
    ~SmartSubstitutionHandler() override;
    void setEnabled(bool quotes, bool replacements, bool dashes);
    int priority() const override { return -10; }
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;

private:
    MarkdownEditor &m_editor;
    bool m_quotes = false;
    bool m_replacements = false;
    bool m_dashes = false;
};

} // namespace velto
