#pragma once

#include <functional>

namespace velto {

class CommandController;
class MarkdownEditor;
class ProjectContentView;

namespace AssistCommands {

// Hands the menu items served by the editor's assistance (rewrite requests,
// tables) to the editor of a project window's content that has the
// keyboard, held weakly.
void registerAll(CommandController &commands, ProjectContentView &content);

// The same items for whatever editor `editor` gives at the moment (none:
// the items turn off).
void registerFor(CommandController &commands, std::function<MarkdownEditor *()> editor);

// Review > AI Provider: the nine providers, the current one checked;
// choosing one makes it current for every window.
void registerProviderMenu(CommandController &commands);

} // namespace AssistCommands

} // namespace velto
