#pragma once

#include "app/model/core/LatestFileWriter.h"
#include "app/model/core/PreferenceKeys.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

// The writer's preferences: one JSON object kept in a file of the
// configuration folder. Keys are kept verbatim, so per-project keys that end
// in a folder path ("layout./home/me/Book.velto") stay one key; QSettings
// would split them into groups at every "/".
//
// A key that was never set reads its default from the table of defaults
// (PreferenceDefaults.h); a key with no default reads as absent. Every write
// is announced by valueChanged with the key, so an observer can follow one
// key alone (see observe()), and saved to the file atomically off the
// window's thread (a busy disk held a save's flush for a quarter of a
// second): the store waits for its last save when it is destroyed, when the
// application quits, and in flush().
//
// Main thread only.
class Preferences final : public QObject {
    Q_OBJECT
public:
    // A store backed by the file at `filePath`; the file is read now. A
    // missing file is an empty store. So is one that cannot be read (cut
    // short, not JSON), which is first moved aside to
    // "preferences.json.unreadable" (readProblem() says so); when even that
    // fails, the file is never written over. An empty path keeps the store
    // in memory only, which tests use.
    explicit Preferences(QString filePath, QObject *parent = nullptr);

    // The file of the application's preferences in the configuration folder.
    static QString defaultFilePath();

    // The application-wide store. Created on first use with
    // defaultFilePath() unless setShared() installed another (tests inject a
    // store in a temporary folder).
    static Preferences &shared();
    static void setShared(Preferences *store);

    QString filePath() const { return m_filePath; }

    // Whether the key was set (defaults do not count).
    bool contains(const QString &key) const;
    // The stored value, else the key's default, else an undefined value.
    QJsonValue value(const QString &key) const;

    // Typed reads. A stored value of another type than asked is never
    // coerced: it reads as the key's default from the table of defaults, or
    // as absent (the fallback of the typed overload) for a key without one.
    std::optional<QString> string(const QString &key) const;
    QString stringValue(const QString &key, const QString &fallback = QString()) const;
    std::optional<bool> boolean(const QString &key) const;
    bool boolValue(const QString &key, bool fallback = false) const;
    std::optional<double> number(const QString &key) const;
    double doubleValue(const QString &key, double fallback = 0) const;
    std::optional<qint64> integer(const QString &key) const;
    qint64 integerValue(const QString &key, qint64 fallback = 0) const;
    std::optional<QStringList> stringList(const QString &key) const;
    // Dates are stored as seconds since 2001-01-01 00:00:00 UTC.
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QJsonObject> object(const QString &key) const;

    // Reads and writes through a declaration (PreferenceKeys.h).
    bool get(const BoolPreference &preference) const { return boolValue(preference.key(), preference.fallback); }
    qint64 get(const IntegerPreference &preference) const
    {
        return integerValue(preference.key(), preference.fallback);
    }
    double get(const DoublePreference &preference) const { return doubleValue(preference.key(), preference.fallback); }
    QString get(const StringPreference &preference) const
    {
        return stringValue(preference.key(), preference.defaultValue());
    }
    void set(const BoolPreference &preference, bool value) { setValue(preference.key(), value); }
    void set(const IntegerPreference &preference, qint64 value) { setValue(preference.key(), double(value)); }
    void set(const DoublePreference &preference, double value) { setValue(preference.key(), value); }
    void set(const StringPreference &preference, const QString &value) { setValue(preference.key(), value); }

    // Writes. Setting a value equal to the stored one changes nothing and
    // announces nothing.
    void setValue(const QString &key, const QJsonValue &value);
    void setString(const QString &key, const QString &value) { setValue(key, value); }
    void setBool(const QString &key, bool value) { setValue(key, value); }
    void setDouble(const QString &key, double value) { setValue(key, value); }
    void setInteger(const QString &key, qint64 value) { setValue(key, value); }
    void setStringList(const QString &key, const QStringList &value);
    void setDate(const QString &key, const QDateTime &value);
    void remove(const QString &key);

    // Keys that were set, beginning with `prefix`.
    QStringList keysWithPrefix(const QString &prefix) const;

    // Calls `onChange` whenever `key` changes, for as long as `context`
    // lives. Returns the connection.
    QMetaObject::Connection observe(const QString &key, const QObject *context,
                                    std::function<void()> onChange);

    // Returns once every write so far is on disk.
    void flush();
    // The last error of a save, empty when the last save succeeded (after
    // waiting for it).
    QString lastSaveError();
    // The sentence the writer is shown once when the file could not be read
    // (where its damaged copy was kept); empty when it was read or missing.
    QString readProblem() const { return m_readProblem; }

signals:
    void valueChanged(const QString &key);

private:
    // The stored value when it is of the type, else the key's default when
    // that is, else an undefined value.
    QJsonValue typedValue(const QString &key, bool (*isOfType)(const QJsonValue &)) const;
    void save();

    QString m_filePath;
    std::unique_ptr<LatestFileWriter> m_writer;
    QJsonObject m_values;
    QString m_lastSaveError;
    QString m_readProblem;
    bool m_leaveFileAlone = false;
};

} // namespace velto
