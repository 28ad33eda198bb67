/*
 * Lists a document's earlier versions in a dialog and shows the chosen one as a diff or as full
 * text. The constructor builds the widgets and starts loadVersions, whose worker posts the list
 * back to the main thread; a choice of row then leads to refreshSelection, which compares in a
 * worker and posts back the same way. Both paths end in showBody, which redraws from m_versions,
 * m_selected, m_preview, m_diff and the stored mode. The workers get copies of what they need, so
 * members and widgets are touched on the main thread only.
 */
#include "app/review/VersionBrowserView.h"

#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/DiffLineList.h"
#include "app/review/ReviewSheetParts.h"
#include "app/review/SheetRowDelegate.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

DiffLineList::Look versionLook()
{
    DiffLineList::Look look;
    look.tintOpacity = 0.12;
    look.colouredMarkers = true;
    look.monospaced = true;
    look.markerWidth = 10;
    return look;
}

} // namespace

VersionBrowserView::VersionBrowserView(ProjectModel &model, const QUuid &documentID, Preferences &prefs,
                                       ConflictCopies *conflicts, QWidget *parent)
    : QDialog(parent), m_model(model), m_document(documentID), m_prefs(prefs), m_conflicts(conflicts)
{
    setWindowTitle(tr("Versions"));
    setWindowModality(Qt::WindowModal);
    // The smallest width, 640, still holds the list's minimum of 180 and the detail's 320 set
    // below.
    setMinimumSize(640, 420);
    resize(820, 540);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    m_title = ReviewSheetParts::heading(QString(), this);
    header->addWidget(m_title);
    header->addStretch(1);
    m_modePicker = new QWidget(this);
    auto *segments = new QHBoxLayout(m_modePicker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    m_modes = new QButtonGroup(this);
    for (const auto &[title, value] : {std::pair{tr("Changes"), QStringLiteral("diff")},
                                       std::pair{tr("Full Text"), QStringLiteral("text")}}) {
        auto *segment = new QPushButton(title, m_modePicker);
        segment->setCheckable(true);
        // Push buttons in a dialog are auto-default unless told otherwise and would take Enter
        // when focused; with this off, Enter goes to the default button, Restore.
        segment->setAutoDefault(false);
        // The stored preference value travels with the button, so the click handler needs no
        // mapping from button to mode.
        segment->setProperty("mode", value);
        segment->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
        m_modes->addButton(segment);
        segments->addWidget(segment);
    }
    m_modePicker->setToolTip(tr("Changes compares this version with the text in the editor now"));
    // buttonClicked comes from clicks and not from setChecked, so showBody can set the segments
    // without calling setMode again.
    connect(m_modes, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton *button) { setMode(button->property("mode").toString()); });
    header->addWidget(m_modePicker);
    m_count = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    header->addWidget(m_count);
    column->addLayout(header);
    column->addWidget(new Divider(this));

    m_body = new QStackedWidget(this);
    // The order of the pages matters: this one is index 0 and the splitter, added further down, is
    // index 1. showBody and showsEmptyState use these numbers.
    m_body->addWidget(ReviewSheetParts::emptyState(
        QStringLiteral("clock.arrow.circlepath"), 32, tr("No earlier versions of this document."),
        tr("Versions are recorded as the document autosaves \u2014 on this computer and, via the project's "
                       "synced history, on your other devices too."),
        360, m_body));
    auto *split = new QSplitter(Qt::Horizontal, m_body);
    m_list = new QListWidget(split);
    m_list->setMinimumWidth(180);
    m_list->setMaximumWidth(280);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setItemDelegate(new SheetRowDelegate(m_list));
    auto *detail = new QWidget(split);
    detail->setMinimumWidth(320);
    auto *detailColumn = tightColumn(detail);
    m_summary = new QWidget(detail);
    auto *summaryRow = new QHBoxLayout(m_summary);
    summaryRow->setContentsMargins(10, 5, 10, 5);
    summaryRow->setSpacing(10);
    m_added = new ToneLabel(PanelStyle::Tone::green, PanelStyle::TextStyle::caption, m_summary);
    m_removed = new ToneLabel(PanelStyle::Tone::red, PanelStyle::TextStyle::caption, m_summary);
    m_comparedWith = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_summary);
    summaryRow->addWidget(m_added);
    summaryRow->addWidget(m_removed);
    summaryRow->addWidget(m_comparedWith);
    summaryRow->addStretch(1);
    detailColumn->addWidget(m_summary);
    detailColumn->addWidget(new Divider(detail));
    m_detail = new QStackedWidget(detail);
    m_fullText = new QPlainTextEdit(m_detail);
    m_fullText->setReadOnly(true);
    m_fullText->setFrameShape(QFrame::NoFrame);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(12);
    m_fullText->setFont(fixed);
    m_fullText->document()->setDocumentMargin(10);
    m_detail->addWidget(m_fullText);
    m_message = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, m_detail);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setContentsMargins(10, 10, 10, 10);
    m_message->setWordWrap(true);
    m_detail->addWidget(m_message);
    m_lines = new DiffLineList(versionLook(), m_detail);
    m_detail->addWidget(m_lines);
    detailColumn->addWidget(m_detail, 1);
    split->addWidget(m_list);
    split->addWidget(detail);
    // The two widths add up to the 820 the dialog opens with, and 210 lies within the list's
    // limits of 180 and 280.
    split->setSizes({210, 610});
    split->setChildrenCollapsible(false);
    m_body->addWidget(split);
    column->addWidget(m_body, 1);
    column->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    footer->setSpacing(8);
    auto *note = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
    note->setText(tr("Restoring replaces the editor text \u2014 one undoable edit; the current text becomes "
                                 "a version itself on the next save."));
    note->setWordWrap(true);
    footer->addWidget(note, 1);
    auto *close = new QPushButton(tr("Close"), this);
    m_review = new QPushButton(tr("Review as Tracked Changes"), this);
    m_review->setToolTip(tr("Bring this version in as tracked changes so you can accept or reject each "
                                        "difference, instead of replacing the text outright."));
    m_restore = new QPushButton(tr("Restore This Version"), this);
    for (QPushButton *button : {close, m_review, m_restore}) {
        button->setAutoDefault(false);
        footer->addWidget(button);
    }
    // Enter restores the chosen version. While nothing is chosen showBody keeps this button
    // disabled, and Enter then does nothing.
    m_restore->setDefault(true);
    column->addLayout(footer);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_review, &QPushButton::clicked, this, &VersionBrowserView::reviewSelected);
    connect(m_restore, &QPushButton::clicked, this, &VersionBrowserView::restoreSelected);
    // Row -1 means no current row and becomes nullopt. Comparing with m_selected first means code
    // that sets m_selected before moving the row, as the end of loading does, does not start a
    // second comparison from here.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        const std::optional<int> index = row >= 0 ? std::optional(row) : std::nullopt;
        if (index != m_selected) {
            m_selected = index;
            refreshSelection();
        }
    });

    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    m_title->setText(tr("Versions of \u201C%1\u201D").arg(item ? item->title : QString()));
    // The list arrives through the event loop later, so the showBody call below draws the state
    // without versions first. It is also the only drawing there is when loadVersions returns
    // early.
    loadVersions();
    showBody();
}

// Read from the preferences on each call, with no copy kept in the view; with nothing stored the
// changes are shown.
QString VersionBrowserView::mode() const
{
    return m_prefs.stringValue(modeKey, QStringLiteral("diff"));
}

// Needs no new comparison: m_preview and m_diff come from the same result, so switching only
// redraws.
void VersionBrowserView::setMode(const QString &mode)
{
    m_prefs.setString(modeKey, mode);
    showBody();
}

QString VersionBrowserView::rowDateText(const QDateTime &date)
{
    if (!date.isValid() || date <= VersionList::distantPast())
        return tr("Unknown date");
    return ReviewSheetParts::rowDate(date);
}

QString VersionBrowserView::titleText() const { return m_title->text(); }
QString VersionBrowserView::countText() const { return m_count->text(); }
QString VersionBrowserView::summaryText() const
{
    // isVisibleTo asks whether the row would show if the dialog did, so the answer is right even
    // before the dialog is on screen.
    return m_summary->isVisibleTo(this) ? m_added->text() + u' ' + m_removed->text() + u' ' + m_comparedWith->text()
                                        : QString();
}
// Takes the text from whichever detail page is current, so it follows the choice showBody made
// last.
QString VersionBrowserView::bodyText() const
{
    if (m_detail->currentWidget() == m_fullText)
        return m_fullText->toPlainText();
    if (m_detail->currentWidget() == m_message)
        return m_message->text();
    QStringList lines;
    for (const DiffLineList::Row &row : m_lines->rows())
        lines.append(row.text);
    return lines.join(u'\n');
}
bool VersionBrowserView::showsEmptyState() const { return m_body->currentIndex() == 0; }
bool VersionBrowserView::showsModePicker() const { return m_modePicker->isVisibleTo(this); }
QString VersionBrowserView::rowText(int row) const
{
    // item() returns null for a row outside the list, which gives an empty string here.
    const QListWidgetItem *item = m_list->item(row);
    return item ? item->text() : QString();
}

void VersionBrowserView::loadVersions()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    if (!item)
        return;
    const QString file = m_model.fileURL(*item);
    if (file.isEmpty())
        return;
    const QString project = m_model.projectURL();
    const QString fileName = QFileInfo(file).fileName();
    // The conflict copies filed for this document, matched on the main
    // thread where the binder lives.
    const QList<ConflictCopy> conflicts = m_conflicts ? m_conflicts->copiesFiledFor(m_document) : QList<ConflictCopy>{};
    m_loading = true;
    // The view may be closed and deleted while the worker reads files. The worker only carries
    // this pointer along; it is tested on the main thread, where the view lives.
    QPointer<VersionBrowserView> self(this);
    BackgroundWork::start([self, project, fileName, conflicts] {
        QList<BrowserVersion> versions = VersionList::load(project, fileName, conflicts);
        // Posted to qApp, which outlives the view, so the worker never has to use the view itself
        // as the receiver.
        QMetaObject::invokeMethod(
            qApp,
            [self, versions] {
                if (!self)
                    return;
                self->m_loading = false;
                // Set before the rows change, because a row number is also an index into
                // m_versions and a row change can run refreshSelection, which reads it.
                self->m_versions = versions;
                self->m_list->clear();
                for (const BrowserVersion &version : versions) {
                    auto *row = new QListWidgetItem(self->m_list);
                    const QString tag = version.isSynced     ? tr("Synced history")
                                        : version.isConflict ? tr("Conflict copy")
                                                             : QString();
                    // load leaves the device unset, so that part of the row is empty for its
                    // versions.
                    SheetRowDelegate::setRow(*row, rowDateText(version.date), version.device.value_or(QString()), tag,
                                             version.isSynced ? PanelStyle::Tone::link : PanelStyle::Tone::orange,
                                             true);
                }
                // Selects the newest version. m_selected is set before the row so that the row
                // handler finds them equal and stays quiet; the explicit refreshSelection then
                // runs one comparison, or clears the detail when the list is empty.
                self->m_selected = versions.isEmpty() ? std::nullopt : std::optional(0);
                self->m_list->setCurrentRow(self->m_selected.value_or(-1));
                self->refreshSelection();
            },
            Qt::QueuedConnection);
    });
}

void VersionBrowserView::select(std::optional<int> index)
{
    // An index outside the list clears the selection: with three versions, 3 and -1 both end as
    // nullopt.
    if (index && (*index < 0 || *index >= m_versions.size()))
        index.reset();
    m_list->setCurrentRow(index.value_or(-1));
    // Usually the row handler has already stored the index and refreshed, and this is skipped. It
    // still matters when the list's row did not change, since no signal comes then.
    if (index != m_selected) {
        m_selected = index;
        refreshSelection();
    }
}

void VersionBrowserView::refreshSelection()
{
    if (!m_selected || *m_selected >= m_versions.size()) {
        m_preview.clear();
        m_diff.clear();
        showBody();
        return;
    }
    const int index = *m_selected;
    const QString path = m_versions.at(index).path;
    // Taken here on the main thread and passed by value. The comparison is against the text at
    // this moment; later edits do not start a new one.
    const QString current = m_model.documentText(m_document);
    // Numbers the requests so that late results can be told apart. Choosing row 0, then 1, then 0
    // again makes requests 1, 2 and 3; the first result has the right index but an old number, and
    // is dropped.
    const quint64 generation = ++m_generation;
    m_comparing = true;
    QPointer<VersionBrowserView> self(this);
    BackgroundWork::start([self, generation, index, path, current] {
        const std::optional<VersionList::VersionPreview> result = VersionList::preview(path, current);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, index, result] {
                // The index is checked as well as the number, because clearing the selection does
                // not raise m_generation.
                if (!self || generation != self->m_generation || self->m_selected != index)
                    return;
                self->m_comparing = false;
                self->m_preview = result ? result->text : QString();
                self->m_diff = result ? result->diff : QList<DiffLine>{};
                self->showBody();
            },
            Qt::QueuedConnection);
    });
    // Draws at once so that Review and Restore follow the new selection without waiting for the
    // comparison.
    showBody();
}

// Sets every part that depends on the state on each call, so callers change the state first and
// then call this, in any order and as often as they like.
void VersionBrowserView::showBody()
{
    const qsizetype n = m_versions.size();
    m_count->setText(tr("%n earlier version(s)", nullptr, int(n)));
    m_body->setCurrentIndex(n == 0 ? 0 : 1);
    m_modePicker->setVisible(n > 0);
    const bool diffMode = mode() == QLatin1String("diff");
    // Compares two booleans so that exactly one segment ends up checked: for any stored mode other
    // than "diff", the Changes segment gets false and Full Text gets true.
    for (QAbstractButton *segment : m_modes->buttons())
        segment->setChecked((segment->property("mode").toString() == QLatin1String("diff")) == diffMode);
    const bool chosen = m_selected.has_value();
    m_review->setEnabled(chosen);
    m_restore->setEnabled(chosen);
    m_summary->setVisible(diffMode && chosen);
    // The diff is trimmed to the surroundings of its changes but still holds every changed line.
    const auto [added, removed] = TextDiff::summary(m_diff);
    m_added->setText(QStringLiteral("+ %1").arg(added));
    m_removed->setText(QStringLiteral("\u2212 %1").arg(removed));
    m_comparedWith->setText(m_diff.isEmpty() ? tr("Identical to the current text")
                                             : tr("compared with the editor now"));
    if (!diffMode) {
        m_fullText->setPlainText(m_preview.isEmpty() ? tr("Select a version to preview it.") : m_preview);
        PanelStyle::setForeground(m_fullText, m_preview.isEmpty() ? PanelStyle::secondary(palette())
                                                                   : palette().color(QPalette::Text));
        m_detail->setCurrentWidget(m_fullText);
    } else if (!chosen) {
        m_message->setText(tr("Select a version to see what changed."));
        m_detail->setCurrentWidget(m_message);
    } else if (m_diff.isEmpty()) {
        m_message->setText(tr("This version matches the current text exactly."));
        m_detail->setCurrentWidget(m_message);
    } else {
        // Passes the same gapText that changesWithContext puts between distant changes.
        m_lines->setRows(DiffLineList::lineRows(m_diff, VersionList::gapText));
        m_detail->setCurrentWidget(m_lines);
    }
}

void VersionBrowserView::restoreSelected()
{
    // Also callable without the button, so the selection is checked here and not left to the
    // button's disabled state.
    if (!m_selected || *m_selected >= m_versions.size())
        return;
    // Hands over the version's path rather than m_preview, so it does not depend on the comparison
    // having arrived.
    m_model.restoreVersion(m_document, m_versions.at(*m_selected).path);
    accept();
}

void VersionBrowserView::reviewSelected()
{
    if (!m_selected || *m_selected >= m_versions.size())
        return;
    // Works from the path too, and leaves the current text to the model instead of passing the
    // diff shown here.
    m_model.reviewVersionAsChanges(m_document, m_versions.at(*m_selected).path);
    accept();
}

} // namespace velto
