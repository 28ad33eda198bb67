/*
 * Turns stored JSON values into usable editor settings and then builds fonts and widths from them.
 * The readers for size and zoom sit at the bottom: paragraph spacing, column width, code size and
 * the body font multiply the two, so a change to either reader moves all of these. Fonts pass
 * through one path that checks the family, falls back to the system's fixed font and appends the
 * CJK families. The preferences are read afresh on each call, but the family checks and the list
 * of installed fallbacks are kept for the life of the process.
 */
#include "app/editor/rules/EditorPreferences.h"

#include "app/model/core/Preferences.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QScreen>
#include <QFontInfo>
#include <QJsonValue>
#include <QStringList>
#include <cmath>
#include <limits>

namespace velto::EditorPreferences {

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A stored number, or 0 when unset or not a number (as the defaults read).
double realValue(const Preferences &prefs, const char *name)
{
    // Zero can stand for "unset" only because every caller's valid range excludes it. Paragraph
    // spacing and line length, where zero is a real choice, read the JSON value themselves.
    const QJsonValue v = prefs.value(key(name));
    return v.isDouble() ? v.toDouble() : 0.0;
}

bool inRange(double value, double low, double high)
{
    // Both bounds are included; NaN and infinities fail, so callers fall back to their defaults.
    return std::isfinite(value) && value >= low && value <= high;
}

// A Boolean preference where a stored value that is not a Boolean counts
// as unset.
bool strictBool(const Preferences &prefs, const char *name, bool fallback)
{
    return prefs.boolean(key(name)).value_or(fallback);
}

// The user defaults' Boolean conversion: numbers are true when not zero,
// strings when they start (after blanks, a sign and zeros) with Y, y, T, t
// or a digit 1-9.
std::optional<bool> convertedBool(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isString()) {
        const QString s = v.toString();
        // Traced on " -007": the blank, the sign and both zeros are skipped, and the 7 gives true.
        // "no" stops at n and gives false.
        qsizetype i = 0;
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
            ++i;
        while (i < s.size() && s.at(i) == u'0')
            ++i;
        // A string used up by the skipping, such as "000", is a definite false and does not lead
        // to the fallback.
        if (i >= s.size())
            return false;
        const QChar c = s.at(i);
        return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
    }
    // Null, arrays, objects and missing values have no Boolean reading, so the caller's fallback
    // decides.
    return std::nullopt;
}

bool convertingBool(const Preferences &prefs, const char *name, bool fallback)
{
    return convertedBool(prefs.value(key(name))).value_or(fallback);
}

QFont systemMonospaced(double size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    setEditorSize(font, size);
    return font;
}

QFont familyOrMonospaced(const QString &family, double size)
{
    // An unavailable family is replaced here by the fixed font, before Qt could substitute one of
    // its own choice.
    const QString resolved = resolvedFamily(family);
    if (!resolved.isEmpty()) {
        QFont font(resolved);
        setEditorSize(font, size);
        return editorFontWithFallbacks(font);
    }
    return editorFontWithFallbacks(systemMonospaced(size));
}

} // namespace

QString rawValue(MarkupMode mode)
{
    // These strings are what the settings store, so changing one makes values already saved
    // unreadable. markupModeSetting compares against its own copies, which must change along with
    // them.
    switch (mode) {
    case MarkupMode::full: return QStringLiteral("full");
    case MarkupMode::simple: return QStringLiteral("simple");
    case MarkupMode::clean: return QStringLiteral("clean");
    }
    return {};
}

std::optional<MarkupMode> markupModeFromRawValue(const QString &raw)
{
    // Parsing searches through rawValue, so the two directions agree. A new mode must be added to
    // this list too, or its string will not be recognised. The comparison is exact, including
    // case.
    for (MarkupMode mode : {MarkupMode::full, MarkupMode::simple, MarkupMode::clean})
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

QString title(MarkupMode mode)
{
    switch (mode) {
    case MarkupMode::full: return QObject::tr("Full Markup");
    case MarkupMode::simple: return QObject::tr("Simple Markup");
    case MarkupMode::clean: return QObject::tr("No Markup");
    }
    return {};
}

QString shortTitle(MarkupMode mode)
{
    switch (mode) {
    case MarkupMode::full: return QObject::tr("Full");
    case MarkupMode::simple: return QObject::tr("Simple");
    case MarkupMode::clean: return QObject::tr("None");
    }
    return {};
}

QString rawValue(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::automatic: return QStringLiteral("auto");
    case AppAppearance::light: return QStringLiteral("light");
    case AppAppearance::dark: return QStringLiteral("dark");
    }
    return {};
}

std::optional<AppAppearance> appearanceFromRawValue(const QString &raw)
{
    for (AppAppearance a : {AppAppearance::automatic, AppAppearance::light, AppAppearance::dark})
        if (rawValue(a) == raw)
            return a;
    return std::nullopt;
}

QString title(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::automatic: return QObject::tr("Auto");
    case AppAppearance::light: return QObject::tr("Light");
    case AppAppearance::dark: return QObject::tr("Dark");
    }
    return {};
}

const Preferences &defaultStore()
{
    return Preferences::shared();
}

double editorFontSize(const Preferences &prefs, Sizing sizing)
{
    if (sizing == Sizing::composition) {
        const double composition = realValue(prefs, Keys::compositionFontSize);
        // An unusable composition size falls through to the ordinary editor's size, not straight
        // to 16: with 40 stored here and 14 for the editor, the result is 14.
        if (inRange(composition, 9, 36))
            return composition;
    }
    const double size = realValue(prefs, Keys::editorFontSize);
    return inRange(size, 9, 36) ? size : 16.0;
}

double editorZoomSetting(const Preferences &prefs, Sizing sizing)
{
    // Unlike the size, a missing composition zoom does not borrow the editor's zoom; it becomes 1.
    const double zoom = realValue(prefs, sizing == Sizing::composition ? Keys::compositionZoom : Keys::editorZoom);
    // Written as a negated comparison so that NaN is caught as well. Positive values outside the
    // limits are clamped instead of reset: 3 becomes 2 and 0.2 becomes 0.5.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, 0.5, 2.0);
}

void setEditorZoom(double factor, Preferences &prefs, Sizing sizing)
{
    double value = factor;
    if (!(value > 0) || !std::isfinite(value))
        value = 1.0;
    else if (value < 0.5)
        value = 0.5;
    else
        value = std::min(value, 2.0);
    // Rounding after the clamp cannot leave the range, since both limits have fewer than three
    // decimals: 1.237 is stored as 1.24 and 1.996 as 2.
    value = std::round(value * 100.0) / 100.0; // std::round takes halves away from zero
    prefs.setDouble(key(sizing == Sizing::composition ? Keys::compositionZoom : Keys::editorZoom), value);
}

double editorLineHeightSetting(const Preferences &prefs)
{
    const double value = realValue(prefs, Keys::editorLineHeight);
    return inRange(value, 1, 2) ? value : 1.35;
}

double editorParagraphSpacingSetting(const Preferences &prefs)
{
    // Read without realValue because zero is a valid spacing and must stay distinct from a missing
    // value.
    const QJsonValue stored = prefs.value(key(Keys::editorParagraphSpacing));
    if (!stored.isDouble())
        return 0.35;
    const double value = stored.toDouble();
    return inRange(value, 0, 1.5) ? value : 0.35;
}

double editorParagraphSpacingPoints(const Preferences &prefs, Sizing sizing)
{
    // At the defaults this is 0.35 × 16 × 1 = 5.6 points; a zoom of 1.5 makes it 8.4.
    return editorParagraphSpacingSetting(prefs) * editorFontSize(prefs, sizing) * editorZoomSetting(prefs, sizing);
}

int lineLengthLimitSetting(const Preferences &prefs)
{
    const QJsonValue stored = prefs.value(key(Keys::lineLengthLimit));
    if (!stored.isDouble())
        return 68;
    const double value = stored.toDouble();
    // Only whole numbers count, so 72.5 gives the default 68 and is not rounded.
    if (!std::isfinite(value) || std::trunc(value) != value)
        return 68;
    // Zero means no limit and has to be tested before the clamp, which would turn it into 40.
    // Other whole numbers are pulled into range: 30 becomes 40 and 500 becomes 120.
    if (value == 0)
        return 0;
    return int(std::clamp(value, 40.0, 120.0));
}

double editorColumnWidth(const Preferences &prefs, Sizing sizing)
{
    const int limit = lineLengthLimitSetting(prefs);
    // A finite maximum lets callers do arithmetic and comparisons with the width without a special
    // case; columnFragment then gets a negative side and leaves the fragment alone.
    if (limit == 0)
        return std::numeric_limits<double>::max();
    // Each character is reckoned as 0.54 of the zoomed body size: 68 characters at size 16 and
    // zoom 1 give 587.52. A limit of 40 gives 345.6, which the next line raises to 360.
    const double width = limit * (editorFontSize(prefs, sizing) * editorZoomSetting(prefs, sizing) * 0.54);
    return std::min(std::max(width, 360.0), 1200.0);
}

double editorCodeFontSize(const Preferences &prefs, Sizing sizing)
{
    const double stored = realValue(prefs, Keys::editorMonoFontSize);
    // A stored code size is absolute and ignores the zoom; only the derived size follows it, as in
    // 16 × 1.5 × 0.875 = 21.
    if (inRange(stored, 9, 36))
        return stored;
    return editorFontSize(prefs, sizing) * editorZoomSetting(prefs, sizing) * 0.875;
}

MarkupMode markupModeSetting(const Preferences &prefs)
{
    const QString raw = prefs.stringValue(key(Keys::markupMode));
    if (raw == QLatin1String("simple"))
        return MarkupMode::simple;
    if (raw == QLatin1String("clean"))
        return MarkupMode::clean;
    return MarkupMode::full;
}

AppAppearance appearanceSetting(const Preferences &prefs)
{
    const QString raw = prefs.stringValue(key(Keys::appearance));
    if (raw == QLatin1String("light"))
        return AppAppearance::light;
    if (raw == QLatin1String("dark"))
        return AppAppearance::dark;
    return AppAppearance::automatic;
}

QString highlightColorName(const Preferences &prefs)
{
    // The name is not checked against known colours, so callers must cope with whatever string is
    // stored.
    return prefs.string(key(Keys::highlightColor)).value_or(QStringLiteral("Yellow"));
}

QString inlineTagStyleSetting(const Preferences &prefs)
{
    return prefs.string(key(Keys::inlineTagStyle)).value_or(QStringLiteral("capsule"));
}

bool showHeadingLevelsInGutterSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::showHeadingLevelsInGutter, true);
}

bool renderTablesInlineSetting(const Preferences &prefs)
{
    // Reads leniently: a stored 0 or "no" turns tables off, where the strict readers would keep
    // their default.
    return convertingBool(prefs, Keys::renderTablesInline, true);
}

bool convertRichTextOnPasteSetting(const Preferences &prefs)
{
    return convertingBool(prefs, Keys::convertRichTextOnPaste, true);
}

bool spellCheckWhileTypingSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::spellCheckWhileTyping, true);
}

bool autoCorrectSpellingSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::autoCorrectSpelling, false);
}

bool smartSubstitutionsSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::smartSubstitutions, false);
}

bool scrollSyncPreviewSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::scrollSyncPreview, true);
}

bool taskFadeSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::taskFade, true);
}

bool taskStrikethroughSetting(const Preferences &prefs)
{
    return strictBool(prefs, Keys::taskStrikethrough, true);
}

void setEditorSize(QFont &font, double size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // A point is 1/72 inch, so at 96 dots per inch a size of 16 becomes 12 points. With no screen,
    // or one reporting no resolution, 96 is assumed.
    font.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : 96.0));
}

QString resolvedFamily(const QString &requested)
{
    if (requested.isEmpty())
        return {};
    // The family of the font the system actually gives for the request;
    // a substitute family means the requested one is not available.
    static QHash<QString, bool> cache;
    // Failures are remembered as well as successes, so a family found missing stays missing until
    // the process restarts, even if it is installed meanwhile.
    const auto cached = cache.constFind(requested);
    if (cached != cache.cend())
        return cached.value() ? requested : QString();
    QFont probe(requested);
    probe.setStyleStrategy(QFont::NoFontMerging);
    // The names must match exactly, including case; an alias that resolves to another family name
    // counts as unavailable.
    const bool available = QFontInfo(probe).family() == requested;
    cache.insert(requested, available);
    return available ? requested : QString();
}

QFont editorFontWithFallbacks(const QFont &font)
{
    // Runs once, at the first call, and keeps the order of the wanted list, which sets which
    // installed family is tried first for characters that several of them share.
    static const QStringList fallbacks = [] {
        QStringList found;
        const QStringList wanted{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                                 QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"),
                                 QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : wanted)
            if (installed.contains(name))
                found.append(name);
        return found;
    }();
    if (fallbacks.isEmpty())
        return font;
    QFont result = font;
    QStringList families = font.families();
    // The chosen family must head the list, since Qt tries families in order; the fallbacks then
    // serve only characters it lacks.
    if (families.isEmpty())
        families.append(font.family());
    for (const QString &name : fallbacks)
        if (!families.contains(name))
            families.append(name);
    result.setFamilies(families);
    return result;
}

QFont editorBodyFont(const Preferences &prefs, Sizing sizing)
{
    // Zoom is applied here, once; familyOrMonospaced takes the final size.
    return familyOrMonospaced(prefs.stringValue(key(Keys::editorFontFamily)),
                              editorFontSize(prefs, sizing) * editorZoomSetting(prefs, sizing));
}

QFont editorMonoFont(double pointSize, const Preferences &prefs)
{
    return familyOrMonospaced(prefs.stringValue(key(Keys::editorMonoFontFamily)), pointSize);
}

QFont editorCodeFont(const Preferences &prefs, Sizing sizing)
{
    return editorMonoFont(editorCodeFontSize(prefs, sizing), prefs);
}

int rgbInteger(const QColor &color)
{
    // Zero is also the result for black, so callers that must tell the two apart have to test
    // validity first.
    if (!color.isValid())
        return 0;
    const QColor rgb = color.toRgb();
    const auto channel = [](double component) {
        return int(std::clamp(std::round(component * 255.0), 0.0, 255.0));
    };
    // Packs red, green and blue into one byte each: channels 255, 128 and 0 give 16711680 + 32768
    // + 0, which is 0xFF8000.
    return channel(rgb.redF()) * 65536 + channel(rgb.greenF()) * 256 + channel(rgb.blueF());
}

} // namespace velto::EditorPreferences
