/*
 * Builds a modal sheet in which a passage is rewritten in a Markdown editor and an optional reason
 * is given. The proposal lives in m_replacement, which the editor reads and writes through a pair
 * of get and set functions; the sheet never asks the editor for its text. Changes to the proposal
 * or the reason lead to updateSuggest, which switches the Suggest button by canSuggest. The button
 * and the Return key meet in commit, which relies on that button state, while ask wraps the whole
 * exchange in one blocking call.
 */
#include "app/review/NewSuggestionSheet.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/ReviewDiffText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QLabel *sheetHeading(const QString &text, QWidget *parent)
{
    auto *heading = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, parent);
    // The weight is changed on a copy of the label's own font, so the caption size chosen by the
    // style is kept.
    QFont bold = heading->font();
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);
    heading->setText(text.toUpper());
    return heading;
}

// A rounded, outlined box on the text background around a child, drawn
// from the palette so light and dark both follow.
class SuggestionSheetBox final : public QWidget {
public:
    SuggestionSheetBox(QWidget *child, int height, QWidget *parent) : QWidget(parent)
    {
        auto *inside = new QVBoxLayout(this);
        inside->setContentsMargins(2, 2, 2, 2);
        inside->addWidget(child);
        setFixedHeight(height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(palette().color(QPalette::Base));
        painter.setPen(QPen(PanelStyle::separator(palette()), 1));
        // Inset by half a pixel so that the one-pixel outline falls wholly inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

QWidget *outlinedBox(QWidget *child, int height, QWidget *parent)
{
    return new SuggestionSheetBox(child, height, parent);
}

} // namespace

NewSuggestionSheet::NewSuggestionSheet(const QString &quote, const QString &replacement, const Preferences &prefs,
                                       QWidget *parent)
    : QDialog(parent), m_quote(quote), m_replacement(replacement)
{
    setWindowTitle(tr("Suggest an Edit"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(880, 620);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto *title = new QLabel(tr("Suggest an Edit"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);

    const double size = ReviewDiffText::sheetPointSize(prefs);
    auto *instead = new QVBoxLayout;
    instead->setSpacing(4);
    instead->addWidget(sheetHeading(tr("Instead of"), this));
    m_quoteBox = new QPlainTextEdit(quote, this);
    m_quoteBox->setReadOnly(true);
    // Read with a caret from the keyboard (its mark), and copied from.
    m_quoteBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_quoteBox->setFrameShape(QFrame::NoFrame);
    m_quoteBox->document()->setDocumentMargin(8);
    QFont quoteFont = m_quoteBox->font();
    quoteFont.setPointSizeF(size);
    m_quoteBox->setFont(quoteFont);
    PanelStyle::setForeground(m_quoteBox, PanelStyle::secondary(palette()));
    instead->addWidget(outlinedBox(m_quoteBox, 120, this));
    column->addLayout(instead);

    auto *suggest = new QVBoxLayout;
    suggest->setSpacing(4);
    suggest->addWidget(sheetHeading(tr("Suggest"), this));
    // A plain editor: no document, no marks, none of the writing modes.
    EditorInputs inputs;
    // The editor is given these functions to keep, so they hold a guarded pointer: once the sheet
    // is gone, get returns an empty string and set does nothing.
    QPointer<NewSuggestionSheet> self(this);
    inputs.text.get = [self] { return self ? self->m_replacement : QString(); };
    inputs.text.set = [self](const QString &text) {
        // A write of the same text stops here, so an echo of what the sheet itself has just set
        // does not go round again.
        if (self && text != self->m_replacement) {
            self->m_replacement = text;
            self->updateSuggest();
        }
    };
    inputs.scaleHeadingsByLevel = prefs.boolValue(QStringLiteral("showHeadingLevelsInGutter"), true);
    inputs.spanStylesRaw = prefs.stringValue(QStringLiteral("editorSpanStyles"));
    inputs.renderImages = false;
    inputs.fontSize = size;
    // In the sheet Tab moves on to the reason and the buttons.
    inputs.tabMovesFocus = true;
    m_editor = new MarkdownEditor(inputs, this);
    suggest->addWidget(outlinedBox(m_editor, 280, this));
    auto *hint = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    hint->setText(tr("Leave it empty to suggest deleting the passage."));
    suggest->addWidget(hint);
    column->addLayout(suggest);

    m_rationale = new QLineEdit(this);
    m_rationale->setPlaceholderText(tr("Why (optional)"));
    m_rationale->setMinimumHeight(30);
    // Typing a reason can switch Suggest on even while the proposal still equals the passage, so
    // this field feeds the same check as the editor.
    connect(m_rationale, &QLineEdit::textChanged, this, &NewSuggestionSheet::updateSuggest);
    connect(m_rationale, &QLineEdit::returnPressed, this, &NewSuggestionSheet::commit);
    column->addWidget(m_rationale);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setAutoDefault(false);
    m_suggest = new QPushButton(tr("Suggest"), this);
    m_suggest->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_suggest);
    column->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &NewSuggestionSheet::cancel);
    connect(m_suggest, &QPushButton::clicked, this, &NewSuggestionSheet::commit);
    // Sets the button's first state, now that the editor, the reason field and the button all
    // exist. Opened through ask, where the proposal equals the passage and the reason is empty,
    // Suggest starts off.
    updateSuggest();
    // The writer types the suggestion straight away: the focus goes to the
    // editor's text, not to the editor's frame, which takes no keys.
    m_editor->textView()->setFocus();
}

NewSuggestionSheet::~NewSuggestionSheet()
{
    // The editor writes its last keystrokes through the binding as it goes.
    if (m_editor)
        m_editor->dismantle();
}

bool NewSuggestionSheet::canSuggest(const QString &quote, const QString &replacement, const QString &rationale)
{
    // For the passage "cat": proposal "cat" without a reason gives false, "cat" with a reason
    // gives true, and an empty proposal gives true, since it differs and stands for a deletion.
    // The comparison is exact, so a changed space or letter case is enough.
    return replacement != quote || !rationale.isEmpty();
}

void NewSuggestionSheet::setReplacement(const QString &text)
{
    // The member is set before the editor is told to sync, since that is where the editor's get
    // function looks. If the editor writes the same text back, the set function drops it, so
    // updateSuggest is called here directly.
    m_replacement = text;
    m_editor->syncText();
    updateSuggest();
}

QString NewSuggestionSheet::rationale() const { return m_rationale->text(); }

void NewSuggestionSheet::updateSuggest()
{
    // Either widget may still be null when the editor writes through its binding during
    // construction, as both are made after it. A missing reason field counts as an empty reason.
    if (m_suggest)
        m_suggest->setEnabled(canSuggest(m_quote, m_replacement, m_rationale ? m_rationale->text() : QString()));
}

void NewSuggestionSheet::commit()
{
    // Return can lead here while the button is off, so an unchanged proposal without a reason is
    // turned away at this point.
    if (!m_suggest->isEnabled())
        return;
    if (onCommit)
        onCommit(m_replacement, m_rationale->text());
    accept();
}

void NewSuggestionSheet::cancel()
{
    if (onCancel)
        onCancel();
    reject();
}

void NewSuggestionSheet::keyPressEvent(QKeyEvent *event)
{
    // Taken before QDialog sees it, whose own reject would skip onCancel.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    // Return commits from the reason field (its own signal) and starts a
    // line in the editor, which keeps it; it never presses a button twice.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A line edit passes Return on to its parent after sending returnPressed, so without the
        // second test a Return in the reason field would commit twice and run onCommit twice. With
        // the focus in the read-only passage, Return does commit.
        if (!m_editor->isAncestorOf(focusWidget()) && focusWidget() != m_rationale)
            commit();
        // Accepted in each of these cases and kept from QDialog, which would click the default
        // button in answer to Return.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The passage serves as its own first proposal, so the writer edits a copy of it. In the result,
// no value means that the sheet was cancelled, while a pair whose first text is empty is a real
// answer that suggests a deletion.
std::optional<std::pair<QString, QString>> NewSuggestionSheet::ask(const QString &quote, const Preferences &prefs,
                                                                   QWidget *parent)
{
    NewSuggestionSheet sheet(quote, quote, prefs, parent);
    std::optional<std::pair<QString, QString>> answer;
    sheet.onCommit = [&answer](const QString &replacement, const QString &rationale) {
        answer = std::pair(replacement, rationale);
    };
    sheet.exec();
    return answer;
}

} // namespace velto
