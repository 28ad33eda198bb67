/*
 * Lets a write go ahead at once when the incoming bytes differ from the remembered ones, and
 * spaces out repeats of the same bytes by time; a separate lookup maps program names to seconds.
 */
#include "VeltoCore/history/ReassertGate.h"

namespace velto {

bool ReassertGate::shouldReassert(const std::optional<QByteArray> &data, const QDateTime &now)
{
    if (data == last) {
        // Exactly interval seconds counts as enough; a refused call leaves lastAt alone, so
        // repeats cannot extend the wait.
        if (lastAt && double(lastAt->msecsTo(now)) / 1000.0 < interval)
            return false;
        lastAt = now;
        return true;
    }
    last = data;
    lastAt = now;
    return true;
}

namespace ToolRunPolicy {

double timeLimit(const QString &programName)
{
    const QString name = programName.toLower();
    if (name == QLatin1String("quarto"))
        return 1200;
    if (name == QLatin1String("xelatex") || name == QLatin1String("pdflatex") || name == QLatin1String("lualatex") ||
        name == QLatin1String("latexmk") || name == QLatin1String("tectonic"))
        return 900;
    if (name == QLatin1String("claude") || name == QLatin1String("codex"))
        return 600;
    return 300;
}

} // namespace ToolRunPolicy

} // namespace velto
