#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

// The small text tools of the Word review import: WordprocessingML is read
// with regular expressions over a part's text, attribute names without their
// namespace prefix.
namespace velto::WordReview {

// Every match of the pattern in the text, in order: each as its capture
// groups from 0 (the whole match) to the last, "" for a group that took no
// part. The pattern's "." matches line breaks; a pattern that does not
// compile gives no matches.
QList<QStringList> regexMatches(const QString &pattern, const QString &text);
QList<QStringList> regexMatches(const QRegularExpression &pattern, const QString &text);
// A pattern compiled as regexMatches compiles it.
QRegularExpression dotAllPattern(const QString &pattern);

// The name="value" pairs of a tag's inside or of a Markdown attribute block;
// a namespaced name is read under its local name (w:id as "id"), a later
// pair replaces an earlier one, values stay undecoded.
QHash<QString, QString> attributes(QStringView text);

// XML character references resolved: &lt; &gt; &quot; &apos;, decimal and
// hexadecimal references to valid scalars, then &amp; (so "&amp;lt;" gives
// "&lt;"). A reference to a surrogate or beyond U+10FFFF stays as written.
QString decodeEntities(const QString &text);

// The visible text of one Word paragraph: its text elements decoded, a tab
// for w:tab, a line feed for w:br and w:cr; deleted text and field
// instructions add nothing.
QString paragraphText(const QString &xml);

// The last `count` characters (grapheme clusters) of text[0, end), read in
// the `count` * 8 units before the end (wide enough for any cluster a
// reviewer writes): lastCharactersByFinder reads them with the boundary
// finder; lastCharacters gives the same, counting a tail of plain ASCII
// without it (a scan of a long review asks for thousands).
QString lastCharacters(const QString &text, qsizetype end, int count);
QString lastCharactersByFinder(const QString &text, qsizetype end, int count);

// text.indexOf(needle, from) for a short needle near `from` in a long text
// (a closing tag after its opening one): each place its first unit stands
// is tried, where indexOf first makes a table of the needle for the whole
// long rest, for each of the million tags of a long review's part.
qsizetype indexOfNear(QStringView text, QStringView needle, qsizetype from);
// text.sliced(at).startsWith(prefix), unit for unit in place.
bool startsWithAt(QStringView text, qsizetype at, QStringView prefix);

} // namespace velto::WordReview
