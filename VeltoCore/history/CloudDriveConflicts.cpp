/*
 * Judges whether a folder entry is a sync copy of a known file from strings alone, without
 * touching the disk. detect runs source on every entry; source finds a known name whose stem
 * begins the entry's stem and hands the leftover to isConflictSuffix, which consults
 * isIdentifierToken before it accepts a hyphenated ending. Names are brought to composed form
 * (NFC) before they are compared, so two encodings of one accented name count as equal. The
 * functions keep no state between calls beyond constant tables.
 */
#include "VeltoCore/history/CloudDriveConflicts.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QDir>
#include <QHash>
#include <algorithm>

namespace velto::CloudDriveConflicts {

namespace {

QString nfc(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// Only the last dot counts, and a name without a dot and one ending in a dot both give an empty
// extension. stemOf cuts at the same dot, so the two must change together.
QString extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString stemOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Stems are compared and counted in whole visible characters, so a known stem can't match half of
// a letter and its combining mark.
QStringList graphemes(const QString &text)
{
    QStringList out;
    for (const TextRange &range : Unicode::graphemeClusters(text))
        out.append(text.mid(range.location, range.length));
    return out;
}

// Looks at the first code point only, and accepts whatever Unicode gives a numeric type, so "½"
// passes as well as "2".
bool isNumericCharacter(const QString &grapheme)
{
    if (grapheme.isEmpty())
        return false;
    const char32_t c = Unicode::codePointAt(grapheme, 0);
    return Unicode::numericType(c) != Unicode::NumericType::None;
}

bool isLowerHexDigit(const QString &grapheme)
{
    if (grapheme.size() != 1)
        return false;
    const char16_t c = grapheme.at(0).unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= 0xFF10 && c <= 0xFF19) ||
           (c >= 0xFF41 && c <= 0xFF46);
}

// The words are searched for in a suffix already lower-cased and in NFC, so a new entry has to be
// in that form or it will not match.
const QStringList &conflictWords()
{
    static const QStringList words = {
        QStringLiteral("conflict"),  QStringLiteral("konflikt"), QStringLiteral("conflit"),
        QStringLiteral("conflitto"), QStringLiteral("conflicto"), QStringLiteral("conflito"),
        QString::fromUtf8("\xE7\xAB\xB6\xE5\x90\x88"), QString::fromUtf8("\xE5\x86\xB2\xE7\xAA\x81"),
        QString::fromUtf8("\xE8\xA1\x9D\xE7\xAA\x81"), QString::fromUtf8("\xEC\xB6\xA9\xEB\x8F\x8C"),
    };
    return words;
}

// QString's own order compares UTF-16 units, which puts characters beyond U+FFFF before those from
// U+E000 to U+FFFF. Widening to code points first gives true scalar order.
bool lessByScalars(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace

size_t qHash(const Match &match, size_t seed)
{
    return qHashMulti(seed, match.fileName, match.sourceFileName);
}

// Accepts 4 or 32 lower-case hex digits, optionally followed by one hyphen and a number: "1a2b"
// and "1a2b-2" pass, "1a2b-" and "1a2b-2-3" do not. A year such as "2024" passes too, being four
// hex digits.
bool isIdentifierToken(const QString &text)
{
    const QStringList pieces = nfc(text).split(QLatin1Char('-'));
    const QStringList first = graphemes(pieces.first());
    if (first.size() != 4 && first.size() != 32)
        return false;
    if (!std::all_of(first.begin(), first.end(), isLowerHexDigit))
        return false;
    if (pieces.size() == 1)
        return true;
    if (pieces.size() != 2 || pieces[1].isEmpty())
        return false;
    const QStringList second = graphemes(pieces[1]);
    return std::all_of(second.begin(), second.end(), isNumericCharacter);
}

// The suffix is what follows the known stem, with its leading delimiter still attached. Three
// tests are tried in turn, and the first that fits decides.
bool isConflictSuffix(const QString &input, bool allowHyphenSuffix)
{
    const QString suffix = nfc(input);
    if (suffix.isEmpty())
        return false;
    static const QString delimiters = QStringLiteral(" _-.([");
    // The delimiter keeps a longer word from counting: after "Chapter", " conflicted copy" fits
    // but "conflicted" glued straight on does not.
    if (delimiters.contains(suffix.at(0))) {
        const QString lower = suffix.toLower();
        for (const QString &word : conflictWords()) {
            if (lower.contains(word))
                return true;
        }
    }
    if (suffix.startsWith(QLatin1Char(' '))) {
        QString rest = suffix.mid(1);
        if (rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')')) && rest.size() >= 2)
            rest = rest.mid(1, rest.size() - 2);
        const QStringList characters = graphemes(rest);
        // One to three numeric characters, bare or in parentheses: " 2" and " (12)" fit, while "
        // 2024" is left as a title of its own.
        if (!characters.isEmpty() && characters.size() <= 3 &&
            std::all_of(characters.begin(), characters.end(), isNumericCharacter))
            return true;
    }
    // A device name fits here, as in "-MacBook" or "-MacBook-Pro". An ending that is an
    // identifier, "-1a2b", or whose last piece is one, "-MacBook-1a2b", is not taken for a device
    // name.
    if (allowHyphenSuffix && suffix.startsWith(QLatin1Char('-'))) {
        const QString rest = suffix.mid(1);
        if (!rest.isEmpty() && !isIdentifierToken(rest)) {
            const qsizetype lastHyphen = rest.lastIndexOf(QLatin1Char('-'));
            if (lastHyphen < 0 || !isIdentifierToken(rest.mid(lastHyphen + 1)))
                return true;
        }
    }
    return false;
}

std::optional<QString> source(const QString &fileName, const QStringList &knownNames, bool allowHyphenSuffix)
{
    if (fileName.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QString name = nfc(fileName);
    // A name that is itself known is a document in its own right, even when it looks like a copy
    // of another: with "Chapter 2.md" known, it is never matched to "Chapter.md".
    for (const QString &known : knownNames) {
        if (nfc(known) == name)
            return std::nullopt;
    }
    const QString extension = extensionOf(name).toLower();
    const QStringList stem = graphemes(stemOf(name));

    std::optional<QString> best;
    qsizetype bestLength = -1;
    for (const QString &known : knownNames) {
        const QString k = nfc(known);
        if (extensionOf(k).toLower() != extension)
            continue;
        const QStringList knownStem = graphemes(stemOf(k));
        // The known stem has to be strictly shorter, which leaves a suffix to judge and keeps the
        // comparison below within the end of stem.
        if (knownStem.isEmpty() || knownStem.size() >= stem.size())
            continue;
        if (!std::equal(knownStem.begin(), knownStem.end(), stem.begin()))
            continue;
        const QString rest = stem.mid(knownStem.size()).join(QString());
        if (!isConflictSuffix(rest, allowHyphenSuffix))
            continue;
        // The longest known stem wins. "Chapter 2 (conflicted copy).md" fits both "Chapter.md" (7
        // characters) and "Chapter 2.md" (9), and goes to the latter. On a tie the earlier known
        // name stays. The name is returned as the caller spelled it, not normalized.
        if (knownStem.size() > bestLength) {
            best = known;
            bestLength = knownStem.size();
        }
    }
    return best;
}

QList<Match> detect(const QStringList &fileNames, const QStringList &knownNames, bool allowHyphenSuffix)
{
    QList<Match> matches;
    for (const QString &name : fileNames) {
        if (auto known = source(name, knownNames, allowHyphenSuffix))
            matches.append(Match{name, *known});
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match &a, const Match &b) { return lessByScalars(nfc(a.fileName), nfc(b.fileName)); });
    return matches;
}

// Any folder on the path counts, so "OneDrive - Team" matches as well; the comparison is
// case-sensitive.
bool isOneDrivePath(const QString &path)
{
    const QStringList components = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(components.begin(), components.end(),
                       [](const QString &c) { return c.startsWith(QLatin1String("OneDrive")); });
}

} // namespace velto::CloudDriveConflicts
