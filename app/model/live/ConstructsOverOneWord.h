#pragma once

#include <QString>

#include <optional>

// Two writers put a review construct over the same word at the same time
// (a comment on it and a suggestion for it), and the room joined their
// keys one writer's after the other's at each edge of the word: the
// opening marks of both before it, the closing marks and remarks of both
// after it, the same writer's first at both edges. Neither construct then
// stands whole. From the writer's own change and the room's text, this
// reads back the other writer's text and which writer's keys came first.
namespace velto::ConstructsOverOneWord {

struct OtherWriters {
    QString text;          // the room's text without the writer's change
    bool mineFirst = false; // the writer's keys came before theirs at both edges
};

// The room's `shared` read as the writer's change from `base` to `mine`
// (marks put before and after one stretch of the base's words) joined with
// another writer's marks over the same words, their text whole. Nothing
// where it does not read so, or reads so more than one way.
std::optional<OtherWriters> othersOverTheSameWord(const QString &base, const QString &mine, const QString &shared);

} // namespace velto::ConstructsOverOneWord
