/*
 * Repairs Typst source by passing the whole text through a chain of small rewrites, each taking
 * the result of the one before. Passes that edit by offset find their matches first and apply them
 * from last to first, because a replacement shifts only what follows it. Script detection picks a
 * candidate list, from which the fallback font for the chain is chosen. Building the bibliography
 * call is separate: it only inspects the source and returns text to append.
 */
#include "app/model/compile/tools/TypstRepair.h"

#include "app/model/compile/tools/PandocInput.h"

#include "VeltoCore/foundation/Regex.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velto::PandocService {

namespace {

// The trailing comma makes this a Typst array of one; without it the parentheses would only group
// the string.
const QString defaultFontList = QStringLiteral("font: (\"Libertinus Serif\",)");
const QString bibliographyFile = QStringLiteral(".velto-refs.bib");

bool inRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    for (const auto &[low, high] : ranges) {
        if (c >= low && c <= high)
            return true;
    }
    return false;
}

// Backslashes are doubled before quotes are escaped; the other order would double the backslash
// just added for a quote. So a"b becomes "a\"b".
QString quotedKeyword(const QString &piece)
{
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (piece.size() >= 2 && piece.startsWith(u'"') && piece.endsWith(u'"'))
        return piece;
    QString escaped = piece;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// Turns bare words, which Typst would read as variables, into strings: "keywords: (alpha, beta)"
// becomes "keywords: ("alpha", "beta")". Lists that are empty or whose pieces all start with a
// quote stay as they are.
QString quoteKeywords(const QString &text)
{
    static const Regex keywords(QStringLiteral(R"(keywords:\s*\(([^()]+)\))"));
    const QList<RegexMatch> matches = keywords.allMatches(text);
    QString result = text;
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches.at(i);
        QStringList pieces;
        for (const QString &raw : match.captured(1).split(u',')) {
            const QString piece = trimmedHorizontal(raw);
            if (!piece.isEmpty())
                pieces.append(piece);
        }
        const bool allQuoted = std::all_of(pieces.cbegin(), pieces.cend(),
                                           [](const QString &piece) { return piece.startsWith(u'"'); });
        if (pieces.isEmpty() || allQuoted)
            continue;
        for (QString &piece : pieces)
            piece = quotedKeyword(piece);
        // A single keyword needs the trailing comma to stay an array: "(alpha)" becomes
        // "("alpha",)".
        const QString replacement = QStringLiteral("keywords: (") + pieces.join(QStringLiteral(", "))
            + (pieces.size() == 1 ? QStringLiteral(",") : QString()) + u')';
        result.replace(match.start(), match.end() - match.start(), replacement);
    }
    return result;
}

// A text that already holds the quoted font name anywhere is returned unchanged, so a second run
// adds nothing.
QString addFallbackFont(const QString &text, const QString &font)
{
    if (text.contains(u'"' + font + u'"'))
        return text;
    // The last captured character may not be a comma or space, which leaves an existing trailing
    // comma outside the group: "font: ("A",)" with fallback F becomes "font: ("A", "F",)". The
    // lookbehind skips longer names such as "mathfont:".
    static const Regex fontList(QStringLiteral(R"((?m)(?<![\w-])font: \(([^()]*[^,()\s])\s*,?\s*\))"));
    static const Regex singleFont(QStringLiteral(R"re((?m)(?<![\w-])font: "([^"]+)")re"));
    const QString quoted = Regex::escapedTemplate(u'"' + font + u'"');
    QString result = fontList.replace(text, QStringLiteral("font: ($1, ") + quoted + QStringLiteral(",)"));
    // This pattern needs a quote right after "font: ", so the parenthesised lists written by the
    // step above are not extended twice.
    return singleFont.replace(result, QStringLiteral("font: (\"$1\", ") + quoted + QStringLiteral(",)"));
}

QString dropUndeclaredParameters(const QString &text)
{
    static const QStringList parameters = {QStringLiteral("abstract-title"), QStringLiteral("pagenumbering"),
                                           QStringLiteral("page-numbering"), QStringLiteral("mathfont"),
                                           QStringLiteral("codefont")};
    QString result = text;
    for (const QString &name : parameters) {
        // A declared parameter would appear at least twice, once in the template's declaration and
        // once where it is passed. A single occurrence is therefore taken as an argument nothing
        // declares, and its line goes if it starts with the name and a colon.
        if (result.count(name) != 1)
            continue;
        const Regex line(QStringLiteral(R"((?m)^\s*)") + Regex::escapedPattern(name) + QStringLiteral(":.*\\n"));
        result = line.replace(result, QString());
    }
    return result;
}

QString unlinkMissingCitations(const QString &text)
{
    // The link body may hold brackets one level deep, as in "[see [1]]"; a semicolon ending the
    // call is removed along with it.
    static const Regex link(QStringLiteral(R"(#link\(<(ref-[^>]+)>\)\[((?:[^\[\]]|\[[^\]]*\])*)\];?)"));
    const QList<RegexMatch> matches = link.allMatches(text);
    QString result = text;
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches.at(i);
        const QString label = match.captured(1);
        const qsizetype labels = text.count(u'<' + label + u'>');
        const qsizetype links = text.count(QStringLiteral("#link(<") + label + u'>');
        // The label count includes the labels inside links, so equal counts mean that no
        // definition exists. Two links to <ref-a> without a target give 2 and 2, and only their
        // bodies remain; with a target it is 3 and 2, and the links stay. Both counts use the
        // untouched text, so links already unwrapped don't disturb them.
        if (labels == links)
            result.replace(match.start(), match.end() - match.start(), match.captured(2));
    }
    return result;
}

QString dropMissingBibliographies(const QString &text, const QString &baseFolder)
{
    if (!text.contains(QLatin1String("#bibliography")))
        return text;
    // Only a call that stands alone on its line and starts with a quoted path matches. The line
    // break is part of the match, so removal leaves no blank line behind.
    static const Regex call(QStringLiteral(R"re((?m)^[ \t]*#bibliography\(\s*"([^"]+)"[^)]*\)[ \t]*$\n?)re"));
    const QList<RegexMatch> matches = call.allMatches(text);
    QString result = text;
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches.at(i);
        const QString file = match.captured(1);
        const QString path = QFileInfo(file).isAbsolute() ? file : QDir(baseFolder).filePath(file);
        if (!QFileInfo::exists(path))
            result.remove(match.start(), match.end() - match.start());
    }
    return result;
}

} // namespace

CjkScript cjkScript(const QString &text)
{
    bool han = false;
    // Whole code points are needed, since the last Han range lies above 0xFFFF, where QString uses
    // two units. Han is only remembered while the search goes on: "東京タワー" starts with Han, yet its
    // kana make it Japanese.
    for (char32_t c : text.toUcs4()) {
        if (inRanges(c, {{0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9D}}))
            return CjkScript::japanese;
        if (inRanges(c, {{0xAC00, 0xD7AF}, {0x1100, 0x11FF}}))
            return CjkScript::korean;
        if (inRanges(c, {{0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x2FA1F}}))
            han = true;
    }
    return han ? CjkScript::chinese : CjkScript::none;
}

QStringList cjkFontCandidates(CjkScript script)
{
    switch (script) {
    case CjkScript::japanese:
        return {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                QStringLiteral("Source Han Serif JP"), QStringLiteral("IPAexMincho"), QStringLiteral("IPAMincho")};
    case CjkScript::korean:
        return {QStringLiteral("Noto Serif CJK KR"), QStringLiteral("Noto Sans CJK KR"),
                QStringLiteral("Source Han Serif KR"), QStringLiteral("NanumMyeongjo"), QStringLiteral("UnBatang")};
    case CjkScript::chinese:
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Serif SC"), QStringLiteral("AR PL UMing CN"),
                QStringLiteral("WenQuanYi Zen Hei")};
    case CjkScript::none:
        break;
    }
    return {};
}

std::optional<QString> cjkFallbackFont(const QString &text, const QSet<QString> &installed)
{
    const QStringList candidates = cjkFontCandidates(cjkScript(text));
    if (candidates.isEmpty())
        return std::nullopt;
    const QStringList present = FontCatalog::installedAmong(candidates, installed);
    return present.isEmpty() ? candidates.first() : present.first();
}

QString repairTypstSource(const QString &source, const std::optional<QString> &baseFolder,
                          const QSet<QString> &installed)
{
    static const Regex emptyKeywords(QStringLiteral(R"(keywords:\s*\(\s*,\s*\))"));
    static const Regex emptyFontList(QStringLiteral(R"((?m)(?<![\w-])font: \(\))"));
    QString text = emptyKeywords.replace(source, QStringLiteral("keywords: ()"));
    text = quoteKeywords(text);
    // This must come before the fallback font is added, because addFallbackFont matches no empty
    // list. An empty list in a Japanese text thus ends with both Libertinus Serif and the Japanese
    // font.
    text = emptyFontList.replace(text, Regex::escapedTemplate(defaultFontList));
    if (const auto font = cjkFallbackFont(text, installed))
        text = addFallbackFont(text, *font);
    text = dropUndeclaredParameters(text);
    text = unlinkMissingCitations(text);
    if (baseFolder)
        text = dropMissingBibliographies(text, *baseFolder);
    return text;
}

QString appendTypstBibliography(const QString &source)
{
    // The heading must fill its line, in any letter case: "== references" matches, "= References
    // and Notes" does not. The second pattern covers the function form, such as "#heading(level:
    // 1)[References]".
    static const Regex heading(QStringLiteral(
        R"((?mi)^=+\s*(?:References|Bibliography|Works Cited|Literature Cited)\s*$)"));
    static const Regex headingCall(QStringLiteral(
        R"((?mi)^#heading\([^)]*\)\s*\[\s*(?:References|Bibliography|Works Cited|Literature Cited)\s*\]\s*$)"));
    // Without "title: none" Typst would print its own title below the heading already there. The
    // leading line breaks put the call in a paragraph of its own.
    if (heading.contains(source) || headingCall.contains(source))
        return QStringLiteral("\n\n#bibliography(\"") + bibliographyFile + QStringLiteral("\", title: none)\n");
    return QStringLiteral("\n\n#bibliography(\"") + bibliographyFile + QStringLiteral("\")\n");
}

} // namespace velto::PandocService
