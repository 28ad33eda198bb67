#pragma once

#include <QString>

// How much of one assistant reply a message shows: a reply of a few pages
// shows whole; a longer one shows its beginning, ended between lines, and
// the rest opens on request (a window of labels for megabytes of Markdown
// would hold the window for seconds and take gigabytes).
namespace velto::ReplyExcerpt {

// The most characters one message shows (about 6,000 words).
constexpr qsizetype shownLimit = 40000;

struct Excerpt {
    QString shown;
    qsizetype total = 0; // the whole reply's length
    bool isCut() const { return shown.size() < total; }
};

// The reply whole when it is at most `limit` characters; else the text
// before its last paragraph break (a blank line) within the limit, else
// before its last line break, else the limit itself, never splitting a
// surrogate pair.
Excerpt excerpt(const QString &text, qsizetype limit = shownLimit);

// "Showing the first 40,000 of 5,242,880 characters." for a cut reply.
QString cutNote(const Excerpt &excerpt);

} // namespace velto::ReplyExcerpt
