/*
 * Checks how compile presets are stored in a hidden JSON file inside a project folder. Saving and
 * loading must give back equal profiles, and saving an empty list removes the file. A file that
 * cannot be read counts as holding no presets, is left alone by loading, and is set aside under
 * another name when new presets are saved.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/sheet/ProjectPresets.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace velto;
using namespace velto::testing;

namespace {

// Sets only the fields a preset needs here; the rest keep the defaults of CompileProfile. Equal
// names give equal profiles.
CompileProfile preset(const QString &name)
{
    CompileProfile profile;
    profile.name = name;
    profile.format = QStringLiteral("PDF");
    profile.renderer = QStringLiteral("pandoc");
    profile.pdfEngine = QStringLiteral("xelatex");
    profile.comments = QStringLiteral("none");
    return profile;
}

// Lists the preset file together with any copy set aside, since both share this start. The leading
// dot makes them hidden on Unix, so QDir::Hidden is required.
QStringList presetFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".velto-compile-presets*")}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(ProjectPresets, TheFileExistsExactlyWhileThereArePresets)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(ProjectPresets::load(folder.path()).isEmpty());
    const QList<CompileProfile> presets{preset(QStringLiteral("Journal")), preset(QStringLiteral("Proposal"))};
    ProjectPresets::save(presets, folder.path());
    EXPECT_EQ(ProjectPresets::load(folder.path()), presets);
    const QByteArray bytes = readBytes(ProjectPresets::path(folder.path()));
    // Fixes the layout of the file: four spaces per level and keys in alphabetical order, so
    // "includeTOC" comes before "insertTitles".
    EXPECT_TRUE(bytes.startsWith("[\n    {\n        \"checkFirst\""));
    EXPECT_LT(bytes.indexOf("\"includeTOC\""), bytes.indexOf("\"insertTitles\""));

    ProjectPresets::save({}, folder.path());
    EXPECT_TRUE(presetFiles(folder.path()).isEmpty());
    ProjectPresets::save({}, folder.path()); // nothing to delete: silent
    // An empty folder path stands for no project: saving and loading must both cope with it, and
    // loading gives no presets.
    ProjectPresets::save(presets, QString());
    EXPECT_TRUE(ProjectPresets::load(QString()).isEmpty());
}

TEST(ProjectPresets, AnUnreadableFileReadsAsNoneAndIsKeptBeforeItIsReplaced)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // One entry without "csl" spoils the whole file, so the complete "Fine" preset beside it is
    // not loaded either.
    QJsonObject lacking = preset(QStringLiteral("Broken")).toJson();
    lacking.remove(QStringLiteral("csl"));
    const QByteArray broken = QJsonDocument(QJsonArray{preset(QStringLiteral("Fine")).toJson(), lacking}).toJson();
    // The order matters: the second content is still in the file when save() runs below, so it is
    // the one expected in the copy.
    for (const QByteArray &content : {QByteArray("{not json"), broken}) {
        writeBytes(ProjectPresets::path(folder.path()), content);
        EXPECT_TRUE(ProjectPresets::load(folder.path()).isEmpty());
        EXPECT_EQ(readBytes(ProjectPresets::path(folder.path())), content) << "left untouched by reading";
    }
    ProjectPresets::save({preset(QStringLiteral("New"))}, folder.path());
    EXPECT_EQ(ProjectPresets::load(folder.path()).size(), 1);
    // One file holds the new preset and the other is the copy of the unreadable one; any further
    // file would be a stray.
    const QStringList files = presetFiles(folder.path());
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(ProjectPresets::fileName));
    const QString kept = files.at(files.at(0) == ProjectPresets::fileName ? 1 : 0);
    EXPECT_TRUE(kept.startsWith(QStringLiteral(".velto-compile-presets.unreadable-")));
    // The copy keeps the old bytes exactly, so presets can still be recovered from it by hand.
    EXPECT_EQ(readBytes(QDir(folder.path()).filePath(kept)), broken);
}
