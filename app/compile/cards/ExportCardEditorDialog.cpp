/*
 * Edits a private copy of an export card, m_card, in a modal form. Typing, picking an icon or
 * adopting the current settings changes that copy first and then calls refresh(), which derives
 * the icon states, the summary and the enabled buttons from it. Saving therefore reads nothing
 * back from the fields: save() checks the copy, emits the result and closes. The card passed in by
 * the caller is never written to.
 */
#include "app/compile/cards/ExportCardEditorDialog.h"

#include "app/model/compile/cards/ExportCardEditing.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

ExportCardEditorDialog::ExportCardEditorDialog(const ExportCardSpec &card, bool isNew,
                                               const ExportCardSpec &currentSettings, QWidget *parent)
    : QDialog(parent), m_card(card), m_isNew(isNew), m_currentSettings(currentSettings)
{
    setWindowTitle(isNew ? tr("New Export Card") : tr("Edit Export Card"));
    setModal(true);
    setFixedWidth(480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto *heading = new QLabel(windowTitle(), this);
    QFont headingFont = PanelStyle::font(font(), PanelStyle::TextStyle::headline);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    column->addWidget(heading);

    auto *form = new QFormLayout;
    m_name = new QLineEdit(m_card.title, this);
    // textEdited fires for the user's typing but not for setText(), so code that fills the field
    // itself leaves m_card unchanged. The same holds for the description.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_card.title = text;
        refresh();
    });
    form->addRow(tr("Name:"), m_name);
    m_description = new QLineEdit(m_card.subtitle, this);
    m_description->setPlaceholderText(tr("One line under the name"));
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_card.subtitle = text;
        refresh();
    });
    form->addRow(tr("Description:"), m_description);
    column->addLayout(form);

    auto *iconLabel = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    iconLabel->setText(tr("Icon"));
    column->addWidget(iconLabel);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList &symbols = ExportCardEditing::symbolChoices();
    for (qsizetype index = 0; index < symbols.size(); ++index) {
        const QString symbol = symbols.at(index);
        auto *button = new QToolButton(this);
        button->setFixedSize(34, 30);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setIconSize(QSize(16, 16));
        button->setToolTip(symbol);
        button->setAccessibleName(symbol);
        // refresh() reads this property to find the button that matches m_card.symbol.
        button->setProperty("symbol", symbol);
        // The symbol is captured by value because the lambda outlives this turn of the loop. The
        // click has already toggled the button by then; refresh() sets the state again, so
        // clicking the chosen icon leaves it checked.
        connect(button, &QToolButton::clicked, this, [this, symbol] { chooseSymbol(symbol); });
        // Eleven icons to a row: index 13 lands in row 1, column 2.
        grid->addWidget(button, int(index / 11), int(index % 11));
        m_icons.append(button);
    }
    auto *gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch();
    column->addLayout(gridRow);

    auto *group = new QGroupBox(tr("What this card applies"), this);
    auto *groupColumn = new QVBoxLayout(group);
    groupColumn->setSpacing(6);
    m_summary = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, group);
    m_summary->setWordWrap(true);
    groupColumn->addWidget(m_summary);
    // For a new card m_update stays null, so refresh() tests it and callers of updateButton() must
    // do the same.
    if (!isNew) {
        auto *updateRow = new QHBoxLayout;
        m_update = new QPushButton(tr("Update with Current Settings"), group);
        // In a dialog a push button is autoDefault unless told otherwise and would take over
        // Return while focused. With it off here and on Cancel, Return stays with the save button.
        m_update->setAutoDefault(false);
        connect(m_update, &QPushButton::clicked, this, &ExportCardEditorDialog::adoptCurrentSettings);
        updateRow->addWidget(m_update);
        updateRow->addStretch();
        groupColumn->addLayout(updateRow);
        auto *note = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, group);
        note->setWordWrap(true);
        note->setText(tr("To change what a card does: pick it, adjust Options below the preview, then edit the card "
                         "and update it."));
        groupColumn->addWidget(note);
    }
    column->addWidget(group);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setAutoDefault(false);
    m_save = buttons->addButton(isNew ? tr("Add Card") : tr("Save"), QDialogButtonBox::AcceptRole);
    m_save->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to save() and not to accept(), so the dialog is accepted only after the card has
    // passed canSave and been emitted.
    connect(m_save, &QPushButton::clicked, this, &ExportCardEditorDialog::save);
    column->addWidget(buttons);
    // Has to come last: refresh() uses the icons, the summary and the save button, and the
    // pointers to the latter two have no value until they are created above.
    refresh();
}

void ExportCardEditorDialog::chooseSymbol(const QString &symbol)
{
    m_card.symbol = symbol;
    refresh();
}

void ExportCardEditorDialog::adoptCurrentSettings()
{
    // The settings are the copy taken when the dialog was built, so later changes in the compile
    // window don't reach it. Nothing clears the flag again, which keeps the update button disabled
    // until the dialog closes.
    m_card = ExportCardEditing::adoptingCurrentSettings(m_card, m_currentSettings);
    m_adoptedCurrent = true;
    refresh();
}

void ExportCardEditorDialog::refresh()
{
    const QPalette &colours = palette();
    // The chosen icon sits on an accent tint with an accent outline.
    QColor tint = PanelStyle::accent(colours);
    tint.setAlphaF(0.18);
    // HexArgb keeps the alpha of the tint; the plain name() would drop it and give a solid accent
    // background. The unchecked state has a transparent border of the same width, so an icon
    // doesn't shift when it is chosen.
    const QString chosenStyle = QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 6px; }"
                                               "QToolButton:checked { background: %1; border-color: %2; }")
                                    .arg(tint.name(QColor::HexArgb), PanelStyle::accent(colours).name());
    for (QToolButton *button : std::as_const(m_icons)) {
        const QString symbol = button->property("symbol").toString();
        const bool chosen = symbol == m_card.symbol;
        // setChecked() doesn't emit clicked, so this can't lead back into chooseSymbol().
        button->setChecked(chosen);
        button->setStyleSheet(chosenStyle);
        button->setIcon(PanelStyle::symbol(symbol, chosen ? PanelStyle::accent(colours)
                                                          : colours.color(QPalette::WindowText)));
    }
    m_summary->setText(ExportCardEditing::summary(m_card));
    if (m_update) {
        m_update->setText(m_adoptedCurrent ? tr("Using the sheet's current settings")
                                           : tr("Update with Current Settings"));
        m_update->setEnabled(!m_adoptedCurrent);
    }
    m_save->setEnabled(ExportCardEditing::canSave(m_card));
}

void ExportCardEditorDialog::save()
{
    // refresh() already disables the button for such a card; the test here keeps the rule next to
    // the signal it protects.
    if (!ExportCardEditing::canSave(m_card))
        return;
    // Receivers get the card before the dialog reports that it was accepted. card() goes on
    // returning the edited copy, not the result of this call.
    emit saved(ExportCardEditing::saved(m_card));
    accept();
}

} // namespace velto
