#pragma once

#include <QString>

// What a text joined after a live session ended must keep of the writer's:
// the room may never have had this side's last changes (the session ended
// before they went out, or they were lost on the way), and the room's text
// lacking them is then no deletion of the other writers'.
namespace velto::UnsentLetters {

// Whether `merged` holds every letter of `local` in order: a merge that
// does loses nothing the writer holds.
bool keepsEveryLetter(const QString &merged, const QString &local);

// Whether `merged` holds every letter of `local` that `room` lacks, where
// it stood in `local`: those may never have reached the room. Letters the
// room had may go (the other writers deleted them after this side left).
bool keepsLettersTheRoomLacks(const QString &merged, const QString &local, const QString &room);

} // namespace velto::UnsentLetters
