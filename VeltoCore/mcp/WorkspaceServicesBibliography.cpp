/*
 * Hands the text to BibTeXParser and copies each parsed entry, in the parser's order, into the
 * plain Reference list of WorkspaceServices.
 */
#include "VeltoCore/mcp/WorkspaceServices.h"

#include "VeltoCore/text/bibliography/BibTeXParser.h"

namespace velto::WorkspaceServices {

QList<Reference> parseBibTeX(const QString &text)
{
    QList<Reference> references;
    for (const BibEntry &entry : BibTeXParser::parse(text))
        references.append({entry.key, entry.title, entry.author, entry.year, entry.summary()});
    return references;
}

} // namespace velto::WorkspaceServices
