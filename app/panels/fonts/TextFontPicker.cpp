/*
 * Offers a default, a list of curated families and a free-text entry, and stores the chosen family
 * through the owner's two functions. The stored family is read afresh through m_read whenever it
 * is needed; m_state holds only what belongs to the entry, such as the typed text. Choices and the
 * "Use" button change the stored value, then refresh() rebuilds the list and ends in updateRows(),
 * which sets the custom row and warning. Typing runs updateRows() alone and stores nothing.
 */
#include "app/panels/fonts/TextFontPicker.h"

#include "app/model/compile/tools/FontCatalog.h"
#include "app/panels/PanelWidgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace velto {

// Members are initialised in the order of their declaration, so m_customRow has to stay declared
// before m_custom and m_use, which take it as their parent.
TextFontPicker::TextFontPicker(std::function<QString()> read, std::function<void(const QString &)> write,
                               QWidget *parent)
    : QWidget(parent), m_read(std::move(read)), m_write(std::move(write)), m_picker(new QComboBox(this)),
      m_customRow(new QWidget(this)), m_custom(new QLineEdit(m_customRow)), m_use(new QPushButton(tr("Use"), m_customRow)),
      m_warning(new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, this))
{
    setObjectName(QStringLiteral("textFontPicker"));
    m_picker->setObjectName(QStringLiteral("pdfMainFont"));
    m_picker->setToolTip(tr("The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre "
                            "Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on "
                            "Velto Writer's per-character fallbacks. A mainfont in your front matter always wins."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *pickerLine = new QHBoxLayout;
    pickerLine->setSpacing(6);
    pickerLine->addWidget(new QLabel(tr("Text font:"), this));
    pickerLine->addWidget(m_picker, 1);
    layout->addLayout(pickerLine);
    m_custom->setPlaceholderText(tr("Font family name, as the font manager shows it"));
    auto *customLine = new QHBoxLayout(m_customRow);
    customLine->setContentsMargins(0, 0, 0, 0);
    customLine->addWidget(m_custom, 1);
    customLine->addWidget(m_use);
    layout->addWidget(m_customRow);
    m_warning->setText(tr("Not installed here — xelatex will stop with “font not found”."));
    layout->addWidget(m_warning);

    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        // pick() works on a copy of the stored family and may change m_state as well. The owner's
        // write function is called only when the copy ends up different.
        QString selection = m_read();
        TextFontChoice::pick(m_picker->itemData(index).toString(), selection, m_state, TextFontChoice::curatedFamilies());
        if (selection != m_read())
            m_write(selection);
        refresh();
    });
    // textEdited comes from the user's typing only, not from the setText() in updateRows().
    connect(m_custom, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state.custom = text;
        updateRows();
    });
    connect(m_custom, &QLineEdit::returnPressed, this, &TextFontPicker::apply);
    connect(m_use, &QPushButton::clicked, this, &TextFontPicker::apply);
    refresh();
}

// Shared by Enter and the "Use" button. The family is written only when applyCustom() accepts the
// typed text, but the controls are brought up to date either way.
void TextFontPicker::apply()
{
    QString selection = m_read();
    if (TextFontChoice::applyCustom(selection, m_state))
        m_write(selection);
    refresh();
}

void TextFontPicker::refresh()
{
    const QStringList curated = TextFontChoice::curatedFamilies();
    const QString selection = m_read();
    {
        // Clearing and refilling changes the current index several times; the blocker keeps those
        // steps from listeners.
        const QSignalBlocker block(m_picker);
        m_picker->clear();
        m_picker->addItem(tr("Latin Modern (LaTeX default)"), QString());
        // Without curated families this separator is left out, or two would stand together. With
        // two families the rows are: default 0, separator 1, families 2 and 3, separator 4,
        // "Other…" 5.
        if (!curated.isEmpty())
            m_picker->insertSeparator(m_picker->count());
        for (const QString &family : curated)
            m_picker->addItem(family, family);
        m_picker->insertSeparator(m_picker->count());
        m_picker->addItem(tr("Other…"), TextFontChoice::otherTag);
        // Selected by data, since titles are translated and separators shift the row numbers.
        m_picker->setCurrentIndex(m_picker->findData(TextFontChoice::pickerSelection(selection, curated)));
    }
    updateRows();
}

void TextFontPicker::updateRows()
{
    const QStringList curated = TextFontChoice::curatedFamilies();
    const bool shown = TextFontChoice::showsCustomRow(m_read(), m_state, curated);
    m_customRow->setVisible(shown);
    // While the user types, both texts are already equal, so the field is not set again and the
    // cursor stays where it is.
    if (m_custom->text() != m_state.custom) {
        const QSignalBlocker block(m_custom);
        m_custom->setText(m_state.custom);
    }
    m_use->setEnabled(TextFontChoice::canUse(m_state));
    m_warning->setVisible(shown && TextFontChoice::warnsNotInstalled(m_state, FontCatalog::installedFamilies()));
}

// isHidden() tells whether the row itself was hidden, so the answer also holds before the window
// is on screen.
bool TextFontPicker::customRowShown() const { return !m_customRow->isHidden(); }

void TextFontPicker::showEvent(QShowEvent *event)
{
    // The stored font is taken into m_state first, because updateRows() fills the field and judges
    // the warning from that state.
    TextFontChoice::adoptStoredFont(m_read(), m_state, TextFontChoice::curatedFamilies());
    updateRows();
    QWidget::showEvent(event);
}

} // namespace velto
