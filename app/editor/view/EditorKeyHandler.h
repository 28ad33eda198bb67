#pragma once

class QKeyEvent;

namespace velto {

class CitationTextView;

// One link of the text view's key handling chain. Features (outline mode,
// Return and Tab behaviours, typed pairs, completion) register a handler
// instead of subclassing the view; handlers are asked in order of priority
// (higher first) and the first that answers true consumes the key. What
// no handler takes goes to the platform's editing.
class EditorKeyHandler {
public:
    virtual ~EditorKeyHandler() = default;
    virtual int priority() const { return 0; }
    virtual bool handleKeyPress(CitationTextView &view, QKeyEvent *event) = 0;
    // Whether the handler acts on this key itself, so that no window
    // shortcut may take it while the view has the keyboard.
    virtual bool claimsKey(const CitationTextView &, const QKeyEvent &) const { return false; }
};

} // namespace velto
