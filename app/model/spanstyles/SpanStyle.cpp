/*
 * Holds the named text styles that spans refer to: their looks, the built-in list, and their
 * stored and compared forms. One table ties each look to its stored name and its label.
 * `loadStyles` reads the JSON from the preferences, adds built-in styles that came later than the
 * stored version, and saves the result. Selectors typed by a user and selectors parsed from text
 * both go through `normalizedSelector`, so that they can be compared as plain strings.
 */
#include "app/model/spanstyles/SpanStyle.h"

#include "VeltoCore/foundation/Uuid.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace velto {

namespace {

struct LookName {
    SpanStyle::Look look;
    const char *raw;
    const char *label;
};

// Rows must stand in the order of the Look values, because `nameOf` uses the value as an index.
// The second column is written into saved styles, so changing a name there makes lists saved with
// it undecodable.
constexpr LookName lookNames[] = {
    {SpanStyle::Look::smallCaps, "smallCaps", QT_TRANSLATE_NOOP("SpanStyle", "Small capitals")},
    {SpanStyle::Look::bold, "bold", QT_TRANSLATE_NOOP("SpanStyle", "Bold")},
    {SpanStyle::Look::italic, "italic", QT_TRANSLATE_NOOP("SpanStyle", "Italic")},
    {SpanStyle::Look::underline, "underline", QT_TRANSLATE_NOOP("SpanStyle", "Underlined")},
    {SpanStyle::Look::strikethrough, "strikethrough", QT_TRANSLATE_NOOP("SpanStyle", "Strikethrough")},
    {SpanStyle::Look::mono, "mono", QT_TRANSLATE_NOOP("SpanStyle", "Monospaced")},
    {SpanStyle::Look::tint, "tint", QT_TRANSLATE_NOOP("SpanStyle", "Coloured text")},
    {SpanStyle::Look::highlight, "highlight", QT_TRANSLATE_NOOP("SpanStyle", "Highlighted")},
    {SpanStyle::Look::dropCap, "dropCap", QT_TRANSLATE_NOOP("SpanStyle", "Drop cap")},
};

const LookName &nameOf(SpanStyle::Look look)
{
    return lookNames[int(look)];
}

// The defaults each version of the built-in list brought in; the first ones
// (small capitals, underline) were never added to a stored list.
const QHash<QString, int> &defaultsIntroducedIn()
{
    static const QHash<QString, int> versions{
        {QStringLiteral("bold"), 1}, {QStringLiteral("italic"), 1},    {QStringLiteral("mono"), 1},
        {QStringLiteral("code"), 1}, {QStringLiteral("strike"), 1},    {QStringLiteral("highlight"), 1},
        {QStringLiteral("dropcap"), 2}};
    return versions;
}

bool isSelectorCharacter(QChar c, QStringView extra)
{
    return c.isLetterOrNumber() || extra.contains(c);
}

QString keepOnly(QStringView text, QStringView extra)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isSelectorCharacter(c, extra))
            kept.append(c);
    }
    return kept;
}

// Strips every leading and trailing quote of either kind, paired or not; quotes inside the text
// stay.
QStringView withoutOuterQuotes(QStringView text)
{
    const auto isQuote = [](QChar c) { return c == u'"' || c == u'\''; };
    while (!text.isEmpty() && isQuote(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isQuote(text.back()))
        text.chop(1);
    return text;
}

// Strict on purpose of the whole list: a missing field, a wrong type, an unknown look or a
// fractional colour gives nothing.
std::optional<SpanStyle> styleFromJson(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QLatin1String("id"));
    const QJsonValue className = o.value(QLatin1String("className"));
    const QJsonValue look = o.value(QLatin1String("look"));
    const QJsonValue colour = o.value(QLatin1String("colorHex"));
    if (!value.isObject() || !id.isString() || !className.isString() || !look.isString() || !colour.isDouble())
        return std::nullopt;
    const std::optional<QUuid> uuid = UuidText::parse(id.toString());
    const std::optional<SpanStyle::Look> parsedLook = SpanStyle::lookFromRaw(look.toString());
    const double number = colour.toDouble();
    if (!uuid || !parsedLook || number != double(qint64(number)))
        return std::nullopt;
    return SpanStyle{*uuid, className.toString(), *parsedLook, qint64(number)};
}

} // namespace

const QList<SpanStyle::Look> &SpanStyle::looks()
{
    static const QList<Look> all = [] {
        QList<Look> list;
        for (const LookName &name : lookNames)
            list.append(name.look);
        return list;
    }();
    return all;
}

QString SpanStyle::rawValue(Look look)
{
    return QString::fromLatin1(nameOf(look).raw);
}

std::optional<SpanStyle::Look> SpanStyle::lookFromRaw(const QString &raw)
{
    for (const LookName &name : lookNames) {
        if (raw == QLatin1String(name.raw))
            return name.look;
    }
    return std::nullopt;
}

// Translated at each call, so the label follows the translator installed at that time. The context
// has to stay the one used in the table's entries.
QString SpanStyle::label(Look look)
{
    return QCoreApplication::translate("SpanStyle", nameOf(look).label);
}

namespace SpanStyles {

// Built once per run, so the ids stay the same while the program runs, but a later run makes new
// ones unless the list was saved.
const QList<SpanStyle> &defaultStyles()
{
    static const QList<SpanStyle> styles = [] {
        using L = SpanStyle::Look;
        const std::pair<const char *, L> rows[] = {
            {"smallcaps", L::smallCaps}, {"sc", L::smallCaps}, {"underline", L::underline}, {"bold", L::bold},
            {"italic", L::italic},       {"mono", L::mono},     {"code", L::mono},           {"strike", L::strikethrough},
            {"highlight", L::highlight}, {"dropcap", L::dropCap}};
        QList<SpanStyle> list;
        for (const auto &[name, look] : rows)
            list.append({QUuid::createUuid(), QString::fromLatin1(name), look,
                         look == L::highlight ? qint64(0xF3C969) : qint64(0x2B4C7E)});
        return list;
    }();
    return styles;
}

QList<SpanStyle> loadStyles(Preferences &prefs)
{
    const std::optional<QString> stored = prefs.string(QString::fromLatin1(styleKey));
    if (!stored)
        return defaultStyles();
    std::optional<QList<SpanStyle>> decoded = fromJson(stored->toUtf8());
    // An undecodable list yields the defaults, and the stored text is left as it is.
    if (!decoded)
        return defaultStyles();
    const qint64 version = prefs.integerValue(QString::fromLatin1(versionKey), 0);
    if (version >= defaultsVersion)
        return *decoded;
    QSet<QString> present;
    // Compared in normalised form, so a user's own ".bold" keeps the default "bold" from being
    // added beside it.
    for (const SpanStyle &style : *decoded)
        present.insert(normalizedSelector(style.className));
    for (const SpanStyle &style : defaultStyles()) {
        const int introduced = defaultsIntroducedIn().value(style.className, 0);
        if (introduced > version && !present.contains(normalizedSelector(style.className)))
            decoded->append(style);
    }
    // Saving also records the current version. A default the user deletes afterwards is therefore
    // not brought back at the next load.
    saveStyles(prefs, *decoded);
    return *decoded;
}

// List and version are written together: the version tells `loadStyles` which defaults this list
// has already been offered.
void saveStyles(Preferences &prefs, const QList<SpanStyle> &styles)
{
    prefs.setString(QString::fromLatin1(styleKey), QString::fromUtf8(toJson(styles)));
    prefs.setInteger(QString::fromLatin1(versionKey), defaultsVersion);
}

QByteArray toJson(const QList<SpanStyle> &styles)
{
    QJsonArray array;
    for (const SpanStyle &style : styles) {
        array.append(QJsonObject{{QStringLiteral("id"), UuidText::format(style.id)},
                                 {QStringLiteral("className"), style.className},
                                 {QStringLiteral("look"), SpanStyle::rawValue(style.look)},
                                 {QStringLiteral("colorHex"), style.colorHex}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// All or nothing: one bad entry rejects the list. An empty array is valid and gives an empty list,
// so a user who removed every style does not get the defaults back.
std::optional<QList<SpanStyle>> fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<SpanStyle> styles;
    for (const QJsonValue &value : document.array()) {
        const std::optional<SpanStyle> style = styleFromJson(value);
        if (!style)
            return std::nullopt;
        styles.append(*style);
    }
    return styles;
}

// Base64 keeps the JSON to plain ASCII letters and signs, so quotes and non-Latin class names need
// no escaping where the text is embedded.
QString toManifestText(const QList<SpanStyle> &styles)
{
    return QString::fromLatin1(toJson(styles).toBase64());
}

std::optional<QList<SpanStyle>> decodeManifestText(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Aborting on errors matters, as the lenient decoder skips foreign characters and would pass
    // damaged data on to the JSON parser.
    const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? fromJson(*decoded) : std::nullopt;
}

// Drops unsuitable characters rather than refusing the text: ".my class!" becomes ".myclass". The
// result is empty when nothing usable is left.
QString sanitizeSelector(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QChar first = trimmed.front();
    if (first == u'.' || first == u'#') {
        const QString kept = keepOnly(QStringView(trimmed).sliced(1), u"-_:");
        return kept.isEmpty() ? QString() : first + kept;
    }
    // Only the first "=" divides key from value, and later ones are dropped: "a=b=c" gives "a=bc".
    // If either side ends up empty, as in "=x", so does the whole selector.
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return keepOnly(trimmed, u"-_");
    const QString key = keepOnly(QStringView(trimmed).first(equals), u"-_");
    const QString value = keepOnly(withoutOuterQuotes(QStringView(trimmed).sliced(equals + 1)), u"-_:./%+");
    return key.isEmpty() || value.isEmpty() ? QString() : key + u'=' + value;
}

// A bare word is taken as a class, so "bold" becomes ".bold". Empty stays empty instead of turning
// into a lone ".".
QString normalizedSelector(const QString &text)
{
    const QString clean = sanitizeSelector(text);
    if (clean.isEmpty() || clean.startsWith(u'.') || clean.startsWith(u'#') || clean.contains(u'='))
        return clean;
    return u'.' + clean;
}

// The id is left out, so lists that differ only in ids give the same pieces. A class "bold" with
// the bold look and colour 255 gives ".bold:bold:255".
QStringList signaturePieces(const QList<SpanStyle> &styles)
{
    QStringList pieces;
    pieces.reserve(styles.size());
    for (const SpanStyle &style : styles) {
        pieces.append(normalizedSelector(style.className) + u':' + SpanStyle::rawValue(style.look) + u':'
                      + QString::number(style.colorHex));
    }
    return pieces;
}

// The order of the styles counts. A comma cannot occur inside a piece, since sanitising removes
// it, so the joined text keeps the pieces apart.
QString signature(const QList<SpanStyle> &styles)
{
    return signaturePieces(styles).join(u',');
}

} // namespace SpanStyles
} // namespace velto
