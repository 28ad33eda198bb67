#pragma once

#include <QString>
#include <QStringList>

namespace velto {

struct ProjectManifest;

// The settings a project file carries that make the compile run a program
// or read and write files outside the manuscript: the post-process command,
// the extra pandoc arguments, the project's own Lua filters, the compile and
// preview defaults files and the pandoc data folder. Manifests travel
// through sync, share links and downloads, so none of these is used before
// the writer trusts the project (ProjectToolTrust). The program's built-in
// Lua filters ("builtin:…") are its own code and need no trust.
struct ProjectToolSettings {
    QString postProcessCommand;
    QString extraPandocArgs;
    QStringList luaFilters; // without "builtin:" entries
    QStringList builtInLuaFilters;
    QString compileDefaults;
    QString previewDefaults;
    QString pandocDataDir;

    static ProjectToolSettings fromManifest(const ProjectManifest &manifest);

    // True when the project carries nothing that needs trust.
    bool needsNoTrust() const;
    // The SHA-256 (hexadecimal) of everything that needs trust.
    QString digest() const;
    // The extra arguments split the way a shell splits words.
    QStringList extraArguments() const;

    // The lines the writer is shown before deciding: each command, argument
    // list, filter, defaults file and folder exactly as it would be used.
    QStringList describedItems() const;

    friend bool operator==(const ProjectToolSettings &, const ProjectToolSettings &) = default;
};

} // namespace velto
