#include "app/model/storage/DocumentHooks.h"

#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/history/VersionVault.h"
#include "VeltoCore/text/bibliography/DocumentMerge.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/model/storage/RecoveryCopies.h"

#include <QDateTime>
#include <QFileInfo>

namespace velto {

QByteArray storageDigest(const QByteArray &bytes)
{
    return ContentHash::sha256(bytes);
}

QString shortDigestHex(const QByteArray &bytes)
{
    return QString::fromLatin1(storageDigest(bytes).toHex().left(12));
}

const DocumentHooks &DocumentHooks::standard()
{
    static const DocumentHooks hooks = [] {
        DocumentHooks h;
        h.decode = [](const QByteArray &bytes) { return TextDecoding::decode(bytes); };
        // Lines first (and bibliography entries); where both sides changed
        // one paragraph, character by character, so typing and a remark
        // added elsewhere in it both stay.
        h.merge = [](const QString &base, const QString &local, const QString &incoming, const QString &fileName) {
            if (std::optional<QString> merged = DocumentMerge::merge(base, local, incoming, fileName))
                return merged;
            return MarkupMerge::merge(base, local, incoming);
        };
        h.recordVersion = [](const QByteArray &bytes, const QString &fileName, const QString &projectFolder) {
            VersionVault(projectFolder).record(bytes, fileName);
        };
        // Kept copies go where nothing replaces them: the version history
        // folds saves within ten minutes into one copy, which could drop a
        // copy kept just before the document's own write.
        h.preserveCopy = [](const QByteArray &bytes, const QString &fileName, const QString &projectFolder) {
            const ConflictStore store(projectFolder);
            return store.preserve(bytes, fileName, store.directory()).ok();
        };
        h.writeConflictCopy = [](const QByteArray &bytes, const QString &fileName,
                                 const QString &conflictsFolder) -> std::optional<QString> {
            const Result<QString> filed =
                ConflictStore(QFileInfo(conflictsFolder).absolutePath()).file(bytes, fileName, conflictsFolder);
            return filed ? std::optional<QString>(*filed) : std::nullopt;
        };
        h.recordConflictOrigin = [](const QString &copyPath, const QUuid &documentID) {
            ConflictStore::recordOrigin(copyPath, documentID);
        };
        h.keepRecoveryCopy = [](const QByteArray &bytes, const QString &fileName, const QString &projectFolder) {
            return RecoveryCopies::keep(bytes, fileName, projectFolder, QDateTime::currentDateTimeUtc());
        };
        h.keepWhereItCan = [](const QByteArray &bytes, const QString &fileName, const QString &projectFolder) {
            return RecoveryCopies::keepWhereItCan(bytes, fileName, projectFolder, QDateTime::currentDateTimeUtc());
        };
        return h;
    }();
    return hooks;
}

} // namespace velto
