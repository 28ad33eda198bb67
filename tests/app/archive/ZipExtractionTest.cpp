// Archives from both writers, unpacked by the tools a writer or a packager
// uses on Linux: every name (accents, spaces, folders) and every byte comes
// back exactly.

#include "app/archive/MiniZip.h"
#include "app/archive/ZipStreamWriter.h"
#include "tests/QStringPrinting.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace velto;

namespace {

// What the archive holds: its members' paths and contents.
const QMap<QString, QByteArray> &contents()
{
    // Built on the first call and kept for the whole process, so the returned reference stays
    // valid. A QMap is sorted by key, which gives both writers the same member order.
    static const QMap<QString, QByteArray> files{
        {QStringLiteral("R\u00E9sum\u00E9/na\u00EFve caf\u00E9.md"), QByteArray("# Caf\xC3\xA9\n")},
        {QStringLiteral("R\u00E9sum\u00E9/\u65E5\u672C\u8A9E.txt"), QByteArray("three words\n")},
        {QStringLiteral("plain.txt"), QByteArray(3000, 'p')},
    };
    return files;
}

// Writes all members in one call and returns the archive's path, or an empty string if writing
// failed. The folder gets an entry of its own, ahead of the files inside it.
QString writeWithMiniZip(const QString &folder)
{
    QList<MiniZip::Entry> entries{{QStringLiteral("R\u00E9sum\u00E9/"), {}}};
    for (auto it = contents().cbegin(); it != contents().cend(); ++it)
        entries.append({it.key(), it.value()});
    const QString path = folder + QStringLiteral("/whole.zip");
    return MiniZip::writeArchive(entries, path).ok() ? path : QString();
}

// Writes the same members one at a time, so that one test can compare both writers. It returns an
// empty string as soon as a step fails.
QString writeWithStreamWriter(const QString &folder)
{
    const QString path = folder + QStringLiteral("/streamed.zip");
    const QDateTime when(QDate(2024, 6, 1), QTime(9, 30));
    ZipStreamWriter writer;
    if (!writer.open(path) || !writer.addDirectory(QStringLiteral("R\u00E9sum\u00E9"), when))
        return {};
    for (auto it = contents().cbegin(); it != contents().cend(); ++it) {
        // One member from a file (deflated), the others from memory.
        if (it.value().size() > 1000) {
            // The file lies beside the archive and outside the folders the tools unpack into, so
            // filesUnder() does not find it there.
            const QString source = folder + QStringLiteral("/source");
            QFile file(source);
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                return {};
            // Closing flushes the 3000 bytes to disk before addFile() opens the file by its path.
            file.close();
            if (!writer.addFile(it.key(), source, when))
                return {};
        } else if (!writer.addData(it.key(), it.value(), when)) {
            return {};
        }
    }
    // The path is handed out only once the archive has been completed.
    return writer.finish() ? path : QString();
}

// Runs an extracting tool in a UTF-8 locale, as a writer's desktop has.
QString extract(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the accented and Japanese names do not
    // depend on the settings of the machine running the test.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // With both channels merged, the tool's error messages are part of the text returned on
    // failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This is also the way out for a program that could not be started, not just for one that ran
    // past 60 seconds.
    if (!process.waitForFinished(60000))
        return QStringLiteral("did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAll());
    return {};
}

// Every file under `folder`, by its path relative to it.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> found;
    // Hidden files are listed too, so an unexpected one would fail the comparison. Folders are not
    // listed; they show only through the paths of their files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is entered as "?", which none of the expected contents
        // equals, so it fails the comparison instead of going missing.
        found.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return found;
}

// One extracting program: the name shown in failure messages, the executable looked up on the
// search path, and a function that builds its arguments for a given archive and target folder.
struct Tool {
    const char *name;
    const char *program;
    std::function<QStringList(const QString &archive, const QString &into)> arguments;
};

TEST(ZipExtraction, NamesAndContentsComeBackExactlyFromEveryTool)
{
    const QList<Tool> tools{
        {"unzip", "unzip", [](const QString &archive, const QString &into) {
             return QStringList{QStringLiteral("-qq"), archive, QStringLiteral("-d"), into};
         }},
        {"bsdtar", "bsdtar", [](const QString &archive, const QString &into) {
             return QStringList{QStringLiteral("-x"), QStringLiteral("-f"), archive, QStringLiteral("-C"), into};
         }},
        {"Python's zipfile", "python3", [](const QString &archive, const QString &into) {
             // After -c, Python's sys.argv[1] and sys.argv[2] are the archive and the target
             // folder.
             return QStringList{QStringLiteral("-c"),
                                QStringLiteral("import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])"),
                                archive, into};
         }},
    };
    // Both functions share one signature, folder in and archive path out, so the loop below can
    // run every tool on the output of each writer.
    const QList<std::pair<const char *, QString (*)(const QString &)>> writers{
        {"MiniZip::writeArchive", &writeWithMiniZip},
        {"ZipStreamWriter", &writeWithStreamWriter},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &[writerName, write] : writers) {
        SCOPED_TRACE(writerName);
        // The colons are dropped to make a plain folder name: "MiniZip::writeArchive" becomes
        // "MiniZipwriteArchive".
        const QString folder = dir.filePath(QString::fromLatin1(writerName).remove(u':'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString archive = write(folder);
        ASSERT_FALSE(archive.isEmpty());
        for (const Tool &tool : tools) {
            SCOPED_TRACE(tool.name);
            const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
            // A missing tool fails the test here; it does not skip it.
            ASSERT_FALSE(program.isEmpty()) << tool.program << " is not installed (scripts/install-deps installs it)";
            // Each tool unpacks into a folder of its own, such as "by unzip", so files left by one
            // cannot hide what another failed to write. The space also tests paths that contain
            // one.
            const QString into = folder + QStringLiteral("/by ") + QString::fromLatin1(tool.program);
            ASSERT_TRUE(QDir().mkpath(into));
            const QString failure = extract(program, tool.arguments(archive, into));
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
            const QMap<QString, QByteArray> unpacked = filesUnder(into);
            // The paths are compared first, so a wrong name shows up as a readable list. The
            // contents follow as a plain yes or no, which keeps the file data out of the message.
            EXPECT_EQ(unpacked.keys(), contents().keys());
            EXPECT_TRUE(unpacked == contents()) << "the files' contents differ";
            // A tool that restores recorded modes gives the owner a file
            // they can read and write (a mode of 0 would lock them out).
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(into + QStringLiteral("/plain.txt")).constData(), &status), 0);
            // Only the owner's read and write bits are checked, as the others may differ with the
            // tool and the umask.
            EXPECT_EQ(status.st_mode & 0600, 0600u);
        }
    }
}

} // namespace
