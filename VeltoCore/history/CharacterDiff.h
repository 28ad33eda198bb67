#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The places where one text differs from another, character by character
// (UTF-16 code units, never cutting a surrogate pair): what an editor needs to
// turn the text it shows into a changed one as a few small edits, so that a
// caret or a mark away from the changes stays on the same words.
namespace velto::CharacterDiff {

// Units [location, location + removed) of the old text are replaced by
// units [insertedFrom, insertedFrom + inserted) of the new text.
struct Hunk {
    qsizetype location = 0;
    qsizetype removed = 0;
    qsizetype insertedFrom = 0;
    qsizetype inserted = 0;

    qsizetype end() const { return location + removed; }
    friend bool operator==(const Hunk &, const Hunk &) = default;
};

// The hunks that turn `from` into `to`, in ascending order, none touching
// another: the common start and end are left alone; what lies between is
// compared unit by unit (a shortest edit script) when it is short, else line
// by line first and then unit by unit within the lines that changed, so the
// time stays near the size of the changes.
QList<Hunk> hunks(QStringView from, QStringView to);

// The hunks of `from` and `to` with each change that a diff cut in two
// around units it could as well stand beside joined again, so that a
// change is one stretch: a later insertion slid back to the change before
// it ("X " typed before " quay" found as "X" and " " on either side of the
// blank), a later removal too ("way cold" replaced, found as "way"
// replaced and "cold " taken out, the blank kept for the one before
// "water"). The same text made; none moves where sliding would change the
// text or split a surrogate pair.
QList<Hunk> joinedHunks(const QList<Hunk> &hunks, QStringView from, QStringView to);

// `from` with the hunks applied (they must come from hunks(from, to)).
QString apply(QStringView from, QStringView to, const QList<Hunk> &hunks);

} // namespace velto::CharacterDiff
