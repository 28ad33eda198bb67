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

std::optional<std::pair<qsizetype, qsizetype>> writtenOverByBoth(std::pair<qsizetype, qsizetype> overInOne,
                                                                  std::pair<qsizetype, qsizetype> overInOther)
{
    const std::pair<qsizetype, qsizetype> both(std::max(overInOne.first, overInOther.first),
                                               std::min(overInOne.second, overInOther.second));
    if (both.first < both.second || (overInOne.first == overInOne.second && overInOne == overInOther))
        return both;
    return std::nullopt;
}

std::optional<QString> baseWithWrittenIntoBoth(const QString &base, QList<WrittenIntoBoth> stretches)
{
    QList<std::pair<std::pair<qsizetype, qsizetype>, QString>> over;
    for (const WrittenIntoBoth &stretch : std::as_const(stretches)) {
        const auto both = writtenOverByBoth(stretch.overInOne, stretch.overInOther);
        if (!both)
            return std::nullopt;
        over.append({*both, stretch.written});
    }
    // In the order the first text holds them.
    QString written;
    qsizetype from = 0;
    for (const auto &[units, text] : std::as_const(over)) {
        if (units.first < from)
            return std::nullopt;
        written.append(QStringView(base).mid(from, units.first - from));
        written.append(text);
        from = units.second;
    }
    written.append(QStringView(base).mid(from));
    return written;
}

} // namespace velto
