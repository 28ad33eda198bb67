/*
 * Builds a form of pickers and text fields over a shared compile sheet and keeps the two in step.
 * User input goes from a widget's signal to a setter of the sheet; the sheet's changed signal
 * leads back to refresh(), which rewrites the widgets from the sheet's values. A new control
 * therefore needs both a connection in the constructor and a line in refresh().
 */
#include "app/compile/sheet/DocumentTab.h"

#include "app/compile/sheet/SheetRows.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velto {

namespace {

// The form lets its fields grow with the window, so the width cap keeps these short texts from
// stretching across it.
QLineEdit *overrideField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setMaximumWidth(400);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

DocumentTab::DocumentTab(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_format = new QComboBox(this);
    for (CompileFormat format : CompileFormats::all()) {
        // The enum value travels as item data, so the handler below and refresh() find a format by
        // value and the order of the entries is free to change.
        m_format->addItem(QIcon::fromTheme(CompileFormats::symbolName(format)), CompileFormats::shownTitle(format),
                          int(format));
    }
    m_format->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires for a user's choice but not for setCurrentIndex(), so refresh() cannot come
    // back as an edit.
    connect(m_format, &QComboBox::activated, this,
            [this](int index) { m_sheet.setFormat(CompileFormat(m_format->itemData(index).toInt())); });
    form->addRow(tr("Format:"), SheetRows::row(this, {m_format}));

    m_scope = new QComboBox(this);
    m_scope->addItem(tr("Entire draft"), QStringLiteral("draft"));
    // Added without text because refresh() writes the label with the current count. The order
    // matters: refresh() addresses the draft as index 0 and this entry as index 1.
    m_scope->addItem(QString(), QStringLiteral("selection"));
    m_scope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_scope, &QComboBox::activated, this,
            [this](int index) { m_sheet.setScope(m_scope->itemData(index).toString()); });
    m_scopeHelp = new HelpTip(tr("Only the selection (with its subdocuments) compiles — metadata, bibliography, "
                                 "citations, and figures are still included."),
                              this);
    form->addRow(tr("Compile:"), SheetRows::row(this, {m_scope, m_scopeHelp}));
    auto *warning = new SymbolLabel(QStringLiteral("exclamationmark.triangle"), PanelStyle::Tone::secondary, 12, this);
    auto *nothingText = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    nothingText->setText(tr("Nothing compilable is selected in the binder."));
    m_nothing = nothingText;
    m_nothingRow = SheetRows::row(this, {warning, nothingText});
    form->addRow(QString(), m_nothingRow);
    m_form = form;
    form->addRow(new Divider(this));

    m_title = overrideField(this);
    // textEdited, unlike textChanged, stays silent on setText(), so values written by refresh()
    // are not sent back as typed overrides.
    connect(m_title, &QLineEdit::textEdited, &sheet, &CompileSheet::setTitle);
    form->addRow(tr("Title:"), m_title);
    m_authors = overrideField(this);
    connect(m_authors, &QLineEdit::textEdited, &sheet, &CompileSheet::setAuthors);
    form->addRow(tr("Authors:"), m_authors);
    m_date = overrideField(this);
    connect(m_date, &QLineEdit::textEdited, &sheet, &CompileSheet::setDate);
    auto *dateHelp = new HelpTip(tr("Leave Title, Authors or Date blank to keep what’s already in your metadata. "
                                    "Type in one to override it, just for this compile."),
                                 this);
    form->addRow(tr("Date:"), SheetRows::row(this, {m_date, dateHelp}));
    connect(&sheet, &CompileSheet::changed, this, &DocumentTab::refresh);
    // Comes last because refresh() uses the widgets and the form pointer set above.
    refresh();
}

void DocumentTab::refresh()
{
    const QSignalBlocker formatBlock(m_format);
    m_format->setCurrentIndex(m_format->findData(int(m_sheet.format())));
    const int count = m_sheet.compilableSelectionCount();
    m_scope->setItemText(1, SheetTexts::selectionChoice(count));
    const bool selection = m_sheet.scope() == QLatin1String("selection");
    {
        const QSignalBlocker scopeBlock(m_scope);
        m_scope->setCurrentIndex(selection ? 1 : 0);
    }
    m_scopeHelp->setVisible(selection && count >= 1);
    // With the selection chosen, a count of 0 shows this warning and a count of 3 shows the help
    // tip instead; with the draft chosen both are hidden.
    m_form->setRowVisible(m_nothingRow, selection && count == 0);
    const auto sync = [](QLineEdit *field, const QString &text, const QString &placeholder) {
        // setText() moves the cursor to the end, so an equal text is left alone; otherwise a
        // refresh during typing in the middle of a field would make the cursor jump.
        if (field->text() != text)
            field->setText(text);
        field->setPlaceholderText(placeholder);
    };
    sync(m_title, m_sheet.title(), m_sheet.titlePlaceholder());
    sync(m_authors, m_sheet.authors(), m_sheet.authorsPlaceholder());
    sync(m_date, m_sheet.date(), m_sheet.datePlaceholder());
}

} // namespace velto
