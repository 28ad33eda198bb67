#pragma once

// A project with a model, a manual runtime for timers and background work,
// and helpers to drive widgets on the offscreen platform.

#include "tests/app/ProjectModelTestSupport.h"

#include "app/model/storage/StorageRuntime.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace velto::testing {

class PanelWidgetFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        model->services().writeManifest = [this] { ++manifestWrites; };
        model->services().scheduleManifestSave = [this] { ++scheduledSaves; };
    }
    void TearDown() override
    {
        QApplication::processEvents();
        ProjectFixture::TearDown();
    }

    BinderItem fileDocument(const QString &title, const QString &relativePath, const QByteArray &text)
    {
        writeFile(relativePath, text);
        return document(title, relativePath);
    }

    // Shows a top-level widget at a size and lets it lay out.
    static void showAt(QWidget &widget, int width, int height)
    {
        widget.resize(width, height);
        widget.show();
        QApplication::processEvents();
    }

    ManualStorageRuntime runtime;
    int manifestWrites = 0;
    int scheduledSaves = 0;
};

} // namespace velto::testing
