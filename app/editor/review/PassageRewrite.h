#pragma once

#include "VeltoCore/text/review/TrackedText.h"

#include <QList>
#include <QString>

// A passage of the editor's buffer rewritten as suggestions (Suggest Edit,
// the assistant's Rewrite): the writer and the assistant read the passage
// as it is shown, its pending deletions left out, and the changes they
// propose are laid over the passage as it stands, so every earlier change
// stays pending and rejecting the new ones gives the passage back as it
// was. Pure functions over the passage's runs (TrackedMarks::runs); the
// passage as the writer reads it is TrackedText::accepted of them.
namespace velto::PassageRewrite {

// The review markup of the passage with `changes` laid over it: `changes`
// is review markup over the shown text (its rejected view is that text).
// Shown text it deletes is marked deleted by `author` where it is the
// writer's text; a pending insertion it leaves out stays pending, and a
// pending deletion stays where it is. What it inserts is inserted by
// `author`.
QString markup(const QList<TrackedText::Run> &passage, const QString &changes, const QString &author);

} // namespace velto::PassageRewrite
