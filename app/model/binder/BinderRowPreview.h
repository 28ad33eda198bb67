#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QString>

namespace velto {

class ProjectModel;

// What a binder row shows. With the preference "binderPreviewUntitled" on,
// an untitled document ("Untitled" or no title) shows the first line of its
// synopsis, else the opening words of its text, in italics. A row never
// reads a file: it takes the open document's text or the cached opening
// text, and otherwise asks once for the background warm-up and shows the
// title until the cache is filled.
namespace BinderRowPreview {

struct RowText {
    QString text;
    bool isPreview = false;
    friend bool operator==(const RowText &, const RowText &) = default;
};

bool isUntitledDocument(const BinderItem &item);
RowText binderPreviewText(ProjectModel &model, const BinderItem &item);
// Empty when there is nothing to show (yet).
QString binderExcerpt(ProjectModel &model, const BinderItem &item, int limit);

} // namespace BinderRowPreview
} // namespace velto
