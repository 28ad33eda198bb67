#pragma once

#include <QString>

// The style sheets compiled into the core library as Qt resources, read once
// per process and kept.
namespace velto::StyleSheets {

// The text of "styles/<name>.css" (for example "titlepage", "github").
// A missing sheet is a broken build and stops the program.
QString named(const QString &name);

} // namespace velto::StyleSheets
