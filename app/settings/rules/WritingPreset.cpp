/*
 * Defines each preset as a list of preference keys and values, and derives the rest from those
 * lists: apply writes one, current looks for one that the preferences equal. The chosen preset is
 * not stored anywhere, so changing a single listed setting by hand is enough to leave it. The only
 * extra state is the writingPresetAsked flag, which apply and decideLater set and needsPrompt
 * reads.
 */
#include "app/settings/rules/WritingPreset.h"

#include <QCoreApplication>

#include "app/model/core/Preferences.h"
#include "app/window/state/FormatBarPlacement.h"

namespace velto::WritingPresets {

// This order is also the order of the picker's entries and the chooser's cards.
const QList<WritingPreset> &all()
{
    static const QList<WritingPreset> presets = {WritingPreset::markdown, WritingPreset::balanced,
                                                 WritingPreset::wordLike};
    return presets;
}

// The last preset leaves the switch for the final return, here and in title and summary. A new
// preset without its own case would therefore pass for wordLike.
QString rawValue(WritingPreset preset)
{
    switch (preset) {
    case WritingPreset::markdown:
        return QStringLiteral("markdown");
    case WritingPreset::balanced:
        return QStringLiteral("balanced");
    case WritingPreset::wordLike:
        break;
    }
    return QStringLiteral("wordLike");
}

// Exact, case-sensitive match; any other text, such as the picker's "custom", gives nullopt.
std::optional<WritingPreset> fromRawValue(const QString &raw)
{
    for (const WritingPreset preset : all()) {
        if (rawValue(preset) == raw)
            return preset;
    }
    return std::nullopt;
}

QString title(WritingPreset preset)
{
    switch (preset) {
    case WritingPreset::markdown:
        return QCoreApplication::translate("WritingPresets", "Markdown Native");
    case WritingPreset::balanced:
        return QCoreApplication::translate("WritingPresets", "In Between");
    case WritingPreset::wordLike:
        break;
    }
    return QCoreApplication::translate("WritingPresets", "Word-Like");
}

QString summary(WritingPreset preset)
{
    switch (preset) {
    case WritingPreset::markdown:
        return QCoreApplication::translate("WritingPresets", "For writers at home in plain text: all Markdown syntax visible, line numbers and file "
                              "extensions shown, nothing rendered in place, straight quotes, every tracked change in "
                              "full.");
    case WritingPreset::balanced:
        return QCoreApplication::translate("WritingPresets", "Clean text with the format bar; the paragraph you're editing shows its Markdown. Math "
                              "and citations render, quotes and dashes are curled, tracked changes show in Simple "
                              "Markup.");
    case WritingPreset::wordLike:
        break;
    }
    return QCoreApplication::translate("WritingPresets", "Closest to Word: formatting shown, Markdown syntax never, with the format bar, math, "
                          "citations and tables rendered, spelling autocorrected, tracked changes in Simple Markup.");
}

QString customSummary()
{
    return QCoreApplication::translate("WritingPresets", "Your own mix of editor settings. Choose a style to set them all to one of the presets; you "
                          "can still change any switch afterwards.");
}

// Values must be booleans or strings, the only types valueMatches compares. No two lists can match
// at once: hideMarkup sets markdown apart, and inline tables, autocorrection and the reveal mode
// separate balanced from wordLike. A key added here belongs in observedKeys too.
QList<std::pair<QString, QJsonValue>> settings(WritingPreset preset)
{
    const bool markdown = preset == WritingPreset::markdown;
    const bool wordLike = preset == WritingPreset::wordLike;
    QList<std::pair<QString, QJsonValue>> values = {
        {Prefs::hideMarkup.key(), !markdown},
        {QString::fromLatin1(FormatBarPlacements::key), markdown ? QStringLiteral("none") : QStringLiteral("above")},
        {Prefs::showLineNumbers.key(), markdown},
        {Prefs::showFileExtensions.key(), markdown},
        {Prefs::renderMath.key(), !markdown},
        {Prefs::renderCitations.key(), !markdown},
        {Prefs::renderTablesInline.key(), wordLike},
        {Prefs::smartSubstitutions.key(), !markdown},
        {Prefs::autoCorrectSpelling.key(), wordLike},
        {Prefs::markupMode.key(), markdown ? QStringLiteral("full") : QStringLiteral("simple")},
    };
    // Markdown shows all markup, so it leaves the reveal mode out: applying it keeps the stored
    // mode, and no mode stops it from matching.
    if (!markdown)
        values.append({Prefs::markupReveal.key(), wordLike ? QStringLiteral("never") : QStringLiteral("paragraph")});
    return values;
}

const QList<QString> &observedKeys()
{
    static const QList<QString> keys = {
        Prefs::hideMarkup.key(),          Prefs::markupReveal.key(),        QString::fromLatin1(FormatBarPlacements::key),
        Prefs::showLineNumbers.key(),     Prefs::showFileExtensions.key(),  Prefs::renderMath.key(),
        Prefs::renderCitations.key(),     Prefs::renderTablesInline.key(),  Prefs::smartSubstitutions.key(),
        Prefs::autoCorrectSpelling.key(), Prefs::markupMode.key()};
    return keys;
}

// Writes one key at a time, so the preferences are briefly a mix of old and new. Setting the flag
// here means a pick in the settings row also answers the chooser's question.
void apply(WritingPreset preset, Preferences &prefs)
{
    for (const auto &[key, value] : settings(preset))
        prefs.setValue(key, value);
    prefs.set(Prefs::writingPresetAsked, true);
}

// An unset key counts with its default, except the format bar's, whose placement is asked of
// FormatBarPlacements::stored. Types must agree as well: a stored string "true" does not match the
// boolean true.
bool valueMatches(const QString &key, const QJsonValue &value, const Preferences &prefs)
{
    QJsonValue current;
    if (prefs.contains(key))
        current = prefs.value(key);
    else if (key == QLatin1String(FormatBarPlacements::key))
        current = FormatBarPlacements::rawValue(FormatBarPlacements::stored(prefs));
    else
        current = prefs.value(key); // the key's default
    if (value.isBool())
        return current.isBool() && current.toBool() == value.toBool();
    if (value.isString())
        return current.isString() && current.toString() == value.toString();
    return false;
}

// Balanced with inline tables switched on gives nullopt: balanced wants them off, wordLike also
// wants autocorrection, and markdown wants hideMarkup off.
std::optional<WritingPreset> current(const Preferences &prefs)
{
    for (const WritingPreset preset : all()) {
        bool matches = true;
        for (const auto &[key, value] : settings(preset))
            matches = matches && valueMatches(key, value, prefs);
        if (matches)
            return preset;
    }
    return std::nullopt;
}

// Asks only while no related key is stored. Presence counts, not the value, so a setting saved
// with its default still means no question. The legacy key is checked separately because
// observedKeys does not list it.
bool needsPrompt(const Preferences &prefs)
{
    if (prefs.get(Prefs::writingPresetAsked))
        return false;
    if (prefs.contains(QString::fromLatin1(FormatBarPlacements::legacyKey)))
        return false;
    for (const QString &key : observedKeys()) {
        if (prefs.contains(key))
            return false;
    }
    return true;
}

// Sets the same flag as apply but leaves the editor settings as they are.
void decideLater(Preferences &prefs) { prefs.set(Prefs::writingPresetAsked, true); }

} // namespace velto::WritingPresets
