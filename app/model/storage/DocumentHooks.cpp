#include "app/model/storage/DocumentHooks.h"

#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/history/VersionVault.h"
#include "VeltoCore/text/bibliography/DocumentMerge.h"
#include "app/model/storage/RecoveryCopies.h"

#include <QDateTime>
#include <QFileInfo>

#include <QCryptographicHash>

namespace velto {

QByteArray storageDigest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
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
        h.merge = [](const QString &base, const QString &local, const QString &incoming, const QString &fileName) {
            return DocumentMerge::merge(base, local, incoming, fileName);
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
        h.writeConflictCopy = [](const QByteArray &bytes, const QString &fileName, const QString &conflictsFolder) {
            (void)ConflictStore(QFileInfo(conflictsFolder).absolutePath()).preserve(bytes, fileName, conflictsFolder);
        };
        h.keepRecoveryCopy = [](const QByteArray &bytes, const QString &fileName, const QString &projectFolder) {
            return RecoveryCopies::keep(bytes, fileName, projectFolder, QDateTime::currentDateTimeUtc());
        };
        return h;
    }();
    return hooks;
}

} // namespace velto
