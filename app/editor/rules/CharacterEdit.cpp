/*
 * Forecasts from the old and new text whether an edit changes the line structure, then checks that
 * forecast against the change in length once the edit is made. announce has to run while the
 * replaced text is still at hand, because settle sees only the new text.
 */
#include "app/editor/rules/CharacterEdit.h"

#include <ctime>

namespace velto::CharacterEdit {

double uptimeSeconds()
{
    // The monotonic clock counts from the system's start, as uptime does,
    // so "no edit yet" (0) lies far in the past.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool containsLineBreak(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029 || u == 0x0085 || u == 0x000B || u == 0x000C)
            return true;
    }
    return false;
}

Pending announce(TextRange range, const QString &oldText, const std::optional<QString> &replacement)
{
    Pending pending;
    pending.range = range;
    pending.replacementLength = replacement ? replacement->size() : 0;
    pending.changesLineStructure = containsLineBreak(oldText) || (replacement && containsLineBreak(*replacement));
    return pending;
}

Outcome settle(const std::optional<Pending> &pending, qint64 changeInLength, const QString &newText)
{
    Outcome outcome;
    // Only the net length is compared: 3 units replaced by 5 match a change of 2.
    outcome.matched = pending && pending->replacementLength - pending->range.length == changeInLength;
    // An edit that is unmatched or forecast without breaks has its new text scanned, but only if
    // the text grew.
    if (outcome.matched && pending->changesLineStructure)
        outcome.changedLineStructure = true;
    else if (changeInLength < 1)
        outcome.changedLineStructure = false;
    else
        outcome.changedLineStructure = containsLineBreak(newText);
    return outcome;
}

} // namespace velto::CharacterEdit
