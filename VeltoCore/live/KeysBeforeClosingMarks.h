#pragma once

#include "VeltoCore/live/PutBackBeside.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QList>

#include <vector>

// Keys this writer typed right after a word's last letter while another
// writer, not having heard of them, made that word a deletion or a
// suggestion's old words: both put text in at that one place at once, and
// where the other's id is the higher their closing marks follow the keys,
// which then read as struck through (an accept would take them). Once the
// room's update brought the marks, this writer's session moves its own keys
// out past the construct and the remarks after it, where they were typed:
// after the word. Only this writer's own keys move, never the other's text;
// keys typed inside after hearing of the marks stay.
namespace velto {

class KeysBeforeClosingMarks {
public:
    // This writer's edit: the places noted are the update's, now gone by.
    void localEdit() { m_marks.clear(); }
    // The others' edits of the shared text, as its edit observer tells them.
    void remoteEdits(const crdt::TextEdits &edits);
    // After the update that brought those edits: the changes of this
    // writer's own copy that take its keys out from before the marks and
    // put them after the construct, the last first.
    std::vector<PutBackEdit> dueIn(const crdt::Text &shared) const;

private:
    // Where text the others put in starts with the marks that close a
    // construct's old words, in the text as the update left it.
    QList<qsizetype> m_marks;
};

} // namespace velto
