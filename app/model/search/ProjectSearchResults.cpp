/*
 * Turns changes in the model into background searches and publishes their hits. Edits and a
 * changed root wait out a quiet period in refresh, a changed query goes through refreshNow, and
 * both lead to start. There a Key made of the query and the model's counters tells whether the
 * shown or the running search already covers the current state. A finished search stores its key
 * and then publishes, and hitsChanged is emitted only when the query or the hits differ.
 */
#include "app/model/search/ProjectSearchResults.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/search/SearchCorpus.h"
#include "app/model/storage/StorageRuntime.h"

namespace velto {

ProjectSearchResults::ProjectSearchResults(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_runtime(&StorageRuntime::system()),
      m_texts(std::make_shared<SearchTextStore>()), m_cancel(std::make_shared<std::atomic_bool>(false))
{
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"projectURL") {
            ++m_rootRevision;
            refresh();
        } else if (name == u"labelNames") {
            refresh();
        }
    });
    connect(&model, &ProjectModel::searchQueryChanged, this, &ProjectSearchResults::refreshNow);
    connect(&model.editTicker(), &EditTicker::tickChanged, this, &ProjectSearchResults::refresh);
    connect(&model.remoteTextTicker(), &EditTicker::tickChanged, this, &ProjectSearchResults::refresh);
    if (isActive())
        refreshNow();
}

ProjectSearchResults::~ProjectSearchResults()
{
    // The worker holds its own reference to this flag, so it can still read it after this object
    // is gone.
    m_cancel->store(true);
    if (m_scheduled)
        m_runtime->cancel(*m_scheduled);
}

bool ProjectSearchResults::isActive() const
{
    return m_model && SearchHits::isSearchable(m_model->searchQuery());
}

ProjectSearchResults::Key ProjectSearchResults::currentKey() const
{
    Key key;
    key.query = SearchHits::trimmedQuery(m_model->searchQuery());
    key.editTick = m_model->editTicker().tick();
    key.remoteTick = m_model->remoteTextTicker().tick();
    key.rootRevision = m_rootRevision;
    key.structure = m_model->structureVersion();
    key.openGeneration = m_model->projectOpenGeneration();
    return key;
}

void ProjectSearchResults::refresh()
{
    if (!m_model)
        return;
    if (!isActive()) {
        // Too short to search: nothing to wait for, and nothing to show.
        if (m_scheduled)
            m_runtime->cancel(*m_scheduled);
        m_scheduled.reset();
        m_cancel->store(true);
        m_rerun = false;
        publish(SearchHits::trimmedQuery(m_model->searchQuery()), {});
        // Without this, typing the same query again would match the old key in start and leave the
        // list empty.
        m_shownKey.reset();
        return;
    }
    // Each call restarts the wait: edits at 0, 100 and 200 ms lead to one search at 350 ms.
    if (m_scheduled)
        m_runtime->cancel(*m_scheduled);
    QPointer<ProjectSearchResults> self(this);
    m_scheduled = m_runtime->schedule(quietMilliseconds, [self] {
        if (!self)
            return;
        self->m_scheduled.reset();
        self->start();
    });
}

void ProjectSearchResults::refreshNow()
{
    if (m_scheduled)
        m_runtime->cancel(*m_scheduled);
    m_scheduled.reset();
    if (isActive())
        start();
    else
        refresh();
}

void ProjectSearchResults::start()
{
    if (!m_model || !isActive())
        return;
    const Key key = currentKey();
    if (m_shownKey && *m_shownKey == key)
        return;
    if (m_runningKey) {
        // One search at a time: the newest state is searched when this one
        // ends, and this one stops early.
        if (!(*m_runningKey == key)) {
            m_rerun = true;
            m_cancel->store(true);
        }
        return;
    }
    // Listing the items and finding their files (a stat or two each) are
    // done on the searching thread, once per binder change.
    if (!m_binderRevision || *m_binderRevision != key.rootRevision + key.structure) {
        // The sum moves when either counter steps: 2 and 5 are kept as 7, and a new root makes 8,
        // so the binder is taken again.
        m_binder = SearchBinder::of(*m_model);
        m_binderRevision = key.rootRevision + key.structure;
    }
    auto snapshot = std::make_shared<SearchSnapshot>(SearchSnapshot::take(*m_model, m_binder));
    auto result = std::make_shared<QList<SearchHit>>();
    // A fresh flag, since the last search's may be set and would mark this one as stopped from the
    // start.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_runningKey = key;
    ++m_searchCount;
    QPointer<ProjectSearchResults> self(this);
    // The worker gets shared copies and not `this`. The text store is held too, because the corpus
    // keeps only a reference to it.
    m_runtime->runInBackground(
        [snapshot, result, texts = m_texts, cancel = m_cancel, query = key.query] {
            const SearchCorpus corpus(std::move(*snapshot), *texts);
            *result = SearchHits::compute(query, corpus, cancel.get());
        },
        [self, key, result, cancel = m_cancel] {
            if (!self)
                return;
            // Cleared first, since start returns early while a running key is set.
            self->m_runningKey.reset();
            if (!cancel->load())
                self->finished(key, std::move(*result));
            // start reads the model again, so several queries typed during one search cost a
            // single further one: with "sto" running, "stor" and then "story" lead to a search for
            // "story" only.
            if (self->m_rerun) {
                self->m_rerun = false;
                self->start();
            }
        });
}

void ProjectSearchResults::finished(const Key &key, QList<SearchHit> hits)
{
    if (!m_model || !isActive())
        return;
    m_shownKey = key;
    publish(key.query, std::move(hits));
}

void ProjectSearchResults::publish(const QString &query, QList<SearchHit> hits)
{
    if (query == m_query && hits == m_hits)
        return;
    m_query = query;
    m_hits = std::move(hits);
    emit hitsChanged();
}

} // namespace velto
