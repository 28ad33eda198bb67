#pragma once

// A project folder with a model, a file-backed document store, a manual
// runtime for timers and background work, and a count of manifest writes.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/storage/StorageRuntime.h"

#include <QFile>
#include <QFileInfo>

namespace velto::testing {

class PanelModelFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        model->services().writeManifest = [this] { ++manifestWrites; };
        model->services().scheduleManifestSave = [this] { ++scheduledSaves; };
    }

    // A document item whose file holds `text` (nothing written for an empty name).
    BinderItem fileDocument(const QString &title, const QString &relativePath, const QByteArray &text)
    {
        writeFile(relativePath, text);
        return document(title, relativePath);
    }

    // A document item whose file is a link to a file outside the project
    // folder holding `text`: confined, it must read as nothing.
    BinderItem documentLinkedOut(const QString &title, const QString &relativePath, const QByteArray &text)
    {
        const QString outside = temp.filePath(u"outside-"_qs + QFileInfo(relativePath).fileName());
        QFile file(outside);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        EXPECT_TRUE(QFile::link(outside, projectFolder + u'/' + relativePath));
        return document(title, relativePath);
    }

    ManualStorageRuntime runtime;
    int manifestWrites = 0;
    int scheduledSaves = 0;
};

} // namespace velto::testing
