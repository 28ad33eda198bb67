/*
 * Chooses the symbol and optional badge that stand for a binder item. The appearance comes from
 * the first case that applies: the draft folder's picture, a base symbol with a badge laid over
 * it, or the item's single symbol. The two BinderItem methods are chains of early returns, so the
 * order of their tests is the precedence, and moving one changes icons.
 */
#include "VeltoCore/model/ItemIcon.h"

#include "VeltoCore/model/BinderStructure.h"

namespace velto {

using namespace Qt::Literals::StringLiterals;

const QString &ItemIcon::draftMarkImage()
{
    static const QString name = u"DraftMark"_s;
    return name;
}

ItemIcon::Appearance ItemIcon::body() const
{
    Appearance look;
    if (isDraft) {
        look.draftMark = true;
        look.symbol = u"folder"_s;
        look.accessibilityLabel = u"Draft folder"_s;
        return look;
    }
    if (const auto base = item.unnumberedOverlayBase()) {
        Badge badge;
        // The base symbol decides the corner: "doc.text" takes the bottom one with offset (-1.5,
        // 1.0), "number" the top one with (-1.5, -1.0). As positive y is down, each offset pushes
        // the badge outward.
        const bool bottom = *base == u"doc.text";
        badge.corner = bottom ? BadgeCorner::BottomLeading : BadgeCorner::TopLeading;
        badge.offset = QPointF(-1.5, bottom ? 1.0 : -1.0);
        look.symbol = *base;
        look.badge = badge;
        return look;
    }
    look.symbol = item.systemImage();
    return look;
}

QString BinderItem::systemImage() const
{
    const QString type = sectionType.toLower();
    if (isFolder) {
        // Titles match exactly, unlike the lowercased type, and come before the type and the
        // unnumbered flag: an unnumbered folder titled "Research" still shows "archivebox".
        if (title == u"Research")
            return u"archivebox"_s;
        if (title == u"Bibliography")
            return u"books.vertical"_s;
        if (title == u"Templates")
            return u"folder.badge.gearshape"_s;
        if (title == u"Trash")
            return u"trash"_s;
        if (BinderStructure::isJournalFolder(*this))
            return u"book.closed"_s;
        if (type == u"container")
            return u"shippingbox"_s;
        if (unnumberedHeading)
            return u"folder.badge.minus"_s;
        return u"folder"_s;
    }
    const QString extension = fileExtension();
    if (isResource) {
        static const QStringList images = {u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"tiff"_s,
                                           u"heic"_s, u"bmp"_s, u"svg"_s, u"webp"_s};
        static const QStringList tables = {u"csv"_s, u"tsv"_s, u"xlsx"_s, u"dat"_s};
        static const QStringList films = {u"mov"_s, u"mp4"_s, u"m4v"_s};
        // A resource never leaves this block for the type tests below; an empty or unlisted
        // extension ends at the paperclip.
        if (!extension.isEmpty()) {
            if (images.contains(extension))
                return u"photo"_s;
            if (extension == u"pdf")
                return u"doc.richtext"_s;
            if (tables.contains(extension))
                return u"tablecells"_s;
            if (films.contains(extension))
                return u"film"_s;
        }
        return u"paperclip"_s;
    }
    if (extension == u"bib")
        return u"text.book.closed"_s;
    if (title.toLower() == u"metadata" || type == u"metadata")
        return u"info.circle"_s;
    // These extensions outrank the section type, so a "typ" document of type "heading" shows
    // "t.square.fill", not "number".
    if (extension == u"typ")
        return u"t.square.fill"_s;
    if (extension == u"lua")
        return u"function"_s;
    if (type == u"text")
        return u"text.alignleft"_s;
    if (type == u"heading")
        return u"number"_s;
    if (type == u"notes")
        return u"note.text"_s;
    if (type == u"container")
        return u"shippingbox"_s;
    if (children.isEmpty())
        return u"doc.text"_s;
    // This stack symbol carries its own minus, so an item that gets here needs no overlay badge.
    if (unnumberedHeading)
        return u"rectangle.stack.badge.minus"_s;
    return u"rectangle.stack"_s;
}

std::optional<QString> BinderItem::unnumberedOverlayBase() const
{
    if (!unnumberedHeading || isFolder || isResource)
        return std::nullopt;
    const QString extension = fileExtension();
    const QString type = sectionType.toLower();
    if (extension == u"bib" || title.toLower() == u"metadata" || type == u"metadata" || extension == u"typ")
        return std::nullopt;
    // Tested before the children, so an unnumbered heading gets its badge whether or not it has
    // any.
    if (type == u"heading")
        return u"number"_s;
    if (!children.isEmpty())
        return std::nullopt;
    if (type == u"text" || type == u"notes")
        return std::nullopt;
    return u"doc.text"_s;
}

} // namespace velto
