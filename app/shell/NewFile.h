#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velto {
class Preferences;
}

// Creating a new single file from the New File panel: the formats it
// offers, the format remembered for next time, the file's first content,
// and the write itself.
namespace velto::NewFile {

inline constexpr char16_t formatKey[] = u"newFileFormat";

struct Format {
    QString title;     // "Markdown (.md)"
    QString extension; // "md"
};

// Markdown, plain text and Typst, in the order the panel lists them.
const QList<Format> &formats();

// The index of the remembered format; an unknown value selects Markdown
// and is replaced by "md".
int rememberedFormat(Preferences &preferences);
void rememberFormat(Preferences &preferences, int index);

// "Chapter.md" with format "typ" is "Chapter.typ"; a name without an
// extension gets one.
QString withExtension(const QString &fileName, const QString &extension);
// The chosen path, with ".md" added when it has no extension.
QString withDefaultExtension(const QString &path);

// The Typst starter text for ".typ", else nothing.
QByteArray initialContent(const QString &path);

// Writes the new file without overwriting; a file that is already there
// (the writer agreed to replace it in the panel) is replaced. Fails only
// when the first write fails for another reason.
Status create(const QString &path);

} // namespace velto::NewFile
