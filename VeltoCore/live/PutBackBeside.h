#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A stretch this writer took out of the shared text and then put back at
// the same place (an Undo), followed through the others' edits. Another
// writer who took out the same characters, each before hearing of the
// other's removal, and put them back too, each before hearing of the
// other's Undo, puts the same text in right beside it: a copy of one
// removal undone twice, which the text holds once.
namespace velto {

class PutBackBeside {
public:
    struct Stretch {
        qsizetype at = 0;
        QString text;
    };

    // This writer replaced [at, at + removed.size()) with `inserted`.
    void localEdit(qsizetype at, QStringView removed, QStringView inserted);
    // Another writer replaced `removed` units at `at` with `inserted`;
    // where that text is the same as this writer's put-back and went in
    // right beside it, where it lies now.
    std::optional<qsizetype> remoteEdit(qsizetype at, qsizetype removed, QStringView inserted);
    // This writer's put-back where it stands now, if it is the last change
    // of its own it made and nobody changed it since.
    const std::optional<Stretch> &putBack() const { return m_putBack; }
    void forget();

private:
    // Moves a stretch `width` units wide through an edit; gone when the
    // edit meets it.
    static void follow(std::optional<Stretch> &stretch, qsizetype width, qsizetype at, qsizetype removed,
                       qsizetype inserted);
    // What this writer last took out: where it stood, and its text.
    std::optional<Stretch> m_removal;
    std::optional<Stretch> m_putBack;
};

} // namespace velto
