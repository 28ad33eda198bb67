#pragma once

#include "app/model/compile/tools/ToolContext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the "Compile Tools & Licenses" window says: the outside programs the
// program runs (how to install each, whether and where it was found, which
// version), and the npm packages it carries with their licences. Finding
// tools starts each once: call `findTools` off the main thread.
namespace velto::CompileToolsAndLicenses {

struct ToolEntry {
    QString name;
    QString description;
    QStringList installLines;
    QString note;
    // The executables that stand for it, the first found wins.
    QStringList executables;
};
// The tools in the order shown.
const QList<ToolEntry> &toolEntries();

struct FoundTool {
    QString name;
    std::optional<QString> path;
    std::optional<QString> version; // the first line of its version text
};
// Each entry of `toolEntries` as found with `context`, then the speech
// engines read aloud can use (their names as the version).
QList<FoundTool> findTools(const ToolContext &context);

struct PackageLicense {
    QString name;
    QString version;     // empty when the package is not installed
    QString license;     // its SPDX name
    QString usedFor;
    QString licenseFile; // empty when none was found
};
// The npm packages the program runs, read from the folders the program
// finds them in (installed or where it was built).
QList<PackageLicense> bundledPackages(const QStringList &nodeFolders = {});
// The licence text of a package, or the sentence that says it is missing.
QString licenseText(const PackageLicense &package);
inline constexpr auto missingLicenseText =
    "License text not found in this build — install the program's npm packages (scripts/install-node-deps "
    "--runtime).";

} // namespace velto::CompileToolsAndLicenses
