#include "VeltoCore/foundation/StandInMarks.h"

#include <algorithm>

namespace velto {

QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts)
{
    QList<QChar> marks;
    char16_t unit = 0xE000;
    while (marks.size() < count && unit < 0xF900) {
        const QChar mark(unit++);
        if (std::none_of(texts.begin(), texts.end(), [mark](QStringView text) { return text.contains(mark); }))
            marks.append(mark);
    }
    if (marks.size() < count)
        marks.clear();
    return marks;
}

QString withStandIns(const QString &text, QList<StoodInStretch> stretches)
{
    // From the end, so the places of those before stay where they were.
    std::sort(stretches.begin(), stretches.end(),
              [](const StoodInStretch &a, const StoodInStretch &b) { return a.from > b.from; });
    QString stood = text;
    for (const StoodInStretch &stretch : std::as_const(stretches))
        stood.replace(stretch.from, stretch.length, stretch.mark);
    return stood;
}

} // namespace velto
