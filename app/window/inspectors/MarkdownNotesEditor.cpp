/*
 * Keeps a plain-text editor in step with a string it reads and writes through two functions. Typed
 * text goes into m_pending and is written when a timer runs out, the focus leaves or flush() is
 * called; follow() carries changes the other way. Colours exist only while the highlighter is
 * attached to the document: focusing detaches it, and restyle() attaches it again after editing.
 * m_replacing marks changes the editor makes itself so that they don't count as typing, and
 * m_writeToken makes timers that were overtaken do nothing.
 */
#include "app/window/inspectors/MarkdownNotesEditor.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/editor/display/MarkdownColours.h"
#include "app/editor/paste/RichTextMarkdown.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/MarkdownHighlighter.h"
#include "app/editor/rules/Palette.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>

namespace velto {

namespace {

const QString editableTextSizeKey = QStringLiteral("editableTextSize");

} // namespace

MarkdownNotesEditor::MarkdownNotesEditor(Preferences &prefs, Binding binding, bool pinsLightAppearance,
                                         QWidget *parent)
    : QPlainTextEdit(parent), m_prefs(prefs), m_binding(std::move(binding)), m_pinsLight(pinsLightAppearance),
      m_highlighter(new MarkdownColours(this))
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    // Tab moves on to the next widget instead of putting a tab character into the text.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(6);
    if (m_pinsLight) {
        // Dark ink on the paper, whatever the desktop's appearance.
        QPalette light = palette();
        light.setColor(QPalette::Text, Palette::color(Palette::Role::text, Palette::Appearance::light));
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Highlight, QColor(0xB3, 0xD7, 0xFF));
        light.setColor(QPalette::HighlightedText, Qt::black);
        setPalette(light);
    }
    setFont(notesFont());
    replaceText(m_binding.read ? m_binding.read() : QString());
    // Connected only after the first text is in place, so loading it is not taken for typing.
    connect(this, &QPlainTextEdit::textChanged, this, &MarkdownNotesEditor::typed);
    m_prefs.observe(editableTextSizeKey, this, [this] { follow(); });
}

MarkdownNotesEditor::~MarkdownNotesEditor()
{
    // Typed text still waiting is written once this editor has gone.
    if (m_pending && m_binding.write) {
        // The queued call runs when the members are gone, so it takes its own copies of the
        // function and the text, and hangs on the application object instead of this one.
        const auto write = m_binding.write;
        const QString text = *std::exchange(m_pending, std::nullopt);
        QMetaObject::invokeMethod(qApp, [write, text] { write(text); }, Qt::QueuedConnection);
    }
}

double MarkdownNotesEditor::editableTextPointSize(const QString &setting)
{
    if (setting == QLatin1String("small"))
        return 12;
    if (setting == QLatin1String("large"))
        return 15;
    if (setting == QLatin1String("xlarge"))
        return 17;
    return 13;
}

QString MarkdownNotesEditor::pastedMarkdown(const QString &html)
{
    // Matches the image links the conversion leaves, such as "![a](velto-paste-image-3)". "Hello
    // ![a](velto-paste-image-3)" thus becomes "Hello" once trimmed, and a lone image becomes
    // empty, which insertFromMimeData() takes as nothing to insert.
    static const Regex imageLink(QStringLiteral("!\\[[^\\]]*\\]\\(velto-paste-image-\\d+\\)"));
    const QString markdown = RichTextMarkdown::markdownFromHtml(html).markdown;
    return imageLink.replace(markdown, QString()).trimmed();
}

QFont MarkdownNotesEditor::notesFont() const
{
    // "medium" is none of the sizes named in editableTextPointSize(), so it gives 13 points.
    const double size = editableTextPointSize(m_prefs.stringValue(editableTextSizeKey, QStringLiteral("medium")));
    // Only the family of the editor's body font; the size is the setting's.
    QFont font = EditorPreferences::editorBodyFont(m_prefs);
    if (font.family().isEmpty())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EditorPreferences::setEditorSize(font, size);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

bool MarkdownNotesEditor::isStyled() const { return m_highlighter->document() != nullptr; }

void MarkdownNotesEditor::replaceText(const QString &text)
{
    m_replacing = true;
    // Detached before the text changes, so the highlighter does not run over the new text with
    // colours computed for the old one; restyle() computes afresh and attaches it again.
    m_highlighter->setDocument(nullptr);
    setPlainText(text);
    m_replacing = false;
    restyle();
}

void MarkdownNotesEditor::restyle()
{
    // Text being composed by an input method is left alone; recolouring would touch the block that
    // holds the unfinished input.
    if (m_composing)
        return;
    const Palette::Appearance appearance =
        m_pinsLight ? Palette::Appearance::light : Palette::appearanceOf(palette());
    m_replacing = true;
    // The colours are computed for the whole text before the highlighter runs, whether it is
    // already attached or attached just below.
    m_highlighter->compute(toPlainText(), MarkdownHighlighter::Settings::fromPreferences(m_prefs), appearance);
    if (m_highlighter->document())
        m_highlighter->rehighlight();
    else
        m_highlighter->setDocument(document());
    m_replacing = false;
}

void MarkdownNotesEditor::plain()
{
    if (m_composing)
        return;
    m_replacing = true;
    m_highlighter->setDocument(nullptr);
    m_replacing = false;
}

void MarkdownNotesEditor::follow()
{
    const QString bound = m_binding.read ? m_binding.read() : QString();
    // Without the focus the bound text wins: what was pending is dropped, and the raised token
    // keeps a timer already running from writing it later.
    if (toPlainText() != bound && !hasFocus()) {
        m_pending.reset();
        ++m_writeToken;
        replaceText(bound);
        return;
    }
    // While the editor has the focus only the font changes; the colours wait for focusOutEvent().
    if (font().pointSizeF() != notesFont().pointSizeF()) {
        setFont(notesFont());
        if (!hasFocus())
            restyle();
    }
}

void MarkdownNotesEditor::typed()
{
    if (m_replacing)
        return;
    const QString text = toPlainText();
    // A newly attached QSyntaxHighlighter does its first pass from the event loop, when
    // m_replacing is false again, so unchanged text has to be recognised here. Once something is
    // pending the test is skipped: with "ab" bound, typing "abc" and deleting the "c" must still
    // put "ab" in place of the pending "abc".
    if (!m_pending && m_binding.read && m_binding.read() == text)
        return; // only the colours changed
    m_pending = text;
    // Each change starts its own timer, and only the one holding the latest token writes. After
    // two quick keys with tokens 5 and 6, the first timer finds 6 and does nothing.
    const quint64 token = ++m_writeToken;
    QPointer<MarkdownNotesEditor> self(this);
    QTimer::singleShot(writeDelayMs, this, [self, token] {
        if (self && self->m_writeToken == token)
            self->writePending();
    });
}

void MarkdownNotesEditor::flush()
{
    ++m_writeToken;
    writePending();
}

void MarkdownNotesEditor::writePending()
{
    if (!m_pending)
        return;
    // Emptied before the write, so a call back into this editor from the write function finds
    // nothing pending and the text goes out once.
    const QString text = *std::exchange(m_pending, std::nullopt);
    if (m_binding.write)
        m_binding.write(text);
}

void MarkdownNotesEditor::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    plain();
}

// Losing the focus to a popup returns early: the text stays plain and the running timer still
// writes it. Any other loss writes at once and then brings the colours back.
void MarkdownNotesEditor::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A menu or a completion popup takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    ++m_writeToken;
    writePending();
    restyle();
}

void MarkdownNotesEditor::insertFromMimeData(const QMimeData *source)
{
    // When the conversion leaves nothing, the paste falls through to the plain text below, if the
    // source has any.
    if (source && source->hasHtml() && EditorPreferences::convertRichTextOnPasteSetting(m_prefs)) {
        const QString markdown = pastedMarkdown(source->html());
        if (!markdown.isEmpty()) {
            textCursor().insertText(markdown);
            ensureCursorVisible();
            return;
        }
    }
    // The plain text only: the editor holds no formatting of its own.
    if (source && source->hasText())
        textCursor().insertText(source->text());
}

void MarkdownNotesEditor::inputMethodEvent(QInputMethodEvent *event)
{
    // Set before the base class handles the event, so that restyle() or plain() called during it
    // sees the current state. An event with no preedit text ends the composition.
    m_composing = !event->preeditString().isEmpty();
    QPlainTextEdit::inputMethodEvent(event);
}

void MarkdownNotesEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // An editor that is plain at this moment needs nothing: restyle() reads the palette when
    // editing ends. A pinned one keeps its light colours.
    if (event->type() == QEvent::PaletteChange && !m_pinsLight && isStyled())
        restyle();
}

} // namespace velto
