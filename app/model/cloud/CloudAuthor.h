#pragma once

#include <QString>

#include <optional>

namespace velto {

class Preferences;

// The name this writer goes by among the collaborators of a cloud project
// (their carets and name tags, "Editing now", the authorship of live
// text): the "collaboratorName" user default when it is set, else the
// e-mail of the signed-in cloud account, else the author name the review
// marks use (the system account's full name). Two writers who set no name
// are told apart by their accounts, not shown both as the system's name.
namespace CloudAuthor {

QString name(const Preferences &preferences, const std::optional<QString> &accountEmail);
// With the program's signed-in account, if its cloud services started.
QString name(const Preferences &preferences);

} // namespace CloudAuthor
} // namespace velto
