#pragma once

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

// Collision-free relative paths for files created or renamed in a project.
namespace velto::CanonicalNaming {

// The first candidate path `in` + "/" + name (+ "." + `ext`) that `isTaken`
// reports free. Names run base (or base-id4 with `embedID`), then forms with
// the short identifier, the full identifier (32 lowercase hex digits, when
// `stableID` is given) and a counter. Nothing in `base` is cleaned here.
// `isTaken` must report some candidate free; it is called on this thread.
QString resolvePath(const QString &base, const QString &ext, const QString &id4, const QString &in, bool embedID,
                    const std::optional<QUuid> &stableID, const std::function<bool(const QString &)> &isTaken);

// The name the application's document placement uses for the same choice.
inline QString uniqueFileName(const QString &base, const QString &ext, const QString &id4, const QString &in,
                              bool embedID, const std::optional<QUuid> &stableID,
                              const std::function<bool(const QString &)> &isTaken)
{
    return resolvePath(base, ext, id4, in, embedID, stableID, isTaken);
}

} // namespace velto::CanonicalNaming
