#pragma once

#include "app/model/compile/tools/FontCatalog.h"
#include "app/model/compile/tools/ToolContext.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Why a tool path setting does not work, a plain-text report of where every
// tool was looked for (copied for support requests), whether a
// pandoc-crossref exists that none could be paired with pandoc, and the
// installed body-text fonts offered for PDF output. Read-only.
namespace velto::PandocService {

// One sentence about an unusable "pandocPath", "pandocCrossrefPath" or
// "typstPath" setting; none when it is unset or usable.
std::optional<QString> diagnoseToolPath(const ToolContext &context, const QString &settingsKey);
// True when a pandoc-crossref exists but none could be chosen (none was
// built for the installed pandoc) and none is set by hand.
bool crossrefStatus(const ToolContext &context);
// The report: search folders, and for each tool its setting, every
// candidate probed, and what it resolved to. Starts a launch probe for each
// readable candidate never probed before, so build it on request only.
QString diagnosticsReport(const ToolContext &context);
// The two lines of one probed path.
void pathProbeLines(const QString &label, const QString &path, QStringList &lines);
// The resolved path of "pandoc", "pandoc-crossref", "typst" or "quarto",
// "nil" when not found, "?" for any other name.
QString reportedPath(const ToolContext &context, const QString &tool);

// The body-text families offered for PDF output.
const QStringList &bodyFontFamilies();
// Those of them that are installed, in list order.
QStringList availableBodyFonts(const QSet<QString> &installed = FontCatalog::installedFamilies());

} // namespace velto::PandocService
