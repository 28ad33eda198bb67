/*
 * Counts the unresolved comments and suggested edits of a binder item and words them for a
 * tooltip. A count is the sum of what the project's side files hold and the comments written in
 * the document's own text. The text part is kept per item under a stamp, and the text is fetched
 * and parsed again only when the stamp differs.
 */
#include "app/binder/BinderReviewCounts.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/project/ProjectModel.h"

#include <QFileInfo>

#include <algorithm>

namespace velto {

int BinderReviewCounts::openComments(const QString &text)
{
    // Most documents hold no comment at all: they are not parsed.
    if (!text.contains(QLatin1String("{>>")))
        return 0;
    const QList<InlineComment> comments = InlineComments::parse(text);
    return int(std::count_if(comments.cbegin(), comments.cend(), [](const InlineComment &c) { return !c.resolved; }));
}

QString BinderReviewCounts::help(int comments, int suggestions)
{
    QStringList parts;
    if (comments > 0)
        parts << QObject::tr("Comments: %1").arg(comments);
    if (suggestions > 0)
        parts << QObject::tr("Suggested edits: %1").arg(suggestions);
    return parts.join(QStringLiteral(" · "));
}

QString BinderReviewCounts::stampOf(const BinderItem &item, const QString &path) const
{
    // The tick is not tied to an item, so when it moves the entries of all open documents go stale
    // together.
    if (m_model.documents().isOpen(item.id))
        return QStringLiteral("open %1").arg(m_model.editTicker().tick());
    const QFileInfo file(path);
    // A missing file has a stamp too, so its count is kept until a file appears at the path.
    if (!file.exists())
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3")
        .arg(path)
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

ReviewSideFiles::Counts BinderReviewCounts::breakdown(const BinderItem &item)
{
    if (item.isFolder || item.isResource)
        return {};
    ReviewSideFiles::Counts counts = m_sideFiles.counts(m_model.projectURL(), item.id);
    counts.comments += inlineCount(item);
    return counts;
}

int BinderReviewCounts::count(const BinderItem &item)
{
    const ReviewSideFiles::Counts counts = breakdown(item);
    return counts.comments + counts.suggestions;
}

int BinderReviewCounts::inlineCount(const BinderItem &item)
{
    const QString path = m_model.fileURL(item);
    if (path.isEmpty() && !m_model.documents().isOpen(item.id))
        return 0;
    // Taken before the text is read: if the file changes in between, the entry holds the older
    // stamp and the next call counts again.
    const QString stamp = stampOf(item, path);
    const auto found = m_entries.constFind(item.id);
    if (found != m_entries.cend() && found->stamp == stamp)
        return found->count;
    const int counted = openComments(m_model.documentText(item.id));
    m_entries.insert(item.id, Entry{stamp, counted});
    return counted;
}

} // namespace velto
