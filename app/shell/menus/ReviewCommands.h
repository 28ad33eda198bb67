#pragma once

namespace velto {

class CommandController;
class ProjectContentView;
class ProjectModel;
class SheetRegistry;

namespace ReviewCommands {

// The menu items the editor serves beyond the basic formats: the inline
// formats and insertions of the Format menu, splitting a document, and
// stepping through tracked changes, showing the writer's own edits as
// suggestions and marking a document reviewed from the Review menu.
// Handlers hold the content weakly.
void registerAll(CommandController &commands, ProjectContentView &content);

// The review's own views: the review bar's switch, and the snapshots and
// earlier versions of the current document in their sheets.
void registerReviewViews(CommandController &commands, ProjectModel &model, const SheetRegistry *sheets);

} // namespace ReviewCommands

} // namespace velto
