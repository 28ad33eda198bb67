#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;

namespace velto {

// Spell checking through Enchant (the Debian hunspell dictionaries): one
// broker and dictionary per process, for the language of the desktop (or
// English when it has no dictionary). Used on the main thread only; only
// its loading may happen on a worker.
class SpellChecker {
public:
    // The checker, loaded now if it is not yet.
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
    QString language() const;
    // Selects a dictionary ("en_US"); false when Enchant has none for it.
    bool setLanguage(const QString &tag);

    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Adds to the writer's personal word list (kept by Enchant).
    void learn(const QString &word);
    // Accepts the word for this session only.
    void ignore(const QString &word);
    // Grows with every change of the dictionaries, so callers can drop
    // their cached results.
    int generation() const { return m_generation; }

    ~SpellChecker();

private:
    SpellChecker();
    struct Private;
    std::unique_ptr<Private> d;
    int m_generation = 0;
};

} // namespace velto
