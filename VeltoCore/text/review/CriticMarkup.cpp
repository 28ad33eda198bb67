#include "VeltoCore/text/review/CriticMarkup.h"

#include "VeltoCore/foundation/ScanProbe.h"

#include <algorithm>
#include <array>
#include <vector>

// The parser. A direct reading of the markup rules rescans the content of
// every unclosed "{==" once per enclosing opener, which is exponential in the
// number of nested openers. Here the scan is split in two passes instead:
//
// 1. Right to left over the "events" (every "{" and every "==}"), decide for
//    each "{" which construct starts there and where the scan continues after
//    it, and for each event where a scan inside a highlight that reaches it
//    would find its closing "==}" (or that it finds none). A highlight opener
//    at p only needs that answer for the first event at or after p+3, which
//    lies to the right and is already known.
// 2. Left to right, walk the top-level scan from event to event and descend
//    into the highlights that close, with an explicit stack.
//
// Closing marks are found by binary search in the sorted list of their
// occurrences. Both passes are linear in the number of events (times a log
// factor for the searches) and never recurse.

namespace velto::CriticMarkup {

namespace {

constexpr qint64 kNone = -1;

enum class What : quint8 { plain, addition, deletion, substitution, highlight, comment, highlightClose };

struct Event {
    qint64 pos = 0;
    What what = What::plain;
    qint64 close = kNone; // closing mark (or "==}" of a highlight); for a substitution its "~~}"
    qint64 sep = kNone;   // a substitution's "~>"
    qint64 next = 0;      // where the scan goes on after this event
    qint64 closeInHighlight = kNone; // the "==}" a highlight-level scan reaching this event stops at
};

bool startsWith(const QChar *data, qint64 pos, qint64 end, QLatin1StringView mark)
{
    const qint64 n = mark.size();
    if (pos + n > end)
        return false;
    for (qint64 i = 0; i < n; ++i) {
        if (data[pos + i].unicode() != static_cast<char16_t>(mark[i].unicode()))
            return false;
    }
    return true;
}

// The first element >= from, or kNone.
qint64 nextAtOrAfter(const std::vector<qint64> &positions, qint64 from)
{
    const auto it = std::lower_bound(positions.begin(), positions.end(), from);
    return it == positions.end() ? kNone : *it;
}

struct Marks {
    std::vector<qint64> addEnd, delEnd, commentEnd, subSep, subEnd;
};

class Parser {
public:
    Parser(const QString &text, qint64 start, qint64 end)
        : m_text(text), m_data(text.constData()), m_start(start), m_end(end)
    {
        collect();
        decide();
    }

    QList<Node> walk(qint64 baseDepth) const;

private:
    void collect();
    void decide();
    qint64 firstEventAtOrAfter(qint64 pos) const
    {
        const auto it = std::lower_bound(m_events.begin(), m_events.end(), pos,
                                         [](const Event &e, qint64 p) { return e.pos < p; });
        return it - m_events.begin();
    }
    // Where a highlight-level scan from `pos` stops: the "==}" it reaches, or kNone.
    qint64 highlightCloseFrom(qint64 pos) const
    {
        if (pos >= m_end)
            return kNone;
        const qint64 i = firstEventAtOrAfter(pos);
        return i < qint64(m_events.size()) ? m_events[i].closeInHighlight : kNone;
    }
    Span makeSpan(const Event &e, qint64 depth) const;

    const QString &m_text;
    const QChar *m_data;
    qint64 m_start;
    qint64 m_end;
    std::vector<Event> m_events;
    Marks m_marks;
};

void Parser::collect()
{
    for (qint64 i = m_start; i < m_end; ++i) {
        switch (m_data[i].unicode()) {
        case u'{':
            m_events.push_back({i});
            break;
        case u'=':
            if (startsWith(m_data, i, m_end, QLatin1StringView("==}"))) {
                Event e{i};
                e.what = What::highlightClose;
                m_events.push_back(e);
            }
            break;
        case u'+':
            if (startsWith(m_data, i, m_end, QLatin1StringView("++}")))
                m_marks.addEnd.push_back(i);
            break;
        case u'-':
            if (startsWith(m_data, i, m_end, QLatin1StringView("--}")))
                m_marks.delEnd.push_back(i);
            break;
        case u'<':
            if (startsWith(m_data, i, m_end, QLatin1StringView("<<}")))
                m_marks.commentEnd.push_back(i);
            break;
        case u'~':
            if (startsWith(m_data, i, m_end, QLatin1StringView("~>")))
                m_marks.subSep.push_back(i);
            if (startsWith(m_data, i, m_end, QLatin1StringView("~~}")))
                m_marks.subEnd.push_back(i);
            break;
        default:
            break;
        }
    }
}

void Parser::decide()
{
    for (qint64 i = qint64(m_events.size()) - 1; i >= 0; --i) {
        Event &e = m_events[i];
        const qint64 p = e.pos;
        if (e.what == What::highlightClose) {
            e.next = p + 1; // plain text outside a highlight
            e.closeInHighlight = p;
            continue;
        }
        e.next = p + 1;
        if (p + 3 < m_end) {
            auto simple = [&](What what, const std::vector<qint64> &ends) {
                const qint64 u = nextAtOrAfter(ends, p + 3);
                if (u != kNone) {
                    e.what = what;
                    e.close = u;
                    e.next = u + 3;
                }
            };
            if (startsWith(m_data, p, m_end, QLatin1StringView("{++"))) {
                simple(What::addition, m_marks.addEnd);
            } else if (startsWith(m_data, p, m_end, QLatin1StringView("{--"))) {
                simple(What::deletion, m_marks.delEnd);
            } else if (startsWith(m_data, p, m_end, QLatin1StringView("{>>"))) {
                simple(What::comment, m_marks.commentEnd);
            } else if (startsWith(m_data, p, m_end, QLatin1StringView("{~~"))) {
                const qint64 u = nextAtOrAfter(m_marks.subSep, p + 3);
                if (u != kNone && u + 2 < m_end) {
                    const qint64 w = nextAtOrAfter(m_marks.subEnd, u + 2);
                    if (w != kNone) {
                        e.what = What::substitution;
                        e.sep = u;
                        e.close = w;
                        e.next = w + 3;
                    }
                }
            } else if (startsWith(m_data, p, m_end, QLatin1StringView("{=="))) {
                const qint64 c = highlightCloseFrom(p + 3);
                if (c != kNone) {
                    e.what = What::highlight;
                    e.close = c;
                    e.next = c + 3;
                }
            }
        }
        e.closeInHighlight = highlightCloseFrom(e.next);
    }
}

Span Parser::makeSpan(const Event &e, qint64 depth) const
{
    Span s;
    s.depth = depth;
    s.source = m_text; // shared, not copied
    const qint64 p = e.pos;
    const qint64 innerStart = p + 3;
    switch (e.what) {
    case What::addition:
        s.kind = Kind::addition;
        s.nsRange = TextRange::fromBounds(p, e.close + 3);
        s.newRange = TextRange::fromBounds(innerStart, e.close);
        break;
    case What::deletion:
    case What::comment:
        s.kind = e.what == What::deletion ? Kind::deletion : Kind::comment;
        s.nsRange = TextRange::fromBounds(p, e.close + 3);
        s.oldRange = TextRange::fromBounds(innerStart, e.close);
        break;
    case What::substitution:
        s.kind = Kind::substitution;
        s.nsRange = TextRange::fromBounds(p, e.close + 3);
        s.oldRange = TextRange::fromBounds(innerStart, e.sep);
        s.newRange = TextRange::fromBounds(e.sep + 2, e.close);
        break;
    case What::highlight:
        s.kind = Kind::highlight;
        s.nsRange = TextRange::fromBounds(p, e.close + 3);
        s.oldRange = s.newRange = TextRange::fromBounds(innerStart, e.close);
        break;
    case What::plain:
    case What::highlightClose:
        break;
    }
    return s;
}

QList<Node> Parser::walk(qint64 baseDepth) const
{
    struct Frame {
        QList<Node> nodes;
        qint64 stop;        // the "==}" that ends this level, or kNone at the top
        qint64 opener;      // event index of the highlight being filled
        qint64 depth;
    };
    std::vector<Frame> stack;
    stack.push_back({{}, kNone, kNone, baseDepth});

    const qint64 count = qint64(m_events.size());
    qint64 i = firstEventAtOrAfter(m_start);
    while (true) {
        Frame &frame = stack.back();
        if (frame.stop != kNone && i < count && m_events[i].pos == frame.stop) {
            // The highlight being filled closes here.
            Frame done = std::move(stack.back());
            stack.pop_back();
            const Event &opener = m_events[done.opener];
            stack.back().nodes.append(Node(makeSpan(opener, done.depth - 1), std::move(done.nodes)));
            i = firstEventAtOrAfter(opener.next);
            continue;
        }
        if (i >= count)
            break; // only the top level runs out of events: every open frame has its "==}" ahead
        const Event &e = m_events[i];
        switch (e.what) {
        case What::plain:
        case What::highlightClose:
            ++i;
            break;
        case What::highlight:
            stack.push_back({{}, e.close, i, frame.depth + 1});
            i = firstEventAtOrAfter(e.pos + 3);
            break;
        default:
            frame.nodes.append(Node(makeSpan(e, frame.depth)));
            i = firstEventAtOrAfter(e.next);
            break;
        }
    }
    return std::move(stack.front().nodes);
}

} // namespace

Node::~Node()
{
    if (children.isEmpty() || !children.isDetached())
        return;
    // Take the subtree apart level by level so that a deep tree does not
    // recurse through the destructors.
    std::vector<QList<Node>> pending;
    pending.push_back(std::move(children));
    while (!pending.empty()) {
        QList<Node> list = std::move(pending.back());
        pending.pop_back();
        if (!list.isDetached())
            continue;
        for (Node &node : list) {
            if (!node.children.isEmpty() && node.children.isDetached())
                pending.push_back(std::move(node.children));
        }
    }
}

bool operator==(const Node &a, const Node &b)
{
    std::vector<std::pair<const Node *, const Node *>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (!(x->span == y->span) || x->children.size() != y->children.size())
            return false;
        for (qsizetype i = 0; i < x->children.size(); ++i)
            pending.emplace_back(&x->children[i], &y->children[i]);
    }
    return true;
}

bool hasMarkup(const QString &text)
{
    // Every opener is "{" and a doubled mark: one pass over the braces rather
    // than a search of the whole text for each of the five openers.
    const qsizetype n = text.size();
    for (qsizetype at = text.indexOf(u'{'); at >= 0 && at + 2 < n; at = text.indexOf(u'{', at + 1)) {
        const char16_t mark = text[at + 1].unicode();
        if (mark == text[at + 2].unicode() && (mark == u'+' || mark == u'-' || mark == u'~' || mark == u'=' || mark == u'>'))
            return true;
    }
    return false;
}

QList<Node> parseNodes(const QString &text, qint64 start, qint64 end, qint64 depth)
{
    start = std::max<qint64>(start, 0);
    end = std::min<qint64>(end, text.size());
    if (start >= end)
        return {};
    return Parser(text, start, end).walk(depth);
}

QList<Node> tree(const QString &text)
{
    ScanProbe::report("CriticMarkup::tree", text.size());
    if (!hasMarkup(text))
        return {};
    return parseNodes(text, 0, text.size(), 0);
}

QList<Span> flattenNodes(const QList<Node> &nodes)
{
    QList<Span> result;
    std::vector<const Node *> pending;
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
        pending.push_back(&*it);
    while (!pending.empty()) {
        const Node *node = pending.back();
        pending.pop_back();
        result.append(node->span);
        for (auto it = node->children.crbegin(); it != node->children.crend(); ++it)
            pending.push_back(&*it);
    }
    return result;
}

QList<Span> spans(const QString &text)
{
    return flattenNodes(tree(text));
}

std::optional<Span> span(qint64 position, const QString &text)
{
    std::optional<Span> best;
    for (const Span &s : spans(text)) {
        if (s.nsRange.location <= position && position <= s.nsRange.end()) {
            if (!best || s.depth > best->depth)
                best = s;
        }
    }
    return best;
}

bool isAttribution(const Span &span)
{
    return span.kind == Kind::comment && span.oldView().startsWith(authorPrefix);
}

namespace {

// The length of a trailing " (yyyy-MM-dd HH:mm)", 0 when there is none.
qsizetype dateSuffixLength(QStringView text)
{
    constexpr qsizetype length = 19; // " (" + 16 + ")"
    if (text.size() <= length || !text.endsWith(u')') || text.at(text.size() - length) != u' '
        || text.at(text.size() - length + 1) != u'(')
        return 0;
    const QStringView date = text.sliced(text.size() - 17, 16);
    for (qsizetype i = 0; i < date.size(); ++i) {
        const QChar c = date.at(i);
        const bool wanted = i == 4 || i == 7 ? c == u'-' : i == 10 ? c == u' ' : i == 13 ? c == u':' : c.isDigit();
        if (!wanted)
            return 0;
    }
    return length;
}

} // namespace

QString attributionName(QStringView tagText)
{
    return tagText.chopped(dateSuffixLength(tagText)).toString();
}

std::optional<QDateTime> attributionDate(QStringView tagText)
{
    if (dateSuffixLength(tagText) == 0)
        return std::nullopt;
    const QStringView date = tagText.sliced(tagText.size() - 17, 16);
    const QDate day(date.first(4).toInt(), date.sliced(5, 2).toInt(), date.sliced(8, 2).toInt());
    const QTime time(date.sliced(11, 2).toInt(), date.sliced(14, 2).toInt());
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time);
}

QString datedAuthor(const QString &author, const QDateTime &date)
{
    if (author.isEmpty() || !date.isValid())
        return author;
    const QDateTime local = date.toLocalTime();
    return author + QStringLiteral(" (") + local.date().toString(u"yyyy-MM-dd") + u' '
        + local.time().toString(u"HH:mm") + u')';
}

} // namespace velto::CriticMarkup
