#include "VeltoCore/text/review/MarkupMerge.h"

#include "VeltoCore/history/CharacterMerge.h"
#include "VeltoCore/text/review/CriticMarkup.h"

namespace velto::MarkupMerge {

QList<TextRange> enclosures(const QString &text)
{
    QList<TextRange> stretches;
    if (!CriticMarkup::hasMarkup(text))
        return stretches;
    for (const CriticMarkup::Node &node : CriticMarkup::tree(text)) {
        const TextRange range = node.span.nsRange;
        if (!stretches.isEmpty() && stretches.last().end() == range.location)
            stretches.last().length += range.length;
        else
            stretches.append(range);
    }
    return stretches;
}

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote)
{
    return CharacterMerge::merge(base, local, remote, &enclosures);
}

} // namespace velto::MarkupMerge
