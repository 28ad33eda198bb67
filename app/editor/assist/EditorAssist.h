#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace velto {

class CitationTextView;
class CitationHover;
class CompletionPopup;
class EditorPaste;
class StyleCheckOverlay;
class PartsOfSpeechOverlay;
class FocusDimOverlay;
class TableOverlay;
class TableEditorSheet;

// The editor's assistance commands, one public function each, for the
// menus and format actions to call: table formatting, lint fixes, "Paste as
// Table", rich-text copy, comments, suggestions and rewrite requests. It
// also installs the paste and drop chain on the text view and re-aligns a
// pipe table when the caret leaves it.
class EditorAssist final : public QObject {
    Q_OBJECT
public:
    explicit EditorAssist(CitationTextView &view);
    ~EditorAssist() override;

    EditorPaste &paste() { return *m_paste; }
    CompletionPopup &completion() { return *m_completion; }
    CitationHover &hover() { return *m_hover; }
    // The style check's tints; recompute() at the writing-aid refresh.
    StyleCheckOverlay &styleCheck() { return *m_styleCheck; }
    // The parts-of-speech colours; recompute() at the writing-aid refresh.
    PartsOfSpeechOverlay &partsOfSpeech() { return *m_partsOfSpeech; }

    // ---- Commands ------------------------------------------------------
    // The table at the caret, aligned; false (and a beep) when there is none
    // or it cannot be read.
    bool formatTableAtCaret();
    // Every table of the document, as one undo step; the number changed.
    int formatAllTables();
    // Opens the table editor sheet on the table at the caret; false (and a
    // beep) without a window or a readable table there. "Done" replaces the
    // table as one undo step, unless the document changed meanwhile.
    bool editTableAtCaret();
    // "Add Table": a two-column table skeleton in place of the selection.
    void addTable();
    // The open table editor, if any.
    TableEditorSheet *tableSheet() const;
    // The rendered pictures over pipe tables away from the caret.
    TableOverlay &tableOverlay() { return *m_tableOverlay; }
    // The lint fixes over the selected lines, or the whole document.
    void applyLintFixes();
    // "Paste CSV/TSV as Table" from the clipboard (or `data`).
    void pasteTable(const QMimeData *data = nullptr);
    // The selection (or the whole text) as rich text on the clipboard, with
    // every tracked change accepted and comments left out.
    void copyRichText();
    // A comment on the selection or the sentence at the caret.
    void addComment();
    // A suggested replacement of the selection, written as tracked changes.
    void addSuggestion();
    // The selection (or, after asking, the whole document) sent to the
    // writing assistant ("veltoRewriteRequested").
    void requestRewrite();

    // Takes every hook off the view (its handlers, overlay and signals);
    // the owner calls it while the view is still whole.
    void detach();

    // ---- Run on every selection change -------------------------------
    void reformatTableOnLeave();

    // Questions the commands ask the writer; tests replace them. The quote
    // is what the comment or suggestion is about; nothing means cancelled.
    std::function<std::optional<QString>(const QString &quote)> askCommentBody;
    std::function<std::optional<QString>(const QString &quote)> askReplacement;
    // The program's sheet for a suggested edit, shared by every editor made
    // after it is set (a plain text prompt without it).
    static std::function<std::optional<QString>(const QString &quote, QWidget *window)> &replacementSheet();
    // The program's sheet for a new comment's text, shared the same way.
    static std::function<std::optional<QString>(const QString &quote, QWidget *window)> &commentSheet();
    std::function<bool()> confirmWholeDocumentRewrite;
    // Puts review markup in place of a range as the editor's tracked
    // changes (the editor's tracked editing; plain text without it).
    std::function<bool(const QString &markup, TextRange range)> insertReviewMarkup;
    std::function<void(const QString &message, const QString &details)> showAlert;
    // Whether the editor is loading or rewriting its own text: the caret moves
    // then are not the writer's.
    std::function<bool()> isRewriting;
    // The document the editor shows (a rewrite goes back only to the
    // document it came from).
    std::function<std::optional<QUuid>()> currentDocument;

private:
    // `writers`: the writer's change (recorded while suggesting); else the
    // editor's own rewrite (review markup, automatic alignment).
    bool replaceRange(TextRange range, const QString &text, bool writers = true);
    QString authorName() const;
    // Puts review markup in place of the range, as tracked changes where the
    // editor tracks them; false (and a beep) when the edit was refused.
    bool writeReviewMarkup(TextRange range, const QString &markup);
    // The buffer's runs of a passage: its text with its tracked changes.
    QList<TrackedText::Run> passageRuns(TextRange passage) const;

    CitationTextView &m_view;
    EditorPaste *m_paste = nullptr;
    CompletionPopup *m_completion = nullptr;
    CitationHover *m_hover = nullptr;
    std::unique_ptr<StyleCheckOverlay> m_styleCheck;
    std::unique_ptr<PartsOfSpeechOverlay> m_partsOfSpeech;
    std::unique_ptr<FocusDimOverlay> m_focusDim;
    TableOverlay *m_tableOverlay = nullptr;
    QPointer<TableEditorSheet> m_tableSheet;
    bool m_detached = false;
};

} // namespace velto
