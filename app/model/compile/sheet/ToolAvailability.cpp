/*
 * Fills one ToolAvailability value by asking PandocService about each tool in turn, and
 * CompileRoutes about Typst output.
 */
#include "app/model/compile/sheet/ToolAvailability.h"

#include "app/model/compile/run/CompileRoutes.h"
#include "app/model/compile/tools/ToolLocations.h"

namespace velto {

ToolAvailability ToolAvailability::probe(const ToolContext &context)
{
    ToolAvailability tools;
    tools.known = true;
    tools.pandoc = PandocService::pandocPath(context);
    // The crossref tool is a pandoc filter, so without pandoc it counts as absent.
    tools.pandocCrossref = tools.pandoc ? PandocService::pandocCrossrefPath(context) : std::nullopt;
    tools.quarto = PandocService::quartoPath(context);
    tools.typst = PandocService::typstPath(context);
    tools.pdfEngines = PandocService::availablePDFEngines(context);
    tools.pandocSource = PandocService::pandocSource(context);
    // Stays unset without pandoc, so an unset reason alone does not mean that Typst can be
    // written.
    if (tools.pandoc)
        tools.typstWriterMissing = CompileRoutes::typstWriterMissing(context);
    return tools;
}

} // namespace velto
