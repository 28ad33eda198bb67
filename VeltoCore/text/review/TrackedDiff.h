#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The difference between two texts written as review markup, word by word,
// and an edited document re-expressed as one author's tracked changes.
namespace velto::TrackedDiff {

// The new text written as the old text plus review markup.
QString trackedMarkup(const QString &oldText, const QString &newText);
// The edited text rewritten as tracked changes of the author; nothing when
// the edit is no plain revision of the previous text.
std::optional<QString> materialize(const QString &previous, const QString &edited, const QString &author);
bool looksLikeSameParagraph(const QString &a, const QString &b);
bool looksLikeSplit(const QString &x, const QString &y, const QString &z);
// Runs of white space and runs of other characters, in order; each line
// break a token of its own.
QStringList tokens(const QString &text);
void flush(QString &pendingDeleted, QString &pendingInserted, QStringList &output);
// A stable display colour for an author, "#RRGGBB".
QString authorColorHex(const QString &name);

} // namespace velto::TrackedDiff
