#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace velto {

// One match of a Regex: the ranges of the whole match and of every group,
// in UTF-16 code units of the searched text. A group that did not take part
// has an absent range.
class RegexMatch {
public:
    RegexMatch() = default;

    qsizetype groupCount() const { return m_groups.size() - 1; }
    TextRange range(int group = 0) const;
    TextRange range(QStringView groupName) const;
    qint64 start(int group = 0) const { return range(group).location; }
    qint64 end(int group = 0) const { return range(group).end(); }
    bool hasGroup(int group) const { return !range(group).isAbsent(); }
    bool hasGroup(QStringView groupName) const { return !range(groupName).isAbsent(); }
    QString captured(int group = 0) const;
    QString captured(QStringView groupName) const;

private:
    friend class Regex;
    QString m_text;
    QList<TextRange> m_groups;
    std::shared_ptr<const void> m_pattern; // the compiled pattern, for group names
};

// A regular expression with ICU's syntax and meaning: \w and \b follow
// Unicode (combining marks are word characters), "$" understands CR LF, and
// replacement templates use "$1" and "${name}". Works on the QString's own
// UTF-16 buffer without copying. A Regex is immutable and may be shared
// between threads; compile constant patterns once (function-local static).
class Regex {
public:
    enum Option {
        NoOptions = 0,
        CaseInsensitive = 1 << 0,
        AnchorsMatchLines = 1 << 1,          // "^" and "$" match at line boundaries
        DotMatchesLineSeparators = 1 << 2,   // "." matches line terminators too
        IgnoreWhitespace = 1 << 3,           // free-spacing pattern with # comments
    };

    Regex() = default;
    explicit Regex(const QString &pattern, int options = NoOptions);

    bool isValid() const { return m_pattern != nullptr; }
    QString errorString() const { return m_error; }
    QString pattern() const { return m_source; }

    // The first match at or after `from`, searching only inside `region`
    // when given (lookaround and anchors see only the region).
    std::optional<RegexMatch> firstMatch(const QString &text, qint64 from = 0,
                                         TextRange region = TextRange::absent()) const;
    // Every non-overlapping match, left to right.
    QList<RegexMatch> allMatches(const QString &text, TextRange region = TextRange::absent()) const;
    bool contains(const QString &text) const { return firstMatch(text).has_value(); }
    // True when the whole text matches.
    bool matchesEntirely(const QString &text) const;
    qsizetype countMatches(const QString &text) const { return allMatches(text).size(); }

    // Replaces every match (or only those inside `region`) with `replacementTemplate`,
    // where "$0", "$1", "${name}" stand for groups and "\$" for a dollar sign.
    QString replace(const QString &text, const QString &replacementTemplate,
                    TextRange region = TextRange::absent()) const;
    // The template text for one match, as `replace` would insert it.
    QString expandTemplate(const RegexMatch &match, const QString &replacementTemplate) const;

    // Quotes text so that it matches literally as a pattern / as a template.
    static QString escapedPattern(const QString &literal);
    static QString escapedTemplate(const QString &literal);

private:
    std::shared_ptr<const void> m_pattern; // icu::RegexPattern, kept out of this header
    QString m_source;
    QString m_error;
};

} // namespace velto
