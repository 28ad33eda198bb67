#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One stretch of a text replaced by another (a comment or a suggestion
// wrapped around a passage), carried over to the text as it is now when
// other hands changed it meanwhile: the edit still applies when its passage
// is exactly where it was, that is when nothing changed inside it; only a
// change that overlaps it refuses the edit.
namespace velto::PassageEdit {

struct Edit {
    qsizetype from = 0;    // the stretch [from, to) of the text the edit was made on
    qsizetype to = 0;
    QString replacement;   // what took its place

    friend bool operator==(const Edit &, const Edit &) = default;
};

// The one stretch in which `after` differs from `before` (their common
// start and end left out); none when they are equal.
std::optional<Edit> between(QStringView before, QStringView after);

// `edit`, made on `before`, applied to `current` (which other hands made
// from `before`): their changes are found character by character, and each
// that lies wholly before the stretch moves it. None when a change reaches
// into the stretch, removes text across one of its ends, or inserts text
// at one of its ends (the passage grew, or another hand wrapped the same
// passage); text removed right beside it leaves it as it was.
// The changes are compared word by word (see changes in the source).
// `placedAt`, when given, receives where the stretch begins in `current`.
std::optional<QString> rebase(const Edit &edit, QStringView before, QStringView current,
                              qsizetype *placedAt = nullptr);

} // namespace velto::PassageEdit
