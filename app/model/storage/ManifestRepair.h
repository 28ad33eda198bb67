#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

struct BinderItem;

// A binder read from a manifest someone else wrote may list two items under
// one identifier, or two documents on one file: the window would then type
// into one item and save into the other's file. Before such a binder is
// used, every repeated identifier is replaced by a new one, and every
// document that shares its file with an earlier one gets a file of its own,
// a copy of the shared text (nothing is lost, and from then on the two are
// apart). Main thread; walks without recursion, however deep the binder.
namespace ManifestRepair {

struct Outcome {
    int newIdentifiers = 0;
    int separatedFiles = 0;
    bool changed() const { return newIdentifiers > 0 || separatedFiles > 0; }
};

// Repairs `items` in place. `reserved` identifiers (the binder's root) count
// as used already. Files are copied only with a project folder.
Outcome repair(QList<BinderItem> &items, const QString &projectFolder, const QList<QUuid> &reserved = {});

// What the writer is told after a repair, or nothing when none was needed.
std::optional<QString> notice(const Outcome &outcome);

} // namespace ManifestRepair
} // namespace velto
