#include "app/model/compile/sheet/SheetTexts.h"

#include <QFileInfo>
#include <QLocale>

namespace velto::SheetTexts {

OutputRoute outputRoute(CompileFormat format, CompileRenderer renderer, const QString &pdfEngine)
{
    switch (format) {
    case CompileFormat::docx:
        return OutputRoute::word;
    case CompileFormat::pdf:
    case CompileFormat::latex:
        if (renderer == CompileRenderer::typst || pdfEngine == QLatin1String("typst"))
            return OutputRoute::none;
        return OutputRoute::latex;
    case CompileFormat::html:
    case CompileFormat::slides:
    case CompileFormat::epub:
        return OutputRoute::html;
    case CompileFormat::markdown:
    case CompileFormat::quartoSource:
        return OutputRoute::source;
    case CompileFormat::odt:
    case CompileFormat::rtf:
    case CompileFormat::typst:
        break;
    }
    return OutputRoute::none;
}

QString commentsExplanation(const QString &commentsRaw, CompileFormat format, CompileRenderer renderer)
{
    QStringList sentences;
    if (commentsRaw == QLatin1String("inline") || commentsRaw == QLatin1String("both")) {
        if (format != CompileFormat::pdf || renderer == CompileRenderer::typst)
            sentences.append(QStringLiteral("Comments appear inline, marked and attributed — Word and HTML have no "
                                            "margin notes."));
        else
            sentences.append(QStringLiteral("Comments appear as margin notes — via todonotes when your TeX "
                                            "installation has it, otherwise a plain margin box."));
    }
    if (commentsRaw == QLatin1String("reviewDocument") || commentsRaw == QLatin1String("both"))
        sentences.append(QStringLiteral("A “— Comments” file is written beside the output."));
    return sentences.join(u' ');
}

QString trackedChangeExplanation(const QString &trackedChangeRaw, OutputRoute route)
{
    if (trackedChangeRaw == QLatin1String("reject"))
        return QStringLiteral("Changes are rejected — the output is the original text, before your edits.");
    if (trackedChangeRaw != QLatin1String("show"))
        return QStringLiteral("Changes are accepted — the output is the final text, with no marks.");
    switch (route) {
    case OutputRoute::word:
        return QStringLiteral("Changes become native Word revisions — your reader accepts or rejects them in Word, "
                              "and File ▸ Import ▸ Word Review… brings the result back.");
    case OutputRoute::latex:
        return QStringLiteral("Insertions are underlined in blue and deletions struck through in red, inline in the "
                              "PDF.");
    case OutputRoute::html:
        return QStringLiteral("Insertions and deletions are marked with <ins> and <del> tags.");
    case OutputRoute::source:
        return QStringLiteral("The CriticMarkup notation ({++…++}, {--…--}) is kept in the exported source.");
    case OutputRoute::none:
        break;
    }
    return QStringLiteral("This format can't show tracked changes, so they'll be accepted (final text) instead.");
}

QString problemsHeadline(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" problem") : QStringLiteral(" problems"))
        + QStringLiteral(" would show in the compiled document");
}

QStringList problemLines(const QList<AuditFinding> &findings)
{
    QStringList lines;
    for (const AuditFinding &finding : findings.mid(0, 4))
        lines.append(QStringLiteral("• ") + finding.token + QStringLiteral(" — ") + finding.detail);
    return lines;
}

QString moreProblemsLine(qsizetype count)
{
    if (count < 5)
        return {};
    return QStringLiteral("…and ") + QString::number(count - 4) + QStringLiteral(" more.");
}

QString relativeDate(const QDateTime &date, const QDateTime &now)
{
    const qint64 seconds = date.secsTo(now);
    const bool future = seconds < 0;
    const qint64 span = std::abs(seconds);
    const auto phrase = [future](qint64 count, const char *unit) {
        const QString text = QString::number(count) + u' ' + QLatin1String(unit) + (count == 1 ? QString() : QStringLiteral("s"));
        return future ? QStringLiteral("in ") + text : text + QStringLiteral(" ago");
    };
    if (span < 60)
        return QStringLiteral("now");
    if (span < 3600)
        return phrase(span / 60, "minute");
    if (span < 86400)
        return phrase(span / 3600, "hour");
    const qint64 days = date.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 1)
        return QStringLiteral("yesterday");
    if (days == -1)
        return QStringLiteral("tomorrow");
    const qint64 dayCount = std::abs(days);
    if (dayCount < 7)
        return phrase(dayCount, "day");
    if (dayCount < 31)
        return phrase(dayCount / 7, "week");
    if (dayCount < 365)
        return phrase(dayCount / 30, "month");
    return phrase(dayCount / 365, "year");
}

QString lastExportText(const QString &path, const QDateTime &date, const QDateTime &now)
{
    return QStringLiteral("Last export: ") + QFileInfo(path).fileName() + QStringLiteral(" · ") + relativeDate(date, now);
}

QString changedSinceText(int count)
{
    if (count <= 0)
        return {};
    return QStringLiteral("· ") + QString::number(count) + (count == 1 ? QStringLiteral(" document") : QStringLiteral(" documents"))
        + QStringLiteral(" changed since");
}

QString exportAgainHelp(const QString &path)
{
    return QStringLiteral("Write ") + QFileInfo(path).fileName()
        + QStringLiteral(" again with the settings above — same place, no dialog (Alt+Shift+E from the Compile menu)");
}

QString selectionChoice(int count)
{
    if (count == 1)
        return QStringLiteral("Selected document");
    return QStringLiteral("Selected documents (") + QString::number(count) + u')';
}

QString compilingLabel(CompileRenderer renderer)
{
    switch (renderer) {
    case CompileRenderer::quarto:
        return QStringLiteral("Compiling with Quarto…");
    case CompileRenderer::typst:
        return QStringLiteral("Compiling with Typst…");
    case CompileRenderer::pandoc:
        break;
    }
    return QStringLiteral("Compiling with Pandoc…");
}

QString elapsedText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds / 60) % 60;
    const qint64 rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QString bibliographySummary(const QStringList &files)
{
    if (files.size() == 1)
        return QFileInfo(files.first()).fileName();
    return QString::number(files.size()) + QStringLiteral(" bibliography files");
}

} // namespace velto::SheetTexts
