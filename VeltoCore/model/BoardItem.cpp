/*
 * Converts board objects to and from JSON and answers questions about their geometry, crop and
 * connector sides. Kinds and sides are held as enums in code but written as names, and two static
 * name lists translate in both directions by position. Decoding stops at the first bad member and
 * returns a failure naming its key, so a caller gets either a whole item or none. Encoding writes
 * the same keys back and leaves out optional members that are not set. Equality treats canonically
 * equivalent Unicode text as the same, while numbers must match exactly.
 */
#include "VeltoCore/model/BoardItem.h"

#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"

#include <QCoreApplication>

#include <cmath>

namespace velto {

using namespace Qt::Literals::StringLiterals;
using JsonRead::Outcome;

namespace {

// A name's position is its enum value: kindName() indexes with int(kind) and kindFromName() casts
// the index back, so "rect" at index 2 is Kind(2). Inserting or reordering names without the same
// change to the enum would make saved items load as another kind.
const QStringList &kindNames()
{
    static const QStringList names = {
        u"text"_s,   u"textBox"_s, u"rect"_s,          u"ellipse"_s,    u"triangle"_s,    u"diamond"_s,
        u"line"_s,   u"arrow"_s,   u"image"_s,         u"file"_s,       u"frame"_s,       u"connector"_s,
        u"square"_s, u"rightTriangle"_s, u"blockArrow"_s, u"doubleArrow"_s, u"bubble"_s, u"callout"_s,
        u"pentagon"_s, u"star"_s,  u"link"_s,
    };
    return names;
}

// Positions pair with AnchorSide values in the same way as the kind names.
const QStringList &sideNames()
{
    static const QStringList names = {u"top"_s, u"bottom"_s, u"left"_s, u"right"_s};
    return names;
}

Failure invalid(QLatin1StringView key)
{
    // The key is filled in after translation, so it appears in the message exactly as it is
    // spelled in the JSON.
    return Failure{QCoreApplication::translate("BoardItem", "A board object has a missing or invalid \"%1\".").arg(key)};
}

bool textEqual(const QString &a, const QString &b)
{
    // The plain comparison settles identical strings first; the canonical one then lets a
    // precomposed "é" equal "e" followed by a combining accent.
    return a == b || Unicode::canonicallyEqual(a, b);
}

bool optionalTextEqual(const std::optional<QString> &a, const std::optional<QString> &b)
{
    // An absent value differs from an empty string. Past this check both are set or both absent,
    // so testing a alone is enough before dereferencing the two.
    if (a.has_value() != b.has_value())
        return false;
    return !a || textEqual(*a, *b);
}

} // namespace

BoardItem::BoardItem(QUuid id_, Kind kind_, double x_, double y_, double width_, double height_, QString text_,
                     std::optional<QString> fileName_, std::optional<QUuid> fromID_, std::optional<QUuid> toID_,
                     std::optional<bool> directed_)
    : id(id_), kind(kind_), x(x_), y(y_), width(width_), height(height_), text(std::move(text_)),
      fileName(std::move(fileName_)), fromID(fromID_), toID(toID_), directed(directed_)
{
}

QString BoardItem::kindName(Kind kind) { return kindNames().at(int(kind)); }

// The match is exact and case-sensitive, so "Rect" gives no kind. The index is checked before the
// cast because -1 must not become an enum value.
std::optional<BoardItem::Kind> BoardItem::kindFromName(const QString &name)
{
    const qsizetype index = kindNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return Kind(index);
}

QString BoardItem::sideName(AnchorSide side) { return sideNames().at(int(side)); }

std::optional<BoardItem::AnchorSide> BoardItem::sideFromName(const QString &name)
{
    const qsizetype index = sideNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return AnchorSide(index);
}

const QList<BoardItem::AnchorSide> &BoardItem::allSides()
{
    static const QList<AnchorSide> sides = {AnchorSide::Top, AnchorSide::Bottom, AnchorSide::Left, AnchorSide::Right};
    return sides;
}

// Neither decode() nor operator== consults this list, so an item may carry a color name outside
// it.
const QStringList &BoardItem::colorOptions()
{
    static const QStringList colors = {u"Yellow"_s, u"Green"_s, u"Blue"_s, u"Pink"_s,
                                       u"Orange"_s, u"Purple"_s, u"Gray"_s};
    return colors;
}

// Normalizes negative extents: x = 10 with width = -4 gives a left edge of 6 and a width of 4.
BoardRect BoardItem::rect() const
{
    return BoardRect{std::min(x + width, x), std::min(y + height, y), std::abs(width), std::abs(height)};
}

std::optional<BoardRect> BoardItem::cropRect() const
{
    // All four values are needed; a partial crop counts as no crop.
    if (!cropX || !cropY || !cropW || !cropH)
        return std::nullopt;
    // Written as a negated "greater than" so that NaN is rejected too, along with 0.01 itself and
    // anything smaller or negative. The crop origin is not range-checked.
    if (!(*cropW > 0.01) || !(*cropH > 0.01))
        return std::nullopt;
    return BoardRect{*cropX, *cropY, *cropW, *cropH};
}

// Gives none both when no side is stored and when the stored text is not a known side. The text
// itself stays in fromSide, so encode() still writes an unknown name back unchanged.
std::optional<BoardItem::AnchorSide> BoardItem::fromAnchor() const
{
    return fromSide ? sideFromName(*fromSide) : std::nullopt;
}

std::optional<BoardItem::AnchorSide> BoardItem::toAnchor() const
{
    return toSide ? sideFromName(*toSide) : std::nullopt;
}

// Optional flags compare by presence as well as value: an unset directed differs from one set to
// false. Sides compare as stored text, not as parsed anchors.
bool operator==(const BoardItem &a, const BoardItem &b)
{
    return a.id == b.id && a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width
        && a.height == b.height && textEqual(a.text, b.text) && optionalTextEqual(a.fileName, b.fileName)
        && optionalTextEqual(a.color, b.color) && a.fromID == b.fromID
        && a.toID == b.toID && a.directed == b.directed
        && optionalTextEqual(a.fromSide, b.fromSide) && optionalTextEqual(a.toSide, b.toSide)
        && optionalTextEqual(a.linkURL, b.linkURL) && optionalTextEqual(a.note, b.note)
        && a.autoWidth == b.autoWidth && a.locked == b.locked
        && a.representsID == b.representsID && a.cropX == b.cropX
        && a.cropY == b.cropY && a.cropW == b.cropW && a.cropH == b.cropH;
}

Result<BoardItem> BoardItem::decode(const QJsonObject &o)
{
    BoardItem item;
    if (JsonRead::uuid(o, "id"_L1, item.id) != Outcome::Ok)
        return invalid("id"_L1);
    QString kind;
    if (JsonRead::string(o, "kind"_L1, kind) != Outcome::Ok)
        return invalid("kind"_L1);
    // An unknown kind fails the whole item, unlike an unknown side name, which is kept as text.
    const auto parsedKind = kindFromName(kind);
    if (!parsedKind)
        return invalid("kind"_L1);
    item.kind = *parsedKind;
    if (JsonRead::number(o, "x"_L1, item.x) != Outcome::Ok)
        return invalid("x"_L1);
    if (JsonRead::number(o, "y"_L1, item.y) != Outcome::Ok)
        return invalid("y"_L1);
    if (JsonRead::number(o, "width"_L1, item.width) != Outcome::Ok)
        return invalid("width"_L1);
    if (JsonRead::number(o, "height"_L1, item.height) != Outcome::Ok)
        return invalid("height"_L1);
    if (JsonRead::string(o, "text"_L1, item.text) != Outcome::Ok)
        return invalid("text"_L1);

    auto str = [](const QJsonObject &obj, QLatin1StringView k, QString &v) { return JsonRead::string(obj, k, v); };
    auto uuid = [](const QJsonObject &obj, QLatin1StringView k, QUuid &v) { return JsonRead::uuid(obj, k, v); };
    auto boolean = [](const QJsonObject &obj, QLatin1StringView k, bool &v) { return JsonRead::boolean(obj, k, v); };
    auto number = [](const QJsonObject &obj, QLatin1StringView k, double &v) { return JsonRead::number(obj, k, v); };
// The key must be a string literal because _L1 is pasted onto it. The return inside the macro
// leaves decode() itself, so the first optional member that fails to read ends decoding.
#define VELTO_OPT(reader, key, field)                                                              \
    if (!JsonRead::optionalMember(o, key##_L1, item.field, reader))                                \
        return invalid(key##_L1);
    VELTO_OPT(str, "fileName", fileName)
    VELTO_OPT(str, "color", color)
    VELTO_OPT(uuid, "fromID", fromID)
    VELTO_OPT(uuid, "toID", toID)
    VELTO_OPT(boolean, "directed", directed)
    VELTO_OPT(str, "fromSide", fromSide)
    VELTO_OPT(str, "toSide", toSide)
    VELTO_OPT(str, "linkURL", linkURL)
    VELTO_OPT(str, "note", note)
    VELTO_OPT(boolean, "autoWidth", autoWidth)
    VELTO_OPT(boolean, "locked", locked)
    VELTO_OPT(uuid, "representsID", representsID)
    VELTO_OPT(number, "cropX", cropX)
    VELTO_OPT(number, "cropY", cropY)
    VELTO_OPT(number, "cropW", cropW)
    VELTO_OPT(number, "cropH", cropH)
#undef VELTO_OPT
    return item;
}

QJsonObject BoardItem::encode() const
{
    QJsonObject o;
    o.insert("id"_L1, UuidText::format(id));
    o.insert("kind"_L1, kindName(kind));
    o.insert("x"_L1, x);
    o.insert("y"_L1, y);
    o.insert("width"_L1, width);
    o.insert("height"_L1, height);
    o.insert("text"_L1, text);
    auto put = [&o](const char *key, const auto &value) {
        // Tests whether the optional is set, not what it holds, so a flag set to false is still
        // written.
        if (value)
            o.insert(QLatin1StringView(key), *value);
    };
    // Identifiers go through the same text format as the required id, since put() would hand over
    // the raw QUuid.
    auto putID = [&o](const char *key, const std::optional<QUuid> &value) {
        if (value)
            o.insert(QLatin1StringView(key), UuidText::format(*value));
    };
    put("fileName", fileName);
    put("color", color);
    putID("fromID", fromID);
    putID("toID", toID);
    put("directed", directed);
    put("fromSide", fromSide);
    put("toSide", toSide);
    put("linkURL", linkURL);
    put("note", note);
    put("autoWidth", autoWidth);
    put("locked", locked);
    putID("representsID", representsID);
    put("cropX", cropX);
    put("cropY", cropY);
    put("cropW", cropW);
    put("cropH", cropH);
    return o;
}

} // namespace velto
