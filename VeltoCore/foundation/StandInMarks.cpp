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

} // namespace velto
