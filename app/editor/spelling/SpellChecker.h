#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;

namespace velto {

// Spell checking through Enchant (the Debian hunspell dictionaries): one
// broker per process and one dictionary per language asked for. Without a
// language the default is used: the desktop's language, or the installed
// dictionary closest to it. Used on the main thread; only the loading of a
// dictionary may happen on a worker, and a dictionary not loaded yet finds
// every word correct until it is.
class SpellChecker {
public:
    // The checker, with its default dictionary loaded now if it is not yet.
    static SpellChecker &shared();
    // Whether the shared checker is loaded, so that shared() returns at once.
    static bool isLoaded();
    // Loads the shared checker on a worker thread (once: reading the
    // dictionary takes long enough to be felt in a paint); `ready` then
    // runs on the main thread unless `receiver` is gone. When it is loaded
    // already, `ready` runs at once.
    static void loadInBackground(QObject *receiver, std::function<void()> ready);

    // Whether a dictionary was found.
    bool isAvailable() const;
    // The default dictionary ("en_US").
    QString language() const;
    // Makes a dictionary the default ("en_US"); false when Enchant has none
    // for it.
    bool setLanguage(const QString &tag);

    // The dictionaries installed, by name, sorted ("de_DE", "en_GB", …).
    QStringList dictionaries() const;
    // Whether the dictionary is ready to check with (the default always is
    // once the checker is loaded).
    bool isReady(const QString &tag) const;
    // Whether asking for the dictionary found none (it is not installed).
    bool isUnavailable(const QString &tag) const;
    // Loads a dictionary on a worker; `ready` runs on the main thread
    // afterwards unless `receiver` is gone (at once when it is ready).
    void loadLanguageInBackground(const QString &tag, QObject *receiver, std::function<void()> ready);

    // With `tag` empty, the default dictionary.
    bool isCorrect(const QString &word, const QString &tag = {}) const;
    QStringList suggestions(const QString &word, const QString &tag = {}) const;
    // Adds to the writer's personal word list (kept by Enchant).
    void learn(const QString &word, const QString &tag = {});
    // Accepts the word for this session only.
    void ignore(const QString &word, const QString &tag = {});
    // Grows with every change of the dictionaries, so callers can drop
    // their cached results.
    int generation() const;

    ~SpellChecker();

private:
    SpellChecker();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velto
