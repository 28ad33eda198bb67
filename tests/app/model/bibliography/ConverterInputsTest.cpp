// What compile and preview runs hand pandoc of a project's references,
// proven with a real "pandoc --citeproc" run.

#include "tests/QStringPrinting.h"
#include "tests/app/support/ProcessFinished.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/compile/tools/PrivateScratch.h"

#include <QProcess>
#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

class ConverterInputsTest : public ProjectFixture {
protected:
    // A project with a bibliography document holding `bibtex` (none for a
    // null text) and the outside files listed.
    void openWith(const QByteArray &bibtex, const QStringList &outside = {})
    {
        ProjectManifest manifest;
        manifest.externalBibliographies = outside;
        manifest.items = {folder(u"Draft"_qs)};
        if (!bibtex.isNull()) {
            writeFile(u"Bibliography/refs.bib"_qs, bibtex);
            manifest.items.append(folder(u"Bibliography"_qs, {document(u"refs"_qs, u"Bibliography/refs.bib"_qs)}));
        }
        model->openManifest(projectFolder, manifest);
    }

};

TEST_F(ConverterInputsTest, TheMergedFileIsWrittenOnlyWhenItsTextChanged)
{
    openWith("@book{one, title={One}}\n");
    const QString work = temp.filePath(u"work"_qs);
    QDir().mkpath(work);
    const std::optional<QString> merged = ConverterInputs::mergedBibliographyFile(*model, work);
    ASSERT_EQ(merged, work + u"/.velto-refs.bib"_qs);
    EXPECT_EQ(QFile(*merged).size(), qint64(QByteArray("@book{one, title={One}}\n").size()));

    // Unchanged: not written again (the file keeps its inode and time).
    struct stat before {};
    ::stat(QFile::encodeName(*merged).constData(), &before);
    EXPECT_EQ(ConverterInputs::mergedBibliographyFile(*model, work), merged);
    struct stat after {};
    ::stat(QFile::encodeName(*merged).constData(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);

    // Deleted meanwhile: written again.
    QFile::remove(*merged);
    EXPECT_EQ(ConverterInputs::mergedBibliographyFile(*model, work), merged);
    EXPECT_TRUE(QFileInfo::exists(*merged));
}

TEST_F(ConverterInputsTest, WithoutAFolderTheFileGoesToThePrivateScratchFolder)
{
    openWith("@book{one, title={One}}\n");
    const std::optional<QString> merged = ConverterInputs::mergedBibliographyFile(*model);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(QFileInfo(*merged).absolutePath(), PrivateScratch::folder());
    EXPECT_TRUE(QFileInfo(*merged).fileName().startsWith(u"velto-refs-"_qs));
    struct stat folderInfo {};
    ASSERT_EQ(::lstat(QFile::encodeName(PrivateScratch::folder()).constData(), &folderInfo), 0);
    EXPECT_EQ(folderInfo.st_mode & 0777, 0700u);
    EXPECT_EQ(ConverterInputs::temporaryFileName(QString()), u"velto-refs-session.bib"_qs);
    EXPECT_EQ(ConverterInputs::temporaryFileName(projectFolder).size(), QString(u"velto-refs-12345678.bib"_qs).size());

    // The launch clean-up takes this instance's merged files, nothing else.
    const QString other = PrivateScratch::folder() + u"/velto-refs-keep.BIB"_qs;
    QFile keep(other);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    ConverterInputs::removeTemporaryBibliographies();
    EXPECT_FALSE(QFileInfo::exists(*merged));
    EXPECT_TRUE(QFileInfo::exists(other));
    QFile::remove(other);
}

TEST_F(ConverterInputsTest, CSLJSONFilesAreNamedBesideTheMergedFile)
{
    const QString json = temp.filePath(u"library.json"_qs);
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"id":"j1","type":"book","title":"JSON Book"}])");
    file.close();
    openWith(QByteArray(), {json});
    prefs.setValue(u"securityBookmarks"_qs, QJsonObject{{json, json}}); // chosen on this computer

    EXPECT_EQ(ConverterInputs::mergedBibliographyFile(*model), std::nullopt);
    EXPECT_EQ(ConverterInputs::cslJSONBibliographyFiles(*model), QStringList{json});
    EXPECT_EQ(ConverterInputs::bibliographyMetadataYAML(*model, std::nullopt),
              u"bibliography:[\""_qs + json + u"\"]"_qs);
    EXPECT_EQ(ConverterInputs::bibliographyMetadataYAML(*model, u"/w/.velto-refs.bib"_qs),
              u"bibliography:[\".velto-refs.bib\",\""_qs + json + u"\"]"_qs);
}

TEST_F(ConverterInputsTest, StyleAndReferenceDocumentMustNameExistingFiles)
{
    openWith("@book{one, title={One}}\n");
    writeFile(u"styles/own.csl"_qs, "<style/>");
    const QString fallback = temp.filePath(u"fallback.csl"_qs);
    QFile(fallback).open(QIODevice::WriteOnly);
    prefs.setString(u"defaultCSL"_qs, fallback);
    const auto set = [this](const QString &csl, const QString &docx) {
        ProjectManifest manifest = model->currentManifest();
        manifest.csl = csl;
        manifest.referenceDocx = docx;
        model->applyManifestSettings(manifest);
    };

    set(u"styles"_qs, projectFolder + u"/styles"_qs); // folders
    EXPECT_EQ(ConverterInputs::effectiveCSLPath(*model), fallback);
    EXPECT_EQ(ConverterInputs::effectiveReferenceDocxPath(*model), std::nullopt);
    // A relative path is looked up inside the project, never outside it.
    set(u"styles/own.csl"_qs, u"styles/own.csl"_qs);
    EXPECT_EQ(ConverterInputs::effectiveCSLPath(*model), projectFolder + u"/styles/own.csl"_qs);
    EXPECT_EQ(ConverterInputs::effectiveReferenceDocxPath(*model), projectFolder + u"/styles/own.csl"_qs);
    set(u"../fallback.csl"_qs, QString());
    EXPECT_EQ(ConverterInputs::effectiveCSLPath(*model), fallback);
    set(projectFolder + u"/styles/own.csl"_qs, QString());
    EXPECT_EQ(ConverterInputs::effectiveCSLPath(*model), projectFolder + u"/styles/own.csl"_qs);
    set(QString(), QString());
    EXPECT_EQ(ConverterInputs::effectiveCSLPath(*model, u"/no/such.csl"_qs), std::nullopt);
}

TEST_F(ConverterInputsTest, PandocCitesFromTheMergedFileInADebianStyle)
{
    openWith("@article{smith2020, author={Smith, Jane}, title={On Growth}, journal={Nature}, year={2020}}\n");
    const std::optional<QString> merged = ConverterInputs::mergedBibliographyFile(*model);
    ASSERT_TRUE(merged.has_value());
    QProcess pandoc;
    pandoc.start(u"pandoc"_qs, {u"--citeproc"_qs, u"--csl"_qs, u"/usr/share/citation-style-language/styles/apa.csl"_qs,
                                u"--bibliography"_qs, *merged, u"-f"_qs, u"markdown"_qs, u"-t"_qs, u"plain"_qs});
    ASSERT_TRUE(pandoc.waitForStarted());
    pandoc.write("As shown [@smith2020].\n");
    pandoc.closeWriteChannel();
    ASSERT_TRUE(velto::testing::processFinished(pandoc, 60000));
    const QString output = QString::fromUtf8(pandoc.readAllStandardOutput());
    EXPECT_EQ(pandoc.exitCode(), 0) << pandoc.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains(u"(Smith, 2020)"_qs)) << output.toStdString();
    EXPECT_TRUE(output.contains(u"Smith, J. (2020). On growth."_qs) || output.contains(u"Smith, J. (2020)"_qs))
        << output.toStdString();
}

} // namespace
