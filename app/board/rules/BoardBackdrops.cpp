/*
 * Resolves which backdrop, colour and picture a board shows, and generates the marks of its
 * textures. Names are turned into values by parse(), which searches all() by rawValue(), so a new
 * backdrop must be added to both to be recognised. textureOf() leads from a backdrop to a texture,
 * for which baseColour() gives the ground and marks() the specks or strokes. marks() starts a new
 * Sequence on every call, so its result depends on its arguments alone.
 */
#include "app/board/rules/BoardBackdrops.h"

#include <QObject>
#include <algorithm>
#include <cmath>

namespace velto::BoardBackdrops {

namespace {

QColor rgb(double r, double g, double b, double alpha = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(alpha));
}

QColor fromInteger(qint64 value)
{
    // The mask drops everything above 24 bits: 0xFF212121 gives the same colour as 0x212121, and
    // -1 gives white.
    const quint32 bits = quint32(value) & 0xFFFFFF;
    return QColor(int((bits >> 16) & 0xFF), int((bits >> 8) & 0xFF), int(bits & 0xFF));
}

} // namespace

const QList<Backdrop> &all()
{
    static const QList<Backdrop> backdrops{Backdrop::dots,  Backdrop::cork,   Backdrop::paper, Backdrop::slate,
                                           Backdrop::plain, Backdrop::custom, Backdrop::image};
    return backdrops;
}

// parse() compares with these strings letter for letter, so after a change of spelling the old
// name is no longer recognised.
QString rawValue(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::dots:
        return QStringLiteral("dots");
    case Backdrop::cork:
        return QStringLiteral("cork");
    case Backdrop::paper:
        return QStringLiteral("paper");
    case Backdrop::slate:
        return QStringLiteral("slate");
    case Backdrop::plain:
        return QStringLiteral("plain");
    case Backdrop::custom:
        return QStringLiteral("custom");
    case Backdrop::image:
        return QStringLiteral("image");
    }
    return {};
}

std::optional<Backdrop> parse(const std::optional<QString> &raw)
{
    if (!raw)
        return std::nullopt;
    for (const Backdrop backdrop : all())
        if (*raw == rawValue(backdrop))
            return backdrop;
    return std::nullopt;
}

QString displayName(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::dots:
        return QObject::tr("Dotted Grid");
    case Backdrop::cork:
        return QObject::tr("Cork");
    case Backdrop::paper:
        return QObject::tr("Paper (warm)");
    case Backdrop::slate:
        return QObject::tr("Slate (dark)");
    case Backdrop::plain:
        return QObject::tr("Plain");
    case Backdrop::custom:
        return QObject::tr("Custom Colour\u2026");
    case Backdrop::image:
        return QObject::tr("Image\u2026");
    }
    return {};
}

Backdrop chosen(const std::optional<QString> &board, const std::optional<QString> &project, const QString &application)
{
    // A name that parse() does not know is passed over just like a missing one: "Cork" on the
    // board with "slate" on the project gives slate.
    if (const std::optional<Backdrop> own = parse(board))
        return *own;
    if (const std::optional<Backdrop> shared = parse(project))
        return *shared;
    return parse(application).value_or(Backdrop::dots);
}

QColor customColour(const std::optional<qint64> &project, qint64 application)
{
    // Presence decides, not the value: a project colour of 0 is black and still wins over the
    // application's.
    return fromInteger(project.value_or(application));
}

QString imagePath(const std::optional<QString> &project, const QString &application)
{
    // Unlike the colour, an empty project value counts as unset and falls through to the
    // application's path.
    if (project && !project->isEmpty())
        return *project;
    return application;
}

QColor neutralSurface(bool dark)
{
    return fromInteger(dark ? 0x212121 : 0xEDEDEB);
}

std::optional<Texture> textureOf(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::cork:
        return Texture::cork;
    case Backdrop::paper:
        return Texture::paper;
    case Backdrop::slate:
        return Texture::slate;
    default:
        return std::nullopt;
    }
}

quint32 Sequence::nextBits()
{
    // The unsigned arithmetic wraps modulo 2^64, which the generator relies on. The state advances
    // before it is read, so the starting value itself is not drawn.
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return quint32((m_state >> 33) & 0xFFFFFF);
}

double Sequence::next()
{
    // The divisor is 2^24 - 1, the largest draw, so both 0 and 1 can come out and between() can
    // reach both of its ends.
    return double(nextBits()) / 16777215.0;
}

QColor baseColour(Texture texture, bool dark)
{
    switch (texture) {
    case Texture::cork:
        return dark ? rgb(0.42, 0.33, 0.23) : rgb(0.81, 0.63, 0.42);
    case Texture::paper:
        return dark ? rgb(0.32, 0.30, 0.26) : rgb(0.96, 0.94, 0.89);
    case Texture::slate:
        // Slate ignores the dark flag and has one colour for both appearances.
        break;
    }
    return rgb(0.12, 0.15, 0.20);
}

int markCount(Texture texture, const QSizeF &size)
{
    const double area = texture == Texture::cork ? 190 : 700;
    const int cap = texture == Texture::cork ? 26000 : 5000;
    const double count = size.width() * size.height() / area;
    // Written as a negation so that a NaN count also gives 0. An 800 by 600 cork board has 480000
    // / 190 = 2526.3, hence 2526 marks.
    if (!(count >= 1))
        return 0;
    // The cap is compared before the conversion, so a huge count cannot overflow the int.
    return count >= cap ? cap : int(std::trunc(count));
}

QList<Mark> marks(Texture texture, const QSizeF &size, bool dark)
{
    QList<Mark> result;
    const int n = markCount(texture, size);
    if (n <= 0)
        return result;
    result.reserve(n);
    const double w = std::max(size.width(), 1.0);
    const double h = std::max(size.height(), 1.0);
    Sequence random;
    // Every mark takes its draws in a fixed order, five for cork and paper and four for slate. An
    // added, removed or reordered draw would change all the marks after it. The dark flag affects
    // colours but no draw, so light and dark boards have their marks in the same places.
    for (int i = 0; i < n; ++i) {
        const double x = random.between(0, w);
        const double y = random.between(0, h);
        Mark mark;
        switch (texture) {
        case Texture::cork: {
            // About half the specks are dark, three in ten mid-toned and two in ten light, each
            // kind with its own range of radius and opacity.
            const double kind = random.between(0, 1);
            double radius = 0;
            double alpha = 0;
            if (kind < 0.5) {
                radius = random.between(0.5, 1.7);
                alpha = random.between(0.20, 0.42);
                mark.colour = dark ? rgb(0.15, 0.10, 0.04, alpha) : rgb(0.40, 0.27, 0.13, alpha);
            } else if (kind < 0.8) {
                radius = random.between(0.8, 2.6);
                alpha = random.between(0.12, 0.24);
                mark.colour = dark ? rgb(0.50, 0.38, 0.23, alpha) : rgb(0.60, 0.44, 0.26, alpha);
            } else {
                radius = random.between(0.6, 2.0);
                alpha = random.between(0.16, 0.34);
                mark.colour = dark ? rgb(0.66, 0.55, 0.38, alpha) : rgb(0.95, 0.86, 0.66, alpha);
            }
            // The drawn position is the top left corner of the speck's box, not its centre, so a
            // speck can reach up to 5.2 points past the right or bottom edge.
            mark.ellipse = QRectF(x, y, 2 * radius, 2 * radius);
            break;
        }
        case Texture::paper: {
            const double length = random.between(4, 12);
            // In radians, so fibres tilt at most about 29 degrees either way from the horizontal.
            const double angle = random.next() - 0.5;
            const double alpha = random.between(0.015, 0.045);
            mark.stroke = QLineF(x, y, x + std::cos(angle) * length, y + std::sin(angle) * length);
            mark.colour = dark ? rgb(1, 1, 1, alpha) : rgb(0, 0, 0, alpha);
            break;
        }
        case Texture::slate: {
            const double diameter = random.between(0.4, 1.1);
            const double alpha = random.between(0.02, 0.06);
            mark.ellipse = QRectF(x, y, diameter, diameter);
            mark.colour = rgb(1, 1, 1, alpha);
            break;
        }
        }
        result.append(mark);
    }
    return result;
}

} // namespace velto::BoardBackdrops
