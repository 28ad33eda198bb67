/*
 * Recognises runnable analysis documents by the language of their first code cell, and turns an
 * imported script into such a document. importScript reads and decodes the file, lets
 * importedDocument give it a title and a cell, and adds the result to the project.
 * isRunnableScript relies on detectLanguage, so the cell header that importedDocument writes must
 * stay one that detectLanguage accepts.
 */
#include "app/model/analysis/AnalysisScripts.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/TextDecoding.h"
#include "app/model/binder/ResearchDocuments.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::AnalysisScripts {

std::optional<QString> detectLanguage(const QString &text)
{
    // The brace is required: "```{.py}" captures "py", while a plain "```python" block is passed
    // over and the search goes on.
    static const Regex cell(QStringLiteral("^[ \\t]{0,3}`{3,}[ \\t]*\\{\\.?([A-Za-z]+)"), Regex::AnchorsMatchLines);
    const std::optional<RegexMatch> first = cell.firstMatch(text);
    if (!first)
        return std::nullopt;
    const QString word = first->captured(1).toLower();
    if (word == QLatin1String("python") || word == QLatin1String("py"))
        return QStringLiteral("python");
    if (word == QLatin1String("r"))
        return QStringLiteral("r");
    if (word == QLatin1String("julia") || word == QLatin1String("jl"))
        return QStringLiteral("julia");
    return std::nullopt;
}

Imported importedDocument(const QString &fileName, const QString &text)
{
    const QFileInfo info(fileName);
    const QString extension = info.suffix().toLower();
    // Only the last suffix is dropped, so "fit.v2.py" gives "fit.v2". A file called just ".r" has
    // an empty base name, which is why the titles below have fallbacks.
    const QString name = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    if (extension == QLatin1String("qmd") || extension == QLatin1String("md"))
        return {name.isEmpty() ? QStringLiteral("Analysis") : name, text};
    const bool r = extension == QLatin1String("r");
    const QString language = r ? QStringLiteral("r") : QStringLiteral("python");
    const QString title = !name.isEmpty() ? name : r ? QStringLiteral("Analysis (R)") : QStringLiteral("Analysis (Python)");
    // The label names the figures later: chunkLabels finds "fig-r" or "fig-python" here and
    // figureFileStem uses it.
    return {title, QStringLiteral("```{") + language + QStringLiteral("}\n#| label: fig-") + language +
                       QStringLiteral("\n\n") + text + QStringLiteral("\n```")};
}

void importScript(ProjectModel &model, const QString &path)
{
    if (model.projectURL().isEmpty())
        return;
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path);
    // Decoding is skipped after a failed read, so both failures end in the one alert below.
    const std::optional<QString> text = bytes ? TextDecoding::decode(*bytes) : std::nullopt;
    if (!text) {
        model.presentError(
            QCoreApplication::translate("AnalysisScripts", "Couldn't read %1 as text.").arg(Unicode::quotedName(QFileInfo(path).fileName())));
        return;
    }
    const Imported document = importedDocument(QFileInfo(path).fileName(), *text);
    (void)ResearchDocuments::addResearchDocument(model, document.title, document.text);
}

bool isRunnableScript(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || item->isFolder || item->isResource || !item->fileName ||
        !item->fileName->startsWith(QLatin1String("Research/")))
        return false;
    return detectLanguage(model.documentText(id)).has_value();
}

} // namespace velto::AnalysisScripts
