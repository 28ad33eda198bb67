/*
 * Shows the hits of the project search and keeps the selected row and the model's editor selection
 * in step. Hits travel from ProjectSearchResults through showHits into the list model, and each
 * pass ends by selecting the row again from the project model. The other way, a selected or
 * clicked row sets the editor selection. m_syncing marks selection changes made by the view
 * itself, so that they are not written back as the user's choice. Changes of the search text, the
 * saved searches and the editor selection arrive by name through the model's published signal.
 */
#include "app/panels/search/SearchResultsView.h"

#include "app/model/project/ShownNames.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/search/ProjectSearchResults.h"
#include "app/model/search/SearchHits.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/search/SearchHitDelegate.h"
#include "app/panels/search/SearchResultsRules.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

namespace {

// SnippetRole has the delegate's own number, since the delegate reads the excerpt from this model
// by it; IdRole is the next number after it.
enum Role { SnippetRole = SearchHitDelegate::snippetRole, IdRole };

} // namespace

// The hits as list rows.
class SearchHitListModel : public QAbstractListModel {
public:
    SearchHitListModel(ProjectModel &model, QObject *parent) : QAbstractListModel(parent), m_model(model) {}

    // Replaces all rows by a model reset, which loses the view's selection; showHits therefore
    // selects again afterwards.
    void setHits(const QList<SearchHit> &hits)
    {
        beginResetModel();
        m_hits = hits;
        endResetModel();
    }
    const QList<SearchHit> &hits() const { return m_hits; }

    // A flat list: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_hits.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_hits.size())
            return {};
        const SearchHit &hit = m_hits.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            // A folder the program names (a filter finds folders too) in the
            // writer's language.
            const std::optional<BinderItem> item = m_model.itemWithID(hit.id);
            // Looked up at each call, so a folder's title follows the project as it is now. Other
            // items, and ids the project no longer has, show the title stored in the hit.
            return item && item->isFolder ? ShownNames::binderTitle(*item, m_model.root()) : hit.title;
        }
        case SnippetRole:
            return hit.snippet;
        case IdRole:
            return hit.id;
        default:
            return {};
        }
    }

private:
    ProjectModel &m_model;
    QList<SearchHit> m_hits;
};

// Builds the header and the two pages, connects them, and last fills them from the model's present
// state, because the signals only tell of later changes.
SearchResultsView::SearchResultsView(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(&model)
{
    m_results = new ProjectSearchResults(model, this);
    m_hits = new SearchHitListModel(model, this);

    // Header.
    auto *title = new ToneLabel(Tone::primary, TextStyle::headline, this);
    title->setText(tr("Search Results"));
    m_saved = new ToneLabel(Tone::secondary, TextStyle::caption, this);
    m_saved->setText(tr("Saved"));
    m_save = new SymbolButton(QString(), Tone::accent, this);
    m_save->setText(tr("Save"));
    m_save->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_save->setFont(PanelStyle::font(font(), TextStyle::caption));
    m_save->setToolTip(tr("Save this search as a collection — rerun it live from the binder's ✨ menu or %1").arg(MenuPaths::path({"Edit", "Collections"})));
    auto *done = new SymbolButton(QString(), Tone::accent, this);
    done->setText(tr("Done"));
    done->setToolButtonStyle(Qt::ToolButtonTextOnly);
    done->setFont(PanelStyle::font(font(), TextStyle::caption));
    auto *header = new QHBoxLayout;
    header->setContentsMargins(8, 8, 8, 8);
    header->setSpacing(6);
    header->addWidget(new SymbolLabel(QStringLiteral("magnifyingglass"), Tone::primary, 14, this));
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_saved);
    header->addWidget(m_save);
    header->addWidget(done);

    // The list with its count line, or the empty text.
    m_list = new QListView(this);
    m_list->setModel(m_hits);
    // The view takes no ownership of a delegate, so the list is made its parent.
    m_list->setItemDelegate(new SearchHitDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    // Rows differ in height with the number of their excerpt's lines, so the list must ask for
    // each one's size.
    m_list->setUniformItemSizes(false);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again when the list is resized, as another width wraps the excerpts
    // differently.
    m_list->setResizeMode(QListView::Adjust);
    m_count = new ToneLabel(Tone::tertiary, TextStyle::caption2, this);
    auto *listPage = new QWidget(this);
    auto *listColumn = tightColumn(listPage);
    listColumn->addWidget(m_list, 1);
    listColumn->addWidget(new Divider(listPage));
    auto *countRow = new QHBoxLayout;
    countRow->setContentsMargins(4, 4, 4, 4);
    countRow->addWidget(m_count);
    listColumn->addLayout(countRow);

    m_noMatches = new ToneLabel(Tone::secondary, TextStyle::body, this);
    m_noMatches->setAlignment(Qt::AlignCenter);
    m_pages = new QStackedWidget(this);
    // The order matters: showHits picks page 0 for the list and page 1 for the empty text.
    m_pages->addWidget(listPage);
    m_pages->addWidget(m_noMatches);

    auto *column = tightColumn(this);
    column->addLayout(header);
    column->addWidget(new Divider(this));
    column->addWidget(m_pages, 1);

    // The model is the connection's context, so the connection ends when the model is destroyed.
    connect(m_save, &QToolButton::clicked, &model, [this] {
        if (m_model)
            m_model->saveCurrentSearch();
    });
    connect(done, &QToolButton::clicked, &model, [this] {
        // An empty search text ends the search; the view is not hidden here.
        if (m_model)
            m_model->setSearchQuery(QString());
    });
    connect(m_results, &ProjectSearchResults::hitsChanged, this, &SearchResultsView::showHits);
    // A new search text calls showHits before its hits have arrived, so that a "No matches." meant
    // for the previous text is taken away at once.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"searchQuery" || name == u"savedSearches")
            refreshHeader();
        if (name == u"searchQuery")
            showHits();
        else if (name == u"editorSelection")
            selectFromModel();
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Without this check, selecting a row to mirror the editor selection would set that
        // selection again, and clearing the row because the open item is no hit would empty it.
        if (m_syncing || !m_model)
            return;
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        if (rows.isEmpty())
            m_model->setEditorSelection({});
        else
            m_model->setEditorSelection({rows.first().data(IdRole).toUuid()});
    });
    // A click opens the row's item even when the row is selected already.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // For a row that was not selected yet the handler above runs too; both set the same id.
        if (m_model && index.isValid())
            m_model->setEditorSelection({index.data(IdRole).toUuid()});
    });

    refreshHeader();
    showHits();
}

SearchResultsView::~SearchResultsView() = default;

// Shows exactly one of the "Saved" label and the Save button. An empty search text counts as
// saved, so there is no Save button for it.
void SearchResultsView::refreshHeader()
{
    if (!m_model)
        return;
    const bool saved = SearchResultsRules::isSaved(m_model->searchQuery(), m_model->savedSearches());
    m_saved->setVisible(saved);
    m_save->setVisible(!saved);
}

// Runs when hits arrive and when the search text changes, so it has to cope with hits that still
// belong to an earlier text.
void SearchResultsView::showHits()
{
    if (!m_model)
        return;
    const QList<SearchHit> &hits = m_results->hits();
    // Equal hits skip the reset, which would throw away the selection and rebuild the rows for
    // nothing.
    if (!(m_hits->hits() == hits)) {
        // A selection change during the reset must not reach the project model.
        m_syncing = true;
        m_hits->setHits(hits);
        m_syncing = false;
    }
    m_count->setText(SearchResultsRules::countLine(hits.size()));
    // "No matches." only once the current text was searched; until then the
    // previous hits (or nothing) stay.
    const bool current = m_results->query() == SearchHits::trimmedQuery(m_model->searchQuery());
    m_noMatches->setText(current && !m_results->isPending() ? tr("No matches.") : QString());
    m_pages->setCurrentIndex(hits.isEmpty() ? 1 : 0);
    selectFromModel();
}

// Mirrors the editor selection in the list. Of several selected items only the first in tree order
// counts: if it is no hit, no row is selected, even when a later one is among the hits.
void SearchResultsView::selectFromModel()
{
    if (!m_model)
        return;
    const QList<QUuid> ordered = m_model->itemsInTreeOrder(m_model->editorSelection());
    int row = -1;
    if (!ordered.isEmpty()) {
        const QList<SearchHit> &hits = m_hits->hits();
        for (int i = 0; i < hits.size(); ++i) {
            if (hits[i].id == ordered.first()) {
                row = i;
                break;
            }
        }
    }
    selectRow(row);
}

// Selects one row, or none for a negative number, without telling the project model.
void SearchResultsView::selectRow(int row)
{
    m_syncing = true;
    if (row < 0) {
        m_list->selectionModel()->clearSelection();
    } else {
        const QModelIndex index = m_hits->index(row);
        m_list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        // Moves only the current row, from which the arrow keys go on; NoUpdate leaves the
        // selection made above as it is.
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
}

// isHidden tells what refreshHeader set even while the view itself is not on screen, when
// isVisible would be false in either case.
bool SearchResultsView::showsSaved() const { return !m_saved->isHidden(); }
QString SearchResultsView::countText() const { return m_count->text(); }
// The empty page alone is not enough, since its text stays blank while a search is still to come.
bool SearchResultsView::showsNoMatches() const { return m_pages->currentIndex() == 1 && !m_noMatches->text().isEmpty(); }

} // namespace velto
