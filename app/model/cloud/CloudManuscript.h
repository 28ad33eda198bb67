#pragma once

#include <QString>

// The manuscript a server compile sends: the whole draft as the local
// compile assembles it, titles as headings, review markup accepted. A file
// of its own, apart from the cloud client's compile records, whose names
// (CompileOptions) the program's own compile shares.
namespace velto {

class ProjectModel;

namespace CloudManuscript {

QString of(ProjectModel &model);

} // namespace CloudManuscript
} // namespace velto
