#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class Preferences;

// One span style: an editor-only look given to the bracketed spans of
// Markdown that carry its selector (`[text]{.class}`, `{#id}`, `{key=value}`).
struct SpanStyle {
    enum class Look { smallCaps, bold, italic, underline, strikethrough, mono, tint, highlight, dropCap };

    QUuid id;
    QString className;
    Look look = Look::tint;
    qint64 colorHex = 0x2B4C7E;

    friend bool operator==(const SpanStyle &, const SpanStyle &) = default;

    // The looks in the order the look picker lists them.
    static const QList<Look> &looks();
    static QString rawValue(Look look);
    static std::optional<Look> lookFromRaw(const QString &raw);
    static QString label(Look look);
    // Whether the look reads `colorHex` (coloured text and highlight).
    static bool usesColour(Look look) { return look == Look::tint || look == Look::highlight; }
};

// The span style lists: the built-in defaults, the application-wide list in
// the preferences, a project's list in its manifest, and the selector rules.
namespace SpanStyles {

inline constexpr int defaultsVersion = 2;
inline constexpr auto styleKey = "editorSpanStyles";
inline constexpr auto versionKey = "editorSpanStylesDefaultsVersion";

// The built-in list; the same values (ids included) for the life of the process.
const QList<SpanStyle> &defaultStyles();

// The application-wide list: the stored one (with defaults introduced since
// it was stored merged in once and written back), else the built-in list.
QList<SpanStyle> loadStyles(Preferences &prefs);
// Stores the whole list and marks it as holding the current defaults.
void saveStyles(Preferences &prefs, const QList<SpanStyle> &styles);

// The compact JSON array of a list, and back (none when any element is unreadable).
QByteArray toJson(const QList<SpanStyle> &styles);
std::optional<QList<SpanStyle>> fromJson(const QByteArray &json);
// A project's list as its manifest field stores it (Base64 of the JSON), and
// back, an empty list included; a field that does not decode is no list.
QString toManifestText(const QList<SpanStyle> &styles);
std::optional<QList<SpanStyle>> decodeManifestText(const std::optional<QString> &text);

// The selector cleaned of white space, quotes and characters a selector may
// not hold; empty when nothing usable remains.
QString sanitizeSelector(const QString &text);
// The selector as spans are matched against it (".class", "#id", "key=value").
QString normalizedSelector(const QString &text);
// The change signature of a list, one piece per style ("selector:look:colour").
QStringList signaturePieces(const QList<SpanStyle> &styles);
QString signature(const QList<SpanStyle> &styles);

} // namespace SpanStyles
} // namespace velto
