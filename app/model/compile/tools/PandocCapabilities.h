#pragma once

#include "app/model/compile/tools/ToolResult.h"

#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What the installed pandoc understands, from its version and its format
// lists, and the options spelled the way that pandoc takes them: Debian's
// pandoc 2.17 rejects --math-method, --embed-resources, --split-level and
// the Typst formats that later versions offer.
struct PandocCapabilities {
    QString version;           // "2.17.1.1"; empty when unknown
    QSet<QString> outputFormats;
    QSet<QString> inputFormats;

    // From the text of "pandoc --version" and, when known, of
    // "--list-output-formats" and "--list-input-formats" (one per line).
    // Without format lists, the formats are inferred from the version.
    static PandocCapabilities fromOutputs(const QString &versionOutput, const QString &outputFormats = QString(),
                                          const QString &inputFormats = QString());
    // Asks the pandoc at `path` (cached per path for the process).
    static PandocCapabilities of(const QString &path, const QProcessEnvironment &environment);

    bool atLeast(const QString &minimum) const;

    // "--math-method=mathml" (3.11 and later) or "--mathml".
    QStringList mathML() const;
    // "--math-method=mathjax" (3.11 and later) or "--mathjax".
    QStringList mathJax() const;
    // "--embed-resources --standalone" (2.19 and later) or "--self-contained".
    QStringList embedResources() const;
    // "--split-level=N" (3.0 and later) or "--epub-chapter-level=N".
    QStringList splitLevel(int level) const;

    bool writesTypst() const;
    bool readsTypst() const;

    // The sentence for a route this pandoc cannot take; none when it can.
    std::optional<PandocError> typstOutputError() const;
    std::optional<PandocError> typstInputError() const;
};

namespace PandocService {
// Forgets the cached capabilities (tests).
void clearPandocCapabilities();
} // namespace PandocService

} // namespace velto
