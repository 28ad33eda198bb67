#pragma once

#include "app/model/replace/ProjectReplace.h"

#include <QList>
#include <QString>

// The sentences of the project-wide find and replace sheet, from plain
// values so they are tested without a window.
namespace velto::FindReplaceTexts {

qsizetype selectedCount(const QList<ReplaceMatch> &matches);
qsizetype selectedDocumentCount(const QList<ReplaceMatch> &matches);
bool allSelected(const QList<ReplaceMatch> &matches);

// "3 of 5 selected, in 1 document"; empty without matches.
QString summary(const QList<ReplaceMatch> &matches);
// "Replaced 3 occurrences in 2 documents.", "Nothing was changed.", and
// what was left alone: occurrences that had changed since the search, and
// files that could not be rewritten.
QString report(qsizetype selected, const ProjectReplace::Report &outcome);

} // namespace velto::FindReplaceTexts
