#pragma once

namespace velto {

class CommandController;
class ProjectContentView;

// Edit ▸ Spelling and Grammar: the spelling panel of the editor the writer
// is in (its guesses and the choice of dictionary), checking the document
// from the caret, and the two switches of checking while typing and
// correcting automatically. Grammar has no Linux service: its item is not
// shown.
namespace SpellingCommands {

void registerAll(CommandController &commands, ProjectContentView &content);

} // namespace SpellingCommands

} // namespace velto
