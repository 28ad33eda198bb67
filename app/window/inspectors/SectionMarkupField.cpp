/*
 * Keeps a small text editor and its stored value in step. Typing, the Clear button and the preset
 * menu all end in the editor's textChanged signal, which runs changed(): it shows or hides the
 * Clear button, refits the height and hands new text to the commit callback. Nothing else here
 * commits, so code that alters the editor needs no commit call of its own.
 */
#include "app/window/inspectors/SectionMarkupField.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/inspectors/InspectorCard.h"
#include "app/window/inspectors/InspectorMetadataRules.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace velto {

namespace {

constexpr int markupMinimumHeight = 96;
constexpr int markupMaximumHeight = 220;

} // namespace

SectionMarkupField::SectionMarkupField(const QString &title, const QString &help, const QString &value,
                                       std::function<void(const QString &)> commit, QWidget *parent)
    : QWidget(parent), m_value(value), m_commit(std::move(commit))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *header = new QHBoxLayout;
    header->setSpacing(4);
    auto *caption = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    caption->setText(title);
    header->addWidget(caption);
    header->addStretch(1);
    m_clear = new SymbolButton(QStringLiteral("xmark.circle.fill"), PanelStyle::Tone::tertiary, this);
    m_clear->setToolTip(tr("Clear"));
    m_clear->setAccessibleName(QStringLiteral("Clear %1").arg(title));
    header->addWidget(m_clear);
    m_presets = new SymbolButton(QStringLiteral("plus"), PanelStyle::Tone::secondary, this);
    m_presets->setToolTip(tr("Insert markup"));
    m_presets->setAccessibleName(QStringLiteral("Insert markup into %1").arg(title));
    m_presets->setPopupMode(QToolButton::InstantPopup);
    m_presets->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto *menu = new QMenu(m_presets);
    for (const BinderItem::SectionSnippet &preset : BinderItem::sectionSnippets()) {
        const QString markup = preset.markup;
        // An ampersand in an action's text marks its shortcut letter, so each one is doubled: "A &
        // B" goes in as "A && B" and shows as "A & B". The label is copied because replace() edits
        // it in place.
        QString label = preset.label;
        menu->addAction(label.replace(u'&', QStringLiteral("&&")), this, [this, markup] { insertPreset(markup); });
    }
    m_presets->setMenu(menu);
    header->addWidget(m_presets);
    column->addLayout(header);

    m_editor = new QPlainTextEdit(this);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setBackgroundVisible(false);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setTabChangesFocus(true);
    m_editor->setToolTip(help);
    m_editor->setAccessibleName(title);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EditorPreferences::setEditorSize(mono, 11);
    m_editor->setFont(mono);
    m_editor->document()->setDocumentMargin(3);
    column->addWidget(new InspectorBox(m_editor, InspectorBox::Look::text, this));

    m_loading = true;
    m_editor->setPlainText(value);
    m_loading = false;
    m_clear->setVisible(!value.isEmpty());
    fitHeight();
    // Connected after the first fill, so showing the stored text does not commit it back.
    connect(m_editor, &QPlainTextEdit::textChanged, this, &SectionMarkupField::changed);
    connect(m_clear, &QToolButton::clicked, this, &SectionMarkupField::clear);
}

QString SectionMarkupField::draft() const { return m_editor->toPlainText(); }

// Replaces the whole text, which resets the undo history and puts the cursor at the start; hence
// the move to the end. The commit follows from textChanged.
void SectionMarkupField::insertPreset(const QString &markup)
{
    m_editor->setPlainText(InspectorMetadataRules::insertingPreset(draft(), markup));
    m_editor->moveCursor(QTextCursor::End);
}

void SectionMarkupField::clear() { m_editor->clear(); }

void SectionMarkupField::changed()
{
    if (m_loading)
        return;
    const QString text = draft();
    m_clear->setVisible(!text.isEmpty());
    fitHeight();
    // m_value is updated before the callback runs, so a signal that brings no new text, even one
    // sent during the callback, commits nothing.
    if (text != m_value) {
        m_value = text;
        if (m_commit)
            m_commit(text);
    }
}

// Counts paragraphs, not wrapped rows, and clamps the result. With a line spacing of 15, 4 lines
// want 74 and get 96, 10 lines get 164, and 20 want 314 and get 220, past which the editor
// scrolls.
void SectionMarkupField::fitHeight()
{
    const int lines = std::max(1, m_editor->document()->blockCount());
    const int wanted = lines * m_editor->fontMetrics().lineSpacing() + 14;
    m_editor->setFixedHeight(std::clamp(wanted, markupMinimumHeight, markupMaximumHeight));
}

} // namespace velto
