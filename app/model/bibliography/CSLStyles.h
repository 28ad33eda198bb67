#pragma once

#include "app/model/bibliography/ReferenceServices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;

namespace velto {

// Where citation style files come from: a short catalogue of common
// styles, the styles that ship with the program (its own folder, then the
// styles of the system's citation-style-language-styles package), the
// styles downloaded into the writer's data folder, and the download of a
// missing one from the public style repository.
namespace CSLStyles {

struct Style {
    QString name; // the label the writer sees
    QString file; // "apa.csl": the repository's name and the stored name
    friend bool operator==(const Style &a, const Style &b) { return a.file == b.file; }
};

// The eight common styles, in the order the style picker lists them.
const QList<Style> &common();

// "<data folder>/Velto/CSL" (need not exist).
QString folderURL();

// The folders searched for styles that ship with the program, in order.
QStringList resourceFolders();
// Tests point the search elsewhere (an empty list: no shipped styles).
void setResourceFolders(const std::optional<QStringList> &folders);

// A shipped style file of that name, or none.
std::optional<QString> resourceStyleURL(const QString &fileName);
// The file to use now: a shipped one first, else a downloaded one.
std::optional<QString> installedStyleURL(const QString &fileName);

// A file name the repository and the style folder can take: a plain name
// ending in ".csl", without "/" or a leading ".".
bool isStyleFileName(const QString &fileName);

// The sentence of a download the reply did not allow (a short body, a
// status other than 200, no HTTP reply).
QString unusableReplyText();

// The style's file, or a sentence that says why there is none.
struct Downloaded {
    std::optional<QString> path;
    QString error;
};
// Answers at once, before returning, when the style is installed;
// otherwise downloads it and answers later on the main thread (unless
// `owner` goes first). A reply is taken only with status 200 and more than
// 500 bytes; it is written atomically into the style folder.
void download(const Style &style, const ReferenceServices &services, QObject *owner,
              std::function<void(const Downloaded &result)> done);

} // namespace CSLStyles
} // namespace velto
