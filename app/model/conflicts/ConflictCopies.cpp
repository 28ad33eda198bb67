#include "app/model/conflicts/ConflictCopies.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/snapshots/DocumentSnapshots.h"

#include <functional>

namespace velto {

namespace {

const BinderItem *firstInTreeOrder(const BinderItem &node, const std::function<bool(const BinderItem &)> &match)
{
    for (const BinderItem &child : node.children) {
        if (match(child))
            return &child;
        if (const BinderItem *found = firstInTreeOrder(child, match))
            return found;
    }
    return nullptr;
}

} // namespace

ConflictCopies::ConflictCopies(ProjectModel &model, DocumentSnapshots &snapshots, QObject *parent)
    : QObject(parent), m_model(model), m_snapshots(snapshots)
{
}

QList<ConflictCopy> ConflictCopies::copies() const
{
    if (m_model.projectURL().isEmpty())
        return {};
    return ConflictStore(m_model.projectURL()).copies();
}

std::optional<BinderItem> ConflictCopies::origin(const ConflictCopy &copy) const
{
    const BinderItem *found = firstInTreeOrder(m_model.root(), [&](const BinderItem &item) {
        if (!item.fileName)
            return false;
        const QString &name = *item.fileName;
        return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1) == copy.sourceFileName;
    });
    return found ? std::optional<BinderItem>(*found) : std::nullopt;
}

void ConflictCopies::recover(const ConflictCopy &copy)
{
    // Only copies filed in this project's conflict folder are read.
    const QList<ConflictCopy> filed = copies();
    const bool inStore = std::any_of(filed.begin(), filed.end(),
                                     [&](const ConflictCopy &known) { return known.path == copy.path; });
    const auto text = inStore ? ConflictStore::text(copy.path) : std::nullopt;
    if (!text) {
        m_model.presentError(unreadableMessage);
        return;
    }
    const auto document = origin(copy);
    if (!document) {
        m_model.presentError(noOriginMessage);
        return;
    }
    if (m_model.documentText(document->id) == *text) {
        m_model.showNotice(QStringLiteral("Already up to date"), QStringLiteral("checkmark.circle"));
        m_model.setEditorSelection({document->id});
        return;
    }
    m_snapshots.takeSnapshot(document->id, QStringLiteral("Before recovering conflict copy"));
    m_model.setDocumentText(*text, document->id);
    m_model.setEditorSelection({document->id});
    emit changed();
    m_model.showNotice(QStringLiteral("Edits recovered"), QStringLiteral("arrow.uturn.backward.circle"));
}

void ConflictCopies::discard(const ConflictCopy &copy)
{
    if (!m_model.projectURL().isEmpty())
        ConflictStore(m_model.projectURL()).remove(copy.path);
    emit changed();
}

} // namespace velto
