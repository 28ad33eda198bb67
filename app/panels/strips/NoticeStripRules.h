#pragma once

#include "app/model/locks/EditingLock.h"
#include "VeltoCore/text/frontmatter/YAMLLint.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the notice strips above a document show, apart from their widgets.
namespace velto::NoticeStripRules {

// ---- Someone else has the document open ------------------------------------

// A lock is active while its last edit lies between 30 seconds in the future
// (clocks differ) and 120 seconds in the past, both included.
bool isActive(const EditingLock &lock, const QDateTime &now);

struct LockPresentation {
    bool visible = false;
    bool active = false;
    QString text;
    QString symbol; // "person.2" while active, else "eye"
    friend bool operator==(const LockPresentation &, const LockPresentation &) = default;
};
LockPresentation lockPresentation(const std::optional<EditingLock> &lock, const std::optional<QString> &notice,
                                  const QDateTime &now);

// ---- Front matter problems -------------------------------------------------

constexpr int listedProblems = 8;

struct FrontMatterPresentation {
    bool visible = false;
    bool hasError = false;
    QString summary;
    QString symbol;                  // "exclamationmark.triangle" with errors, else "info.circle"
    QStringList rows;                // "Line 3: message", the first eight problems
    std::optional<QString> moreRow;  // "…and 4 more"
    friend bool operator==(const FrontMatterPresentation &, const FrontMatterPresentation &) = default;
};
FrontMatterPresentation frontMatterPresentation(const QList<YAMLProblem> &problems);
QString frontMatterSummary(qsizetype errors, qsizetype count);

} // namespace velto::NoticeStripRules
