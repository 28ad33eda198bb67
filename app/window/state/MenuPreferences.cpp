/*
 * Reads a preference, works out its next value and writes it back, keeping no copy between calls.
 * The composition flag selects which of two parallel settings a size or zoom call touches. Zoom
 * changes are written through EditorPreferences::setEditorZoom, while the other setters write
 * their keys directly. Word classes and style categories are stored as comma-separated text, which
 * setFromRaw and rawFromSet turn into lists and back against a fixed order.
 */
#include "app/window/state/MenuPreferences.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/Preferences.h"
#include "app/window/state/FormatBarPlacement.h"

#include <algorithm>
#include <cmath>

namespace velto::MenuPreferences {
namespace {

// Both ends count as in range. The test for a value comes first because an empty optional must not
// be dereferenced.
bool inSizeRange(std::optional<double> value) { return value && std::isfinite(*value) && *value >= 9 && *value <= 36; }

EditorPreferences::Sizing sizingOf(bool composition)
{
    return composition ? EditorPreferences::Sizing::composition : EditorPreferences::Sizing::editor;
}

// Must be given the same flag as sizingOf within one step, or the step would read one mode's zoom
// and write the other's.
QString zoomKey(bool composition)
{
    return QString::fromLatin1(composition ? EditorPreferences::Keys::compositionZoom
                                           : EditorPreferences::Keys::editorZoom);
}

QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

double normalisedZoom(std::optional<double> stored)
{
    // NaN has to be caught before the clamp, which would let it through. A stored -1 gives 1.0,
    // while 0.2 gives 0.5 and 3 gives 2.0.
    if (!stored || !std::isfinite(*stored) || !(*stored > 0))
        return 1.0;
    return std::clamp(*stored, 0.5, 2.0);
}

double zoomInFrom(std::optional<double> stored)
{
    const double current = normalisedZoom(stored);
    for (double factor : zoomLadder) {
        // The 0.001 margin absorbs rounding in the stored number: 1.0999999 counts as 1.1 and
        // steps to 1.25, not to 1.1 again. A factor off the ladder, such as 1.2, also goes to
        // 1.25.
        if (factor > current + 0.001)
            return factor;
    }
    return 2.0;
}

double zoomOutFrom(std::optional<double> stored)
{
    const double current = normalisedZoom(stored);
    // Walking down from the top makes the first match the largest smaller factor, so 1.2 steps to
    // 1.1.
    for (auto it = std::rbegin(zoomLadder); it != std::rend(zoomLadder); ++it) {
        if (*it < current - 0.001)
            return *it;
    }
    return 0.5;
}

double steppedTextSize(double start, double delta) { return std::clamp(start + delta, 9.0, 36.0); }

// A size outside the range is replaced, not clamped: a stored 40 starts from 16, not from 36.
double effectiveEditorSize(std::optional<double> stored) { return inSizeRange(stored) ? *stored : 16.0; }

double effectiveCompositionSize(std::optional<double> composition, std::optional<double> editor)
{
    if (inSizeRange(composition))
        return *composition;
    return effectiveEditorSize(editor);
}

void adjustTextSize(Preferences &prefs, double delta, bool composition)
{
    const auto editor = prefs.number(key(EditorPreferences::Keys::editorFontSize));
    if (composition) {
        const auto own = prefs.number(key(EditorPreferences::Keys::compositionFontSize));
        // The first composition step may start from the editor's size but is stored under the
        // composition key. With the editor at 18, no composition size and a delta of 1, this
        // stores 19 and the editor stays at 18.
        prefs.setDouble(key(EditorPreferences::Keys::compositionFontSize),
                        steppedTextSize(effectiveCompositionSize(own, editor), delta));
        return;
    }
    prefs.setDouble(key(EditorPreferences::Keys::editorFontSize), steppedTextSize(effectiveEditorSize(editor), delta));
}

void resetTextSize(Preferences &prefs, bool composition)
{
    // Stores 16 instead of clearing the key, so after a reset the composition size no longer
    // follows the editor's.
    prefs.setDouble(key(composition ? EditorPreferences::Keys::compositionFontSize
                                    : EditorPreferences::Keys::editorFontSize),
                    16.0);
}

void zoomIn(Preferences &prefs, bool composition)
{
    EditorPreferences::setEditorZoom(zoomInFrom(prefs.number(zoomKey(composition))), prefs, sizingOf(composition));
}

void zoomOut(Preferences &prefs, bool composition)
{
    EditorPreferences::setEditorZoom(zoomOutFrom(prefs.number(zoomKey(composition))), prefs, sizingOf(composition));
}

void actualSize(Preferences &prefs, bool composition)
{
    EditorPreferences::setEditorZoom(1.0, prefs, sizingOf(composition));
}

const QStringList &posClasses()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QStringList order = {QStringLiteral("nouns"), QStringLiteral("verbs"), QStringLiteral("adjectives"),
                                      QStringLiteral("adverbs"), QStringLiteral("conjunctions")};
    return order;
}

const QStringList &styleCategories()
{
    static const QStringList order = {QStringLiteral("fillers"), QStringLiteral("cliches"),
                                      QStringLiteral("redundancies"), QStringLiteral("echoes"),
                                      QStringLiteral("custom")};
    return order;
}

QStringList setFromRaw(const QString &raw, const QStringList &order)
{
    QStringList set;
    const QStringList parts = raw.split(QLatin1Char(','));
    // Looping over the fixed order, not the stored parts, sorts the result and drops duplicates
    // and unknown names: "verbs, nouns,nouns,x" gives nouns, verbs. "off" gives an empty set
    // simply because no class has that name.
    for (const QString &name : order) {
        if (std::any_of(parts.begin(), parts.end(), [&](const QString &part) { return part.trimmed() == name; }))
            set << name;
    }
    return set;
}

QString rawFromSet(const QStringList &set, const QStringList &order)
{
    QStringList ordered;
    // Names that the order does not contain are left out of the stored text.
    for (const QString &name : order) {
        if (set.contains(name))
            ordered << name;
    }
    return ordered.join(QLatin1Char(','));
}

bool posHighlightOn(const Preferences &prefs)
{
    return prefs.stringValue(key(Keys::posHighlight), QStringLiteral("off")) != QStringLiteral("off");
}

void setPosHighlight(Preferences &prefs, bool on)
{
    const QString current = prefs.stringValue(key(Keys::posHighlight), QStringLiteral("off"));
    if (on) {
        const QString last = prefs.stringValue(key(Keys::posHighlightLast));
        prefs.setString(key(Keys::posHighlight),
                        last.isEmpty() ? rawFromSet({QStringLiteral("nouns"), QStringLiteral("verbs")}, posClasses())
                                       : last);
        return;
    }
    // Switching off twice must not overwrite the remembered classes with "off", or the next switch
    // on would restore "off".
    if (current != QStringLiteral("off"))
        prefs.setString(key(Keys::posHighlightLast), current);
    prefs.setString(key(Keys::posHighlight), QStringLiteral("off"));
}

bool posClassOn(const Preferences &prefs, const QString &posClass)
{
    return setFromRaw(prefs.stringValue(key(Keys::posHighlight), QStringLiteral("off")), posClasses())
        .contains(posClass);
}

void setPosClass(Preferences &prefs, const QString &posClass, bool on)
{
    QStringList set = setFromRaw(prefs.stringValue(key(Keys::posHighlight), QStringLiteral("off")), posClasses());
    // Removing the class first means that switching it on twice cannot list it twice. Where it is
    // appended does not matter, as rawFromSet puts the set in order.
    set.removeAll(posClass);
    if (on)
        set << posClass;
    const QString raw = rawFromSet(set, posClasses());
    // This path leaves posHighlightLast alone, so a later setPosHighlight(on) restores what its
    // own last switch off saved.
    prefs.setString(key(Keys::posHighlight), raw.isEmpty() ? QStringLiteral("off") : raw);
}

bool styleCategoryOn(const Preferences &prefs, const QString &category)
{
    return setFromRaw(prefs.stringValue(key(Keys::styleCheckCategories), QStringLiteral("fillers,cliches,redundancies")),
                      styleCategories())
        .contains(category);
}

void setStyleCategory(Preferences &prefs, const QString &category, bool on)
{
    // The default for a missing key must match the one in styleCategoryOn, or the first toggle
    // would alter categories that the menu showed otherwise. Switching echoes on with nothing
    // stored gives "fillers,cliches,redundancies,echoes".
    QStringList set = setFromRaw(
        prefs.stringValue(key(Keys::styleCheckCategories), QStringLiteral("fillers,cliches,redundancies")),
        styleCategories());
    set.removeAll(category);
    if (on)
        set << category;
    prefs.setString(key(Keys::styleCheckCategories), rawFromSet(set, styleCategories()));
}

bool focusedWriting(const Preferences &prefs)
{
    return prefs.boolValue(key(Keys::typewriterScrolling))
        && prefs.stringValue(key(Keys::focusMode), QStringLiteral("off")) != QStringLiteral("off");
}

void setFocusedWriting(Preferences &prefs, bool on)
{
    prefs.setBool(key(Keys::typewriterScrolling), on);
    // Switching off discards the focus mode, so the next switch on begins with "paragraph".
    // Switching on keeps a focus mode that is already set.
    if (!on)
        prefs.setString(key(Keys::focusMode), QStringLiteral("off"));
    else if (prefs.stringValue(key(Keys::focusMode), QStringLiteral("off")) == QStringLiteral("off"))
        prefs.setString(key(Keys::focusMode), QStringLiteral("paragraph"));
}

QString formatBarPlacement(const Preferences &prefs)
{
    // The menu reads the window's own rule, so the check mark always matches
    // the bar the writer sees (an unset placement follows the older switch).
    return FormatBarPlacements::rawValue(FormatBarPlacements::current(prefs, FormatBarPlacements::stored(prefs)));
}

void setFormatBarShown(Preferences &prefs, bool shown)
{
    if (!shown) {
        prefs.setString(key(Keys::formatBarPlacement), QStringLiteral("none"));
        return;
    }
    // Only "below" is kept; whatever else is read, "none" included, becomes "above".
    prefs.setString(key(Keys::formatBarPlacement),
                    formatBarPlacement(prefs) == QStringLiteral("below") ? QStringLiteral("below")
                                                                         : QStringLiteral("above"));
}

} // namespace velto::MenuPreferences
