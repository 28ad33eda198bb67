#include "app/navigation/compare/ManuscriptComparison.h"

namespace velto::ManuscriptComparison {

QList<DiffLine> folded(const QList<DiffLine> &lines)
{
    QList<DiffLine> shown;
    QList<DiffLine> pending;
    const auto flush = [&] {
        if (pending.size() > 2 * foldContext + 1) {
            shown.append(pending.mid(0, foldContext));
            shown.append(DiffLine(DiffLine::Kind::Same, separatorText));
            shown.append(pending.mid(pending.size() - foldContext));
        } else {
            shown.append(pending);
        }
        pending.clear();
    };
    for (const DiffLine &line : lines) {
        if (line.kind == DiffLine::Kind::Same) {
            pending.append(line);
            continue;
        }
        flush();
        shown.append(line);
    }
    flush();
    return shown;
}

QString countsLine(const QList<DiffLine> &lines)
{
    const auto [added, removed] = TextDiff::summary(lines);
    return QStringLiteral("+%1 added \u00B7 \u2212%2 removed").arg(added).arg(removed);
}

QString markdown(const QList<DiffLine> &lines)
{
    QStringList text;
    text.reserve(lines.size());
    for (const DiffLine &line : lines) {
        const QString prefix = line.kind == DiffLine::Kind::Added     ? QStringLiteral("+ ")
                             : line.kind == DiffLine::Kind::Removed ? QStringLiteral("- ")
                                                                      : QStringLiteral("  ");
        text.append(prefix + line.text);
    }
    return text.join(u'\n');
}

bool hasChanges(const QList<DiffLine> &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const DiffLine &line) { return line.kind != DiffLine::Kind::Same; });
}

} // namespace velto::ManuscriptComparison
