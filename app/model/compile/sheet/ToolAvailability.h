#pragma once

#include "app/model/compile/tools/ToolContext.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// The outside tools the compile window's rules ask about, found once off
// the main thread (finding them runs probes and, the first time, the login
// shell) and handed to the window as a value.
struct ToolAvailability {
    bool known = false; // false until the first probe has answered
    std::optional<QString> pandoc;
    std::optional<QString> pandocCrossref;
    std::optional<QString> quarto;
    std::optional<QString> typst;
    QStringList pdfEngines;
    std::optional<QString> pandocSource;
    // Why the pandoc found cannot write Typst (too old), if it cannot.
    std::optional<QString> typstWriterMissing;

    // Every answer for the context; any thread.
    static ToolAvailability probe(const ToolContext &context);

    friend bool operator==(const ToolAvailability &, const ToolAvailability &) = default;
};

} // namespace velto
