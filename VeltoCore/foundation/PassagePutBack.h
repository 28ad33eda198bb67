#pragma once

#include <QStringView>

#include <optional>

// A passage of words two copies of a text each put in, which their base
// lacks: both writers took it out (one typed over a stretch holding it,
// the other over it), and each one's Undo, made before hearing of the
// other's, put it back. A join of the two puts it in once. Keys both
// writers type at one place at once make a word at most, and a text moved
// or copied from elsewhere is in the base, so neither is read as one.
namespace velto::PassagePutBack {

// Where `passage` lies in `in`, which holds it once, when it is such a
// passage: more than one word, and not in `base`.
std::optional<qsizetype> within(QStringView in, QStringView passage, QStringView base);

} // namespace velto::PassagePutBack
