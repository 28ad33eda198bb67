#pragma once

#include <QString>

namespace velto {

class Preferences;

// Keeps a family of per-item or per-project preference entries (one key per
// folder or project, all under one prefix) from growing without end: a
// recency list of the keys written, oldest first, is kept under its own
// key, and past `capacity` entries the least recently written go.
namespace BoundedKeys {

// Records that `entry` (a key under `prefix`) was just written, then drops
// the oldest entries past `capacity`. Entries written before the list was
// kept count as oldest.
void touch(Preferences &prefs, const QString &prefix, const QString &orderKey, const QString &entry, int capacity);
// Takes `entry` out of the recency list (its value was removed).
void forget(Preferences &prefs, const QString &orderKey, const QString &entry);

} // namespace BoundedKeys

} // namespace velto
