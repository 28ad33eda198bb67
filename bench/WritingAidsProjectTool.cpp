// The writing aids' work over many files, timed from outside as a whole
// process beside the tool a writer would compare it with (farm-bench --vs):
//
//   WritingAidsProjectTool make-tags DIR N       N documents with inline tags in DIR/Draft
//   WritingAidsProjectTool tags DIR              the project's tag index   (vs rg -o -c)
//   WritingAidsProjectTool make-research DIR N   N research files and 200 to import
//   WritingAidsProjectTool duplicates DIR        which imports Research holds already
//                                                (vs find -size + sha256sum)
//   WritingAidsProjectTool make-images DIR N     N photographs of 1600x1200
//   WritingAidsProjectTool thumbnails DIR CACHE  a 256-pixel thumbnail of each
//                                                (vs ImageMagick -thumbnail)
#include "app/model/binder/ResearchDuplicateFinder.h"
#include "app/model/core/Preferences.h"
#include "app/model/media/ThumbnailCache.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace velto;

namespace {

// Creates the missing parent folders first, so callers can name files in folders that do not exist
// yet. A failed open or a short write gives false, which the make commands turn into exit code 2.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

BinderItem item(const QString &title, const QString &fileName, bool resource)
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.fileName = fileName;
    made.isResource = resource;
    return made;
}

// Takes the children by value and moves them in, so a caller's own list is left as it was.
BinderItem folder(const QString &title, QList<BinderItem> children)
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.isFolder = true;
    made.children = std::move(children);
    return made;
}

int makeTags(const QString &dir, int count)
{
    const char *words[] = {"the", "river", "ran", "under", "a", "grey", "sky", "while", "she", "waited", "for", "news"};
    const char *tags[] = {"#draft", "#Revise", "#plot/act-1", "#character", "#setting", "#todo", "#research-needed"};
    // The fixed seed repeats the same random sequence on each run, so repeated timings work on
    // like input.
    QRandomGenerator random(7);
    for (int d = 0; d < count; ++d) {
        QByteArray text = "# Chapter " + QByteArray::number(d) + "\n\n";
        for (int w = 0; w < 600; ++w) {
            text += words[random.bounded(12)];
            text += random.bounded(40) == 0 ? QByteArray(" ") + tags[random.bounded(7)] + QByteArray::number(random.bounded(20)) : "";
            // Ends a paragraph after every 90th word, first at w = 89.
            text += w % 90 == 89 ? "\n\n" : " ";
        }
        if (!write(dir + QStringLiteral("/Draft/doc-%1.md").arg(d), text))
            return 2;
    }
    return 0;
}

int tagIndex(const QString &dir)
{
    QList<BinderItem> documents;
    for (const QString &name : QDir(dir + QStringLiteral("/Draft")).entryList({QStringLiteral("*.md")}, QDir::Files))
        documents.append(item(name, name, false));
    // Declared before the model, which is given a pointer to it, so the preferences outlive the
    // model.
    Preferences preferences{QString()};
    ProjectModel model;
    model.setPreferences(&preferences);
    model.adoptProject(dir, {folder(QStringLiteral("Draft"), documents)});
    const auto index = model.buildTagIndex();
    // The index maps a tag to the IDs listed under it. The sum counts a document once for each tag
    // that lists it, so it can exceed the number of documents.
    qsizetype references = 0;
    for (const QList<QUuid> &ids : index)
        references += ids.size();
    std::printf("%lld tags in %lld places\n", static_cast<long long>(index.size()), static_cast<long long>(references));
    return 0;
}

int makeResearch(const QString &dir, int count)
{
    QRandomGenerator random(11);
    QList<QByteArray> kept;
    for (int i = 0; i < count; ++i) {
        // Sizes repeat, so many files share a size and must be hashed.
        QByteArray bytes(1024 * (1 + random.bounded(64)), Qt::Uninitialized);
        // The array was created uninitialized, so each byte has to be set here. Its size is a
        // whole number of KiB from 1 to 64.
        for (char &c : bytes)
            c = char(random.bounded(256));
        if (!write(dir + QStringLiteral("/Research/file-%1.bin").arg(i), bytes))
            return 2;
        // Keeps files 0, 25, 50 and so on as sources for the imports: 1,000 files leave 40. File 0
        // is among them, so one file is enough to import from.
        if (i % 25 == 0)
            kept.append(bytes);
    }
    // 200 imports: half already in Research, half new bytes of a known size.
    for (int i = 0; i < 200; ++i) {
        // Goes round the kept files again when they run out; with 40 kept, each serves five
        // imports. This is a copy, so changing it below leaves the kept bytes intact.
        QByteArray bytes = kept.at(i % kept.size());
        // Odd imports get one byte changed in the middle. XOR with a nonzero value is sure to
        // alter it while the size stays the same, so size alone cannot tell the import from its
        // source. Import 3 is file 75 with that one byte changed.
        if (i % 2)
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5A);
        if (!write(dir + QStringLiteral("/incoming/import-%1.bin").arg(i), bytes))
            return 2;
    }
    return 0;
}

int duplicates(const QString &dir)
{
    QList<BinderItem> files;
    // The names stored are relative to DIR, hence the Research/ prefix.
    for (const QString &name : QDir(dir + QStringLiteral("/Research")).entryList(QDir::Files))
        files.append(item(name, QStringLiteral("Research/") + name, true));
    Preferences preferences{QString()};
    ProjectModel model;
    model.setPreferences(&preferences);
    model.adoptProject(dir, {folder(QStringLiteral("Research"), files)});
    // One finder serves all the imports. Of the 200 that make-research writes, the 100
    // even-numbered ones are exact copies.
    ResearchDuplicateFinder finder(model);
    int found = 0;
    const QDir incoming(dir + QStringLiteral("/incoming"));
    for (const QString &name : incoming.entryList(QDir::Files))
        found += finder.duplicateOfFile(incoming.filePath(name)) ? 1 : 0;
    std::printf("%d already in Research\n", found);
    return 0;
}

int makeImages(const QString &dir, int count)
{
    QDir().mkpath(dir);
    for (int i = 0; i < count; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            // Format_RGB32 stores each pixel in 32 bits, so a scan line can be filled as an array
            // of QRgb.
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            // The image number shifts all three channels, so the photographs differ: the top left
            // pixel is (0, 0, 0) in image 0 and (7, 3, 1) in image 1.
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x + i * 7) % 256, (y + i * 3) % 256, (x * y / 97 + i) % 256);
        }
        if (!image.save(QDir(dir).filePath(QStringLiteral("photo-%1.jpg").arg(i)), "JPEG", 85))
            return 2;
    }
    return 0;
}

int thumbnails(const QString &dir, const QString &cache)
{
    int made = 0;
    const QDir photos(dir);
    // A null thumbnail is left out of the count but does not stop the run or change the exit code,
    // so the printed number is the one to check against N.
    for (const QString &name : photos.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        made += ThumbnailCache::makeThumbnail(photos.filePath(name), 256, cache).isNull() ? 0 : 1;
    std::printf("%d thumbnails\n", made);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    // value() gives an empty string for an argument that is not there, so short command lines need
    // no check of their own. A missing DIR and an unknown mode both end with 64, apart from the 2
    // of a failed write.
    const QString mode = args.value(1);
    const QString dir = args.value(2);
    if (dir.isEmpty())
        return 64;
    if (mode == u"make-tags")
        return makeTags(dir, args.value(3).toInt());
    if (mode == u"tags")
        return tagIndex(dir);
    if (mode == u"make-research")
        return makeResearch(dir, args.value(3).toInt());
    if (mode == u"duplicates")
        return duplicates(dir);
    if (mode == u"make-images")
        return makeImages(dir, args.value(3).toInt());
    if (mode == u"thumbnails")
        return thumbnails(dir, args.value(3));
    return 64;
}
