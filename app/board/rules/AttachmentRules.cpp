/*
 * Decides which typed addresses and picked files may be attached, and copies a picked file into a
 * temporary folder. The checks work on trimmed or lowercased text, but acceptedLink() returns its
 * input untouched, spaces included. isMediaFile() tests against the same list that
 * mediaNameFilters() gives out, so a new format needs adding in one place.
 */
#include "app/board/rules/AttachmentRules.h"
#include "VeltoCore/foundation/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace velto::AttachmentRules {

std::optional<QString> acceptedLink(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!trimmed.contains(QLatin1String("://"))) {
        // "javascript:…" or "mailto:…" name a scheme without "://"; a host
        // with a port ("localhost:8080/notes") does not.
        static const QRegularExpression schemeLike(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(.*)$"));
        static const QRegularExpression port(QStringLiteral("^[0-9]+(/.*)?$"));
        const QRegularExpressionMatch match = schemeLike.match(trimmed);
        // "localhost:8080/notes" captures "8080/notes", which reads as a port and passes;
        // "mailto:someone" captures "someone" and is refused.
        if (match.hasMatch() && !port.match(match.captured(1)).hasMatch())
            return std::nullopt;
        const QUrl guess(QStringLiteral("https://") + trimmed);
        if (!guess.isValid() || guess.host().isEmpty())
            return std::nullopt;
        return typed;
    }
    const QUrl url(trimmed);
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return typed;
}

QStringList mediaNameFilters()
{
    return {QStringLiteral("*.png"),  QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
            QStringLiteral("*.tif"),  QStringLiteral("*.tiff"), QStringLiteral("*.heic"), QStringLiteral("*.bmp"),
            QStringLiteral("*.webp"), QStringLiteral("*.svg"), QStringLiteral("*.mov"),  QStringLiteral("*.mp4"),
            QStringLiteral("*.m4v"),  QStringLiteral("*.webm"), QStringLiteral("*.mkv"), QStringLiteral("*.avi")};
}

bool isMediaFile(const QString &path)
{
    // "Trip.MOV" becomes "*.mov" and matches; a name without an extension becomes "*." and does
    // not.
    const QString suffix = QStringLiteral("*.") + QFileInfo(path).suffix().toLower();
    return mediaNameFilters().contains(suffix);
}

std::unique_ptr<PickedCopy> PickedCopy::make(const QString &source)
{
    // The private constructor rules out std::make_unique. Constructing the object already creates
    // the temporary folder, so each early return below also removes it.
    std::unique_ptr<PickedCopy> copy(new PickedCopy);
    if (!copy->m_folder.isValid())
        return nullptr;
    const QFileInfo info(source);
    if (!info.isFile())
        return nullptr;
    const QString target = QDir(copy->m_folder.path()).filePath(info.fileName());
    if (!AtomicFile::copyNew(source, target, false))
        return nullptr;
    copy->m_path = target;
    return copy;
}

} // namespace velto::AttachmentRules
