/*
 * FakeHost keeps in plain fields what ManifestPersistence reads and writes through its host
 * interface, so a test changes the model by assigning to them. manifestFromModel() joins settings,
 * binder and deleted into one manifest, while applyManifestToModel() takes back just the settings.
 * ManifestFixture opens persistence on a manifest that matches both model and disk, so a test
 * starts with no difference between them. Errors, queued bytes and the write count then record the
 * outcome.
 */
#pragma once

// An in-memory project model behind manifest persistence, on a temporary
// project folder.

#include "FileNameTestSupport.h"

#include "app/model/storage/ManifestHost.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/ProjectOpener.h"

namespace velto::testing {

template <class Base>
class FakeHost : public Base {
public:
    QString folder;
    BinderItem binder = folderItem("ROOT");
    ProjectManifest settings;
    QMap<QString, QDateTime> deleted;
    QString error;
    bool errorPresented = false;
    int errorsShown = 0;
    int orphanPasses = 0;
    QList<QByteArray> queued;
    bool linked = false;
    QStringList filters;
    QList<QList<MovedPair>> boardRelinks;

    QString projectFolder() const override { return folder; }
    // Items, board root and deletions come from their own fields, whatever settings holds for
    // them.
    ProjectManifest manifestFromModel() const override
    {
        ProjectManifest manifest = settings;
        manifest.items = binder.children;
        manifest.boardRootID = binder.id;
        manifest.deletedIDs = deleted;
        return manifest;
    }
    void applyManifestToModel(const ProjectManifest &manifest) override
    {
        // The manifest's tree is not taken over here: among these methods, binder changes through
        // setRoot() and the deletions through setDeletedIDs().
        const QList<BinderItem> keep = settings.items;
        settings = manifest;
        settings.items = keep;
    }
    BinderItem root() const override { return binder; }
    void setRoot(const BinderItem &root) override { binder = root; }
    QMap<QString, QDateTime> deletedIDs() const override { return deleted; }
    void setDeletedIDs(const QMap<QString, QDateTime> &ids) override { deleted = ids; }
    void ensureStandardFolders() override {}
    QStringList luaFilterPaths() const override { return filters; }
    void setLuaFilterPaths(const QStringList &paths) override { filters = paths; }
    void relinkBoardItems(const QList<MovedPair> &pairs) override { boardRelinks << pairs; }
    QString errorMessage() const override { return error; }
    void presentError(const QString &message) override
    {
        error = message;
        errorPresented = true;
        ++errorsShown;
    }
    // errorsShown is left as it is, so a test can still tell that an error was shown and then
    // dismissed.
    void dismissError() override
    {
        error.clear();
        errorPresented = false;
    }
    void pruneOrphanFiles(ProjectFolderScan &) override { ++orphanPasses; }
    bool queueManifestForServer(const QByteArray &bytes, const QList<MovedDocument> &) override
    {
        // False says that nothing was queued; with linked set the bytes are kept in queued and no
        // server is contacted.
        if (!linked)
            return false;
        queued << bytes;
        return true;
    }
};

using FakeManifestHost = FakeHost<ManifestHost>;

class ManifestFixture : public DocumentFixture {
protected:
    FakeManifestHost host;
    // Declared after host, so it is destroyed first, while the host it was given still exists.
    std::unique_ptr<ManifestPersistence> persistence;
    int writes = 0;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        host.folder = project;
        // Replaces the random id from folderItem(), so boardRootID is the same in every run.
        host.binder.id = QUuid("{00000000-0000-4000-8000-0000000000AA}");
        persistence = std::make_unique<ManifestPersistence>(host, &runtime, &cloud, &recorder.hooks);
        QObject::connect(persistence.get(), &ManifestPersistence::manifestWritten, [this](const QByteArray &) {
            ++writes;
        });
        // The project as opened: what is on disk is what the model holds.
        const QByteArray bytes = host.manifestFromModel().encode().value();
        ASSERT_TRUE(writeFile(manifestPath(), bytes));
        persistence->beginOpening(bytes);
        persistence->recordManifestMergeBase();
    }

    QString manifestPath() const { return project + "/velto.json"; }
    QString at(const QString &relative) const { return project + '/' + relative; }
    void put(const QString &relative, const QByteArray &bytes) { ASSERT_TRUE(writeFile(at(relative), bytes)); }
    // Needs a manifest on disk that decodes, since value() is taken directly.
    ProjectManifest onDisk() const { return ProjectManifest::decode(readFile(manifestPath())).value(); }
};

} // namespace velto::testing
