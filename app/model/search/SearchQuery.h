#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

struct BinderItem;

// The project search language: plain words, and conditions written as
// "tag:name" or "#name", "label:", "status:" and "type:", each negated by a
// leading "-". Words are separated by spaces.
namespace SearchQuery {

struct Filter {
    enum class Field { tag, label, status, type };
    Field field = Field::tag;
    QString value;
    bool negated = false;
    friend bool operator==(const Filter &, const Filter &) = default;
};

struct Parsed {
    // The plain words joined by single spaces.
    QString freeText;
    QList<Filter> filters;
    friend bool operator==(const Parsed &, const Parsed &) = default;
};

// A query made of one tag condition that is not negated, and nothing else,
// comes back without filters and with the whole text as free text: the
// search results treat it as a tag search of their own.
Parsed parse(const QString &text);

// What the match test needs to know of the project besides the item.
struct Context {
    // The project's display name of a label colour (the colour's own name
    // when the project gives none).
    std::function<QString(const QString &color)> labelName;
    // The documents that carry a tag.
    std::function<IdSet(const QString &tag)> documentsWithTag;
    // Whether a document's text contains the text, ignoring case.
    std::function<bool(const QUuid &id, const QString &needle)> textContains;
};

// Whether the item passes every filter (a negated one must fail) and, when
// there is free text, has it in its title or, for a document, in its text.
bool matches(const BinderItem &item, const Parsed &query, const Context &context);
bool filterHolds(const Filter &filter, const BinderItem &item, const Context &context);

} // namespace SearchQuery
} // namespace velto
