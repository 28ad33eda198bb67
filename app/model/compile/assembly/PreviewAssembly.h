#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>

namespace velto {

class ProjectModel;

// The editor's display of tracked changes: `clean` shows the accepted text,
// `simple` marks changes without their deleted text, `full` with it.
enum class MarkupMode { full, simple, clean };
MarkupMode markupModeFromRaw(const QString &raw);

// The Markdown the preview shows for the documents the writer looks at:
// each listed document as its own level-1 section (compileHeading), or one
// document's text (compileText), review markup shown the way the editor
// shows it, each author's marks in their collaborator colour. Main thread.
namespace PreviewAssembly {

// The review-markup rule of the preview for one text.
QString reviewMarkupForPreview(const QString &text, MarkupMode mode, bool renderMarkup);

// Folders and resources are skipped; "text" and "notes" documents give a
// body without heading, "heading" a heading only, "container" nothing.
// Compile flags, section prefixes and suffixes and children are ignored.
QString compileHeading(ProjectModel &model, const QList<BinderItem> &items, bool includeAnchors, MarkupMode mode,
                       bool renderMarkup);
// The document's text with its review markup resolved or rendered (not
// trimmed).
QString compileText(ProjectModel &model, const BinderItem &item, MarkupMode mode, bool renderMarkup);

// "#" and six upper-case hexadecimal digits: the author's colour.
QString hexColorString(const QString &author);

} // namespace PreviewAssembly

} // namespace velto
