// Opening a project someone sent. A document whose file cannot be read, or
// may not be used, opens read-only with the reason, and what is typed into
// it never replaces its file or goes anywhere outside the project; a binder
// with repeated identifiers or shared files is repaired before it is used;
// names in alerts cannot turn the sentence around them.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/HostileFilesSupport.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/model/binder/DeletionConfirmation.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "tests/QStringPrinting.h"

namespace velto::testing {
namespace {

// filesHolding, without opening what is not a regular file (a FIFO would
// block the reader).
QStringList regularFilesHolding(const QString &folder, const QString &text)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (files.fileInfo().isFile() && !files.fileInfo().isSymLink() && fileBytes(path).contains(text.toUtf8()))
            found << path;
    }
    return found;
}

class HostileOpeningTest : public OpenedProjectFixture {
protected:
    // Opens the arrival chapter as the window does when it is selected.
    BinderTextDocument *openArrival()
    {
        store().close(arrivalID);
        const BinderItem item = model->itemWithID(arrivalID).value();
        model->documents().openDocumentText(arrivalID, model->fileURL(item));
        return store().document(arrivalID);
    }

    // Types over the whole text and lets every autosave and the closing
    // saves run.
    void typeAndSave(const QString &text)
    {
        model->setDocumentText(text, arrivalID);
        runtime.advance(10'000);
        store().saveAllAndWait();
        storage->manifestPersistence().saveManifestNow();
    }

    void renameArrivalFile(const QString &fileName)
    {
        model->mutateItem(arrivalID, [&](BinderItem &item) { item.fileName = fileName; });
    }

    QString arrivalFile() const { return project + QStringLiteral("/Draft/01-arrival.md"); }
};

TEST_F(HostileOpeningTest, AChapterThatMayNotBeReadIsRefusedLoudlyAndNeverWrittenOver)
{
    const QString file = pathOf(arrivalID);
    const QByteArray chapter = fileBytes(file);
    ASSERT_FALSE(chapter.isEmpty());
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
    {
        WithoutReadOverride asAWriter;
        ASSERT_TRUE(isUnreadableHere(file));
        BinderTextDocument *document = openArrival();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->refusal().has_value());
        const std::optional<QString> shown = model->documentRefusal(arrivalID);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->contains(QStringLiteral("may not be read"))) << shown->toStdString();
        EXPECT_TRUE(shown->contains(Unicode::quotedName(QFileInfo(file).fileName()))) << shown->toStdString();

        typeAndSave(QStringLiteral("Typed over an empty stand-in."));
        EXPECT_FALSE(store().isDirty(arrivalID));
        EXPECT_TRUE(placesHolding(QStringLiteral("Typed over an empty stand-in.")).isEmpty());
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(fileBytes(file), chapter);

    // Readable again, the chapter opens with its text and takes edits.
    BinderTextDocument *document = openArrival();
    EXPECT_FALSE(document->refusal().has_value());
    EXPECT_EQ(document->text().toUtf8(), chapter);
    typeAndSave(QStringLiteral("Mended."));
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), QByteArray("Mended."));
}

TEST_F(HostileOpeningTest, ADocumentWhoseFileIsRefusedIsReadOnlyWithTheReasonAndKeepsEverythingOutsideIntact)
{
    const QString outside = temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(writeBytes(outside + QStringLiteral("/secret.md"), "Outside text.\n"));
    const QByteArray secret = fileBytes(outside + QStringLiteral("/secret.md"));

    struct Case {
        const char *name;
        std::function<void()> prepare;
        QString expected; // a part of the reason shown
    };
    const QList<Case> cases{
        {"a link that leaves the project",
         [&] {
             QFile::remove(arrivalFile());
             ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.md"), arrivalFile()));
         },
         QStringLiteral("outside the project")},
        {"a link to a device",
         [&] {
             QFile::remove(arrivalFile());
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), arrivalFile()));
         },
         QStringLiteral("outside the project")},
        {"a FIFO in the file's place",
         [&] {
             QFile::remove(arrivalFile());
             ASSERT_TRUE(makeFifo(arrivalFile()));
         },
         QStringLiteral("not a regular file")},
        {"a folder in the file's place",
         [&] {
             QFile::remove(arrivalFile());
             ASSERT_TRUE(QDir().mkpath(arrivalFile()));
         },
         QStringLiteral("not a regular file")},
        {"a name with \"..\"", [&] { renameArrivalFile(QStringLiteral("../../outside/secret.md")); },
         QStringLiteral("leads outside the project")},
        {"an absolute name", [&] { renameArrivalFile(outside + QStringLiteral("/secret.md")); },
         QStringLiteral("leads outside the project")},
        {"a linked Draft folder",
         [&] {
             ASSERT_TRUE(QDir(project).rename(QStringLiteral("Draft"), QStringLiteral("Draft-real")));
             ASSERT_TRUE(QFile::link(outside, project + QStringLiteral("/Draft")));
             renameArrivalFile(QStringLiteral("Draft/secret.md"));
         },
         QStringLiteral("outside the project")},
    };
    for (const Case &hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Each case starts from the chapter as the sample has it.
        QFile::remove(project + QStringLiteral("/Draft"));
        if (QFileInfo(project + QStringLiteral("/Draft-real")).isDir()) {
            QDir(project + QStringLiteral("/Draft")).removeRecursively();
            ASSERT_TRUE(QDir(project).rename(QStringLiteral("Draft-real"), QStringLiteral("Draft")));
        }
        QDir(arrivalFile()).removeRecursively();
        QFile::remove(arrivalFile());
        ASSERT_TRUE(writeBytes(arrivalFile(), "Arrival.\n"));
        renameArrivalFile(QStringLiteral("Draft/01-arrival.md"));

        hostile.prepare();
        openArrival();
        const std::optional<QString> shown = model->documentRefusal(arrivalID);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->contains(hostile.expected)) << shown->toStdString();
        model->setDocumentText(QStringLiteral("Typed into a refused document."), arrivalID);
        EXPECT_FALSE(store().isDirty(arrivalID));
        runtime.advance(10'000);
        store().saveAllAndWait();
        EXPECT_EQ(fileBytes(outside + QStringLiteral("/secret.md")), secret);
        EXPECT_TRUE(regularFilesHolding(temp.path(), QStringLiteral("Typed into a refused document.")).isEmpty());
    }
}

} // namespace
} // namespace velto::testing

namespace velto::testing {
namespace {

// The sample with a binder someone else wrote: the lighthouse chapter listed
// under the arrival chapter's identifier, and a second item on the letters
// chapter's file.
class DuplicateIdentitiesTest : public OpenedProjectFixture {
protected:
    void beforeOpening() override
    {
        ProjectManifest manifest = manifestOnDisk();
        BinderItem &manuscript = manifest.items[0];
        lighthouseFile = project + u'/' + manuscript.children[1].fileName.value();
        lettersFile = project + u'/' + manuscript.children[2].fileName.value();
        manuscript.children[1].id = arrivalID;
        BinderItem second = manuscript.children[2];
        second.id = QUuid::createUuid();
        second.title = QStringLiteral("Letters again");
        secondLettersID = second.id;
        manuscript.children.append(second);
        const Result<QByteArray> bytes = manifest.encode();
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(writeBytes(project + QStringLiteral("/velto.json"), bytes.value()));
        lighthouseText = fileBytes(lighthouseFile);
        lettersText = fileBytes(lettersFile);
    }

    QString lighthouseFile;
    QString lettersFile;
    QByteArray lighthouseText;
    QByteArray lettersText;
    QUuid secondLettersID;
};

TEST_F(DuplicateIdentitiesTest, RepeatedIdentifiersAndSharedFilesAreRepairedAtOpeningAndSaid)
{
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("identifier another item already had")))
        << model->errorMessage().toStdString();
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("sharing a file"))) << model->errorMessage().toStdString();

    // Every item has an identifier of its own, every document a file of its own.
    IdSet ids;
    QSet<QString> files;
    const BinderItem &manuscript = model->root().children[0];
    for (const auto &[item, depth] : model->root().flattened(0)) {
        EXPECT_FALSE(ids.contains(item.id)) << item.title.toStdString();
        ids.insert(item.id);
        if (!item.isFolder && item.fileName) {
            const QString file = model->fileURL(item);
            EXPECT_FALSE(files.contains(file)) << item.title.toStdString();
            files.insert(file);
        }
    }
    ASSERT_EQ(manuscript.children.size(), 4);
    const BinderItem lighthouse = manuscript.children[1];
    const BinderItem again = manuscript.children[3];
    EXPECT_NE(lighthouse.id, arrivalID);
    // The repeat holds the shared text in its own file.
    EXPECT_EQ(fileBytes(model->fileURL(again)), lettersText);

    // Typing into each saves into its own file only.
    const QByteArray arrivalBefore = fileBytes(pathOf(arrivalID));
    model->documents().openDocumentText(lighthouse.id, model->fileURL(lighthouse));
    model->setDocumentText(QStringLiteral("The lighthouse, rewritten."), lighthouse.id);
    model->documents().openDocumentText(again.id, model->fileURL(again));
    model->setDocumentText(QStringLiteral("The letters, again."), again.id);
    runtime.advance(10'000);
    store().saveAllAndWait();
    EXPECT_EQ(fileBytes(model->fileURL(lighthouse)), QByteArray("The lighthouse, rewritten."));
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), arrivalBefore);
    EXPECT_EQ(fileBytes(model->fileURL(again)), QByteArray("The letters, again."));
    EXPECT_EQ(fileBytes(model->fileURL(manuscript.children[2])), lettersText);

    // The next opening sends no document to the trash.
    const auto trashed = [&] {
        QStringList names;
        QDirIterator files(project + QStringLiteral("/.velto-trash"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            names << files.next();
        return names;
    };
    const QStringList trashedBefore = trashed();
    storage->openProject(project);
    runtime.runDue();
    EXPECT_EQ(trashed(), trashedBefore);
    EXPECT_EQ(model->root().children[0].children.size(), 4);
}

} // namespace
} // namespace velto::testing

namespace velto::testing {
namespace {

TEST(NamesInAlerts, AreIsolatedSoADirectionControlInANameCannotReverseTheSentence)
{
    // U+202E RIGHT-TO-LEFT OVERRIDE, with no U+202C to end it.
    const QString title = QStringLiteral("Chapter \u202Eevil");
    const QString isolated = QStringLiteral("\u201C\u2068") + title + QStringLiteral("\u2069\u201D");
    EXPECT_EQ(Unicode::quotedName(title), isolated);
    const QStringList alerts{
        StoreDocuments::saveFailureText(title, QStringLiteral("The disk is full."), std::nullopt),
        DocumentSyncEvents::cloudConflictText(title),
        DocumentSyncEvents::archivedConflictText(title),
        DeletionConfirmation::permanentDeletion({title}, false).message,
    };
    for (const QString &alert : alerts) {
        SCOPED_TRACE(alert.toStdString());
        EXPECT_TRUE(alert.contains(isolated));
        // Everything after the name is outside the isolate, read left to right.
        EXPECT_FALSE(alert.mid(alert.indexOf(isolated) + isolated.size()).contains(QChar(0x202E)));
    }
}

} // namespace
} // namespace velto::testing
