/*
 * Runs the Go To dialog: one list whose rows come from the chosen tab, narrowed by the filter.
 * reload reads a tab's data from the model, and refill filters that data and turns it into rows,
 * so a new filter needs refill alone. refill also stores the filtered results, which activate and
 * the row menu read by row number, so rows and results must come from the same pass. Text hits and
 * the review and figure rows arrive later through signals, whose handlers first check that the tab
 * or filter still wants them. Choosing a row closes the dialog and then shows the target, except
 * for a tag, which becomes a filter on the documents tab.
 */
#include "app/panels/quick/NavigatorDialog.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/navigation/FuzzyMatch.h"
#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/tags/TagRename.h"
#include "app/model/tags/Tags.h"
#include "app/panels/PanelStyle.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace velto {

namespace {

// The form in which a document id is posted with a citation: no braces and capital letters, so
// {1a2b...} becomes 1A2B...
QString uuidText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Gives one mark as start and length: "cat" in "The Cat sat" gives 4 and 3. indexOf finds an empty
// text at 0, so that case is refused to avoid a mark of no length.
QList<std::pair<qsizetype, qsizetype>> firstOccurrence(const QString &line, const QString &match)
{
    const qsizetype at = line.indexOf(match, 0, Qt::CaseInsensitive);
    if (at < 0 || match.isEmpty())
        return {};
    return {{at, match.size()}};
}

} // namespace

// The base class is given the placeholder of "all" because the saved tab is read only in the body,
// which then sets the right one.
NavigatorDialog::NavigatorDialog(ProjectModel &model, Preferences &preferences, QWidget *parent)
    : QuickListDialog(NavigatorRows::placeholder(QStringLiteral("all")), QSize(640, 480), parent),
      m_model(&model),
      m_preferences(preferences),
      m_texts(model),
      m_textSearch(m_texts),
      m_tabRows(m_texts)
{
    setWindowTitle(tr("Go To"));
    // Opens on the tab stored by setTab, or on "all" when none has been stored.
    m_tab = preferences.stringValue(QString::fromLatin1(NavigatorRows::tabKey), QStringLiteral("all"));
    filterField()->setPlaceholderText(NavigatorRows::placeholder(m_tab));

    auto *strip = new QWidget(this);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(4);
    for (const NavigatorRows::TabInfo &info : NavigatorRows::tabs()) {
        const QString id = QString::fromLatin1(info.id);
        auto *button = new QPushButton(tr(info.title), strip);
        button->setCheckable(true);
        // A click on a tab leaves the keyboard in the filter field, so the writer can go on
        // typing.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, id] { setTab(id); });
        m_tabButtons.insert(id, button);
        row->addWidget(button);
    }
    row->addStretch(1);
    addStrip(strip);
    centreEmptyText();

    // A reference row's menu: show it, or cite it where the caret is.
    listView()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listView(), &QListView::customContextMenuRequested, this, &NavigatorDialog::showRowMenu);

    m_search.setSingleShot(true);
    m_search.setInterval(textSearchDelayMilliseconds);
    connect(&m_search, &QTimer::timeout, this, &NavigatorDialog::runTextSearch);
    connect(&m_textSearch, &NavigatorTextSearch::hitsChanged, this, [this] {
        if (!NavigatorRows::searchesText(m_tab, filterField()->text()))
            return; // the filter was cleared or the tab changed meanwhile
        // Text rows hold indexes into m_hits, so the list is replaced only together with the
        // refill below.
        m_hits = m_textSearch.hits();
        // The writer may have moved down the list before the hits came; the highlight goes back to
        // the same row number afterwards.
        const int keep = highlighted();
        refill();
        setHighlighted(keep);
    });
    connect(&m_tabRows, &NavigatorTabRows::loaded, this, [this] {
        if (m_tabRows.tab() != m_tab)
            return; // the tab changed meanwhile
        // Both lists are taken whichever tab was read; refill uses the one its tab shows.
        m_stops = m_tabRows.stops();
        m_figures = m_tabRows.figures();
        const int keep = highlighted();
        refill();
        setHighlighted(keep);
    });
    connect(filterField(), &QLineEdit::textChanged, this, [this] { scheduleTextSearch(); });
    // Another document chosen elsewhere (a remote selection, the binder
    // behind the sheet): its headings and hits.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QStringLiteral("editorSelection"))
            reload();
    });
    // Comments resolved or suggestions decided elsewhere leave the list at once.
    const ProjectReview &review = ProjectReview::of(model);
    // Other tabs need nothing here, because setTab reloads when the writer comes to the review
    // tab.
    const auto reloadReview = [this] {
        if (m_tab == u"review")
            reload();
    };
    connect(&review.comments(), &ProjectComments::sidecarCommentsChanged, this, reloadReview);
    connect(&review.suggestions(), &ProjectSuggestions::suggestionsChanged, this, reloadReview);
    // The constructor sets m_tab directly, without setTab, so the two steps that setTab would end
    // with are done here.
    styleTabs();
    reload();
}

QDialog *NavigatorDialog::create(ProjectModel &model, QWidget *window)
{
    return new NavigatorDialog(model, Preferences::shared(), window);
}

// An id that has no button gives null.
QPushButton *NavigatorDialog::tabButton(const QString &tab) const
{
    return m_tabButtons.value(tab);
}

// Changes m_tab before reload, which chooses by it what to read. The filter text stays, so the
// same words can be tried on another tab.
void NavigatorDialog::setTab(const QString &tab)
{
    // The click has already flipped the checkable button, so clicking the current tab would leave
    // it unchecked; styleTabs sets it right. The data is not read again.
    if (tab == m_tab) {
        styleTabs();
        return;
    }
    m_tab = tab;
    m_preferences.setString(QString::fromLatin1(NavigatorRows::tabKey), tab);
    filterField()->setPlaceholderText(NavigatorRows::placeholder(tab));
    styleTabs();
    // The old row number means nothing in another tab's list, so the highlight starts at the top.
    listModel().setHighlighted(0);
    reload();
}

void NavigatorDialog::styleTabs()
{
    const QPalette &colours = palette();
    const QColor accent = PanelStyle::accent(colours);
    QColor faint = colours.color(QPalette::WindowText);
    faint.setAlphaF(0.06f);
    const QFont callout = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    for (auto it = m_tabButtons.constBegin(); it != m_tabButtons.constEnd(); ++it) {
        const bool selected = it.key() == m_tab;
        QPushButton *button = it.value();
        button->setChecked(selected);
        QFont face = callout;
        face.setWeight(selected ? QFont::DemiBold : QFont::Normal);
        button->setFont(face);
        const QColor text = selected ? QColor(Qt::white) : colours.color(QPalette::WindowText);
        const QColor fill = selected ? accent : faint;
        // HexArgb keeps the alpha: with black text the faint fill is #0f000000. The plain colour
        // name would drop it and paint the button solid.
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 11px; padding: 4px 10px;"
                                             " color: %1; background: %2; }")
                                  .arg(text.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    }
}

// Empty both when the model is gone and when it has no primary selection, so callers need only one
// test.
std::optional<QUuid> NavigatorDialog::currentDocument() const
{
    return m_model ? m_model->primarySelectionID() : std::nullopt;
}

// Reads only what the current tab shows, then refills. The data of the other tabs stays as last
// read and is read anew when the writer opens them.
void NavigatorDialog::reload()
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    const std::optional<BinderItem> trash = model.trashFolder();
    const auto loadHeadings = [&] {
        // Cleared first, so that with no current document the headings of the previous one do not
        // remain.
        m_headings.clear();
        if (const std::optional<QUuid> current = currentDocument())
            m_headings = DocumentNavigator::headings(model.documentText(*current));
    };
    if (m_tab == u"all") {
        loadHeadings();
        m_documents = NavigatorRows::documentRows(model.root(), trash ? std::optional(trash->id) : std::nullopt);
        m_bibliography = ProjectBibliography::of(model).entries();
        // The hits belong to the documents as they were before, so the search is scheduled again;
        // the call also drops hits that the filter no longer asks for.
        scheduleTextSearch();
    } else if (m_tab == u"documents") {
        m_documents = NavigatorRows::documentRows(model.root(), trash ? std::optional(trash->id) : std::nullopt);
    } else if (m_tab == u"tags") {
        m_tags = NavigatorRows::tagRows(model.buildTagIndex());
    } else if (m_tab == u"headings") {
        loadHeadings();
    } else if (m_tab == u"references") {
        m_bibliography = ProjectBibliography::of(model).entries();
    } else if (m_tab == u"review") {
        // The rows shown so far stay until the new ones arrive.
        m_documents = NavigatorRows::documentRows(model.root(), trash ? std::optional(trash->id) : std::nullopt);
        const ProjectReview &review = ProjectReview::of(model);
        // searchedDocuments reads m_documents, so the document rows have to be built before this
        // call.
        m_tabRows.loadReview(searchedDocuments(),
                             {review.comments().sidecarComments(), review.suggestions().suggestions()});
    } else { // the manuscript's figures, counted over the manuscript
        m_tabRows.loadFigures(
            NavigatorRows::binderDocuments(model.root(), trash ? std::optional(trash->id) : std::nullopt, true));
    }
    // For the review and figure tabs this shows the earlier rows or the reading message; the
    // loaded handler refills again with the new ones.
    refill();
}

// Carries over id and title in the order of m_documents, so the result is as fresh as the last
// reload that filled them.
QList<NavigatorRows::SearchedDocument> NavigatorDialog::searchedDocuments() const
{
    QList<NavigatorRows::SearchedDocument> documents;
    for (const NavigatorRows::DocRow &row : m_documents)
        documents.append({row.id, row.title});
    return documents;
}

// Each branch stores its filtered list in a member and appends one entry for each element in the
// same order. activate and showRowMenu read that member by row number, so sorting or skipping
// entries here alone would make a row open something else.
void NavigatorDialog::refill()
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    const QString filter = filterField()->text();
    // Collects the documents that carry a tag from an index built at each call. A text that
    // Tags::normalized turns down is looked up as it was typed.
    const auto tagLookup = [&model](const QString &tag) {
        // The index keys a tag by the first form written: any case matches.
        const QString wanted = Tags::normalized(tag).value_or(tag);
        const QMap<QString, QList<QUuid>> index = model.buildTagIndex();
        IdSet set;
        for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
            if (it.key().compare(wanted, Qt::CaseInsensitive) == 0)
                set.unite(IdSet(it.value().begin(), it.value().end()));
        }
        return set;
    };
    QList<QuickEntry> entries;
    const auto documentEntry = [](const NavigatorRows::DocRow &row, const QString &query) {
        QuickEntry entry;
        entry.title = row.title;
        // A filter beginning with "#" asks for a tag, so its letters are not marked in the title.
        entry.marks = query.startsWith(u'#') ? decltype(entry.marks)() : FuzzyMatch::marks(query, row.title);
        entry.symbol = QStringLiteral("doc.text");
        entry.detail = row.path;
        entry.detailElidesHead = true;
        return entry;
    };
    const auto headingEntry = [](const NavigatorRows::Heading &heading, const QString &query) {
        QuickEntry entry;
        entry.title = heading.title;
        entry.marks = FuzzyMatch::marks(query, heading.title);
        entry.symbol = QStringLiteral("number");
        // Level 1 gets no indent and level 3 gets 24; the lower bound keeps a level below 1 from
        // giving a negative one.
        entry.indent = int(std::max<qint64>(0, heading.level - 1)) * 12;
        entry.strong = heading.level <= 1;
        if (heading.unnumbered)
            entry.detail = tr("unnumbered");
        return entry;
    };
    const auto referenceEntry = [](const BibEntry &reference) {
        QuickEntry entry;
        entry.title = NavigatorRows::referenceByline(reference);
        entry.subtitle = reference.title.value_or(QString());
        entry.symbol = QStringLiteral("quote.opening");
        entry.detail = u'@' + reference.key;
        entry.detailMonospace = true;
        entry.toolTip = tr("Return shows it in the Bibliography; right-click to cite it at the caret");
        return entry;
    };

    if (m_tab == u"all") {
        // m_all holds the entries in display order and also the filtered lists that a row's index
        // points into. Text rows differ: their index points into m_hits, so m_hits must not change
        // without a new call.
        m_all = NavigatorRows::allEntries(filter, m_headings, m_documents, m_bibliography, m_hits, tagLookup);
        for (const NavigatorRows::AllEntry &item : std::as_const(m_all.entries)) {
            // A section header carries no row, so there is nothing to open for it.
            if (!item.row) {
                entries.append(QuickEntry::header(item.header));
                continue;
            }
            const NavigatorRows::AllRow &row = *item.row;
            switch (row.kind) {
            case NavigatorRows::AllRow::Kind::heading:
                entries.append(headingEntry(m_all.headings.at(row.index), filter));
                break;
            case NavigatorRows::AllRow::Kind::document:
                entries.append(documentEntry(m_all.documents.at(row.index), filter));
                break;
            case NavigatorRows::AllRow::Kind::reference:
                entries.append(referenceEntry(m_all.references.at(row.index)));
                break;
            case NavigatorRows::AllRow::Kind::text: {
                const NavigatorRows::TextHit &hit = m_hits.at(row.index);
                QuickEntry entry;
                entry.title = hit.line;
                entry.marks = firstOccurrence(hit.line, hit.match);
                entry.symbol = QStringLiteral("text.alignleft");
                entry.maxLines = 2;
                if (!hit.here)
                    entry.detail = hit.documentTitle;
                entries.append(entry);
                break;
            }
            }
        }
    } else if (m_tab == u"documents") {
        m_shownDocuments = NavigatorRows::filteredDocuments(m_documents, filter, tagLookup);
        for (const auto &row : std::as_const(m_shownDocuments))
            entries.append(documentEntry(row, filter));
    } else if (m_tab == u"tags") {
        m_shownTags = NavigatorRows::filteredTags(m_tags, filter);
        for (const auto &row : std::as_const(m_shownTags)) {
            QuickEntry entry;
            entry.title = u'#' + row.tag;
            entry.marks = FuzzyMatch::marks(filter, row.tag);
            // The marks were found in the bare tag while the title has a "#" before it: a mark at
            // 0 in "draft" belongs at 1 in "#draft".
            for (auto &mark : entry.marks)
                ++mark.first; // after the "#"
            entry.symbol = QStringLiteral("tag");
            entry.detail = QString::number(row.count);
            entry.detailMonospace = true;
            entries.append(entry);
        }
    } else if (m_tab == u"headings") {
        m_shownHeadings = NavigatorRows::filteredHeadings(m_headings, filter);
        for (const auto &heading : std::as_const(m_shownHeadings))
            entries.append(headingEntry(heading, filter));
    } else if (m_tab == u"references") {
        m_shownReferences = NavigatorRows::referenceRows(m_bibliography, filter);
        for (const auto &reference : std::as_const(m_shownReferences))
            entries.append(referenceEntry(reference));
    } else if (m_tab == u"review") {
        m_shownStops = NavigatorRows::filteredReviewStops(m_stops, filter);
        for (const auto &stop : std::as_const(m_shownStops)) {
            QuickEntry entry;
            // Without a quote the detail moves up into the title, so the row is not blank, and the
            // subtitle stays empty so the detail does not show twice.
            entry.title = stop.quote.isEmpty() ? stop.detail : stop.quote;
            entry.subtitle = stop.quote.isEmpty() ? QString() : stop.detail;
            entry.symbol = stop.isSuggestion ? QStringLiteral("pencil.line") : QStringLiteral("text.bubble");
            entry.detail = stop.author.isEmpty() ? stop.documentTitle : stop.author + QStringLiteral(" \u00B7 ")
                                                                           + stop.documentTitle;
            entries.append(entry);
        }
    } else {
        m_shownFigures = NavigatorRows::filteredFigures(m_figures, filter);
        for (const auto &figure : std::as_const(m_shownFigures)) {
            QuickEntry entry;
            entry.title = figure.label;
            entry.marks = FuzzyMatch::marks(filter, figure.label);
            entry.subtitle = figure.caption;
            entry.symbol = QStringLiteral("photo");
            // A figure referenced three times in "Intro" reads "×3 · Intro"; one with no reference
            // reads "not referenced · Intro", in orange.
            entry.detail = (figure.referenceCount > 0 ? QStringLiteral("\u00D7%1").arg(figure.referenceCount)
                                                      : tr("not referenced"))
                         + QStringLiteral(" \u00B7 ") + figure.documentTitle;
            if (figure.referenceCount == 0)
                entry.detailColor = PanelStyle::orange(palette());
            entries.append(entry);
        }
    }
    // Until a tab's rows have been read, an empty list says so instead of
    // telling the writer there is nothing to find.
    const bool reading = (m_tab == u"review" || m_tab == u"figures") && m_tabRows.isLoading();
    setEntries(entries, reading ? tr("Reading the documents\u2026")
                                : NavigatorRows::emptyText(m_tab, filter, !m_bibliography.isEmpty()));
}

// With text in the filter the arrow keys are left to the field, to move its caret. With an empty
// filter they change the tab: Left goes back, any other key given here goes forward.
bool NavigatorDialog::sideKey(int key)
{
    if (!filterField()->text().isEmpty())
        return false;
    setTab(NavigatorRows::cycledTab(m_tab, key == Qt::Key_Left ? -1 : 1));
    return true;
}

void NavigatorDialog::setFilter(const QString &text)
{
    // A changed text also fires textChanged, so the text search is scheduled as well; the refill
    // below brings the list up to date without waiting for it.
    filterField()->setText(text);
    listModel().setHighlighted(0);
    refill();
}

void NavigatorDialog::scheduleTextSearch()
{
    m_search.stop();
    if (!NavigatorRows::searchesText(m_tab, filterField()->text())) {
        if (!m_hits.isEmpty()) {
            // Rows of the last refill may still point into m_hits, so emptying it must be followed
            // by a refill at once. When there were no hits the list is left alone.
            m_hits.clear();
            refill();
        }
        return;
    }
    // Starts the delay over at each change of the filter, so the search runs when typing pauses
    // and not for every letter.
    m_search.start();
}

void NavigatorDialog::runTextSearch()
{
    // After a direct call, a timer still running would start the same search a second time.
    m_search.stop();
    if (!m_model || !NavigatorRows::searchesText(m_tab, filterField()->text()))
        return;
    // Trimmed, so a space typed after "cat" on the way to the next word still searches for "cat".
    // The results come back through hitsChanged.
    const QString query = FuzzyMatch::trimmedOfSpaces(filterField()->text()).toString();
    m_textSearch.search(query, searchedDocuments(), currentDocument());
}

// Only a text hit passes a context, the whole line around the matched word; headings, review stops
// and figures pass an empty one.
void NavigatorDialog::reveal(const QString &word, const QString &context, const QUuid &document)
{
    if (m_model)
        TextReveal::reveal(*m_model, word, context, document);
}

void NavigatorDialog::showReference(const QString &key)
{
    // The key goes in first, so it is already waiting when the bibliography is shown.
    ProjectBibliography::of(*m_model).setPendingRevealKey(key);
    m_model->setShowBibliography(true);
}

void NavigatorDialog::openDocument(const QUuid &id)
{
    m_model->setEditorSelection({id});
}

// Two tabs can hold references. On "all" the row number leads first to m_all.rows and from there
// to the references: row 5 may hold index 1, the second reference. Any other row gives nothing.
std::optional<BibEntry> NavigatorDialog::referenceAt(int row) const
{
    if (m_tab == u"references" && row >= 0 && row < m_shownReferences.size())
        return m_shownReferences.at(row);
    if (m_tab == u"all" && row >= 0 && row < m_all.rows.size()
        && m_all.rows.at(row).kind == NavigatorRows::AllRow::Kind::reference)
        return m_all.references.at(m_all.rows.at(row).index);
    return std::nullopt;
}

void NavigatorDialog::showRowMenu(const QPoint &position)
{
    const QModelIndex index = listView()->indexAt(position);
    if (!index.isValid() || index.row() >= listModel().entries().size())
        return;
    // The view's index counts section headers too. The entry's own row number is the one the
    // result lists are indexed by, so the two must not be mixed.
    const int row = listModel().entries().at(index.row()).row;
    if (m_tab == u"tags" && row >= 0 && row < m_shownTags.size()) {
        QMenu menu(this);
        // Copied, because exec runs an event loop in which a refill can replace m_shownTags.
        const QString tag = m_shownTags.at(row).tag;
        menu.addAction(tr("Rename Tag\u2026"), this, [this, tag] { renameTagAlert(tag)->open(); });
        menu.exec(listView()->viewport()->mapToGlobal(position));
        return;
    }
    const std::optional<BibEntry> reference = referenceAt(row);
    if (!reference)
        return;
    QMenu menu(this);
    const QString key = reference->key;
    menu.addAction(tr("Show in Bibliography"), this, [this, key] {
        // The navigator closes first, so that the bibliography comes up with the dialog out of the
        // way.
        accept();
        showReference(key);
    });
    menu.addAction(tr("Cite at Caret"), this, [this, key] {
        accept();
        citeAtCaret(key);
    });
    menu.exec(listView()->viewport()->mapToGlobal(position));
}

// Builds the alert without showing it; the caller opens it. The alert deletes itself when closed,
// so its pointer must not be kept beyond that.
QDialog *NavigatorDialog::renameTagAlert(const QString &tag)
{
    auto *alert = new QDialog(this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowTitle(tr("Rename Tag"));
    auto *layout = new QVBoxLayout(alert);
    auto *title = new QLabel(tr("Rename Tag"), alert);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *message = new QLabel(tr("Renames it in every document's Keywords and every inline #tag in the text."), alert);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto *name = new QLineEdit(tag, alert);
    name->setPlaceholderText(tr("New name"));
    name->setAccessibleName(tr("New name"));
    // With the old name selected, typing replaces it, while an arrow key keeps it for a small
    // correction.
    name->selectAll();
    layout->addWidget(name);
    auto *buttons = new QDialogButtonBox(alert);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton *rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
    rename->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, alert, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, alert, [this, alert, name, tag] {
        // Read before accept(), since closing the alert leads to its deletion and the field goes
        // with it.
        const QString typed = name->text();
        alert->accept();
        // A name that would not stay one tag, or the same name, changes
        // nothing; the alert closes either way.
        if (m_model)
            TagRename::renameTag(*m_model, tag, typed);
        // The tag rows and their counts come from the model's index, so they are read again to
        // show the result of the rename.
        reload();
    });
    alert->setMinimumWidth(320);
    return alert;
}

// The navigator does not touch the text itself: it posts the key and the current document's id for
// the model. With no current document the id is an empty string.
void NavigatorDialog::citeAtCaret(const QString &key)
{
    const std::optional<QUuid> current = currentDocument();
    NotificationBus::instance().postFor(
        m_model, NotificationBus::Name::InsertCitation,
        QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("docID"), current ? uuidText(*current) : QString()}});
}

// Reads the results stored by the last refill, so a row number is valid only for the list shown
// now. A number outside the current tab's results does nothing, and the dialog stays open.
void NavigatorDialog::activate(int row)
{
    if (!m_model || row < 0)
        return;
    if (m_tab == u"all") {
        if (row >= m_all.rows.size())
            return;
        const NavigatorRows::AllRow &chosen = m_all.rows.at(row);
        switch (chosen.kind) {
        case NavigatorRows::AllRow::Kind::heading: {
            const std::optional<QUuid> current = currentDocument();
            if (!current)
                return; // nowhere to show it: the navigator stays
            const QString title = m_all.headings.at(chosen.index).title;
            accept();
            reveal(title, QString(), *current);
            return;
        }
        case NavigatorRows::AllRow::Kind::document:
            accept();
            openDocument(m_all.documents.at(chosen.index).id);
            return;
        case NavigatorRows::AllRow::Kind::text: {
            // A copy and not a reference, because m_hits can be replaced once accept() has let
            // other code run.
            const NavigatorRows::TextHit hit = m_hits.at(chosen.index);
            accept();
            reveal(hit.match, hit.line, hit.documentID);
            return;
        }
        case NavigatorRows::AllRow::Kind::reference: {
            const QString key = m_all.references.at(chosen.index).key;
            accept();
            showReference(key);
            return;
        }
        }
        return;
    }
    if (m_tab == u"documents" && row < m_shownDocuments.size()) {
        const QUuid id = m_shownDocuments.at(row).id;
        accept();
        openDocument(id);
    } else if (m_tab == u"tags" && row < m_shownTags.size()) {
        const QString tag = m_shownTags.at(row).tag;
        // The dialog stays open here. The tab changes first, which loads the document rows, and
        // then the filter narrows them: choosing "draft" lists the documents for "#draft". The
        // documents tab is also stored as the last one used.
        setTab(QStringLiteral("documents"));
        setFilter(u'#' + tag);
    } else if (m_tab == u"headings" && row < m_shownHeadings.size()) {
        const std::optional<QUuid> current = currentDocument();
        if (!current)
            return;
        const QString title = m_shownHeadings.at(row).title;
        accept();
        reveal(title, QString(), *current);
    } else if (m_tab == u"references" && row < m_shownReferences.size()) {
        const QString key = m_shownReferences.at(row).key;
        accept();
        showReference(key);
    } else if (m_tab == u"review" && row < m_shownStops.size()) {
        const NavigatorRows::ReviewStop stop = m_shownStops.at(row);
        accept();
        // Looks for the same text that refill put in the row's title: the quote, or the detail
        // when there is no quote.
        reveal(stop.quote.isEmpty() ? stop.detail : stop.quote, QString(), stop.documentID);
    } else if (m_tab != u"review" && m_tab != u"references" && m_tab != u"headings" && m_tab != u"tags"
               && m_tab != u"documents" && row < m_shownFigures.size()) {
        // As in refill, a tab that is none of the named ones counts as the figures. The names are
        // tested again above because a row past the end of another tab's list also falls through
        // to that test.
        const NavigatorRows::Figure figure = m_shownFigures.at(row);
        accept();
        // Searches for the label as it is written in the text: fig:map becomes {#fig:map}. The
        // closing brace keeps it from matching inside {#fig:map2}.
        reveal(QStringLiteral("{#") + figure.label + u'}', QString(), figure.documentID);
    }
}

} // namespace velto
