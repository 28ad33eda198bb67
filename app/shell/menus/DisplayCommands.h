#pragma once

#include <functional>

namespace velto {

class CommandController;
class MarkdownEditor;

namespace DisplayCommands {

// The menu items of the editor's display: Format > Edit Equation… opens the
// equation sheet on the editor `editor` gives, the one the writer types in
// (none: the item is off).
void registerAll(CommandController &commands, std::function<MarkdownEditor *()> editor);

} // namespace DisplayCommands

} // namespace velto
