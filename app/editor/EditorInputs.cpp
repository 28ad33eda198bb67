/*
 * Reduces the preferences that change highlighting to one string, with a default filled in for
 * each text, flag or number that is not set. A host passes the string on in EditorInputs, and the
 * editor restyles its text when it differs from the one applied last.
 */
#include "app/editor/EditorInputs.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/Preferences.h"

#include <QLocale>

namespace velto {

namespace {

QString shortest(double value)
{
    // Writes the fewest digits that read back as the same double: 1.35 gives "1.35" and 68.0 gives
    // "68".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString styleFingerprint(const Preferences &prefs)
{
    namespace EP = EditorPreferences;
    // An unset key yields its fallback, so leaving a setting alone and choosing its default give
    // the same fingerprint.
    const auto text = [&](const char *key, const QString &fallback) {
        return prefs.string(QString::fromLatin1(key)).value_or(fallback);
    };
    const auto flag = [&](const char *key, bool fallback) {
        return prefs.boolean(QString::fromLatin1(key)).value_or(fallback) ? QStringLiteral("true") : QStringLiteral("false");
    };
    const auto number = [&](const char *key, double fallback) {
        return shortest(prefs.number(QString::fromLatin1(key)).value_or(fallback));
    };
    return QStringList{text(EP::Keys::highlightColor, QStringLiteral("Yellow")),
                       flag(EP::Keys::taskStrikethrough, true),
                       flag(EP::Keys::taskFade, true),
                       number(EP::Keys::lineLengthLimit, 68),
                       number(EP::Keys::editorLineHeight, 1.35),
                       number(EP::Keys::editorParagraphSpacing, 0.35),
                       flag(EP::Keys::spellCheckWhileTyping, true),
                       flag(EP::Keys::autoCorrectSpelling, false),
                       flag(EP::Keys::smartSubstitutions, false),
                       text(EP::Keys::editorMonoFontFamily, QString()),
                       number(EP::Keys::editorMonoFontSize, 0),
                       EP::rawValue(EP::markupModeSetting(prefs))}
        .join(u'|');
}

} // namespace velto
