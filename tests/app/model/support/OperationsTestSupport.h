#pragma once

// A project window's binder operations on a temporary project folder: the
// model with a file-backed document store, counted manifest writes and
// saves, an undo stack and a confirmation prompt that records what it was
// asked. Binders are written with `folder`/`document` and read back as an
// outline ("Draft(One,Two),Research") so a test states the whole tree.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/DeletionConfirmation.h"
#include "app/model/links/LinkRewriting.h"

#include <QUndoStack>

namespace velto::testing {

class RecordingPrompt : public ConfirmationPrompt {
public:
    bool answer = true;
    QList<ConfirmationAlert> asked;
    bool confirm(const ConfirmationAlert &alert) override
    {
        asked.append(alert);
        return answer;
    }
};

// "Title(Child,Child(Grandchild)),Other": titles in binder order.
inline QString outline(const QList<BinderItem> &items)
{
    QStringList parts;
    for (const BinderItem &item : items)
        parts.append(item.children.isEmpty() ? item.title : item.title + u'(' + outline(item.children) + u')');
    return parts.join(u',');
}

inline BinderItem standardFolder(const QString &title, QList<BinderItem> children = {})
{
    BinderItem item = folder(title, std::move(children));
    item.includeInCompile = false;
    return item;
}

class OperationsFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        model->services().writeManifest = [this] { ++writes; };
        model->services().scheduleManifestSave = [this] { ++scheduledSaves; };
        undo = std::make_unique<QUndoStack>();
        operations = std::make_unique<BinderOperations>(*model, undo.get(), &prompt);
    }

    void TearDown() override
    {
        operations.reset();
        undo.reset();
        ProjectFixture::TearDown();
    }

    QString tree() const { return outline(model->root().children); }

    // The first item with the title, in binder order.
    BinderItem item(const QString &title) const
    {
        for (const auto &entry : model->root().flattened(0)) {
            if (entry.first.title == title)
                return entry.first;
        }
        ADD_FAILURE() << "no item titled " << title.toStdString();
        return BinderItem();
    }
    QUuid id(const QString &title) const { return item(title).id; }

    QString text(const QString &title) { return model->loadDocumentText(id(title)); }

    // Lets the closed files' link rewrites finish and their follow-ups run.
    void settle()
    {
        LinkRewriting::waitForBackgroundRewrites();
        ASSERT_TRUE(waitUntil([] { return LinkRewriting::pendingRewrites() == 0; }));
    }

    int writes = 0;
    int scheduledSaves = 0;
    RecordingPrompt prompt;
    std::unique_ptr<QUndoStack> undo;
    std::unique_ptr<BinderOperations> operations;
};

} // namespace velto::testing
