#pragma once

// A project folder with a model, a file-backed document store, a manual
// runtime for timers and background work, and a count of manifest writes.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/storage/StorageRuntime.h"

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

    ManualStorageRuntime runtime;
    int manifestWrites = 0;
    int scheduledSaves = 0;
};

} // namespace velto::testing
