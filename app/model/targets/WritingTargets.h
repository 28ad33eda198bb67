#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QUuid>
#include <optional>
#include <utility>

namespace velto {

class ProjectModel;

// The writer's word targets (the current document's, the project's with its
// deadline, the session's) as the targets popover and the status bar's
// target glyph show them, and the edits that set them. Texts follow the
// locale given (the writer's by default); numbers in tooltips are plain.
namespace WritingTargets {

// ---- Reading ---------------------------------------------------------------

// Minutes to read `words` at 230 words a minute, halves away from zero, at
// least 1: wherever a reading time is shown.
qint64 readingMinutes(qint64 words);

struct Progress {
    qint64 done = 0;
    qint64 goal = 0;
    bool isDocument = false; // the current document's goal, else the draft's
    friend bool operator==(const Progress &, const Progress &) = default;
};
// The current document's target when it has one, else the project's, else
// none.
std::optional<Progress> liveProgress(ProjectModel &model);
// The ring's share: done over goal, at most 1, in hundredths (halves up);
// 0 for no goal.
double ringFraction(qint64 done, qint64 goal);
// The glyph's tooltip: the selection's words and reading time, the progress
// toward the goal, and "Click to set writing targets", joined by " — ".
QString liveHelpText(ProjectModel &model);

// A target row's share of its goal: done over goal, at most 1; 0 without a
// goal.
double fraction(qint64 done, qint64 goal);
// "250 words · 2 min read", "1 word · 1 min read", "0 words".
QString wordsLine(qint64 done, const QLocale &locale = QLocale());
// "250 of 1,000 words · 25%".
QString progressLine(qint64 done, qint64 goal, const QLocale &locale = QLocale());
// "today (resets daily)", "since this file opened", "since this project
// opened".
QString sessionSubtitle(bool resetsDaily, bool singleFile);
// The daily pace toward the deadline, or none without a deadline.
std::optional<QString> paceText(const std::optional<QDateTime> &deadline, qint64 projectTarget,
                                qint64 manuscriptWords, const QDateTime &now, const QLocale &locale = QLocale());

// ---- The writing history -----------------------------------------------------

// "3 days", "1 day"; "—" for none.
QString streakText(qint64 days);
// The words as a plain number; "—" for none.
QString bestDayText(qint64 words);
// The bars' scale: the busiest day, but 1 below 2 words.
qint64 chartScale(const QList<std::pair<QDateTime, qint64>> &series);
// A bar's height in points for a chart 44 points high: at least 2.
double barHeight(qint64 words, qint64 scale);

// ---- Writing ---------------------------------------------------------------
// Every goal is stored at 0 or above; 0 means no goal.

void setDocumentTarget(ProjectModel &model, const QUuid &document, qint64 goal);
void setProjectTarget(ProjectModel &model, qint64 goal);
// On: 30 days after now; off: no deadline.
void setDeadlineEnabled(ProjectModel &model, bool enabled);
void setDeadline(ProjectModel &model, const QDateTime &deadline);
void setSessionTarget(ProjectModel &model, qint64 goal);
// The session's words: today's when it resets daily, else since opening.
qint64 sessionWords(ProjectModel &model);
bool sessionResetsDaily(ProjectModel &model);

} // namespace WritingTargets

} // namespace velto
