#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QString>

namespace velto {

class ProjectModel;
struct ReadabilityStats;

// What the inspector's metadata fields and Metadata & Compile cards show,
// without a window: which cards an item has, its target's progress, and
// the texts of the readability figures.
namespace InspectorMetadataRules {

// The Section Type and Target fields and the Compile and Section Markup
// cards: an item of the manuscript (or a document in Templates) that is no
// source file.
bool showsSectionFields(ProjectModel &model, const BinderItem &item);
// The Target row of those fields: not for a folder.
bool showsTarget(const BinderItem &item);
bool showsKeywords(const BinderItem &item);
// Present figures of at least three sentences, for an item no source file.
bool showsReadability(const BinderItem &item, const ReadabilityStats *stats);

struct TargetProgress {
    double fraction = 0; // the ring: the share reached, at most 1
    int percent = 0;     // rounded half away from zero
    bool reached = false;
};
// Nothing shown (a zero fraction and percent) below a target of 1.
TargetProgress targetProgress(qint64 words, qint64 target);

// "70 · easy": the rounded score and its band ("easy" from 70, "plain"
// from 50, "dense" from 30, else "very dense"), chosen from the unrounded
// score.
QString readingEase(double flesch);
// "15 words avg · medium variety": "low" below 0.35, "medium" below 0.6,
// else "high".
QString sentenceLength(double average, double variation);
// "13% of sentences".
QString passiveVoice(double share);

// The notes notice and the disabled Include in Compile box: a document whose
// section type is notes in any letter case.
bool isNotesDocument(const BinderItem &item);

// The markup a preset adds to a Prefix or Suffix: the preset alone when
// the text is only white space, else the trimmed text, a blank line and the
// preset.
QString insertingPreset(const QString &draft, const QString &preset);

} // namespace InspectorMetadataRules
} // namespace velto
