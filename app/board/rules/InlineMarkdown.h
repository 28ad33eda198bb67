#pragma once

#include <QList>
#include <QString>

namespace velto {

// The inline Markdown of board notes and captions: **strong**, *emphasis*
// (and the underscore forms), ~~struck~~, `code` and [text](address), with
// the text's own spaces and line breaks kept. Only inline syntax: a line
// that starts with "#", "-" or ">" stays as it is written. A marker without
// its partner is plain text.
namespace InlineMarkdown {

struct Span {
    int start = 0;   // in the shown text, UTF-16 code units
    int length = 0;
    bool strong = false;
    bool emphasis = false;
    bool struck = false;
    bool code = false;
    QString link;    // the address of a link's text
    friend bool operator==(const Span &, const Span &) = default;
};

struct Styled {
    QString text;      // without the markers
    QList<Span> spans; // the styled parts, in text order, not overlapping
};

Styled parse(const QString &markdown);

} // namespace InlineMarkdown
} // namespace velto
