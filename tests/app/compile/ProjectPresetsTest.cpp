/*
 * Checks how compile presets are stored in a project folder and how the readme of a submission
 * package is worded. The preset tests save and load in a temporary folder of their own, then look
 * at the raw bytes and the folder listing as well, because leftover or replaced files matter as
 * much as the loaded values. The readme test fills one set of inputs and renders it three times,
 * changing fields in between, so its later checks depend on the earlier assignments.
 */
#include "support/CompileTestSupport.h"

#include "app/model/compile/sheet/ProjectPresets.h"
#include "app/model/compile/sheet/SubmissionReadme.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace velto;
using namespace velto::testing;

namespace {

// Only the name differs between the presets made here; fields not set keep the defaults of
// CompileProfile.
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

// The trailing wildcard also finds copies set aside under a longer name. The Hidden flag is needed
// because names starting with a dot are hidden on Unix and would otherwise be left out.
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
    // The file is an indented array with the keys in alphabetical order, so "checkFirst" opens
    // each object and "includeTOC" comes before "insertTitles".
    EXPECT_TRUE(bytes.startsWith("[\n    {\n        \"checkFirst\""));
    EXPECT_LT(bytes.indexOf("\"includeTOC\""), bytes.indexOf("\"insertTitles\""));

    // Saving an empty list removes the file instead of writing an empty array, and leaves no copy
    // behind either.
    ProjectPresets::save({}, folder.path());
    EXPECT_TRUE(presetFiles(folder.path()).isEmpty());
    ProjectPresets::save({}, folder.path()); // nothing to delete: silent
    ProjectPresets::save(presets, QString());
    EXPECT_TRUE(ProjectPresets::load(QString()).isEmpty());
}

TEST(ProjectPresets, AnUnreadableFileReadsAsNoneAndIsKeptBeforeItIsReplaced)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // This is valid JSON, but one of its two presets lacks a key. Loading must then give nothing
    // at all, not just the intact "Fine" preset.
    QJsonObject lacking = preset(QStringLiteral("Broken")).toJson();
    lacking.remove(QStringLiteral("csl"));
    const QByteArray broken = QJsonDocument(QJsonArray{preset(QStringLiteral("Fine")).toJson(), lacking}).toJson();
    // Each pass overwrites the file, so after the loop it holds the second content, which is the
    // one the kept copy is compared with at the end.
    for (const QByteArray &content : {QByteArray("{not json"), broken}) {
        writeBytes(ProjectPresets::path(folder.path()), content);
        EXPECT_TRUE(ProjectPresets::load(folder.path()).isEmpty());
        EXPECT_EQ(readBytes(ProjectPresets::path(folder.path())), content) << "left untouched by reading";
    }
    ProjectPresets::save({preset(QStringLiteral("New"))}, folder.path());
    EXPECT_EQ(ProjectPresets::load(folder.path()).size(), 1);
    const QStringList files = presetFiles(folder.path());
    // One file holds the new preset and the other is the unreadable one, kept under a new name.
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(ProjectPresets::fileName));
    // Picks whichever of the two is not the regular file, so the check doesn't rely on the order
    // of the listing.
    const QString kept = files.at(files.at(0) == ProjectPresets::fileName ? 1 : 0);
    EXPECT_TRUE(kept.startsWith(QStringLiteral(".velto-compile-presets.unreadable-")));
    EXPECT_EQ(readBytes(QDir(folder.path()).filePath(kept)), broken);
}

TEST(SubmissionReadme, ListsThePackageAndHowItWasMade)
{
    SubmissionReadme::Inputs inputs;
    inputs.projectName = QStringLiteral("Novel");
    inputs.deliverables = {QStringLiteral("Novel.docx")};
    inputs.format = QStringLiteral("Word (.docx)");
    inputs.renderer = QStringLiteral("quarto");
    // The engine and font are set below all the same, to show that they stay out of the text while
    // no PDF is included.
    inputs.bundleIncludePDF = false;
    inputs.pdfEngine = QStringLiteral("xelatex");
    inputs.pdfMainFont = QStringLiteral("Libertinus");
    inputs.citationStyleLabel = QStringLiteral("pandoc default (Chicago)");
    inputs.now = QDateTime(QDate(2024, 5, 6), QTime(12, 0));
    inputs.version = QStringLiteral("1.2");
    const QString plain = SubmissionReadme::text(inputs);
    const QStringList lines = plain.split(u'\n');
    EXPECT_EQ(lines.at(0), QStringLiteral("# Novel — Submission package"));
    // Only the two ends of this line are checked; how the date between them is written is left
    // open.
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Created ")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(" with Velto Writer 1.2.")));
    EXPECT_EQ(lines.mid(4, 12),
              (QStringList{QStringLiteral("## Contents"), QString(), QStringLiteral("- Novel.docx"),
                           QStringLiteral("- README.md (this file)"), QString(), QStringLiteral("## How it was produced"),
                           QString(), QStringLiteral("- Renderer: quarto"), QStringLiteral("- pandoc: not recorded"),
                           QStringLiteral("- Citation style: pandoc default (Chicago)"), QString(),
                           QStringLiteral("The Markdown source (when included) plus References.bib reproduce the "
                                          "compiled documents with the toolchain above.")}));
    EXPECT_TRUE(plain.endsWith(QStringLiteral("above.\n")));

    inputs.figureCount = 1;
    inputs.bibliographyWritten = true;
    // Brings the engine and font lines into the text, though both values were set from the start.
    inputs.bundleIncludePDF = true;
    inputs.pandocSource = QStringLiteral("system");
    inputs.defaultsFileName = QStringLiteral("compile.yaml");
    inputs.missingFigures = {QStringLiteral("map.png")};
    const QString full = SubmissionReadme::text(inputs);
    EXPECT_TRUE(full.contains(QStringLiteral("\n- 1 figure (numbered, with a caption list)\n- References.bib\n")));
    EXPECT_TRUE(full.contains(QStringLiteral("\n- PDF engine: xelatex\n- Text font: Libertinus\n- pandoc: system\n"
                                             "- pandoc Defaults file: compile.yaml\n")));
    // The warning section stands between the toolchain list and the closing paragraph, and appears
    // because a missing figure is now listed.
    EXPECT_TRUE(full.contains(QStringLiteral("\n\n## Before you submit\n\nFigure files that could NOT be found — fix "
                                             "these and create the bundle again:\n- map.png\n\nThe Markdown")));
    inputs.figureCount = 2;
    // The font is still set, but its line disappears with this engine, which doesn't load system
    // fonts by name as xelatex does.
    inputs.pdfEngine = QStringLiteral("pdflatex");
    const QString two = SubmissionReadme::text(inputs);
    EXPECT_TRUE(two.contains(QStringLiteral("- 2 figures (numbered")));
    EXPECT_FALSE(two.contains(QStringLiteral("Text font")));
}
