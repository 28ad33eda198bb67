#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// The members of a JSON object as the raw text they were written in, for
// what a parsed value cannot give back exactly: a request id beyond 64 bits
// or a string id with a lone surrogate, echoed byte for byte. Meant for text
// that a JSON parser has already accepted: on anything else it returns what
// it found so far and never reads out of bounds.
namespace velto::JsonRawMembers {

struct Member {
    QString key;          // unescaped
    QByteArrayView value; // the value's raw text, without surrounding white space
};

// The members of the object that `json` holds (white space around it and a
// UTF-8 byte-order mark before it allowed), in the order written; nothing
// when it is not an object.
QList<Member> ofObject(QByteArrayView json);
// The elements of the array that `json` holds, as raw text; nothing when it
// is not an array.
QList<QByteArrayView> ofArray(QByteArrayView json);
// The raw text with the white space between tokens removed: a value written
// over several lines fits on one.
QByteArray compacted(QByteArrayView value);

} // namespace velto::JsonRawMembers
