#pragma once

#include "app/editor/EditorInputs.h"

#include <QUuid>

namespace velto {

struct BinderItem;
class Preferences;
class ProjectModel;

// Turns the writer's editor preferences and the project's state into the
// inputs of one editor. It reads everything afresh on each call, so a
// changed setting reaches the open editor the next time the host applies
// the inputs; it reads no document file (the binding reads lazily, when
// the editor loads the document).
namespace EditorConfiguration {

// The settings part alone (no project): fonts, markup, rendering, checks.
void applySettings(const Preferences &prefs, EditorInputs &inputs);
FocusMode focusModeFromRaw(const QString &raw);
// Comma-separated categories; empty entries are dropped.
QSet<QString> styleCategoriesFromRaw(const QString &raw);

// The whole configuration for `item` of the project.
EditorInputs build(const Preferences &prefs, ProjectModel &model, const BinderItem &item);

// Takes a passage double-clicked in the preview to its document in the
// editor (after the caller's own call has returned).
void revealPreviewSource(ProjectModel &model, const QString &word, const QString &context);

} // namespace EditorConfiguration

} // namespace velto
