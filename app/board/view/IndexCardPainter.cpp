/*
 * Draws an index card in passes laid over one another: underlay, face, edge and status stamp,
 * which paint() runs in that order. layout() works out where the parts of the face go, measured
 * from the card's top left corner, and paintFace() calls it again on each painting, so nothing is
 * cached between the two. A region that doesn't apply to the card stays an empty rectangle, and
 * the painting code tests for that. Fonts and colours come from CardStyle, and the heights of
 * header and footer follow from its fonts.
 */
#include "app/board/view/IndexCardPainter.h"

#include "app/binder/BinderSymbols.h"
#include "app/board/rules/IndexCardText.h"
#include "app/model/colours/NamedColours.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/WrappedText.h"
#include "app/panels/details/LabelSwatch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

constexpr double cardRadius = 6;
constexpr double headerPadX = 10;
constexpr double headerPadY = 7;
constexpr double footerPadBottom = 7;

// Multiplies the opacity the colour already has instead of replacing it: 0.35 on the secondary
// colour, itself at 0.62, gives about 0.22.
QColor alpha(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Takes red, green and blue from the low 24 bits, so 0x1DA0F2 becomes 29, 160, 242; higher bits
// are ignored.
QColor rgbColour(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// Empty for a status that has no named colour; the caller picks the fallback.
std::optional<QColor> statusColour(const QString &status, bool dark)
{
    if (const std::optional<NamedColours::Colour> colour = NamedColours::statusColour(status))
        return rgbColour(colour->rgb(dark));
    return std::nullopt;
}

// The row is at least 20 points high, which is what the chevron needs, plus 7 above and below: a
// title font 17 high gives 34, one 24 high gives 38.
double headerHeight(const CardStyle &style)
{
    const double title = QFontMetricsF(style.titleFont()).height();
    return std::max({title, 20.0}) + 2 * headerPadY;
}

// The menu boxes in layout() are the caption's height plus 2 and end 7 above the card's bottom, so
// the 4 points here leave 2 free above them.
double footerHeight(const CardStyle &style)
{
    return QFontMetricsF(style.caption2Font()).height() + 4 + footerPadBottom;
}

QPainterPath rounded(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Draws a progress ring: a faint full circle with an accent arc over it.
void paintRing(QPainter &p, const QPointF &centre, double diameter, double fraction, const CardStyle &style)
{
    const QRectF box(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.quaternary(), 2));
    // The inset of 1 is half the pen's width and keeps the stroke inside the given diameter.
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    if (fraction > 0) {
        p.setPen(QPen(style.accent(), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at
        // 90 * 16 puts the start at the top, and the minus sign makes the arc run clockwise: a
        // fraction of 0.25 spans -1440, a quarter turn. Fractions above 1 are clamped to a full
        // ring.
        p.drawArc(box.adjusted(1, 1, -1, -1), 90 * 16, -int(std::round(360 * 16 * std::clamp(fraction, 0.0, 1.0))));
    }
}

// Draws the status as a tilted, framed stamp in the middle of the card. At an opacity of 0.32 the
// text beneath still shows through; a status without a colour of its own gets grey.
void paintStamp(QPainter &p, const QRectF &card, const IndexCardFace &face, const CardStyle &style)
{
    const QColor colour = alpha(statusColour(face.status, style.dark).value_or(QColor(142, 142, 147)), 0.32);
    QFont font = style.base;
    // Qt rejects a pixel size of zero or less, so very small cards still get 1.
    font.setPixelSize(std::max(1, int(std::round(IndexCardText::stampFontSize(face.cardHeight)))));
    font.setWeight(QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QString text = IndexCardText::stampText(face.status);
    const QFontMetricsF metrics(font);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    // The box is centred on the origin, so after the move to the card's centre the rotation turns
    // it about that point. It leaves 8 points beside the text and 3 above and below; the negative
    // angle tilts it anticlockwise.
    const QRectF box(-textSize.width() / 2 - 8, -textSize.height() / 2 - 3, textSize.width() + 16,
                     textSize.height() + 6);
    p.save();
    p.translate(card.center());
    p.rotate(-16);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.5));
    p.drawRoundedRect(box, 4, 4);
    p.restore();
}

// Draws one footer title, shortened with an ellipsis where layout() had to cut its box.
void paintFooterMenu(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, const QFont &font)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

// ---- Style ---------------------------------------------------------------

CardStyle CardStyle::from(const QPalette &palette, const QFont &base, const QString &panelTextSize,
                          const QString &editableTextSize)
{
    CardStyle style;
    style.base = base;
    style.palette = palette;
    style.dark = PanelStyle::isDark(palette);
    style.titleSize = IndexCardText::titleFontSize(panelTextSize);
    style.synopsisSize = IndexCardText::synopsisFontSize(editableTextSize);
    return style;
}

QFont CardStyle::titleFont() const
{
    QFont font = base;
    // Pixel sizes are whole numbers, so the size is rounded here: 13.5 becomes 14. It replaces
    // whatever size the base font had.
    font.setPixelSize(int(std::round(titleSize)));
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont CardStyle::synopsisFont() const
{
    QFont font = base;
    font.setPixelSize(int(std::round(synopsisSize)));
    return font;
}

QFont CardStyle::captionFont() const
{
    QFont font = base;
    font.setPixelSize(12);
    return font;
}

QFont CardStyle::caption2Font() const
{
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

// Surface, ring and primary depend on the dark flag alone, and the three tones below are primary
// with less opacity, so they follow it too. The accent is the one colour still read from the
// palette.
QColor CardStyle::surface() const { return dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(Qt::white); }
QColor CardStyle::ring() const { return dark ? QColor(0x29, 0xAB, 0xF7) : QColor(0x1D, 0xA0, 0xF2); }
QColor CardStyle::primary() const { return dark ? QColor(0xEC, 0xEC, 0xEC) : QColor(0x1E, 0x1E, 0x1E); }
QColor CardStyle::secondary() const { return alpha(primary(), 0.62); }
QColor CardStyle::tertiary() const { return alpha(primary(), 0.42); }
QColor CardStyle::quaternary() const { return alpha(primary(), dark ? 0.22 : 0.16); }
QColor CardStyle::accent() const { return PanelStyle::accent(palette); }

// Tells whether two styles would draw a card the same way. The palettes aren't compared as a
// whole, because they affect the drawing through the dark flag and the accent alone; a colour
// newly taken from the palette would have to be compared here too.
bool CardStyle::sameLook(const CardStyle &other) const
{
    return titleSize == other.titleSize && synopsisSize == other.synopsisSize && dark == other.dark
           && base == other.base && accent() == other.accent() && locale == other.locale;
}

// ---- Layout --------------------------------------------------------------

namespace IndexCardPainter {

// Places the parts for a card of the given size, with the origin at its top left corner. The
// header is filled from the right inwards, and the title gets what is left.
IndexCardRegions layout(const IndexCardFace &face, const QSizeF &size, const CardStyle &style)
{
    IndexCardRegions regions;
    const double width = size.width();
    const double header = headerHeight(style);
    const double rowMid = header / 2;
    regions.icon = QRectF(headerPadX, rowMid - 8, 16, 16);
    double right = width - headerPadX;
    // With a width of 200 and both marks present, the badge starts at 178, the chevron at 152, and
    // the title runs from 32 to 146. If a mark is absent its region stays empty and the title
    // grows into the space.
    if (IndexCardText::compileBadge(face)) {
        regions.compileBadge = QRectF(right - 12, rowMid - 6, 12, 12);
        right = regions.compileBadge.left() - 6;
    }
    if (IndexCardText::chevronToolTip(face)) {
        regions.chevron = QRectF(right - 20, rowMid - 10, 20, 20);
        right = regions.chevron.left() - 6;
    }
    const double titleLeft = regions.icon.right() + 6;
    // On a very narrow card the width stops at zero instead of going negative.
    regions.title = QRectF(titleLeft, headerPadY, std::max(0.0, right - titleLeft), header - 2 * headerPadY);

    const double footer = footerHeight(style);
    // The extra point leaves room for the rule that paintFace draws just above the synopsis.
    const double synopsisTop = header + 1;
    // If header and footer leave no room between them, the synopsis shrinks to zero height instead
    // of turning upside down.
    const double synopsisBottom = std::max(synopsisTop, size.height() - footer);
    regions.synopsis = QRectF(0, synopsisTop, width, synopsisBottom - synopsisTop);

    const QFont caption2 = style.caption2Font();
    const QFontMetricsF small(caption2);
    const IndexCardText::WordBadge badge = IndexCardText::wordBadge(face, style.locale);
    // The badge holds either a ring 11 points across or the text, with 4 points on either side. It
    // lies over the lower right corner of the synopsis, not beside it.
    const double badgeWidth = (badge.ringFraction ? 11 : small.horizontalAdvance(badge.text)) + 8;
    const double badgeHeight = std::max(11.0, small.height()) + 2;
    regions.wordBadge = QRectF(width - 8 - badgeWidth, synopsisBottom - 3 - badgeHeight, badgeWidth, badgeHeight);

    if (face.presentation.isDraft) {
        const double y = size.height() - footerPadBottom - small.height() - 2;
        const double h = small.height() + 2;
        double x = headerPadX;
        const double spaceRight = width - headerPadX - 2;
        // Places the footer boxes from left to right: x is captured by reference and moves on with
        // each call, so the order of the calls is the order on the card. A box is as wide as its
        // text plus padding, or whatever room is left. On a card 200 wide, a label text of 60
        // takes 60 + 11 + 10 = 81, and the next box starts at 99 with at most 89 to use.
        const auto place = [&](const QString &text, double extra) {
            const double w = std::min(small.horizontalAdvance(text) + extra + 10, std::max(0.0, spaceRight - x));
            const QRectF box(x, y, w, h);
            x += w + 8;
            return box;
        };
        regions.labelMenu =
            place(IndexCardText::labelMenuTitle(face.presentation.labelDisplayNames, face.label), 11);
        regions.statusMenu = place(IndexCardText::statusMenuTitle(face.status), 0);
        if (face.presentation.hasCompileRole)
            regions.sectionMenu = place(IndexCardText::sectionTypeMenuTitle(face.sectionType), 0);
    }
    return regions;
}

// Paints what lies under the face: the sheets of child cards, the shadow and the card's ground.
// Sheets and shadow reach beyond the card's rectangle, so the caller has to leave room around it
// and not clip to it.
void paintUnderlay(QPainter &p, const QRectF &card, const IndexCardFace &face, const CardStyle &style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sheets behind a card with children: two offset cards peeking out.
    if (face.hasChildren()) {
        // The farther sheet goes first so that the nearer one covers it. For i = 2 the sheet is 6
        // points narrower on both sides and ends 6 below the card.
        for (int i = 2; i >= 1; --i) {
            const QRectF sheet = card.adjusted(3 * i, 3 * i, -3 * i, 3 * i);
            p.setPen(QPen(style.quaternary(), 1));
            p.setBrush(style.surface());
            p.drawPath(rounded(sheet, cardRadius));
        }
    }
    // A soft shadow: a few widening translucent outlines two points down.
    p.setPen(Qt::NoPen);
    // The outlines have an alpha of 18 each and overlap, so the shadow is darkest close to the
    // card, where all three add up. The widest reaches 1.8 points to the sides and 2 + 2.7 = 4.7
    // below.
    for (int step = 3; step >= 1; --step) {
        p.setBrush(QColor(0, 0, 0, int(255 * 0.22 / 3)));
        p.drawPath(rounded(card.translated(0, 2).adjusted(-step * 0.6, -step * 0.3, step * 0.6, step * 0.9),
                           cardRadius + step));
    }
    // Painted last, since it has to cover the middle of the shadow and the upper part of the
    // sheets.
    p.setBrush(style.surface());
    p.drawPath(rounded(card, cardRadius));
    p.restore();
}

void paintFace(QPainter &p, const QRectF &card, const IndexCardFace &face, const CardStyle &style,
               const EditState &editing, const QPixmap &figure)
{
    // Nothing of the face but the label strip reaches the rounded corners,
    // so only the strip is cut to the card's outline: a clip path would send
    // every glyph through the slow clipped path.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const IndexCardRegions regions = layout(face, card.size(), style);
    // From here to the translation back, coordinates are measured from the card's corner, as
    // layout() gives them.
    p.translate(card.topLeft());

    // Header: icon, title, chevron, compile badge.
    const std::optional<QColor> label = LabelSwatch::color(face.label);
    // The label wins over the folder colour, so a labelled folder shows its label and not the
    // accent.
    const QColor iconColour = label ? *label : face.isFolder ? style.accent() : style.secondary();
    if (face.presentation.isDraftFolder)
        BinderSymbols::paintDraftFolder(p, regions.icon, iconColour);
    else
        BinderSymbols::paint(p, regions.icon, face.systemImage(), iconColour);
    // While the title is being edited its text is left out, so it doesn't show double with the
    // editor's.
    if (!editing.title) {
        p.setFont(style.titleFont());
        p.setPen(style.primary());
        p.drawText(regions.title, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(style.titleFont()).elidedText(face.shownTitle(), Qt::ElideRight, regions.title.width()));
    }
    if (!regions.chevron.isEmpty())
        BinderSymbols::paintChevron(p, regions.chevron.adjusted(5, 5, -5, -5), false, style.secondary());
    if (!regions.compileBadge.isEmpty())
        BinderSymbols::paint(p, regions.compileBadge, QStringLiteral("nosign"), style.tertiary());

    // The red rule under the title.
    p.fillRect(QRectF(0, regions.synopsis.top() - 1, card.width(), 1), QColor(255, 59, 48, int(255 * 0.35)));

    // Synopsis, or the figure in its place.
    if (face.presentation.figureImagePath) {
        const QRectF area = regions.synopsis.adjusted(8, 6, -8, -6);
        if (!figure.isNull()) {
            // Fits the figure into the area without distorting it, and enlarges small ones too. In
            // an area of 184 by 92, a figure of 400 by 300 becomes about 123 by 92.
            const QSizeF fitted = QSizeF(figure.size() / figure.devicePixelRatio()).scaled(area.size(), Qt::KeepAspectRatio);
            const QRectF target(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
                                fitted.width(), fitted.height());
            // The source rectangle is in the pixmap's own pixels, whatever its device pixel ratio.
            p.drawPixmap(target, figure, QRectF(figure.rect()));
        } else {
            BinderSymbols::paint(p, QRectF(area.center() - QPointF(12, 12), QSizeF(24, 24)), QStringLiteral("photo"),
                                 style.tertiary());
        }
    } else if (!editing.synopsis) {
        const QRectF text = regions.synopsis.adjusted(10, 10, -10, -10);
        // The number of lines follows from the card's height as given in the face, not from the
        // region measured above.
        const int lines = IndexCardText::synopsisLineLimit(face.cardHeight, style.synopsisSize);
        p.setPen(face.synopsis.isEmpty() ? style.tertiary() : style.primary());
        WrappedText::draw(p, text, IndexCardText::synopsisShown(face.synopsis), style.synopsisFont(), lines);
    }

    // The word badge.
    if (!editing.synopsis) {
        // Has to be asked with the same face and locale as in layout(), or the text wouldn't match
        // the width reserved for it.
        const IndexCardText::WordBadge badge = IndexCardText::wordBadge(face, style.locale);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(style.surface(), 0.85));
        p.drawRoundedRect(regions.wordBadge, regions.wordBadge.height() / 2, regions.wordBadge.height() / 2);
        if (badge.ringFraction) {
            paintRing(p, regions.wordBadge.center(), 11, *badge.ringFraction, style);
        } else {
            p.setFont(style.caption2Font());
            p.setPen(style.tertiary());
            p.drawText(regions.wordBadge, Qt::AlignCenter, badge.text);
        }
    }

    // The footer's menus, for items of the draft.
    if (face.presentation.isDraft) {
        const QFont font = style.caption2Font();
        const QRectF dot(regions.labelMenu.left(), regions.labelMenu.center().y() - 4, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(label ? *label : alpha(style.secondary(), 0.35));
        p.drawEllipse(dot);
        // The text starts 11 points in, past the dot, which is the room layout() added for it.
        paintFooterMenu(p, regions.labelMenu.adjusted(11, 0, 0, 0),
                        IndexCardText::labelMenuTitle(face.presentation.labelDisplayNames, face.label),
                        style.secondary(), font);
        paintFooterMenu(p, regions.statusMenu, IndexCardText::statusMenuTitle(face.status),
                        face.status.isEmpty() ? style.tertiary() : style.secondary(), font);
        // The region is empty for items without a compile role, and also when the two menus before
        // it used up the row.
        if (!regions.sectionMenu.isEmpty()) {
            QFont italic = font;
            // A missing section type is set in italics and in a fainter colour, to tell it from a
            // chosen one.
            italic.setItalic(face.sectionType.isEmpty());
            paintFooterMenu(p, regions.sectionMenu, IndexCardText::sectionTypeMenuTitle(face.sectionType),
                            face.sectionType.isEmpty() ? style.tertiary() : style.secondary(), italic);
        }
    }
    // The strip below uses the card's position in the caller's coordinates, so the translation is
    // undone first.
    p.translate(-card.topLeft());

    // The label strip along the top edge.
    if (label) {
        QPainterPath strip;
        strip.addRect(QRectF(card.left(), card.top(), card.width(), 3));
        p.setPen(Qt::NoPen);
        p.setBrush(*label);
        // Intersecting the strip with the card's outline rounds its ends to the card's corners.
        p.drawPath(strip.intersected(rounded(card, cardRadius)));
    }
    p.restore();
}

void paintEdge(QPainter &p, const QRectF &card, const IndexCardFace &face, const CardStyle &style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.quaternary(), 1));
    p.drawPath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), cardRadius));
    if (face.isSelected) {
        p.setPen(QPen(style.ring(), 2));
        p.drawPath(rounded(card.adjusted(1, 1, -1, -1), cardRadius));
    }
    p.restore();
}

// A card without a status gets no stamp. The render hints are set here because paintStamp leaves
// them to its caller.
void paintStampOf(QPainter &p, const QRectF &card, const IndexCardFace &face, const CardStyle &style)
{
    if (face.status.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintStamp(p, card, face, style);
    p.restore();
}

// Draws the whole card. The order matters: the underlay fills the card's ground and would hide a
// face painted before it, and the stamp goes over everything else. It is left out while the
// synopsis is being edited, so it doesn't lie across that text.
void paint(QPainter &p, const QRectF &rect, const IndexCardFace &face, const CardStyle &style,
           const EditState &editing, const QPixmap &figure)
{
    paintUnderlay(p, rect, face, style);
    paintFace(p, rect, face, style, editing, figure);
    paintEdge(p, rect, face, style);
    if (!editing.synopsis)
        paintStampOf(p, rect, face, style);
}

} // namespace IndexCardPainter
} // namespace velto
