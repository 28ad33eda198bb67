#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace velto {

struct BinderItem;

// Documents of a binder whose files are not in the project folder (renamed
// or moved by another program while the project was closed) are looked
// for, before the binder is used: an unused file of the document folders
// ("Draft", "Content") whose name carries the item's identifier (a hyphen
// and its first four characters, or all 32 digits) or whose bytes are those
// of the newest copy the version history kept under the missing name. A
// file found for one document alone is linked (the item takes its name; the
// next manifest write names it after the title again); none, or several,
// leave the item as it is, and the writer is told, with the files that may
// be it. Any thread (the opening's worker too).
namespace MissingFiles {

struct Relinked {
    QUuid id;
    QString title;
    QString missing; // the name the binder gave, relative to the project
    QString found;   // the file it now names
    bool byText = false; // found by its text (else by its name)
};

struct Missing {
    QUuid id;
    QString title;
    QString missing;
    // Unused files that may be it, relative to the project.
    QStringList candidates;
};

struct Outcome {
    QList<Relinked> relinked;
    QList<Missing> missing;
    bool isEmpty() const { return relinked.isEmpty() && missing.isEmpty(); }
};

Outcome relink(QList<BinderItem> &items, const QString &projectFolder);
// A document found by neither name nor text is offered at most this many
// of the unused files.
inline constexpr qsizetype offeredAtMost = 5;

// What the writer is told of the linked documents, in one sentence.
std::optional<QString> relinkedNotice(const Outcome &outcome);
// What the writer is told of one document whose file was not found.
QString missingNotice(const Missing &missing);

} // namespace MissingFiles
} // namespace velto
