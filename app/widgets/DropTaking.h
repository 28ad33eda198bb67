#pragma once

class QDropEvent;

// How a view takes what is dropped on it from elsewhere. A drag proposes a
// move by default, and the widget it came from (an editor, a text field, a
// file manager) then deletes what was dragged: a view that only adds what
// it was given takes the drop as a copy, so the writer's text stays where
// it was; a drop that adds nothing is refused.
namespace velto::DropTaking {

// Accepts the drop as a copy where the drag allows one (the proposed
// action otherwise: a drag that offers only a move, as the program's own
// item drags do, whose sources take nothing away).
void acceptAsCopy(QDropEvent &event);

// Accepts the drop as a copy when something was added, else refuses it.
void takeIf(QDropEvent &event, bool added);

} // namespace velto::DropTaking
