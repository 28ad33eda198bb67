#include "app/model/health/LinkedFilesScan.h"

#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Regex.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace velto::LinkedFilesScan {

namespace {

const Regex &linkTargetPattern()
{
    // A closing bracket followed by a parenthesised target without
    // parentheses or white space: the target of a Markdown link or image.
    static const Regex pattern(QStringLiteral("\\]\\(([^()\\s]+)\\)"));
    return pattern;
}

bool isNotAFile(const QString &target)
{
    const QString lower = target.toLower();
    return lower.startsWith(QLatin1String("http")) || lower.startsWith(QLatin1String("mailto:"))
        || lower.startsWith(u'#') || lower.startsWith(QLatin1String("data:"));
}

void noteMissing(AssetReport &report, const QString &path)
{
    ++report.missing;
    if (!report.first)
        report.first = QFileInfo(path).fileName();
}

} // namespace

void addTargets(const QString &text, const QString &projectFolder, AssetReport &report)
{
    for (const RegexMatch &match : linkTargetPattern().allMatches(text)) {
        QString target = match.captured(1);
        if (target.contains(u'%'))
            target = QUrl::fromPercentEncoding(target.toUtf8());
        if (isNotAFile(target))
            continue;
        if (target.startsWith(u'/')) {
            ++report.external;
            if (!QFileInfo::exists(target))
                noteMissing(report, target);
            continue;
        }
        const QString relative = target.startsWith(QLatin1String("./")) ? target.mid(2) : target;
        if (!QFileInfo::exists(QDir(projectFolder).filePath(relative)))
            noteMissing(report, relative);
    }
}

AssetReport scan(ProjectModel &model)
{
    AssetReport report;
    const QString folder = model.projectURL();
    if (folder.isEmpty())
        return report;
    QSet<QUuid> trashed;
    if (const std::optional<BinderItem> trash = model.trashFolder()) {
        for (const auto &[inside, level] : trash->flattened(0))
            trashed.insert(inside.id);
    }
    const auto items = model.root().flattened(0);
    for (const auto &[item, depth] : items) {
        if (item.isFolder || item.isResource || item.isBib() || trashed.contains(item.id))
            continue;
        const QString text = model.loadDocumentText(item.id);
        if (!text.isEmpty())
            addTargets(text, folder, report);
    }
    return report;
}

} // namespace velto::LinkedFilesScan
