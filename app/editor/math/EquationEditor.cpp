/*
 * Builds the formula dialog, keeps its preview in step with the typed TeX, and connects it to a
 * Markdown editor. Each change of text or style runs refreshPreview(), which shows a picture at
 * once or notes in m_waitingKey which one it awaits. The typesetter's signals are matched against
 * that key, so answers for other formulas are ignored. openFor() finds the formula, opens the
 * sheet without blocking, and writes the result back when the sheet finishes.
 */
#include "app/editor/math/EquationEditor.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/math/EquationText.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/view/CitationTextView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace EP = EditorPreferences;

EquationEditor::EquationEditor(const QString &tex, bool isDisplay, bool isNew, MathTypesetter &typesetter,
                               QWidget *parent)
    : QDialog(parent), m_typesetter(typesetter)
{
    setWindowTitle(isNew ? tr("Insert Equation") : tr("Edit Equation"));
    setFixedWidth(480);
    auto *column = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(windowTitle(), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    header->addWidget(title);
    header->addStretch(1);
    m_inline = new QRadioButton(tr("Inline"), this);
    m_display = new QRadioButton(tr("Display"), this);
    auto *style = new QButtonGroup(this);
    style->addButton(m_inline);
    style->addButton(m_display);
    const QString styleHelp = tr("Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)");
    m_inline->setToolTip(styleHelp);
    m_display->setToolTip(styleHelp);
    (isDisplay ? m_display : m_inline)->setChecked(true);
    header->addWidget(m_inline);
    header->addWidget(m_display);
    column->addLayout(header);

    m_tex = new QPlainTextEdit(tex, this);
    // Tab moves to the next control instead of entering a tab character into the TeX.
    m_tex->setTabChangesFocus(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(14);
    m_tex->setFont(mono);
    m_tex->setFixedHeight(120);
    column->addWidget(m_tex);

    auto *caption = new QLabel(tr("Preview").toUpper(), this);
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setWeight(QFont::DemiBold);
    caption->setFont(small);
    caption->setEnabled(false);
    column->addWidget(caption);
    m_preview = new QLabel(this);
    m_preview->setMinimumHeight(60);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setWordWrap(true);
    column->addWidget(m_preview);

    auto *buttons = new QHBoxLayout;
    auto *insert = new QToolButton(this);
    insert->setText(tr("Insert"));
    insert->setToolTip(tr("Append a common construct"));
    insert->setPopupMode(QToolButton::InstantPopup);
    insert->setAutoRaise(true);
    auto *menu = new QMenu(insert);
    const QList<EquationText::Construct> &constructs = EquationText::constructs();
    // The menu position is captured as the index into constructs(), so both must keep the same
    // order.
    for (qsizetype i = 0; i < constructs.size(); ++i)
        connect(menu->addAction(constructs.at(i).label), &QAction::triggered, this, [this, i] { appendConstruct(i); });
    insert->setMenu(menu);
    buttons->addWidget(insert);
    buttons->addStretch(1);
    auto *box = new QDialogButtonBox(this);
    box->addButton(QDialogButtonBox::Cancel);
    m_commit = box->addButton(isNew ? tr("Insert") : tr("Replace"), QDialogButtonBox::AcceptRole);
    m_commit->setDefault(true);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->addWidget(box);
    column->addLayout(buttons);

    // Connected after the text and style are set, so filling in the fields triggers nothing; the
    // explicit refreshPreview() below draws the first preview and sets the commit button's state.
    connect(m_tex, &QPlainTextEdit::textChanged, this, &EquationEditor::refreshPreview);
    // One of the two buttons is enough: the group is exclusive, so m_display toggles on every
    // switch, in either direction.
    connect(m_display, &QRadioButton::toggled, this, &EquationEditor::refreshPreview);
    // The typesetter is shared with the rest of the editor and announces other formulas as well.
    // On a match, refreshPreview() asks again and now finds the picture.
    connect(&m_typesetter, &MathTypesetter::typeset, this, [this](const QString &key) {
        if (key == m_waitingKey)
            refreshPreview();
    });
    // The key is cleared because nothing is awaited any longer. The warning is set here directly,
    // without another request for the same formula.
    connect(&m_typesetter, &MathTypesetter::failed, this, [this](const QString &key) {
        if (key != m_waitingKey)
            return;
        m_waitingKey.clear();
        m_state = Preview::warning;
        m_preview->setText(QStringLiteral("⚠ ") + tr("This doesn't parse yet"));
        m_preview->setStyleSheet(QStringLiteral("color: #E08600;"));
    });
    refreshPreview();
    m_tex->setFocus();
}

QString EquationEditor::tex() const
{
    return m_tex->toPlainText();
}

bool EquationEditor::isDisplay() const
{
    return m_display->isChecked();
}

void EquationEditor::setDisplay(bool display)
{
    (display ? m_display : m_inline)->setChecked(true);
}

// Adds at the end of the text, wherever the caret is: "x + " with index 0 becomes "x +
// \frac{a}{b}". Replacing the text emits textChanged, which refreshes the preview. An index
// outside the list does nothing.
void EquationEditor::appendConstruct(qsizetype index)
{
    const QList<EquationText::Construct> &constructs = EquationText::constructs();
    if (index < 0 || index >= constructs.size())
        return;
    m_tex->setPlainText(tex() + constructs.at(index).tex);
}

void EquationEditor::refreshPreview()
{
    const QString source = tex();
    // An equation of nothing but white space cannot be committed. A formula that fails to parse
    // still can, since the warning does not disable the button.
    m_commit->setEnabled(!EquationText::trimmed(source).isEmpty());
    m_preview->setStyleSheet(QString());
    m_preview->setAlignment(isDisplay() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Forgets the previous request first, so an answer for text that has since changed no longer
    // matches and cannot overwrite the newer preview.
    m_waitingKey.clear();
    const bool blank = QStringView(source).trimmed().isEmpty() && !source.contains(u'\n');
    if (blank) {
        m_state = Preview::placeholder;
        m_preview->setText(tr("Type LaTeX above — \\frac{a}{b}, \\sqrt{x}, x^{2}, \\alpha…"));
        m_preview->setEnabled(false);
        return;
    }
    m_preview->setEnabled(true);
    MathTypesetter::Request request;
    request.tex = source;
    request.isDisplay = isDisplay();
    // Font size times zoom: 14 at a zoom of 1.5 asks for 21.
    request.size = EP::editorFontSize() * EP::editorZoomSetting();
    request.isDark = Palette::appearanceOf(palette()) == Palette::Appearance::dark;
    request.color = palette().color(QPalette::Text);
    // Asked before isPending(), which then tells a picture still on its way from a formula that
    // has none to come.
    if (const std::optional<QImage> picture = m_typesetter.picture(request)) {
        m_state = Preview::picture;
        m_preview->setPixmap(QPixmap::fromImage(*picture));
        return;
    }
    // Must be built from the same values as the request, or the signal for this formula would
    // never equal m_waitingKey.
    const QString key = MathTypesetter::cacheKey(request.isDisplay, request.size, request.isDark, source);
    if (m_typesetter.isPending(key)) {
        // The picture follows from the worker; until then the last one stays.
        m_waitingKey = key;
        m_state = Preview::waiting;
        return;
    }
    m_state = Preview::warning;
    m_preview->setText(QStringLiteral("⚠ ") + tr("This doesn't parse yet"));
    m_preview->setStyleSheet(QStringLiteral("color: #E08600;"));
}

EquationEditor *EquationEditor::openFor(MarkdownEditor &editor)
{
    CitationTextView *view = editor.textView();
    // A read-only view is refused as well, because accepting the sheet writes into the text.
    if (!view->window() || view->state().isTypstDocument || view->isReadOnly()) {
        QApplication::beep();
        return nullptr;
    }
    const EquationText::Target target = EquationText::at(view->editorText(), view->selectedRange());
    auto *sheet = new EquationEditor(target.tex, target.isDisplay, target.isNew, MathTypesetter::shared(), view->window());
    // The sheet deletes itself once closed, so a caller must not hold on to the returned pointer
    // beyond that.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks typing in the editor's window while the sheet is up. The range to replace is taken at
    // opening and would no longer fit if the text before it changed.
    sheet->setWindowModality(Qt::WindowModal);
    // The sheet does not own the editor; the guarded pointer turns null if the editor is destroyed
    // first, and the result is then dropped.
    QPointer<MarkdownEditor> guarded = &editor;
    connect(sheet, &QDialog::finished, sheet, [sheet, guarded, range = target.range](int result) {
        if (!guarded)
            return;
        // Written the way typing writes: one undo step, and a tracked change
        // when the writer tracks changes.
        if (result == QDialog::Accepted)
            guarded->commands().commitEquation(range, sheet->tex(), sheet->isDisplay());
        // Runs after cancelling too, so the writer can go on typing either way.
        guarded->textView()->setFocus(Qt::OtherFocusReason);
    });
    sheet->open();
    return sheet;
}

} // namespace velto
