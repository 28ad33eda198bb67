#include "app/model/live/LiveTextCover.h"

#include <algorithm>

namespace velto::LiveTextCover {

bool holdsEveryLetter(const QString &held, const QString &local)
{
    if (local.isEmpty())
        return true;
    if (local.size() > held.size())
        return false;
    // What both begin and end with is one stretch each; the rest of the
    // local text is looked for in the middle of the held one, letter after
    // letter, each as early as it comes.
    const qsizetype most = local.size();
    qsizetype prefix = 0;
    while (prefix < most && local.at(prefix) == held.at(prefix))
        ++prefix;
    if (prefix == most)
        return true;
    qsizetype suffix = 0;
    while (suffix < most - prefix && local.at(local.size() - 1 - suffix) == held.at(held.size() - 1 - suffix))
        ++suffix;
    qsizetype stretches = (prefix > 0) + (suffix > 0);
    qsizetype at = prefix;
    const qsizetype heldEnd = held.size() - suffix;
    bool inStretch = false;
    for (qsizetype i = prefix; i < local.size() - suffix; ++i) {
        const QChar letter = local.at(i);
        qsizetype found = at;
        while (found < heldEnd && held.at(found) != letter)
            ++found;
        if (found == heldEnd)
            return false;
        if (!inStretch || found != at)
            ++stretches;
        inStretch = true;
        at = found + 1;
    }
    return stretches <= 1 || local.size() >= stretches * minimumAverageStretch;
}

} // namespace velto::LiveTextCover
