/*
 * Tries names from the plainest to the most specific and returns the first path the callback
 * reports free.
 */
#include "VeltoCore/text/bibliography/CanonicalNaming.h"

namespace velto::CanonicalNaming {

QString resolvePath(const QString &base, const QString &ext, const QString &id4, const QString &in, bool embedID,
                    const std::optional<QUuid> &stableID, const std::function<bool(const QString &)> &isTaken)
{
    // Made only once a first name is taken: most paths are free at once.
    QString frag;
    const bool hasFrag = stableID.has_value();
    // Every name passes through here, so `isTaken` sees the same full path that is returned.
    auto candidate = [&](const QString &name) {
        QString path = in + u'/' + name;
        if (!ext.isEmpty())
            path += u'.' + ext;
        return path;
    };
    auto withID4 = [&](qint64 counter) {
        return counter > 0 ? base + u'-' + id4 + u'-' + QString::number(counter) : base + u'-' + id4;
    };
    // Reads `frag` by reference, so it must be filled before the first call.
    auto withFrag = [&](qint64 counter) {
        return counter > 0 ? base + u'-' + frag + u'-' + QString::number(counter) : base + u'-' + frag;
    };

    const QString first = candidate(embedID ? base + u'-' + id4 : base);
    if (!isTaken(first))
        return first;
    if (hasFrag)
        frag = stableID->toString(QUuid::Id128).toLower();
    // The loop has no upper bound and ends only on a free path. After "base" come base-id4,
    // base-frag, base-frag-1 without `embedID`; with it, base-id4 is followed by base-frag,
    // base-frag-2. Without a stable identifier the counter follows id4 and starts at 2.
    for (qint64 n = 1;; ++n) {
        QString name;
        if (!embedID && hasFrag)
            name = n == 1 ? withID4(0) : n == 2 ? withFrag(0) : withFrag(n - 2);
        else if (!embedID)
            name = n == 1 ? withID4(0) : withID4(n);
        else if (hasFrag)
            name = n == 1 ? withFrag(0) : withFrag(n);
        else
            name = withID4(n + 1);
        const QString path = candidate(name);
        if (!isTaken(path))
            return path;
    }
}

} // namespace velto::CanonicalNaming
