#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// The services of other areas that document storage calls, gathered in one
// record so tests can watch or replace them. `standard()` wires the real
// ones.
struct DocumentHooks {
    // Bytes of a text file → text (UTF-8, else UTF-16 with a mark, else Latin-1).
    std::function<std::optional<QString>(const QByteArray &bytes)> decode;
    // Three-way merge of a document's text; nothing when the edits overlap
    // (the same characters changed on both sides).
    std::function<std::optional<QString>(const QString &base, const QString &local, const QString &incoming,
                                         const QString &fileName)>
        merge;
    // Keeps a local version copy after a successful write of `fileName`.
    std::function<void(const QByteArray &bytes, const QString &fileName, const QString &projectFolder)> recordVersion;
    // Keeps a copy that is about to be overwritten unseen (a save race, an
    // older or unmergeable copy) where the writer can recover it; false when
    // it could not be kept, and then the copy is not overwritten.
    std::function<bool(const QByteArray &bytes, const QString &fileName, const QString &projectFolder)> preserveCopy;
    // Files a text that lost a conflict into the project's conflicts folder;
    // the copy's path, or nothing when it could not be written.
    std::function<std::optional<QString>(const QByteArray &bytes, const QString &fileName,
                                         const QString &conflictsFolder)>
        writeConflictCopy;
    // Records which document a conflict copy written above was filed for.
    std::function<void(const QString &copyPath, const QUuid &documentID)> recordConflictOrigin;
    // Keeps the text of a document that could not be saved where the writer
    // can find it (beside the project's conflict copies, else the user's data
    // folder); a phrase that says where, or nothing when no copy could be
    // kept anywhere.
    std::function<std::optional<QString>(const QByteArray &bytes, const QString &fileName,
                                         const QString &projectFolder)>
        keepRecoveryCopy;
    // The same when the project's disk does not answer and the program is
    // about to end: the user's data folder, else memory for the rest of
    // the session; where, or nothing.
    std::function<std::optional<QString>(const QByteArray &bytes, const QString &fileName,
                                         const QString &projectFolder)>
        keepWhereItCan;

    static const DocumentHooks &standard();
};

// SHA-256 of the exact bytes, 32 raw bytes.
QByteArray storageDigest(const QByteArray &bytes);
// The first 12 lower-case hexadecimal digits of the digest of `bytes`.
QString shortDigestHex(const QByteArray &bytes);

} // namespace velto
