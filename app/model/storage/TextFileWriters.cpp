#include "app/model/storage/TextFileWriters.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace velto {

void writeTextCreatingFolder(const QString &text, const QString &path, bool &written)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    written = bool(AtomicFile::write(path, text.toUtf8()));
}

bool coordinatedWriteText(const QString &text, const QString &path)
{
    bool written = false;
    writeTextCreatingFolder(text, path, written);
    return written;
}

} // namespace velto
