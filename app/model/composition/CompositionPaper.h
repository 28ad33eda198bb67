#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The coloured papers of the writing room, in menu order. Each has a light
// and a dark colour; the room takes the one of the appearance it is drawn
// in, so a change of the desktop's theme recolours it at once.
enum class CompositionPaper { system, cream, sepia, slate, sage, ink };

namespace CompositionPapers {

const QList<CompositionPaper> &all();
QString rawValue(CompositionPaper paper);
// Only the six lowercase raw values name a paper.
std::optional<CompositionPaper> fromRawValue(const QString &raw);
// The stored paper, or the system paper for a value that names none.
CompositionPaper stored(const QString &raw);
QString title(CompositionPaper paper);
QColor color(CompositionPaper paper, bool dark);

// The paper grain: one 96 × 96 transparent picture of fine specks, coarse
// specks and short fibres, each white or black at a faint opacity, drawn
// once per run with the system's random source and then only tiled.
inline constexpr int grainSize = 96;
const QImage &grainTexture();
// How many marks of each kind the texture holds: n·n/6 fine specks of
// 1 × 1, n·n/90 coarse specks of 2 × 2 and n/3 fibres of 4-14 × 1.
struct GrainCounts {
    int fineSpecks = 0;
    int coarseSpecks = 0;
    int fibres = 0;
};
GrainCounts grainCounts();

} // namespace CompositionPapers

} // namespace velto
