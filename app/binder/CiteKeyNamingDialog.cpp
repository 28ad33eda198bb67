/*
 * Lets the user pick a bibliography entry whose key gives a file its new name. The title and file
 * name form a hint that ranks the references, fillList shows those matching the search, and
 * showChoice brings the proposed name and the Rename button in line with m_chosen. That member,
 * not the list's current row, holds the choice, and proposedName reads it.
 */
#include "app/binder/CiteKeyNamingDialog.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

CiteKeyNamingDialog::CiteKeyNamingDialog(const QString &title, const std::optional<QString> &fileName,
                                         const QList<BibEntry> &references, QWidget *parent)
    : QDialog(parent), m_fileName(fileName), m_references(references)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name; "a/b.pdf" becomes
    // "b.pdf".
    const QString currentName = fileName ? fileName->mid(fileName->lastIndexOf(u'/') + 1) : QString();
    m_hint = CiteKeyNaming::hint(title, currentName);
    // Ranking and preselection come before the widgets because the first fillList and showChoice
    // read their results.
    m_ranked = CiteKeyNaming::rank(references, m_hint);
    m_chosen = CiteKeyNaming::preselected(m_ranked);

    setWindowTitle(tr("Name by Citation Key"));
    setMinimumWidth(560);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);
    auto *heading = new QLabel(tr("Name by Citation Key"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *explanation = new QLabel(tr("Renames %1 after a reference in your bibliography. The binder title stays; "
                                      "links and boards follow the new name.")
                                       .arg(Unicode::quotedName(currentName)),
                                   this);
    explanation->setWordWrap(true);
    explanation->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(explanation);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search references"));
    layout->addWidget(m_search);
    m_list = new QListWidget(this);
    m_list->setMinimumHeight(240);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list);

    auto *bottom = new QHBoxLayout;
    m_newName = new QLabel(this);
    m_newName->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_newName->setForegroundRole(QPalette::PlaceholderText);
    bottom->addWidget(m_newName, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
    m_rename->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(m_search, &QLineEdit::textChanged, this, [this] { fillList(); });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        // Filtering empties the list for a moment; that is no choice.
        if (current) {
            m_chosen = current->data(Qt::UserRole).toString();
            showChoice();
        }
    });
    // fillList silences the list's signals, so the preselected row does not reach the handler
    // above and showChoice has to be called directly.
    fillList();
    showChoice();
    m_search->setFocus();
}

// Ranks all references again with the longer hint. A choice that already stands is kept even if
// another reference now ranks higher; only an open choice is preselected anew.
void CiteKeyNamingDialog::addToHint(const QString &text)
{
    if (text.isEmpty())
        return;
    m_hint += text;
    m_ranked = CiteKeyNaming::rank(m_references, m_hint);
    if (!m_chosen)
        m_chosen = CiteKeyNaming::preselected(m_ranked);
    fillList();
    showChoice();
}

QString CiteKeyNamingDialog::proposedName() const
{
    // Empty while nothing is chosen.
    return m_chosen ? CiteKeyNaming::proposedName(*m_chosen, m_fileName) : QString();
}

void CiteKeyNamingDialog::fillList()
{
    // A chosen reference that the search hides stays chosen.
    const std::optional<QString> chosen = m_chosen;
    // Clearing the list and setting the current row would otherwise run the handler that
    // overwrites m_chosen, so typing in the search could change the choice.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const CiteKeyNaming::Match &match : CiteKeyNaming::matches(m_ranked, m_search->text())) {
        QString text = match.entry.key + QStringLiteral("   ") + match.entry.displayLine();
        if (match.isBestMatch())
            text += QStringLiteral("   ") + tr("Best match");
        auto *row = new QListWidgetItem(text, m_list);
        // The handler reads the key from here, since the visible text also carries the display
        // line and perhaps the best match mark.
        row->setData(Qt::UserRole, match.entry.key);
        row->setToolTip(match.entry.displayLine());
        if (chosen && *chosen == match.entry.key)
            m_list->setCurrentItem(row);
    }
    m_chosen = chosen;
}

void CiteKeyNamingDialog::showChoice()
{
    m_newName->setText(m_chosen ? tr("New name: ") + proposedName() : QString());
    // Without a choice there is no name to offer, so Rename stays disabled.
    m_rename->setEnabled(m_chosen.has_value());
}

} // namespace velto
