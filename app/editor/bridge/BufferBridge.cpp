#include "app/editor/bridge/BufferBridge.h"

#include "VeltoCore/history/MyersDiff.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

#include <algorithm>

namespace {

// Characters a text document turns into paragraph breaks when inserted,
// and the one the editor keeps for its own use.
bool isFrameMarker(QChar c)
{
    return c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1 || c.unicode() == velto::BufferBridge::commentBreak;
}

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c.unicode() == 0x2029;
}

QString mostCommonTerminator(const QString &text)
{
    qsizetype lf = 0;
    qsizetype crlf = 0;
    qsizetype cr = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (c == u'\n') {
            ++lf;
        }
    }
    if (crlf > lf && crlf >= cr)
        return QStringLiteral("\r\n");
    if (cr > lf && cr > crlf)
        return QStringLiteral("\r");
    return QStringLiteral("\n");
}

// Whether a line break lies between some comment's opening mark and the
// closing mark after it: cheap, and false for almost every text, which then
// needs no reading of its review markup.
bool mayHoldCommentBreak(const QString &text)
{
    qsizetype at = text.indexOf(QLatin1String("{>>"));
    while (at >= 0) {
        const qsizetype end = text.indexOf(QLatin1String("<<}"), at + 3);
        if (end < 0)
            return false;
        const QStringView body = QStringView(text).mid(at + 3, end - at - 3);
        if (std::any_of(body.begin(), body.end(), isBreak))
            return true;
        at = text.indexOf(QLatin1String("{>>"), end + 3);
    }
    return false;
}

// The comments of a text that hold a line break, in text order.
QList<velto::TextRange> commentsWithBreaks(const QString &text)
{
    QList<velto::TextRange> comments;
    if (!mayHoldCommentBreak(text))
        return comments;
    for (const velto::CriticMarkup::Span &span : velto::CriticMarkup::spans(text)) {
        if (span.kind != velto::CriticMarkup::Kind::comment)
            continue;
        const QStringView body = QStringView(text).mid(span.nsRange.location, span.nsRange.length);
        if (std::any_of(body.begin(), body.end(), isBreak))
            comments.append(span.nsRange);
    }
    std::sort(comments.begin(), comments.end(),
              [](const velto::TextRange &a, const velto::TextRange &b) { return a.location < b.location; });
    return comments;
}

} // namespace

namespace velto {

QString BufferBridge::editorTextFor(const QString &exactText)
{
    const QList<TextRange> comments = commentsWithBreaks(exactText);
    qsizetype comment = 0;
    QString editor;
    editor.reserve(exactText.size());
    for (qsizetype i = 0; i < exactText.size(); ++i) {
        const QChar c = exactText.at(i);
        while (comment < comments.size() && comments.at(comment).end() <= i)
            ++comment;
        const bool inComment = comment < comments.size() && comments.at(comment).location <= i;
        const QChar lineBreak = inComment ? QChar(commentBreak) : QChar(u'\n');
        if (c == u'\r' && i + 1 < exactText.size() && exactText.at(i + 1) == u'\n') {
            editor.append(lineBreak);
            ++i;
        } else if (isBreak(c)) {
            editor.append(lineBreak);
        } else if (isFrameMarker(c)) {
            editor.append(QChar(standIn));
        } else {
            editor.append(c);
        }
    }
    return editor;
}

QString BufferBridge::withCommentBreaks(const QString &editorText)
{
    QString out = editorText;
    for (const TextRange &comment : commentsWithBreaks(editorText))
        for (qint64 i = comment.location; i < comment.end(); ++i)
            if (out.at(i) == u'\n')
                out[i] = QChar(commentBreak);
    return out;
}

QString BufferBridge::leavingText(const QString &editorText, const QString &terminator)
{
    QString out = editorText;
    out.replace(QChar(commentBreak), u'\n');
    if (terminator != u"\n" && !terminator.isEmpty())
        out.replace(u'\n', terminator);
    return out;
}

QString BufferBridge::load(const QString &exactText)
{
    m_exact = exactText;
    m_editor = editorTextFor(exactText);
    m_exactIsEditor = m_editor == exactText;
    m_crlf.clear();
    qint64 editorPos = 0;
    for (qsizetype i = 0; i < exactText.size(); ++i, ++editorPos) {
        if (exactText.at(i) == u'\r' && i + 1 < exactText.size() && exactText.at(i + 1) == u'\n') {
            m_crlf.append(editorPos);
            ++i;
        }
    }
    m_default = mostCommonTerminator(exactText);
    m_exactEnds = KnownEnds{};
    return m_editor;
}

void BufferBridge::adopt(const QString &editorText)
{
    if (editorText == m_editor)
        m_editor = editorText;
}

qint64 BufferBridge::exactOffset(qint64 editorPosition) const
{
    const auto before = std::lower_bound(m_crlf.cbegin(), m_crlf.cend(), editorPosition);
    return editorPosition + (before - m_crlf.cbegin());
}

qint64 BufferBridge::editorPosition(qint64 exactOffset) const
{
    // The i-th pair spans exact offsets [e_i + i, e_i + i + 2).
    qsizetype low = 0;
    qsizetype high = m_crlf.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (m_crlf.at(mid) + mid + 2 <= exactOffset)
            low = mid + 1;
        else
            high = mid;
    }
    if (low < m_crlf.size() && exactOffset == m_crlf.at(low) + low + 1)
        return m_crlf.at(low);
    return exactOffset - low;
}

namespace {

// One line of a stretch of text: its editor text, its exact text, the exact
// line ending after it ("" for the stretch's last line), and where in its
// editor text a comment's break stands for CR LF.
struct Segment {
    QString editor;
    QString exact;
    QString ending;
    QList<qsizetype> pairs;
};

// The exact text of a new line, and where in it a break stands for CR LF.
struct Restored {
    QString exact;
    QList<qsizetype> pairs;
};

// A new line's exact text: characters at the same place as in the old line
// it replaces keep their exact form there (a frame marker the editor shows
// as a stand-in, a comment's CR LF); a comment break new to it is written
// as `terminator`.
Restored restoreStandIns(const Segment *old, const QString &newEditor, const QString &terminator)
{
    const QChar standIn(BufferBridge::standIn);
    const QChar commentBreak(BufferBridge::commentBreak);
    const bool oldHolds = old && (old->editor.contains(standIn) || old->editor.contains(commentBreak));
    if (!oldHolds && !newEditor.contains(commentBreak))
        return {newEditor, {}};
    // The old character each new one stays from, or -1.
    std::vector<qsizetype> from(newEditor.size(), -1);
    if (oldHolds && qint64(old->editor.size()) * newEditor.size() <= 4'000'000) {
        QList<int> a;
        QList<int> b;
        for (QChar c : old->editor)
            a.append(c.unicode());
        for (QChar c : newEditor)
            b.append(c.unicode());
        if (const auto script = MyersDiff::editScript(a, b)) {
            qsizetype i = 0;
            qsizetype j = 0;
            while (i < old->editor.size() && j < newEditor.size()) {
                if (script->removed[i]) {
                    ++i;
                } else if (script->inserted[j]) {
                    ++j;
                } else {
                    from[j++] = i++;
                }
            }
        }
    }
    // Where each old character's exact form starts: only a comment's CR LF
    // is longer than its character.
    std::vector<qsizetype> exactAt;
    if (oldHolds) {
        exactAt.reserve(old->editor.size());
        qsizetype pair = 0;
        qsizetype e = 0;
        for (qsizetype i = 0; i < old->editor.size(); ++i) {
            exactAt.push_back(e);
            const bool crlf = pair < old->pairs.size() && old->pairs.at(pair) == i;
            pair += crlf ? 1 : 0;
            e += crlf ? 2 : 1;
        }
    }
    Restored out;
    out.exact.reserve(newEditor.size());
    for (qsizetype j = 0; j < newEditor.size(); ++j) {
        const QChar c = newEditor.at(j);
        if (from[j] >= 0) {
            const qsizetype e = exactAt[from[j]];
            const bool crlf = std::binary_search(old->pairs.cbegin(), old->pairs.cend(), from[j]);
            if (crlf)
                out.pairs.append(j);
            out.exact.append(QStringView(old->exact).mid(e, crlf ? 2 : 1));
        } else if (c == commentBreak) {
            if (terminator == QLatin1String("\r\n"))
                out.pairs.append(j);
            out.exact.append(terminator);
        } else {
            out.exact.append(c);
        }
    }
    return out;
}

} // namespace

QString BufferBridge::publish(const QString &editorText, const KnownEnds *known)
{
    const QString &before = m_editor;
    const qsizetype oldSize = before.size();
    const qsizetype newSize = editorText.size();
    const qsizetype shorter = std::min(oldSize, newSize);
    const bool told = known && known->relate(before, editorText);
    const qsizetype prefix = TextDifference::commonPrefix(before, editorText, told ? known->prefix : 0);
    if (prefix == oldSize && prefix == newSize) {
            m_exactEnds = KnownEnds{m_exact, m_exact, m_exact.size(), 0};
        return m_exact;
    }
    const qsizetype suffix = TextDifference::commonSuffix(before, editorText, shorter - prefix, told ? known->suffix : 0);

    const qint64 oldMiddleEnd = oldSize - suffix;
    const qint64 exactStart = exactOffset(prefix);
    const qint64 exactEnd = exactOffset(oldMiddleEnd);

    // The replaced stretch, line by line with its exact forms.
    QList<Segment> oldLines;
    {
        Segment line;
        for (qint64 p = prefix; p < oldMiddleEnd; ++p) {
            const QChar c = before.at(p);
            const qint64 e = exactOffset(p);
            if (c != u'\n') {
                if (c == QChar(commentBreak) && std::binary_search(m_crlf.cbegin(), m_crlf.cend(), p)) {
                    line.pairs.append(line.editor.size());
                    line.exact.append(QLatin1String("\r\n"));
                } else {
                    line.exact.append(m_exact.at(e));
                }
                line.editor.append(c);
                continue;
            }
            line.ending = std::binary_search(m_crlf.cbegin(), m_crlf.cend(), p) ? QStringLiteral("\r\n")
                                                                                  : QString(m_exact.at(e));
            oldLines.append(line);
            line = Segment{};
        }
        oldLines.append(line);
    }
    const QStringList newLines = editorText.mid(prefix, newSize - suffix - prefix).split(u'\n');

    // Lines that stay keep their exact text and ending; a changed stretch
    // takes the endings of the lines it replaces, in order, then the
    // document's own.
    QList<int> oldKeys;
    QList<int> newKeys;
    QHash<QString, int> ids;
    const auto key = [&](const QString &text) { return *ids.insert(text, ids.value(text, int(ids.size()))); };
    for (const Segment &line : std::as_const(oldLines))
        oldKeys.append(key(line.editor));
    for (const QString &line : newLines)
        newKeys.append(key(line));
    std::optional<MyersDiff::Script> script;
    if (oldLines.size() > 1 || newLines.size() > 1)
        script = MyersDiff::editScript(oldKeys, newKeys);
    if (!script) {
        script = MyersDiff::Script{std::vector<bool>(oldLines.size(), true), std::vector<bool>(newLines.size(), true)};
    }

    QString middle;
    QList<qint64> newPairs;
    qint64 editorPosition = prefix;
    qsizetype i = 0;
    qsizetype j = 0;
    while (j < newLines.size()) {
        const bool last = j == newLines.size() - 1;
        if (i < oldLines.size() && !script->removed[i] && !script->inserted[j]) {
            // A line that stays.
            for (qsizetype at : oldLines.at(i).pairs)
                newPairs.append(editorPosition + at);
            middle.append(oldLines.at(i).exact);
            editorPosition += newLines.at(j).size();
            if (!last) {
                const QString ending = oldLines.at(i).ending.isEmpty() ? m_default : oldLines.at(i).ending;
                if (ending == QLatin1String("\r\n"))
                    newPairs.append(editorPosition);
                middle.append(ending);
                ++editorPosition;
            }
            ++i;
            ++j;
            continue;
        }
        // A changed stretch: the removed old lines and the inserted new ones.
        QList<qsizetype> removed;
        while (i < oldLines.size() && script->removed[i])
            removed.append(i++);
        qsizetype next = 0;
        while (j < newLines.size() && script->inserted[j]) {
            const bool lastLine = j == newLines.size() - 1;
            const Segment *old = next < removed.size() ? &oldLines.at(removed.at(next)) : nullptr;
            const Restored text = restoreStandIns(old, newLines.at(j), m_default);
            for (qsizetype at : text.pairs)
                newPairs.append(editorPosition + at);
            middle.append(text.exact);
            editorPosition += newLines.at(j).size();
            if (!lastLine) {
                QString ending = m_default;
                if (next < removed.size() && !oldLines.at(removed.at(next)).ending.isEmpty())
                    ending = oldLines.at(removed.at(next)).ending;
                if (ending == QLatin1String("\r\n"))
                    newPairs.append(editorPosition);
                middle.append(ending);
                ++editorPosition;
            }
            ++next;
            ++j;
        }
        if (removed.isEmpty() && next == 0) {
            // Nothing matched and nothing moved: take the line as new.
            const Restored text = restoreStandIns(nullptr, newLines.at(j), m_default);
            for (qsizetype at : text.pairs)
                newPairs.append(editorPosition + at);
            middle.append(text.exact);
            editorPosition += newLines.at(j).size();
            if (!last) {
                if (m_default == QLatin1String("\r\n"))
                    newPairs.append(editorPosition);
                middle.append(m_default);
                ++editorPosition;
            }
            ++j;
        }
    }

    QString published;
    if (m_exactIsEditor && QStringView(middle) == QStringView(editorText).mid(prefix, newSize - suffix - prefix)) {
        // The document's text is the editor's (plain line feeds, nothing a
        // text document changes): it is published as that very string,
        // not copied.
        published = editorText;
    } else {
        published.reserve(exactStart + middle.size() + (m_exact.size() - exactEnd));
        published.append(QStringView(m_exact).left(exactStart));
        published.append(middle);
        published.append(QStringView(m_exact).mid(exactEnd));
        m_exactIsEditor = false;
    }

    const qint64 delta = newSize - oldSize;
    QList<qint64> pairs;
    pairs.reserve(m_crlf.size() + newPairs.size());
    for (qint64 p : std::as_const(m_crlf))
        if (p < prefix)
            pairs.append(p);
    pairs.append(newPairs);
    for (qint64 p : std::as_const(m_crlf))
        if (p >= oldMiddleEnd)
            pairs.append(p + delta);

    m_exactEnds = KnownEnds{m_exact, published, exactStart, m_exact.size() - exactEnd};
    m_crlf = pairs;
    m_exact = published;
    m_editor = editorText;
    return published;
}

} // namespace velto
