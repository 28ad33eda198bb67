/*
 * Decides, from the text before the caret and the character about to be inserted, whether another
 * edit takes its place. Quotes, dashes and signs are tried in turn, each behind its own switch,
 * and no match returns nothing. Ranges refer to the text as it is before the character goes in.
 */
#include "app/editor/rules/SmartSubstitutions.h"

#include <QList>

namespace velto::SmartSubstitutions {

namespace {

bool opensQuote(const QString &text, qint64 caret)
{
    if (caret <= 0)
        return true;
    const QChar before = text.at(caret - 1);
    // An opening curly quote counts too, so a single quote typed right after a double one also
    // opens.
    return before.isSpace() || before == u'\n' || before == u'(' || before == u'[' || before == u'{'
        || before == u'\u2014' || before == u'\u2013' || before == u'-' || before == u'\u201C' || before == u'\u2018'
        || before == u'/';
}

} // namespace

std::optional<Replacement> forTyping(const QString &text, qint64 caret, QChar typed, bool quotes, bool dashes,
                                     bool replacements)
{
    // The later branches read text just before the caret, so an offset outside the text must stop
    // here.
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    if (quotes && (typed == u'"' || typed == u'\'')) {
        const bool opening = opensQuote(text, caret);
        QChar curly;
        if (typed == u'"')
            curly = opening ? QChar(0x201C) : QChar(0x201D);
        else
            curly = opening ? QChar(0x2018) : QChar(0x2019);
        // The empty range inserts without removing. An apostrophe after "don" follows a letter, so
        // it takes the closing form.
        return Replacement{TextRange(caret, 0), QString(curly)};
    }
    if (dashes && typed == u'-' && caret > 0 && text.at(caret - 1) == u'-') {
        // A third hyphen after an em dash is a rule line ("---"): leave it.
        if (caret > 1 && text.at(caret - 2) == u'-')
            return std::nullopt;
        // With "a-" and the caret at 2, the range covers the hyphen at 1 and the result is "a"
        // with the dash.
        return Replacement{TextRange(caret - 1, 1), QStringLiteral("\u2014")};
    }
    if (replacements && typed == u')') {
        static const QList<std::pair<QString, QString>> table{
            {QStringLiteral("(c"), QStringLiteral("\u00A9")},
            {QStringLiteral("(r"), QStringLiteral("\u00AE")},
            {QStringLiteral("(tm"), QStringLiteral("\u2122")},
        };
        for (const auto &[trigger, sign] : table) {
            // For "x(TM" with the caret at 4, the three characters from 1 match "(tm" and are
            // replaced, and the typed bracket is never inserted.
            if (caret >= trigger.size()
                && QStringView(text).mid(caret - trigger.size(), trigger.size()).compare(trigger, Qt::CaseInsensitive) == 0)
                return Replacement{TextRange(caret - trigger.size(), trigger.size()), sign};
        }
    }
    return std::nullopt;
}

} // namespace velto::SmartSubstitutions
