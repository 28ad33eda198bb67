// Bibliography files outside the binder: attaching with its checks and
// messages, detaching, and what a manifest that names files may make the
// window read.

#include "tests/QStringPrinting.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/projects/SecurityBookmarks.h"

using namespace velto;
using namespace velto::testing;
namespace External = velto::ExternalBibliographies;

namespace {

class ExternalBibliographiesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        model->services().writeManifest = [this] { ++manifestWrites; };
        outside = temp.filePath(u"elsewhere"_qs);
        QDir().mkpath(outside);
    }

    void openWith(const QStringList &listed = {})
    {
        ProjectManifest manifest;
        manifest.externalBibliographies = listed;
        manifest.items = {folder(u"Draft"_qs)};
        model->openManifest(projectFolder, manifest);
    }

    QString outsideFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = outside + u'/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QStringList keys() { return ProjectBibliography::of(*model).index().keys; }
    QStringList stored() const { return model->currentManifest().bibliographyPaths(); }
    void dismissError() { model->setErrorPresented(false); }

    QString outside;
    int manifestWrites = 0;
};

TEST_F(ExternalBibliographiesTest, AttachingChecksEveryFileAndNamesTheOnesItSkipped)
{
    openWith();
    const QString shared = outsideFile(u"shared.BIB"_qs, "@book{shared1, title={Shared}}\n");
    const QString plain = outsideFile(u"plain.json"_qs, R"({"not": "a list"})");
    const QString library = outsideFile(u"library.json"_qs, R"([{"id":"json1","type":"book","title":"J"}])");
    const QString notes = outsideFile(u"notes.txt"_qs, "@book{txt1, title={Text}}\n");
    External::attach(*model, {shared, plain, notes, outside + u"/missing.bib"_qs, library});

    EXPECT_EQ(External::attachedFiles(*model), (QStringList{shared, library}));
    EXPECT_EQ(stored(), (QStringList{shared, library}));
    EXPECT_EQ(keys(), (QStringList{u"shared1"_qs, u"json1"_qs}));
    EXPECT_EQ(model->errorMessage(), u"Skipped: plain.json (not CSL JSON), notes.txt, missing.bib. Choose readable "
                                     ".bib or CSL JSON files."_qs);
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_TRUE(SecurityBookmarks::securityBookmarkPaths(prefs).contains(shared));

    // The same file again, through a link: nothing changes and nothing is said.
    dismissError();
    const QString link = temp.filePath(u"link.bib"_qs);
    ASSERT_TRUE(QFile::link(shared, link));
    External::attach(*model, {link});
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_EQ(External::attachedFiles(*model).size(), 2);
    EXPECT_EQ(manifestWrites, 1);

    // Nothing usable at all.
    External::attach(*model, {notes});
    EXPECT_EQ(model->errorMessage(), u"Couldn’t attach: notes.txt. Choose .bib or CSL JSON files."_qs);
    EXPECT_EQ(manifestWrites, 1);
}

TEST_F(ExternalBibliographiesTest, AFileInsideTheProjectIsStoredRelativeToIt)
{
    openWith();
    writeFile(u"Shared/inside.bib"_qs, "@book{in1, title={In}}\n");
    External::attach(*model, {projectFolder + u"/Shared/inside.bib"_qs});
    EXPECT_EQ(stored(), QStringList{u"Shared/inside.bib"_qs});
    EXPECT_EQ(keys(), QStringList{u"in1"_qs});
}

TEST_F(ExternalBibliographiesTest, DetachingReloadsAndWritesTheManifestEvenWhenNothingWasAttached)
{
    openWith();
    const QString a = outsideFile(u"a.bib"_qs, "@book{a1, title={A}}\n");
    const QString b = outsideFile(u"b.bib"_qs, "@book{b1, title={B}}\n");
    External::attach(*model, {a, b});
    manifestWrites = 0;
    External::detach(*model, outside + u"/./a.bib"_qs);
    EXPECT_EQ(External::attachedFiles(*model), QStringList{b});
    EXPECT_EQ(keys(), QStringList{u"b1"_qs});
    EXPECT_EQ(manifestWrites, 1);
    External::detach(*model, outside + u"/never.bib"_qs);
    EXPECT_EQ(manifestWrites, 2);
    External::detachAll(*model);
    EXPECT_TRUE(External::attachedFiles(*model).isEmpty());
    EXPECT_TRUE(keys().isEmpty());
    // The writer's choice stays remembered.
    EXPECT_TRUE(SecurityBookmarks::securityBookmarkPaths(prefs).contains(a));
}

TEST_F(ExternalBibliographiesTest, AManifestsFilesAreReadOnlyWhenItIsSafeTo)
{
    const QString theirs = outsideFile(u"theirs.bib"_qs, "@book{theirs1, title={Theirs}}\n");
    const QString secret = outsideFile(u"id_rsa"_qs, "-----BEGIN PRIVATE KEY-----\n@misc{leak, title={KEY}}\n");
    writeFile(u"inside.bib"_qs, "@book{inside1, title={Inside}}\n");
    writeFile(u"../escape.bib"_qs, "@book{escape1, title={Escape}}\n");
    openWith({theirs, secret, u"../escape.bib"_qs, u"inside.bib"_qs, outside + u"/gone.bib"_qs});

    EXPECT_EQ(External::readableFiles(*model), QStringList{projectFolder + u"/inside.bib"_qs});
    EXPECT_EQ(External::awaitingApproval(*model), QStringList{theirs});
    ASSERT_TRUE(waitUntil([this] { return keys() == QStringList{u"inside1"_qs}; })) << keys().join(u',').toStdString();

    // Once the writer agrees the file is read; the key file never is, not
    // even into a compile's merged bibliography.
    External::approve(*model, External::awaitingApproval(*model));
    EXPECT_EQ(keys(), (QStringList{u"theirs1"_qs, u"inside1"_qs})); // in list order
    EXPECT_TRUE(External::awaitingApproval(*model).isEmpty());
    const std::optional<QString> merged = ConverterInputs::mergedBibliographyFile(*model, temp.path());
    ASSERT_TRUE(merged.has_value());
    QFile mergedFile(*merged);
    ASSERT_TRUE(mergedFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(mergedFile.readAll().contains("PRIVATE KEY"));
    // A missing file stays listed.
    EXPECT_EQ(External::attachedFiles(*model).size(), 5);
}

TEST_F(ExternalBibliographiesTest, AManifestChangedOnDiskReloadsTheReferences)
{
    const QString a = outsideFile(u"a.bib"_qs, "@book{a1, title={A}}\n");
    SecurityBookmarks::saveSecurityBookmark(prefs, a);
    openWith();
    ASSERT_TRUE(waitUntil([this] { return keys().isEmpty(); }));
    ProjectManifest changed = model->currentManifest();
    changed.externalBibliographies = QStringList{a};
    model->applyManifestSettings(changed); // as a reload of a copy written elsewhere does
    EXPECT_TRUE(waitUntil([this] { return keys() == QStringList{u"a1"_qs}; }));
}

} // namespace

namespace {

TEST_F(ExternalBibliographiesTest, TheDocumentWinsAKeyThatAnOutsideFileRepeats)
{
    const QString repeat = outsideFile(u"repeat.bib"_qs, "@book{dup,\n  title={Outside}\n}\n");
    const QString library = outsideFile(u"library.JSON"_qs, R"([{"id":"json1","type":"book","title":"J"}])");
    for (const QString &path : {repeat, library})
        SecurityBookmarks::saveSecurityBookmark(prefs, path);
    writeFile(u"Bibliography/A.BIB"_qs, "@book{dup,\n  title={From the document}\n}\n");
    writeFile(u"Bibliography/notes.bib.txt"_qs, "@book{txt1,\n  title={Not a bibliography}\n}\n");
    writeFile(u"Draft/Bibliography/inner.bib"_qs, "@book{inner1,\n  title={Nested}\n}\n");
    ProjectManifest manifest;
    manifest.externalBibliographies = QStringList{repeat, library};
    manifest.items = {folder(u"Draft"_qs, {folder(u"Bibliography"_qs, {document(u"inner"_qs, u"Draft/Bibliography/inner.bib"_qs)})}),
                      folder(u"Bibliography"_qs, {document(u"A"_qs, u"Bibliography/A.BIB"_qs),
                                                  document(u"notes"_qs, u"Bibliography/notes.bib.txt"_qs)})};
    model->openManifest(projectFolder, manifest);

    ProjectBibliography &bibliography = ProjectBibliography::of(*model);
    bibliography.reloadNow();
    EXPECT_EQ(keys(), (QStringList{u"dup"_qs, u"json1"_qs}));
    EXPECT_EQ(bibliography.duplicateCounts().value(u"dup"_qs), 2);
    EXPECT_EQ(bibliography.entries().first().title, u"From the document"_qs);

    // A deleted outside file contributes nothing and says nothing.
    QFile::remove(library);
    bibliography.reloadNow();
    EXPECT_EQ(keys(), QStringList{u"dup"_qs});
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_EQ(External::attachedFiles(*model).size(), 2);
}

} // namespace
