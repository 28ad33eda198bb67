/*
 * Holds the settings in one in-memory JSON object, loaded by the constructor and read without
 * touching the disk again. Typed reads go through typedValue() or value(), which fall back to the
 * table of defaults. Changes funnel through setValue() and remove(), which update the object, hand
 * a full copy to the writer and then emit valueChanged. Whether m_writer exists decides if
 * anything reaches the disk: it is null for an in-memory store and for a damaged file that could
 * not be moved aside.
 */
#include "app/model/core/Preferences.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/UnreadableCopy.h"
#include "app/model/core/PreferenceDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimeZone>
#include <cmath>

Q_LOGGING_CATEGORY(lcPreferences, "app.velto.writer.store", QtInfoMsg)

namespace velto {

namespace {

// Dates are kept as seconds since 2001-01-01 00:00:00 UTC, like every date
// the application writes.
constexpr double referenceOffsetSeconds = 978307200.0;

std::optional<double> toNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// Accepts 5.0 as 5 and refuses 5.5, since floor(5.5) is 5. Nothing is rounded, so a caller can
// tell a whole number from a near miss.
std::optional<qint64> toInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The limit is 2^53. Beyond it doubles skip whole numbers, so the result might be a neighbour
    // of the number written. The finite test comes first because infinity equals its own floor.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}

Preferences *g_shared = nullptr;
// True only for a store that shared() created itself; setShared() may delete that one and no
// other.
bool g_sharedOwned = false;

// What a store found in its file: its values, or why it could not read
// them and whether the damaged file was kept aside.
struct StoreFile {
    QJsonObject values;
    QString problem;
    // The damaged file could not be moved aside: it is never written over.
    bool leaveAlone = false;
};

// Ends in one of three states: values read, an empty store without a problem (no path or no file),
// or an empty store with a problem to show. Only the last can set leaveAlone.
StoreFile readStoreFile(const QString &path)
{
    StoreFile store;
    if (path.isEmpty())
        return store;
    const BoundedRead::FileContent content = BoundedRead::read(path, BoundedRead::projectFileLimit);
    if (content.missing())
        return store;
    if (content.ok()) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(content.bytes, &error);
        // Valid JSON is not enough: a file holding just "[]" parses, but has no keys, and is
        // treated as damaged.
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            store.values = document.object();
            return store;
        }
    }
    // Damaged, cut short or not JSON: kept beside itself before anything is
    // written in its place.
    qCWarning(lcPreferences) << "the preferences file could not be read:" << path;
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (const std::optional<QString> kept = UnreadableCopy::keepAside(path)) {
        store.problem = QCoreApplication::translate(
                            "Preferences",
                            "Velto Writer could not read its preferences file, so it starts with the standard "
                            "settings: the settings, recent projects and window layouts kept in it are not "
                            "restored. The damaged file was kept as %1 in %2.")
                            .arg(Unicode::quotedName(QFileInfo(*kept).fileName()), folder);
    } else {
        // Without a copy, the file on disk is the only trace of the old settings, so the
        // constructor must not create a writer for it.
        store.leaveAlone = true;
        store.problem = QCoreApplication::translate(
                            "Preferences",
                            "Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so "
                            "it leaves that file as it is and starts with the standard settings: changes to them "
                            "last until Velto Writer quits.")
                            .arg(Unicode::quotedName(info.fileName()), folder);
    }
    return store;
}

} // namespace

Preferences::Preferences(QString filePath, QObject *parent) : QObject(parent), m_filePath(std::move(filePath))
{
    StoreFile store = readStoreFile(m_filePath);
    m_values = std::move(store.values);
    m_readProblem = std::move(store.problem);
    m_leaveFileAlone = store.leaveAlone;
    // The file is read, and moved aside if damaged, before a writer for the same path exists.
    if (!m_filePath.isEmpty() && !m_leaveFileAlone) {
        m_writer = std::make_unique<LatestFileWriter>(m_filePath);
        // The shared store lives on past the event loop: what it saved last
        // is on disk before the program ends.
        if (QCoreApplication *application = QCoreApplication::instance())
            connect(application, &QCoreApplication::aboutToQuit, this, &Preferences::flush);
    }
}

QString Preferences::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/preferences.json");
}

Preferences &Preferences::shared()
{
    if (!g_shared) {
        g_shared = new Preferences(defaultFilePath());
        g_sharedOwned = true;
    }
    return *g_shared;
}

// The caller keeps ownership of `store`, which must outlive its use as the shared one. References
// obtained from shared() dangle if the store it created is deleted here. Passing null makes the
// next shared() create a default store again.
void Preferences::setShared(Preferences *store)
{
    if (g_sharedOwned && g_shared != store)
        delete g_shared;
    g_shared = store;
    g_sharedOwned = false;
}

bool Preferences::contains(const QString &key) const
{
    return m_values.contains(key);
}

// Does not look at the type: a stored null is returned as null and hides the default.
QJsonValue Preferences::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    return PreferenceDefaults::defaultValue(key);
}

// The same test is applied to the stored value and then to the default. With "yes" stored under
// showLineNumbers, isBool() fails, so the declared default false is returned.
QJsonValue Preferences::typedValue(const QString &key, bool (*isOfType)(const QJsonValue &)) const
{
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd() && isOfType(*it))
        return *it;
    const QJsonValue fallback = PreferenceDefaults::defaultValue(key);
    return isOfType(fallback) ? fallback : QJsonValue(QJsonValue::Undefined);
}

std::optional<QString> Preferences::string(const QString &key) const
{
    const QJsonValue v = typedValue(key, [](const QJsonValue &x) { return x.isString(); });
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// `fallback` counts only when neither the stored value nor the table has a string for the key.
QString Preferences::stringValue(const QString &key, const QString &fallback) const
{
    return string(key).value_or(fallback);
}

std::optional<bool> Preferences::boolean(const QString &key) const
{
    const QJsonValue v = typedValue(key, [](const QJsonValue &x) { return x.isBool(); });
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

bool Preferences::boolValue(const QString &key, bool fallback) const
{
    return boolean(key).value_or(fallback);
}

std::optional<double> Preferences::number(const QString &key) const
{
    return toNumber(typedValue(key, [](const QJsonValue &x) { return x.isDouble(); }));
}

double Preferences::doubleValue(const QString &key, double fallback) const
{
    return number(key).value_or(fallback);
}

std::optional<qint64> Preferences::integer(const QString &key) const
{
    // The test is toInteger() itself, not isDouble(), so a stored 7.5 gives way to the default
    // instead of ending the search with no value.
    return toInteger(typedValue(key, [](const QJsonValue &x) { return toInteger(x).has_value(); }));
}

qint64 Preferences::integerValue(const QString &key, qint64 fallback) const
{
    return integer(key).value_or(fallback);
}

std::optional<QStringList> Preferences::stringList(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &element : v.toArray()) {
        // One element of another type rejects the whole list, so no caller sees a shortened one.
        // An empty array gives an empty list, which differs from no value.
        if (!element.isString())
            return std::nullopt;
        list.append(element.toString());
    }
    return list;
}

std::optional<QDateTime> Preferences::date(const QString &key) const
{
    const auto seconds = number(key);
    if (!seconds || !std::isfinite(*seconds))
        return std::nullopt;
    // 86400.5 becomes 978393600500 ms, which is 2001-01-02 00:00:00.500 UTC. Rounding recovers the
    // millisecond when the stored fraction is not exact in binary.
    return QDateTime::fromMSecsSinceEpoch(
        qRound64((*seconds + referenceOffsetSeconds) * 1000.0), QTimeZone::utc());
}

std::optional<QJsonObject> Preferences::object(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

void Preferences::setValue(const QString &key, const QJsonValue &value)
{
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    const auto it = m_values.constFind(key);
    // Compares with the stored value, not the default: setting an unset key to its default still
    // stores, saves and announces it, and pins the value if the default changes later.
    if (it != m_values.constEnd() && *it == value)
        return;
    m_values.insert(key, value);
    save();
    // Emitted last, so an observer that reads the key gets the new value.
    emit valueChanged(key);
}

void Preferences::setStringList(const QString &key, const QStringList &value)
{
    setValue(key, QJsonArray::fromStringList(value));
}

void Preferences::setDate(const QString &key, const QDateTime &value)
{
    // Dividing by 1000.0 keeps the milliseconds: 978307201500 ms is stored as 1.5.
    setValue(key, value.toMSecsSinceEpoch() / 1000.0 - referenceOffsetSeconds);
}

// Afterwards the key reads as its default again. Removing a key that is not set neither saves nor
// announces anything.
void Preferences::remove(const QString &key)
{
    if (!m_values.contains(key))
        return;
    m_values.remove(key);
    save();
    emit valueChanged(key);
}

QStringList Preferences::keysWithPrefix(const QString &prefix) const
{
    QStringList keys;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        // The match is case-sensitive, and an empty prefix matches every stored key. Keys that
        // have only a default are not listed.
        if (it.key().startsWith(prefix))
            keys.append(it.key());
    }
    return keys;
}

QMetaObject::Connection Preferences::observe(const QString &key, const QObject *context,
                                             std::function<void()> onChange)
{
    // The key is captured by value because the connection outlives this call. Each change of any
    // key runs the comparison, and only an exact match calls `onChange`.
    return connect(this, &Preferences::valueChanged, context,
                   [key, onChange = std::move(onChange)](const QString &changed) {
                       if (changed == key)
                           onChange();
                   });
}

void Preferences::save()
{
    if (m_filePath.isEmpty())
        return;
    // The path is not empty here, so a null writer means the damaged file is being left alone. The
    // change stays in memory, and the read problem becomes the save error.
    if (!m_writer) {
        m_lastSaveError = m_readProblem;
        return;
    }
    // Each write carries the whole object, so a later one fully replaces an earlier one.
    m_writer->write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
}

void Preferences::flush()
{
    if (m_writer)
        m_writer->flush();
}

QString Preferences::lastSaveError()
{
    // Can block while a save is pending. Without a writer it answers at once: an in-memory store
    // has no error, and a file left alone reports one after the first attempted save.
    return m_writer ? m_writer->flush() : m_lastSaveError;
}

} // namespace velto
