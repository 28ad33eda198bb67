#include "app/model/search/SearchCorpus.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/search/SearchParts.h"
#include "app/model/tags/Tags.h"

#include <QMutexLocker>

#include <utility>
#include <vector>

namespace velto {

namespace {

// Typst, metadata and bibliography documents keep no inline tags.
bool hasTextTags(const BinderItem &item) { return !item.isTypst() && !item.isMetadata() && !item.isBib(); }

} // namespace

SearchSnapshot SearchSnapshot::take(ProjectModel &model, const std::shared_ptr<const SearchBinder> &binder)
{
    SearchSnapshot snapshot;
    snapshot.binder = binder;
    // Every open document's text: one that is not a searched document of
    // the binder is never asked for.
    const ProjectDocuments &documents = model.documents();
    for (const QUuid &id : documents.openIDs())
        if (auto open = documents.text(id))
            snapshot.openTexts.insert(id, std::move(*open));
    snapshot.labelNames = model.labelNames();
    return snapshot;
}

// ---- Texts kept between searches ---------------------------------------------

QString SearchTextStore::fileText(const QString &path)
{
    // A file that is gone, or not a regular file, has no text to search; a
    // file of that name made later is read, whatever its size and time.
    const std::optional<OwnFileWrites::State> state = OwnFileWrites::stateOf(path);
    if (!state) {
        QMutexLocker lock(&m_mutex);
        m_files.remove(path);
        return QString();
    }
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_files.constFind(path);
        if (it != m_files.constEnd() && it->state == *state)
            return it->text;
    }
    FileText entry{*state, readTextFile(path).value_or(QString())};
    QMutexLocker lock(&m_mutex);
    m_files.insert(path, entry);
    return entry.text;
}

QStringList SearchTextStore::inlineTags(const QUuid &id, const QString &text)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_tags.constFind(id);
        if (it != m_tags.constEnd() && it->text == text)
            return it->tags;
    }
    const QStringList tags = Tags::inlineTags(text);
    QMutexLocker lock(&m_mutex);
    m_tags.insert(id, {text, tags});
    return tags;
}

void SearchTextStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_files.clear();
    m_tags.clear();
}

// ---- The loaded corpus --------------------------------------------------------

SearchCorpus::SearchCorpus(SearchSnapshot snapshot, SearchTextStore &store)
    : m_snapshot(std::move(snapshot)), m_store(store)
{
    if (m_snapshot.binder) {
        m_snapshot.entries = m_snapshot.binder->entries();
        m_snapshot.files = m_snapshot.binder->files();
    }
    m_texts = m_snapshot.openTexts;
    // Each file is asked of the disk (its size and time, to know whether the
    // kept text still holds): thousands of them are asked side by side.
    std::vector<std::pair<QUuid, QString>> files;
    files.reserve(std::size_t(m_snapshot.files.size()));
    for (auto it = m_snapshot.files.cbegin(); it != m_snapshot.files.cend(); ++it) {
        if (!it.value().isEmpty() && !m_texts.contains(it.key()))
            files.emplace_back(it.key(), it.value());
    }
    std::vector<QString> texts(files.size());
    SearchParts::run(qsizetype(files.size()), [&](int, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            texts[std::size_t(i)] = m_store.fileText(files[std::size_t(i)].second);
    });
    m_texts.reserve(m_texts.size() + qsizetype(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i)
        m_texts.insert(files[i].first, std::move(texts[i]));
}

const QString &SearchCorpus::text(const QUuid &id) const
{
    static const QString empty;
    const auto it = m_texts.constFind(id);
    return it == m_texts.constEnd() ? empty : *it;
}

QString SearchCorpus::labelName(const QString &color) const
{
    const QString name = m_snapshot.labelNames.value(color).trimmed();
    return name.isEmpty() ? ShownNames::labelColour(color) : name;
}

void SearchCorpus::buildTagIndex() const
{
    QHash<QString, IdSet> index;
    for (const SearchSnapshot::Entry &entry : m_snapshot.entries) {
        const BinderItem &item = entry.item;
        if (entry.inTrash || !SearchBinder::isSearchedDocument(item))
            continue;
        QStringList tags = item.keywords.value_or(QStringList());
        if (hasTextTags(item))
            tags += m_store.inlineTags(item.id, text(item.id));
        for (const QString &tag : std::as_const(tags)) {
            if (!Tags::isReserved(tag))
                index[tag.toLower()].insert(item.id);
        }
    }
    m_tagIndex = std::move(index);
}

IdSet SearchCorpus::documentsWithTag(const QString &tag) const
{
    if (!m_tagIndex)
        buildTagIndex();
    const QString wanted = Tags::normalized(tag).value_or(tag).toLower();
    return m_tagIndex->value(wanted);
}

} // namespace velto
