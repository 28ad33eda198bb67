/*
 * Lets the user describe a change to a passage, run it and then replace the passage or suggest
 * edits. RewriteSheetState holds all the data: the widgets hand their input to it, its changed
 * signal calls refresh(), and refresh() writes the state back into the widgets. While that happens
 * m_refreshing is set, so the widgets' own signals are not taken for user input. One box shows the
 * original, the diff or the editable rewrite, depending on the state.
 */
#include "app/assistant/RewriteSheet.h"

#include "app/assistant/AssistantParts.h"
#include "app/assistant/MarkdownRenderView.h"
#include "app/model/assist/RewriteSheetState.h"
#include "app/model/settings/SettingsPane.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace velto {

namespace {


// The instruction: grows from 3 to 10 lines as it fills, and Return sends
// (Shift+Return starts a new line).
class InstructionField final : public QPlainTextEdit {
public:
    // May stay empty; Return is then swallowed without effect.
    std::function<void()> submit;

    explicit InstructionField(QWidget *parent) : QPlainTextEdit(parent)
    {
        setPlaceholderText(QObject::tr("What should change?"));
        // Tab moves to the next control instead of entering a tab character.
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QPlainTextEdit::textChanged, this, &InstructionField::fitHeight);
        fitHeight();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Return ends here. If it went on to the sheet, RewriteSheet::keyPressEvent() would press
        // the default apply button as well.
        if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
            if (submit)
                submit();
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        // A new width wraps the text anew, so the line count can change without any edit.
        fitHeight();
    }

private:
    void fitHeight()
    {
        int lines = 0;
        // Counts lines as wrapped, not paragraphs: one long paragraph makes the field grow too. A
        // block without a layout yet counts as one line.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
        // An empty field still has 3 lines; with 14 lines it stays at 10 and scrolls. At a spacing
        // of 16, a margin of 4 and a frame of 1, the smallest height is 3 * 16 + 8 + 2 = 58.
        lines = std::clamp(lines, 3, 10);
        const int height = lines * fontMetrics().lineSpacing() + int(2 * document()->documentMargin()) + 2 * frameWidth();
        // setFixedHeight() causes a resize event, which calls this method again; the second pass
        // finds the same height and stops there.
        if (height != this->height())
            setFixedHeight(height);
    }
};

// The box the passage, the diff or the editable rewrite sit in: the text
// background, a thin rounded border.
class TextBox final : public QStackedWidget {
public:
    explicit TextBox(QWidget *parent) : QStackedWidget(parent)
    {
        setMinimumHeight(140);
        // Keeps the pages one pixel inside the edge, so they do not cover the border.
        setContentsMargins(1, 1, 1, 1);
    }

protected:
    // The pages lie on top of this drawing. They are set up without frame or background fill, so
    // the box shows through them.
    void paintEvent(QPaintEvent *) override { AssistantParts::paintOutlinedBox(*this, 6); }
};

} // namespace

RewriteSheet::RewriteSheet(RewriteSheetState *state, QWidget *parent) : QWidget(parent), m_state(state)
{
    // The sheet owns the state from here on and deletes it with itself, so it must be a non-null
    // heap object that nobody else deletes.
    m_state->setParent(this);
    setObjectName(QStringLiteral("rewriteSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    // The header: what the sheet does and what it sends.
    auto *header = new QHBoxLayout;
    auto *title = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, this);
    title->setText(tr("Rewrite Selection"));
    m_count = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    // Set once: refresh() does not touch this line, nor the passage below, so both show the state
    // as it was when the sheet was built.
    m_count->setText(m_state->sendsLine());
    header->addWidget(title, 0, Qt::AlignBaseline);
    header->addStretch(1);
    header->addWidget(m_count, 0, Qt::AlignBaseline);
    column->addLayout(header);

    auto *field = new InstructionField(this);
    field->setObjectName(QStringLiteral("rewriteInstruction"));
    // Filled before textChanged is connected, so the first text is not sent back to the state. The
    // handler reads m_instruction, which is assigned a few lines further down; nothing may change
    // the text in between.
    field->setPlainText(m_state->instruction());
    field->submit = [this] { m_state->run(); };
    connect(field, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            m_state->setInstruction(m_instruction->toPlainText());
    });
    m_instruction = field;
    column->addWidget(m_instruction);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_prompts = new QToolButton(this);
    m_prompts->setObjectName(QStringLiteral("savedPrompts"));
    m_prompts->setAutoRaise(true);
    m_prompts->setPopupMode(QToolButton::InstantPopup);
    m_prompts->setToolTip(tr("Saved prompts \u2014 add, edit, or delete them in %1").arg(SettingsPanes::menuPath(SettingsPane::assistant)));
    auto *menu = new QMenu(m_prompts);
    // Filled each time it is about to open, so prompts added or deleted meanwhile are shown
    // correctly.
    connect(menu, &QMenu::aboutToShow, this, &RewriteSheet::fillPromptsMenu);
    m_prompts->setMenu(menu);
    actions->addWidget(m_prompts);
    m_save = new SymbolButton(QStringLiteral("plus.circle"), PanelStyle::Tone::secondary, this);
    m_save->setObjectName(QStringLiteral("saveInstruction"));
    m_save->setToolTip(tr("Save this instruction to your prompts"));
    connect(m_save, &QToolButton::clicked, this, [this] { m_state->saveInstruction(); });
    actions->addWidget(m_save);
    actions->addStretch(1);
    m_working = new QProgressBar(this);
    // An empty range makes the bar a busy indicator, without a percentage.
    m_working->setRange(0, 0);
    m_working->setTextVisible(false);
    m_working->setFixedSize(56, 8);
    actions->addWidget(m_working);
    // Has no title yet; refresh() sets it from runTitle().
    m_run = AssistantParts::button(QString(), QStringLiteral("runRewrite"), this);
    connect(m_run, &QPushButton::clicked, this, [this] { m_state->run(); });
    actions->addWidget(m_run);
    column->addLayout(actions);

    m_message = new QWidget(this);
    auto *messageLine = new QHBoxLayout(m_message);
    messageLine->setContentsMargins(0, 0, 0, 0);
    messageLine->setSpacing(6);
    m_messageSymbol = new SymbolLabel(QStringLiteral("exclamationmark.triangle"), PanelStyle::Tone::orange, 14, m_message);
    m_messageText = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::callout, m_message);
    m_messageText->setObjectName(QStringLiteral("rewriteMessage"));
    m_messageText->setWordWrap(true);
    messageLine->addWidget(m_messageSymbol, 0, Qt::AlignTop);
    messageLine->addWidget(m_messageText, 1);
    column->addWidget(m_message);

    m_box = new TextBox(this);
    m_passage = new MarkdownRenderView(15, false, m_box);
    m_passage->setObjectName(QStringLiteral("rewritePassage"));
    m_passage->setMarkdown(m_state->original());
    m_diff = new QTextEdit(m_box);
    m_diff->setObjectName(QStringLiteral("rewriteDiff"));
    m_diff->setReadOnly(true);
    m_diff->setFrameShape(QFrame::NoFrame);
    m_diff->viewport()->setAutoFillBackground(false);
    m_diff->document()->setDocumentMargin(8);
    m_editor = new QPlainTextEdit(m_box);
    m_editor->setObjectName(QStringLiteral("rewriteEditor"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->document()->setDocumentMargin(4);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            m_state->setSuggestion(m_editor->toPlainText());
    });
    m_box->addWidget(m_passage);
    m_box->addWidget(m_diff);
    m_box->addWidget(m_editor);
    // The only stretching entry in the column, so the box takes the spare height.
    column->addWidget(m_box, 1);
    m_editRewrite = new QCheckBox(tr("Edit rewrite"), this);
    m_editRewrite->setObjectName(QStringLiteral("editRewrite"));
    m_editRewrite->setToolTip(tr("Edit the suggestion directly; turn off to see it as a diff again"));
    // setChecked() in refresh() emits toggled too; the flag keeps that from being read as a click.
    connect(m_editRewrite, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_state->setEditingSuggestion(on);
    });
    column->addWidget(m_editRewrite, 0, Qt::AlignLeft);

    // The pane is narrow: the Claude app's paste button has a line of its
    // own above the apply buttons, so no title is cut.
    m_paste = AssistantParts::button(tr("Paste Rewrite"), QStringLiteral("pasteRewrite"), this);
    m_paste->setToolTip(tr("Copy Claude's rewrite, then click here to compare it with your original"));
    connect(m_paste, &QPushButton::clicked, this, [this] { m_state->pasteRewrite(); });
    column->addWidget(m_paste, 0, Qt::AlignLeft);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addStretch(1);
    m_cancel = AssistantParts::button(tr("Cancel"), QStringLiteral("cancelRewrite"), this);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_state->cancel(); });
    bottom->addWidget(m_cancel);
    // The two apply buttons have a row of their own, so refresh() can swap them without moving
    // Cancel.
    m_applyRow = new QWidget(this);
    auto *apply = new QHBoxLayout(m_applyRow);
    apply->setContentsMargins(0, 0, 0, 0);
    apply->setSpacing(8);
    m_replace = AssistantParts::button(tr("Replace"), QStringLiteral("replaceRewrite"), m_applyRow);
    m_suggest = AssistantParts::button(tr("Suggest Edits"), QStringLiteral("suggestRewrite"), m_applyRow);
    m_suggest->setToolTip(tr("Apply as review suggestions \u2014 each change accepted or rejected in the inspector, "
                             "attributed to the assistant"));
    connect(m_replace, &QPushButton::clicked, this, [this] { m_state->replace(); });
    connect(m_suggest, &QPushButton::clicked, this, [this] { m_state->suggest(); });
    bottom->addWidget(m_applyRow);
    column->addLayout(bottom);

    connect(m_state, &RewriteSheetState::changed, this, &RewriteSheet::refresh);
    // The first refresh supplies what was left open above: the run title, the visible page, the
    // message line, and the order and default of the apply buttons.
    refresh();
}

QLabel *RewriteSheet::messageText() const { return m_messageText; }

// Tests the same condition by which refresh() orders and marks the buttons, so the key and the
// drawing agree.
QPushButton *RewriteSheet::defaultButton() const { return m_state->suggestsByDefault() ? m_suggest : m_replace; }

// Runs at each showing, not just the first: prompts are read again and the caret goes to the end,
// ready for more typing.
void RewriteSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_state->reloadPrompts();
    m_instruction->setFocus(Qt::OtherFocusReason);
    m_instruction->moveCursor(QTextCursor::End);
}

// Receives the keys that the focused child did not use; Return in the rewrite editor starts a new
// line there and does not arrive. The sheet handles Return itself because a default QPushButton
// answers it only through a QDialog. With the button disabled, the key goes on to QWidget.
void RewriteSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_cancel->click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton()->isEnabled()) {
        defaultButton()->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RewriteSheet::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        // The diff's colours are fixed in its text formats. Forgetting which suggestion is shown
        // makes showDiff() build it again with the new palette.
        m_diffShownFor.clear();
        refresh();
    }
}

void RewriteSheet::fillPromptsMenu()
{
    QMenu *menu = m_prompts->menu();
    menu->clear();
    m_state->reloadPrompts();
    if (m_state->prompts().isEmpty()) {
        // A disabled line stands in for the list, as a menu without entries would not open.
        menu->addAction(tr("No saved prompts"))->setEnabled(false);
        return;
    }
    for (const QString &prompt : m_state->prompts()) {
        // "&" in a prompt is shown, not taken as a menu accelerator.
        QAction *item = menu->addAction(QString(prompt).replace(u'&', QStringLiteral("&&")));
        // The prompt is captured by copy, since the list may be reloaded later, and without the
        // doubled ampersands: "Q&A" is listed as "Q&&A" but chosen as "Q&A".
        connect(item, &QAction::triggered, this, [this, prompt] {
            {
                // Keeps textChanged from calling setInstruction(), so the state learns of the text
                // through choosePrompt() alone. The inner scope lifts the block before that call.
                const QSignalBlocker block(m_instruction);
                m_instruction->setPlainText(prompt);
            }
            m_state->choosePrompt(prompt);
        });
    }
}

void RewriteSheet::showDiff()
{
    // Skips the work when this suggestion is already displayed. If the segments are not ready,
    // m_diffShownFor stays as it was, so a later refresh tries again.
    if (m_diffShownFor == m_state->suggestion() || !m_state->segmentsReady())
        return;
    m_diffShownFor = m_state->suggestion();
    m_diff->clear();
    QTextCursor cursor(m_diff->document());
    QTextCharFormat same;
    same.setForeground(palette().color(QPalette::Text));
    QTextCharFormat added;
    // The text takes the full colour first; only then is the alpha lowered on the same QColor for
    // the background. In the other order the letters would be faint as well. Red below works the
    // same way.
    QColor green = PanelStyle::color(palette(), PanelStyle::Tone::green);
    added.setForeground(green);
    green.setAlphaF(0.15f);
    added.setBackground(green);
    QTextCharFormat removed;
    QColor red = PanelStyle::color(palette(), PanelStyle::Tone::red);
    removed.setForeground(red);
    red.setAlphaF(0.12f);
    removed.setBackground(red);
    removed.setFontStrikeOut(true);
    // Removed and added text both go in, in segment order. Same "A. ", removed "B. " and added
    // "C." read as "A. B. C." with "B. " struck out.
    for (const AISentenceDiff::Segment &segment : m_state->segments()) {
        switch (segment.kind) {
        case AISentenceDiff::SegmentKind::same:
            cursor.insertText(segment.text, same);
            break;
        case AISentenceDiff::SegmentKind::added:
            cursor.insertText(segment.text, added);
            break;
        case AISentenceDiff::SegmentKind::removed:
            cursor.insertText(segment.text, removed);
            break;
        }
    }
    m_diff->moveCursor(QTextCursor::Start);
}

void RewriteSheet::refresh()
{
    // Must stay set until the last widget is written, and be cleared on every way out: a return
    // added in between would leave the sheet deaf to typing.
    m_refreshing = true;
    const RewriteSheetState &s = *m_state;
    // Written only when it differs. setPlainText() drops the caret position and the undo history,
    // which would disturb the user in the middle of typing; the editor below is treated alike.
    if (m_instruction->toPlainText() != s.instruction()) {
        m_instruction->setPlainText(s.instruction());
        m_instruction->moveCursor(QTextCursor::End);
    }
    m_prompts->setIcon(PanelStyle::symbol(QStringLiteral("list.bullet"), PanelStyle::color(palette(), PanelStyle::Tone::secondary)));
    m_save->setVisible(s.canSaveInstruction());
    m_run->setText(s.runTitle());
    m_run->setEnabled(s.canRun());
    m_working->setVisible(s.isWorking());

    // An error goes before a notice when both are set. They share one symbol and label, so each
    // branch sets symbol, tone and text anew.
    if (s.error()) {
        m_messageSymbol->setSymbol(QStringLiteral("exclamationmark.triangle"));
        m_messageSymbol->setTone(PanelStyle::Tone::orange);
        m_messageText->setTone(PanelStyle::Tone::orange);
        m_messageText->setText(*s.error());
        m_messageText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_message->show();
    } else if (s.notice()) {
        m_messageSymbol->setSymbol(QStringLiteral("arrow.up.forward.app"));
        m_messageSymbol->setTone(PanelStyle::Tone::secondary);
        m_messageText->setTone(PanelStyle::Tone::secondary);
        m_messageText->setText(*s.notice());
        m_message->show();
    } else {
        m_message->hide();
    }

    // An empty suggestion counts as no rewrite even while editing is on: the original is shown,
    // the check box hides and both apply buttons are disabled.
    const bool hasRewrite = !s.suggestion().isEmpty();
    if (!hasRewrite) {
        m_box->setCurrentWidget(m_passage);
    } else if (s.isEditingSuggestion()) {
        if (m_editor->toPlainText() != s.suggestion())
            m_editor->setPlainText(s.suggestion());
        m_box->setCurrentWidget(m_editor);
    } else {
        showDiff();
        m_box->setCurrentWidget(m_diff);
    }
    m_editRewrite->setVisible(hasRewrite);
    m_editRewrite->setChecked(s.isEditingSuggestion());

    m_paste->setVisible(s.isHandoff());
    m_replace->setEnabled(hasRewrite);
    m_suggest->setEnabled(hasRewrite);
    // The default button stands last; only Suggest Edits explains itself.
    auto *apply = static_cast<QHBoxLayout *>(m_applyRow->layout());
    // Taking a button out of the layout neither deletes it nor changes its parent. Both are taken
    // out because addWidget() appends, so the order of the calls below is the order on screen.
    apply->removeWidget(m_replace);
    apply->removeWidget(m_suggest);
    if (s.suggestsByDefault()) {
        m_replace->setToolTip(tr("Apply the rewrite directly, without review"));
        apply->addWidget(m_replace);
        apply->addWidget(m_suggest);
    } else {
        m_replace->setToolTip(QString());
        apply->addWidget(m_suggest);
        apply->addWidget(m_replace);
    }
    // Drawn as the default button; the sheet's Return presses it.
    m_replace->setDefault(!s.suggestsByDefault());
    m_suggest->setDefault(s.suggestsByDefault());
    m_refreshing = false;
}

} // namespace velto
