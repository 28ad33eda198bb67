/*
 * Edits a pandoc defaults file as raw text, with a filter list above it that reads and rewrites
 * the same text. The text is the master: typing in it parses the list again, and a change to the
 * list is written into it and then parsed back. After either, the text is checked and a warning
 * shows why a compile would leave the file out. Nothing reaches the disk before Save, and the
 * caller learns of a successful write through the written signal.
 */
#include "app/window/settings/DefaultsEditorDialog.h"

#include "app/model/compile/trust/PandocDefaultsCheck.h"
#include "app/model/projectsettings/PandocDefaultsFiles.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/settings/SettingsTabParts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

// Lays out the list, the raw text, the check line and the footer. The text is passed in already
// read, so the caller decides what to do with a file that can't be read.
DefaultsEditorDialog::DefaultsEditorDialog(const QString &path, const QString &text, const QString &projectFolder,
                                           QList<LuaFilterChoices::Choice> luaFilters, QWidget *parent)
    : QDialog(parent), m_path(path), m_projectFolder(projectFolder), m_luaFilters(std::move(luaFilters))
{
    setWindowTitle(tr("Pandoc Defaults"));
    setFixedSize(620, 660);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->addWidget(SettingsTabParts::headline(
        path.isEmpty() ? tr("Editing") : tr("Editing %1").arg(QFileInfo(path).fileName()), this));
    // The full path, so the writer sees which file on this computer changes.
    auto *where = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    where->setText(QDir::toNativeSeparators(path));
    where->setElided(true);
    header->addWidget(where);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(10);
    auto *filterHeader = new QHBoxLayout;
    auto *filtersTitle = new QLabel(tr("Filters, in the order pandoc runs them"), this);
    QFont semibold = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    semibold.setWeight(QFont::DemiBold);
    filtersTitle->setFont(semibold);
    filterHeader->addWidget(filtersTitle, 1);
    auto *add = new QToolButton(this);
    add->setText(tr("Add"));
    add->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(add);
    // Changes to the list work on a copy that is handed to setFilters, the one place that also
    // brings the text along. The lambda is itself copied into each menu action, so it outlives the
    // constructor.
    const auto append = [this](const QString &text) {
        QList<PandocFilterList::Filter> next = m_filters;
        next.append(PandocFilterList::Filter::fromText(text));
        setFilters(next);
    };
    menu->addAction(QStringLiteral("citeproc"), this, [append] { append(QStringLiteral("citeproc")); });
    menu->addAction(QStringLiteral("pandoc-crossref"), this, [append] { append(QStringLiteral("pandoc-crossref")); });
    if (!m_luaFilters.isEmpty())
        menu->addSeparator();
    for (const LuaFilterChoices::Choice &choice : std::as_const(m_luaFilters)) {
        const QString entry = choice.entry;
        menu->addAction(choice.title, this, [append, entry] { append(entry); });
    }
    add->setMenu(menu);
    filterHeader->addWidget(add);
    auto *up = new SymbolButton(QStringLiteral("chevron.up"), PanelStyle::Tone::secondary, this);
    up->setToolTip(tr("Run earlier"));
    connect(up, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    filterHeader->addWidget(up);
    auto *down = new SymbolButton(QStringLiteral("chevron.down"), PanelStyle::Tone::secondary, this);
    down->setToolTip(tr("Run later"));
    connect(down, &QToolButton::clicked, this, [this] { moveSelected(1); });
    filterHeader->addWidget(down);
    auto *remove = new SymbolButton(QStringLiteral("minus.circle"), PanelStyle::Tone::secondary, this);
    remove->setToolTip(tr("Remove"));
    connect(remove, &QToolButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // With no row selected currentRow is -1, and then nothing is removed.
        if (row < 0 || row >= m_filters.size())
            return;
        QList<PandocFilterList::Filter> next = m_filters;
        next.removeAt(row);
        setFilters(next);
    });
    filterHeader->addWidget(remove);
    body->addLayout(filterHeader);
    m_list = new QListWidget(this);
    m_list->setMaximumHeight(120);
    body->addWidget(m_list);
    body->addWidget(new Divider(this));
    auto *rawTitle = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    QFont rawFont = rawTitle->font();
    rawFont.setWeight(QFont::DemiBold);
    rawTitle->setFont(rawFont);
    rawTitle->setText(tr("Raw defaults YAML (advanced)"));
    body->addWidget(rawTitle);
    m_text = new QPlainTextEdit(this);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(11);
    m_text->setFont(fixed);
    m_text->setMinimumHeight(200);
    m_text->setPlainText(text);
    // Connected only after the first setPlainText, because textChanged writes to m_check, which is
    // created further down.
    connect(m_text, &QPlainTextEdit::textChanged, this, &DefaultsEditorDialog::textChanged);
    body->addWidget(m_text, 1);
    m_check = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, this);
    m_check->setWordWrap(true);
    body->addWidget(m_check);
    outer->addLayout(body, 1);
    outer->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    auto *note = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    note->setText(tr("Saved as-is — pandoc validates it on the next compile."));
    footer->addWidget(note, 1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    auto *saveButton = new QPushButton(tr("Save"), this);
    // Without a path there is no file to write to.
    saveButton->setEnabled(!path.isEmpty());
    connect(saveButton, &QPushButton::clicked, this, &DefaultsEditorDialog::save);
    footer->addWidget(saveButton);
    outer->addLayout(footer);
    // The first text was set before the connection, so the list and the check line are filled by
    // this direct call.
    textChanged();
}

// Writes the new list into the current text, keeping the editor's unsaved typing as the base. The
// last call runs with the flag off again, so the list ends up as what the parser reads back from
// the text just written.
void DefaultsEditorDialog::setFilters(const QList<PandocFilterList::Filter> &filters)
{
    m_filters = filters;
    // setPlainText fires textChanged at once. The flag stops that call from parsing and replacing
    // m_filters while the text is being swapped.
    m_updating = true;
    m_text->setPlainText(PandocFilterList::write(m_filters, m_text->toPlainText()));
    m_updating = false;
    showFilters();
    textChanged();
}

// Runs for typing and for changes from the list. The filters are parsed again only when the change
// did not come from setFilters, but the check always looks at the current text.
void DefaultsEditorDialog::textChanged()
{
    if (!m_updating) {
        m_filters = PandocFilterList::parse(m_text->toPlainText());
        showFilters();
    }
    m_check->setText(refusalText());
    m_check->setVisible(!m_check->text().isEmpty());
}

// Checks the text as it stands in the editor, not the file on disk, and returns an empty string
// when a compile could use it. textChanged hides the line in that case.
QString DefaultsEditorDialog::refusalText() const
{
    QString relative = m_path;
    // The closing slash keeps a neighbour from matching: for the folder /home/me/book, the file
    // /home/me/book/pandoc/a.yaml becomes pandoc/a.yaml, while /home/me/book2/a.yaml keeps its
    // full path.
    const QString prefix = QDir::cleanPath(m_projectFolder) + u'/';
    if (!m_projectFolder.isEmpty() && QDir::cleanPath(m_path).startsWith(prefix))
        relative = QDir::cleanPath(m_path).mid(prefix.size());
    const PandocDefaultsCheck::Outcome outcome =
        PandocDefaultsCheck::check(m_text->toPlainText(), m_projectFolder, relative);
    if (outcome.usable())
        return {};
    return tr("A compile leaves this file out until it changes: %1").arg(outcome.refused.join(u' '));
}

void DefaultsEditorDialog::showFilters()
{
    // Clearing the list loses the selection, so the row is remembered first. It is restored by
    // position, not by filter, and only if that position still exists: after removing row 2 of
    // three, it is not.
    const int row = m_list->currentRow();
    m_list->clear();
    for (const PandocFilterList::Filter &filter : std::as_const(m_filters)) {
        auto *item = new QListWidgetItem(filter.title(), m_list);
        item->setToolTip(filter.detail());
    }
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void DefaultsEditorDialog::moveSelected(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // The row needs its own test: with nothing selected, row -1 and step 1 give target 0, which
    // would pass the other two.
    if (row < 0 || target < 0 || target >= m_filters.size())
        return;
    QList<PandocFilterList::Filter> next = m_filters;
    next.swapItemsAt(row, target);
    setFilters(next);
    // setFilters restores the old position, which now holds the neighbour. Selecting the target
    // keeps the moved filter selected, so repeated clicks carry it further.
    m_list->setCurrentRow(target);
}

void DefaultsEditorDialog::save()
{
    // The signal is sent only when the write reports success, so the sheet is not told of a change
    // that did not happen.
    if (!m_path.isEmpty() && PandocDefaultsFiles::write(m_path, m_text->toPlainText()))
        emit written();
    accept();
}

} // namespace velto
