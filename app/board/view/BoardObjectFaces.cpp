#include "app/board/view/BoardObjectFaces.h"

#include "app/binder/BinderSymbols.h"
#include "app/board/rules/BoardShapes.h"
#include "app/model/colours/NamedColours.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <QPainter>
#include <QUrl>
#include <cmath>

namespace velto::BoardObjectFaces {

namespace {

using Kind = BoardItem::Kind;

QRectF frameOf(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

QFont sized(const QFont &base, double points, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void paintSelection(QPainter &p, const QRectF &rect, const CardStyle &style, double radius)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.ring(), 2));
    p.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
}

// A symbol and one line of text, for files and links.
void paintTagged(QPainter &p, const QRectF &rect, const QString &symbol, const QString &text, const CardStyle &style)
{
    p.setPen(QPen(style.quaternary(), 1));
    p.setBrush(style.surface());
    p.drawRoundedRect(rect, 8, 8);
    const double side = std::min({rect.height() - 12, 28.0, rect.width() / 3});
    const QRectF icon(rect.left() + 10, rect.center().y() - side / 2, side, side);
    BinderSymbols::paint(p, icon, symbol, style.accent());
    const QRectF line(icon.right() + 8, rect.top(), rect.right() - icon.right() - 16, rect.height());
    const QFont font = sized(style.base, 11);
    p.setFont(font);
    p.setPen(style.primary());
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, line.width()));
}

} // namespace

bool isShape(Kind kind)
{
    switch (kind) {
    case Kind::Rect:
    case Kind::Square:
    case Kind::Ellipse:
    case Kind::Triangle:
    case Kind::RightTriangle:
    case Kind::Diamond:
    case Kind::Pentagon:
    case Kind::Star:
    case Kind::Bubble:
    case Kind::Callout:
    case Kind::BlockArrow:
    case Kind::DoubleArrow:
        return true;
    default:
        return false;
    }
}

bool isLine(Kind kind)
{
    return kind == Kind::Line || kind == Kind::Arrow;
}

QColor colourOf(const BoardItem &item, const CardStyle &style)
{
    if (const std::optional<NamedColours::Colour> colour = NamedColours::noteColour(item.color)) {
        const quint32 rgb = colour->rgb(style.dark);
        return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    }
    if (item.kind == Kind::Text) {
        const std::optional<NamedColours::Colour> yellow = NamedColours::noteColour(QStringLiteral("Yellow"));
        if (yellow) {
            const quint32 rgb = yellow->rgb(style.dark);
            return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
        }
    }
    return style.secondary();
}

QPainterPath shapeOf(const BoardItem &item, const QRectF &rect)
{
    QPainterPath path;
    switch (item.kind) {
    case Kind::Rect:
    case Kind::Square:
        path.addRoundedRect(rect, 6, 6);
        return path;
    case Kind::Ellipse:
        path.addEllipse(rect);
        return path;
    case Kind::Triangle:
        return BoardShapes::triangle(rect);
    case Kind::RightTriangle:
        return BoardShapes::rightTriangle(rect);
    case Kind::Diamond:
        return BoardShapes::diamond(rect);
    case Kind::Pentagon:
        return BoardShapes::polygon(rect, 5);
    case Kind::Star:
        return BoardShapes::star(rect);
    case Kind::Bubble:
        return BoardShapes::bubble(rect);
    case Kind::Callout:
        return BoardShapes::callout(rect);
    case Kind::BlockArrow:
        return BoardShapes::blockArrow(rect, false);
    case Kind::DoubleArrow:
        return BoardShapes::blockArrow(rect, true);
    default:
        return path;
    }
}

QSizeF autoTextBoxSize(const QString &text)
{
    QFont font;
    font.setPointSizeF(16);
    font.setWeight(QFont::Medium);
    const QSizeF measured =
        QFontMetricsF(font).size(0, text.isEmpty() ? QStringLiteral("Text") : text);
    return QSizeF(std::max(std::ceil(measured.width()) + 28, 80.0), std::max(std::ceil(measured.height()) + 16, 34.0));
}

void paint(QPainter &p, const BoardItem &item, const CardStyle &style, bool selected, const QPixmap &picture)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF rect = frameOf(item);
    const QColor colour = colourOf(item, style);
    double selectionRadius = 6;
    switch (item.kind) {
    case Kind::Text: {
        // A sticky note: its colour, a soft shadow, the text on it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(rect.translated(0, 2), 4, 4);
        p.setBrush(colour);
        p.drawRoundedRect(rect, 4, 4);
        p.setFont(sized(style.base, 12));
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.drawText(rect.adjusted(10, 8, -10, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
        selectionRadius = 4;
        break;
    }
    case Kind::TextBox:
        p.setFont(sized(style.base, 16, QFont::Medium));
        p.setPen(style.primary());
        p.drawText(rect.adjusted(14, 8, -14, -8), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   item.text.isEmpty() ? QObject::tr("Text") : item.text);
        break;
    case Kind::Line:
    case Kind::Arrow: {
        const QPointF start(item.x, item.y);
        const QPointF end(item.x + item.width, item.y + item.height);
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(BoardShapes::arrow(start, end, item.kind == Kind::Arrow));
        if (selected) {
            p.setPen(QPen(style.ring(), 1.5, Qt::DashLine));
            p.drawLine(start, end);
        }
        p.restore();
        return;
    }
    case Kind::Image:
        if (!picture.isNull()) {
            // The picture fills its frame (the frame keeps its proportions);
            // a crop shows only its part.
            QRectF source(QPointF(0, 0), QSizeF(picture.size()));
            if (const std::optional<BoardRect> crop = item.cropRect())
                source = QRectF(crop->x * source.width(), crop->y * source.height(), crop->width * source.width(),
                                crop->height * source.height());
            p.drawPixmap(rect, picture, source);
        } else {
            p.setPen(QPen(style.quaternary(), 1));
            p.setBrush(style.surface());
            p.drawRoundedRect(rect, 6, 6);
            const double side = std::min({rect.width(), rect.height(), 48.0}) / 2;
            BinderSymbols::paint(p, QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                                 QStringLiteral("photo"), style.tertiary());
        }
        break;
    case Kind::File:
        paintTagged(p, rect, QStringLiteral("doc"), item.text.isEmpty() ? item.fileName.value_or(QString()) : item.text,
                    style);
        break;
    case Kind::Link:
        paintTagged(p, rect, QStringLiteral("link"),
                    item.text.isEmpty() ? QUrl(item.linkURL.value_or(QString())).host() : item.text, style);
        break;
    case Kind::Frame: {
        // A titled outline; what lies in it stays reachable (the board hit
        // tests its edges only).
        p.setPen(QPen(withAlpha(colour, 0.8), 1.5));
        p.setBrush(withAlpha(colour, 0.06));
        p.drawRoundedRect(rect, 10, 10);
        p.setFont(sized(style.base, 12, QFont::DemiBold));
        p.setPen(style.secondary());
        p.drawText(QRectF(rect.left() + 12, rect.top() + 6, rect.width() - 24, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(p.font()).elidedText(item.text, Qt::ElideRight, rect.width() - 24));
        selectionRadius = 10;
        break;
    }
    case Kind::Connector:
        p.restore();
        return;
    default: {
        // The shape kinds.
        const QPainterPath path = shapeOf(item, rect);
        p.setPen(QPen(colour, 2));
        p.setBrush(withAlpha(colour, 0.16));
        p.drawPath(path);
        if (!item.text.isEmpty()) {
            p.setFont(sized(style.base, 12));
            p.setPen(style.primary());
            p.drawText(rect.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, item.text);
        }
        break;
    }
    }
    if (selected)
        paintSelection(p, rect, style, selectionRadius);
    p.restore();
}

} // namespace velto::BoardObjectFaces
