/*
 * Counts the items of a manifest straight from its JSON tokens and words the refusal for one with
 * too many. A stack of open containers tells item lists from other arrays, so only objects
 * standing directly in such a list count.
 */
#include "VeltoCore/model/ManifestLimits.h"

#include "VeltoCore/foundation/JsonParse.h"

#include <QCoreApplication>
#include <QLocale>

#include <vector>

namespace velto::ManifestLimits {

QString tooManyItemsSentence()
{
    return QCoreApplication::translate("ManifestLimits", "Its binder lists more than %1 items, more than a project can hold.")
        .arg(QLocale(QLocale::English).toString(qlonglong(maxItems)));
}

bool exceedsItemLimit(QByteArrayView bytes, qsizetype limit)
{
    using Token = JsonParse::Reader::Token;
    // What each open container is: the manifest object, an item, a list of
    // items ("items" of the manifest, "children" of an item), or anything else.
    enum class Kind : char { Manifest, Item, Items, Other };
    JsonParse::Reader reader(bytes);
    std::vector<Kind> open;
    QByteArrayView key;
    bool keyIsList = false;
    qsizetype count = 0;
    for (;;) {
        const Token token = reader.next();
        switch (token) {
        case Token::End:
        case Token::Invalid: return false;
        case Token::Key: {
            key = reader.name();
            const Kind parent = open.empty() ? Kind::Other : open.back();
            // The same names elsewhere do not count: "children" matters only inside an item. The
            // continue skips the reset at the loop's end, so the flag lasts for just the next
            // token, the key's value.
            keyIsList = (parent == Kind::Manifest && key == "items") || (parent == Kind::Item && key == "children");
            continue;
        }
        case Token::BeginObject:
            if (open.empty()) {
                open.push_back(Kind::Manifest);
            } else if (open.back() == Kind::Items) {
                // Exactly `limit` items pass. With limit 1, {"items":[{"children":[{}]}]} returns
                // true at the inner object, and the text after it is not read.
                if (++count > limit)
                    return true;
                open.push_back(Kind::Item);
            } else {
                open.push_back(Kind::Other);
            }
            break;
        case Token::BeginArray:
            open.push_back(!open.empty() && open.back() != Kind::Items && keyIsList ? Kind::Items : Kind::Other);
            break;
        case Token::EndObject:
        case Token::EndArray:
            if (!open.empty())
                open.pop_back();
            break;
        default: break;
        }
        keyIsList = false;
    }
}

} // namespace velto::ManifestLimits
