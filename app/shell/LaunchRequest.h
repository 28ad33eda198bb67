#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What one launch of the program asks for: the folders, files and links on
// its command line, paths made absolute against the directory it was
// started in. A second launch hands it to the running instance.
struct LaunchRequest {
    QStringList targets;

    // Arguments as the command line or a desktop file gives them: paths,
    // "file:" links and links of other schemes ("velto:", "https:").
    static LaunchRequest fromArguments(const QStringList &arguments, const QString &workingDirectory);

    QByteArray toJson() const;
    // None for anything that is not a request this program wrote.
    static std::optional<LaunchRequest> fromJson(const QByteArray &bytes);

    bool operator==(const LaunchRequest &) const = default;
};

} // namespace velto
