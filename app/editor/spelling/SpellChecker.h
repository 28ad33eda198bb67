#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace velto {

// Spell checking through Enchant (the Debian hunspell dictionaries): one
// broker and dictionary per process, for the language of the desktop (or
// English when it has no dictionary). Main thread only.
class SpellChecker {
public:
    static SpellChecker &shared();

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
