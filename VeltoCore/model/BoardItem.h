#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace velto {

// A rectangle of the board canvas.
struct BoardRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const BoardRect &, const BoardRect &) = default;
};

// One free object of a freeform board: a note, text box, shape, image, file,
// link, frame or connector. Index cards are not board items; their places
// live in the binder items.
struct BoardItem {
    enum class Kind {
        Text, TextBox, Rect, Ellipse, Triangle, Diamond, Line, Arrow, Image, File, Frame,
        Connector, Square, RightTriangle, BlockArrow, DoubleArrow, Bubble, Callout, Pentagon, Star, Link,
    };
    enum class AnchorSide { Top, Bottom, Left, Right };

    QUuid id;
    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString text;
    std::optional<QString> fileName;
    std::optional<QString> color;
    std::optional<QUuid> fromID;
    std::optional<QUuid> toID;
    std::optional<bool> directed;
    // Anchor sides are kept as written, so an unknown side survives.
    std::optional<QString> fromSide;
    std::optional<QString> toSide;
    std::optional<QString> linkURL;
    std::optional<QString> note;
    std::optional<bool> autoWidth;
    std::optional<bool> locked;
    std::optional<QUuid> representsID;
    std::optional<double> cropX;
    std::optional<double> cropY;
    std::optional<double> cropW;
    std::optional<double> cropH;

    BoardItem() = default;
    BoardItem(QUuid id, Kind kind, double x, double y, double width, double height, QString text,
              std::optional<QString> fileName, std::optional<QUuid> fromID, std::optional<QUuid> toID,
              std::optional<bool> directed);

    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(const QString &name);
    static QString sideName(AnchorSide side);
    static std::optional<AnchorSide> sideFromName(const QString &name);
    static const QList<AnchorSide> &allSides();
    static const QStringList &colorOptions();

    bool isConnector() const { return kind == Kind::Connector; }
    // Bounds with non-negative width and height.
    BoardRect rect() const;
    // The crop rectangle when all four values are present and both sides
    // exceed 0.01.
    std::optional<BoardRect> cropRect() const;
    std::optional<AnchorSide> fromAnchor() const;
    std::optional<AnchorSide> toAnchor() const;

    // Numbers compare numerically (NaN never equal), texts by canonical
    // equivalence.
    friend bool operator==(const BoardItem &a, const BoardItem &b);
    friend bool operator!=(const BoardItem &a, const BoardItem &b) { return !(a == b); }

    // Strict for the seven required keys, lenient for the optional ones.
    static Result<BoardItem> decode(const QJsonObject &object);
    QJsonObject encode() const;
};

} // namespace velto
