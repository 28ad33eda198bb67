#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace velto {

// What lies under a freeform board: the dotted grid, one of three textures
// drawn from a fixed pseudo-random sequence (cork, warm paper, dark slate),
// a plain neutral surface, a colour of the writer's or a picture. A board's
// own choice wins over the project's, which wins over the application's.
namespace BoardBackdrops {

enum class Backdrop { dots, cork, paper, slate, plain, custom, image };

// In the order the pickers list them.
const QList<Backdrop> &all();
QString rawValue(Backdrop backdrop);
// Exact names only ("dots" … "image"); anything else names none.
std::optional<Backdrop> parse(const std::optional<QString> &raw);
// The title the pickers show: "Dotted Grid", "Cork", "Paper (warm)",
// "Slate (dark)", "Plain", "Custom Colour…", "Image…".
QString displayName(Backdrop backdrop);

// The backdrop a board shows: its own, else the project's, else the
// application's (which counts as dots when it names none).
Backdrop chosen(const std::optional<QString> &board, const std::optional<QString> &project,
                const QString &application);
// The custom colour, 0xRRGGBB (higher bits ignored): the project's, else
// the application's.
QColor customColour(const std::optional<qint64> &project, qint64 application);
// The picture of the image backdrop: the project's when it has one, else
// the application's; empty for none.
QString imagePath(const std::optional<QString> &project, const QString &application);
// The plain surface: 0x212121 in the dark, 0xEDEDEB in the light.
QColor neutralSurface(bool dark);

// ---- Textures ---------------------------------------------------------------

enum class Texture { cork, paper, slate };
std::optional<Texture> textureOf(Backdrop backdrop);

// The 64-bit linear congruential generator with Knuth's MMIX constants,
// starting at 42: each draw advances the state and gives its bits 33 to 56
// as a number from 0 to 1.
class Sequence {
public:
    double next();
    // A value from lo to hi: lo + (hi − lo) × the next draw.
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
    // The 24 bits of the next draw, as the sequence holds them.
    quint32 nextBits();

private:
    quint64 m_state = 42;
};

QColor baseColour(Texture texture, bool dark);

// One mark of a texture: a filled speck or dot, or a stroke.
struct Mark {
    QRectF ellipse;  // empty for a stroke
    QLineF stroke;
    QColor colour;   // with its opacity
};

// How many marks a texture of that size has: one per 190 square points for
// cork (at most 26,000), one per 700 for paper and slate (at most 5,000).
int markCount(Texture texture, const QSizeF &size);
// Every mark of the texture for a board of `size` points, the same for the
// same size each time; positions spread over the size.
QList<Mark> marks(Texture texture, const QSizeF &size, bool dark);

} // namespace BoardBackdrops
} // namespace velto
