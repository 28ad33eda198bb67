#include "app/model/navigation/NavigatorTextSearch.h"

#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/StorageRuntime.h"

namespace velto {

NavigatorTextSearch::NavigatorTextSearch(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_runtime(&StorageRuntime::system()),
      m_texts(std::make_shared<SearchTextStore>())
{
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"projectURL")
            m_binderStale = true;
    });
}

void NavigatorTextSearch::search(const QString &query, const QList<NavigatorRows::SearchedDocument> &documents,
                                 const std::optional<QUuid> &current)
{
    Request request{query, documents, current};
    if (m_running) {
        m_waiting = std::move(request);
        return;
    }
    start(std::move(request));
}

void NavigatorTextSearch::start(Request request)
{
    if (!m_model)
        return;
    // The binder is taken as it is shared, once per change; the open
    // documents' texts (unsaved edits included) at each search.
    if (m_binderStale || !m_binder) {
        m_binder = SearchBinder::of(*m_model);
        m_binderStale = false;
    }
    auto snapshot = std::make_shared<SearchSnapshot>(SearchSnapshot::take(*m_model, m_binder));
    auto result = std::make_shared<QList<NavigatorRows::TextHit>>();
    m_running = true;
    QPointer<NavigatorTextSearch> self(this);
    m_runtime->runInBackground(
        [snapshot, result, texts = m_texts, request] {
            const auto textOf = [&](const QUuid &id) -> QString {
                if (const auto open = snapshot->openTexts.constFind(id); open != snapshot->openTexts.cend())
                    return *open;
                const QString path = snapshot->binder->fileOf(id);
                return path.isEmpty() ? QString() : texts->fileText(path);
            };
            *result = NavigatorRows::searchText(request.query, request.documents, request.current, textOf);
        },
        [self, result] {
            if (!self)
                return;
            self->m_running = false;
            if (self->m_waiting) {
                // A newer query came meanwhile: its lines, not these.
                Request next = std::move(*self->m_waiting);
                self->m_waiting.reset();
                self->start(std::move(next));
                return;
            }
            self->m_hits = std::move(*result);
            emit self->hitsChanged();
        });
}

} // namespace velto
