/*
 * LayoutFixture ties a binder tree in memory to the project folder of DocumentFixture through one
 * LayoutContext. A test fills root, puts files on disk, calls normalize() and compares the
 * returned moves, the files, and the errors and board relinks that the callbacks collected. The
 * context points into the fixture, so edits to root are seen by the next pass.
 */
#pragma once

// A binder and a project folder for the layout and file-name tests.

#include "DocumentTestSupport.h"

#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/storage/ProjectFolderScan.h"

namespace velto::testing {

inline BinderItem folderItem(const QString &title, QList<BinderItem> children = {})
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = true;
    item.children = std::move(children);
    return item;
}

// The default id is made anew at every call, so two items built without one differ; pass an id to
// look the item up later.
inline BinderItem documentItem(const QString &title, const QString &fileName, QUuid id = QUuid::createUuid())
{
    BinderItem item;
    item.id = id;
    item.title = title;
    item.fileName = fileName;
    return item;
}

class LayoutFixture : public DocumentFixture {
protected:
    BinderItem root = folderItem("ROOT");
    std::unique_ptr<DocumentStore> store;
    LayoutContext context;
    QStringList errors;
    QList<QList<MovedPair>> boardRelinks;
    QStringList luaFilters;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        store = std::make_unique<DocumentStore>(environment());
        store->setProjectFolder(project);
        context.projectFolder = project;
        context.root = &root;
        context.documents = store.get();
        context.cloud = &cloud;
        context.luaFilterPaths = &luaFilters;
        context.presentError = [this](const QString &message) { errors << message; };
        context.relinkBoardItems = [this](const QList<MovedPair> &pairs) { boardRelinks << pairs; };
    }

    // The layout pass, with a walk of the document folders made just before
    // it when `withScan` (as a manifest write runs it).
    bool withScan = false;
    QList<MovedDocument> normalize()
    {
        if (!withScan)
            return FolderLayout::normalizeFolderLayout(context);
        ProjectFolderScan scan(project, {QStringLiteral("Draft"), QStringLiteral("Content")});
        context.scan = &scan;
        const QList<MovedDocument> moves = FolderLayout::normalizeFolderLayout(context);
        // The scan lives in this call's stack frame, so its pointer is cleared before returning; a
        // later pass without withScan would otherwise read a destroyed object.
        context.scan = nullptr;
        return moves;
    }

    // The id must be in the tree; an item without a file name gives an empty string.
    QString fileNameOf(const QUuid &id) const { return root.find(id)->fileName.value_or(QString()); }
    QString at(const QString &relative) const { return project + '/' + relative; }
    void put(const QString &relative, const QByteArray &bytes) { ASSERT_TRUE(writeFile(at(relative), bytes)); }
};

} // namespace velto::testing
