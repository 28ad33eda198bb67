/*
 * Builds the sentences and labels that the Compile sheet shows, from plain values handed in;
 * nothing here reads settings, files or the clock. outputRoute() reduces format, renderer and
 * engine to the route that trackedChangeExplanation() words its answer by. problemLines() and
 * moreProblemsLine() form another pair, sharing a limit of four shown findings. Functions with
 * nothing to say return an empty string, so callers can test for that.
 */
#include "app/model/compile/sheet/SheetTexts.h"

#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace velto::SheetTexts {


// The route stands for how tracked changes can be shown, not for the file type: PDF and LaTeX lose
// theirs as soon as Typst is either the renderer or the PDF engine. The switch has no default
// case, so a compiler that warns about unhandled enum values can point to a format added later.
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

// The setting "both" meets both conditions and gives two sentences joined by a space; a value that
// matches neither gives an empty string. Margin notes are promised only for PDF with a renderer
// other than Typst.
QString commentsExplanation(const QString &commentsRaw, CompileFormat format, CompileRenderer renderer)
{
    QStringList sentences;
    if (commentsRaw == QLatin1String("inline") || commentsRaw == QLatin1String("both")) {
        if (format != CompileFormat::pdf || renderer == CompileRenderer::typst)
            sentences.append(QCoreApplication::translate("SheetTexts", "Comments appear inline, marked and attributed — Word and HTML have no "
                                  "margin notes."));
        else
            sentences.append(QCoreApplication::translate("SheetTexts", "Comments appear as margin notes — via todonotes when your TeX "
                                  "installation has it, otherwise a plain margin box."));
    }
    if (commentsRaw == QLatin1String("reviewDocument") || commentsRaw == QLatin1String("both"))
        sentences.append(QCoreApplication::translate("SheetTexts", "A “— Comments” file is written beside the output."));
    return sentences.join(u' ');
}

QString trackedChangeExplanation(const QString &trackedChangeRaw, OutputRoute route)
{
    if (trackedChangeRaw == QLatin1String("reject"))
        return QCoreApplication::translate("SheetTexts", "Changes are rejected — the output is the original text, before your edits.");
    // Any value other than "reject" and "show", an empty one included, is explained as accepting
    // the changes.
    if (trackedChangeRaw != QLatin1String("show"))
        return QCoreApplication::translate("SheetTexts", "Changes are accepted — the output is the final text, with no marks.");
    switch (route) {
    case OutputRoute::word:
        return QCoreApplication::translate("SheetTexts", "Changes become native Word revisions — your reader accepts or rejects them in Word, "
                    "and %1 brings the result back.")
            .arg(MenuPaths::path({"File", "Import", "Word Review…"}));
    case OutputRoute::latex:
        return QCoreApplication::translate("SheetTexts", "Insertions are underlined in blue and deletions struck through in red, inline in the "
                    "PDF.");
    case OutputRoute::html:
        return QCoreApplication::translate("SheetTexts", "Insertions and deletions are marked with <ins> and <del> tags.");
    case OutputRoute::source:
        return QCoreApplication::translate("SheetTexts", "The CriticMarkup notation ({++…++}, {--…--}) is kept in the exported source.");
    // Showing was asked for but the route has no way to do it, as with ODT or RTF, so the closing
    // sentence announces acceptance instead.
    case OutputRoute::none:
        break;
    }
    return QCoreApplication::translate("SheetTexts", "This format can't show tracked changes, so they'll be accepted (final text) instead.");
}

// Qt takes the number for %n as an int, hence the narrowing here and in the functions below.
QString problemsHeadline(qsizetype count)
{
    return QCoreApplication::translate("SheetTexts", "%n problem(s) would show in the compiled document", nullptr, int(count));
}

QStringList problemLines(const QList<AuditFinding> &findings)
{
    QStringList lines;
    // mid() stops at the end of a shorter list, so fewer than four findings need no check.
    for (const AuditFinding &finding : findings.mid(0, 4))
        lines.append(QStringLiteral("• ") + finding.token + QStringLiteral(" — ") + finding.detail);
    return lines;
}

// Takes the total number of findings, not the number left over: 4 gives no line, 5 gives "1 more".
// The 4 here has to stay equal to the limit in problemLines(), or the two would no longer add up.
QString moreProblemsLine(qsizetype count)
{
    if (count < 5)
        return {};
    const int more = int(count) - 4;
    return QCoreApplication::translate("SheetTexts", "…and %n more.", nullptr, more);
}

// Works in both directions: a date after `now` gives a negative difference, which picks the "in …"
// wording, while the size of the gap picks the unit. Units are cut, not rounded, so 119 seconds
// are 1 minute.
QString relativeDate(const QDateTime &date, const QDateTime &now)
{
    const qint64 seconds = date.secsTo(now);
    const bool future = seconds < 0;
    const qint64 span = std::abs(seconds);
    if (span < 60)
        return QCoreApplication::translate("SheetTexts", "now");
    if (span < 3600) {
        const int minutes = int(span) / 60;
        return future ? QCoreApplication::translate("SheetTexts", "in %n minute(s)", nullptr, minutes) : QCoreApplication::translate("SheetTexts", "%n minute(s) ago", nullptr, minutes);
    }
    if (span < 86400) {
        const int hours = int(span) / 3600;
        return future ? QCoreApplication::translate("SheetTexts", "in %n hour(s)", nullptr, hours) : QCoreApplication::translate("SheetTexts", "%n hour(s) ago", nullptr, hours);
    }
    // From 24 hours on, calendar days in local time count instead of elapsed hours. From Monday
    // 23:00 to Wednesday 00:30 only 25.5 hours pass, yet the result is 2 days and not "yesterday".
    const qint64 days = date.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 1)
        return QCoreApplication::translate("SheetTexts", "yesterday");
    if (days == -1)
        return QCoreApplication::translate("SheetTexts", "tomorrow");
    const int dayCount = int(std::abs(days));
    if (dayCount < 7)
        return future ? QCoreApplication::translate("SheetTexts", "in %n day(s)", nullptr, dayCount) : QCoreApplication::translate("SheetTexts", "%n day(s) ago", nullptr, dayCount);
    // Weeks, months and years are whole divisions of the day count: 13 days are 1 week, 30 days 4
    // weeks, 31 days 1 month, 364 days 12 months and 365 days 1 year.
    if (dayCount < 31)
        return future ? QCoreApplication::translate("SheetTexts", "in %n week(s)", nullptr, dayCount / 7) : QCoreApplication::translate("SheetTexts", "%n week(s) ago", nullptr, dayCount / 7);
    if (dayCount < 365)
        return future ? QCoreApplication::translate("SheetTexts", "in %n month(s)", nullptr, dayCount / 30) : QCoreApplication::translate("SheetTexts", "%n month(s) ago", nullptr, dayCount / 30);
    return future ? QCoreApplication::translate("SheetTexts", "in %n year(s)", nullptr, dayCount / 365) : QCoreApplication::translate("SheetTexts", "%n year(s) ago", nullptr, dayCount / 365);
}

QString lastExportText(const QString &path, const QDateTime &date, const QDateTime &now)
{
    // Both values go into a single arg() call, which fills the places in one pass. With two
    // chained calls, a file name containing "%2" would itself be replaced by the date.
    return QCoreApplication::translate("SheetTexts", "Last export: %1 · %2").arg(QFileInfo(path).fileName(), relativeDate(date, now));
}

// The leading "·" lets the text follow another one on the same line, such as the last export; a
// count of zero or less leaves nothing to append.
QString changedSinceText(int count)
{
    if (count <= 0)
        return {};
    return QCoreApplication::translate("SheetTexts", "· %n document(s) changed since", nullptr, count);
}

QString exportAgainHelp(const QString &path)
{
    return QCoreApplication::translate("SheetTexts", "Write %1 again with the settings above — same place, no dialog (Alt+Shift+E from the Compile menu)")
        .arg(QFileInfo(path).fileName());
}

// Only exactly one document gets the wording without a number; 0 is shown as "(0)".
QString selectionChoice(int count)
{
    if (count == 1)
        return QCoreApplication::translate("SheetTexts", "Selected document");
    return QCoreApplication::translate("SheetTexts", "Selected documents (%1)").arg(count);
}

QString compilingLabel(CompileRenderer renderer)
{
    switch (renderer) {
    case CompileRenderer::quarto:
        return QCoreApplication::translate("SheetTexts", "Compiling with Quarto…");
    case CompileRenderer::typst:
        return QCoreApplication::translate("SheetTexts", "Compiling with Typst…");
    // Pandoc leaves the switch and gets the label at the end, which also gives the function a
    // result on every path.
    case CompileRenderer::pandoc:
        break;
    }
    return QCoreApplication::translate("SheetTexts", "Compiling with Pandoc…");
}

// Negative input counts as 0. Hours appear only once there are some, and the first part is never
// padded: 5 gives "0:05", 65 gives "1:05" and 3725 gives "1:02:05".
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

// A single file is named without its folder; an empty list takes the counted form with 0.
QString bibliographySummary(const QStringList &files)
{
    if (files.size() == 1)
        return QFileInfo(files.first()).fileName();
    return QCoreApplication::translate("SheetTexts", "%n bibliography file(s)", nullptr, int(files.size()));
}

} // namespace velto::SheetTexts
