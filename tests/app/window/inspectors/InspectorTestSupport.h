#pragma once

// A small project for the inspector's widget tests: a chapter with comments
// and a tracked change, a second document, a manuscript folder, a Research
// folder, an image and a Lua filter; the window's snapshots and binder
// operations made as children of the model (as a window keeps them), and the
// manifest writes counted.

#include "tests/QStringPrinting.h"
#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/history/VersionVault.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/snapshots/DocumentSnapshots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace velto::testing {

class InspectorFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/chapter.md"),
                  "The harbour wakes. {==Gulls==}{>>Alice (2024-05-01 10:00): which gulls?<<} cry over the water. "
                  "Boats {++slowly ++}leave. The keeper of the Lighthouse counts them. The town sleeps on.\n");
        writeFile(QStringLiteral("Draft/letters.md"), "The lighthouse keeper writes letters. See [[Chapter]].\n");
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(0x33, 0x66, 0x99));
        QDir().mkpath(projectFolder + QStringLiteral("/Research"));
        picture.save(projectFolder + QStringLiteral("/Research/harbour.png"));
        writeFile(QStringLiteral("Research/notes.md"), "Research notes.\n");
        writeFile(QStringLiteral("Draft/wrap.lua"), "return {}\n");
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
        letters = document(QStringLiteral("Lighthouse"), QStringLiteral("letters.md"));
        part = folder(QStringLiteral("Part One"), {chapter, letters});
        researchNotes = document(QStringLiteral("Notes"), QStringLiteral("Research/notes.md"));
        image = resource(QStringLiteral("Harbour"), QStringLiteral("Research/harbour.png"));
        research = folder(QStringLiteral("Research"), {researchNotes, image});
        lua = document(QStringLiteral("Wrap"), QStringLiteral("wrap.lua"));
        open({part, research, lua});
        model->services().writeManifest = [this] { ++manifestWrites; };
        model->services().scheduleManifestSave = [this] { ++scheduledSaves; };
        snapshots = new DocumentSnapshots(*model, model.get());
        snapshots->installServices();
        binder = new BinderOperations(*model, nullptr, nullptr, model.get());
    }

    void TearDown() override
    {
        // The window's parts go before its model, as the window's storage does.
        delete binder;
        delete snapshots;
        ProjectFixture::TearDown();
    }

    // A copy in the project's version history, `daysAgo` old.
    QString keepVersion(const QString &fileName, const QByteArray &bytes, int daysAgo)
    {
        const QString name = VersionVault::versionFileName(clock.now().addDays(-daysAgo), QString::number(daysAgo),
                                                           QStringLiteral("md"));
        writeFile(QStringLiteral(".velto-history/") + fileName + u'/' + name, bytes);
        return projectFolder + QStringLiteral("/.velto-history/") + fileName + u'/' + name;
    }

    // Draws `widget` in the light palette and the dark one; with
    // VELTO_INSPECTOR_SCREENSHOTS naming a folder the pictures are kept.
    std::pair<QImage, QImage> drawLightAndDark(QWidget &widget, const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELTO_INSPECTOR_SCREENSHOTS");
        const auto grab = [&](const QString &suffix) {
            waitUntil([] { return false; }, 150);
            const QImage image = widget.grab().toImage();
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                image.save(QDir(folder).filePath(name + suffix));
            }
            return image;
        };
        const QImage light = grab(QStringLiteral("-light.png"));
        QApplication::setPalette(darkPalette());
        const QImage dark = grab(QStringLiteral("-dark.png"));
        QApplication::setPalette(QPalette());
        return {light, dark};
    }

    BinderItem chapter, letters, part, researchNotes, image, research, lua;
    DocumentSnapshots *snapshots = nullptr;
    BinderOperations *binder = nullptr;
    int manifestWrites = 0;
    int scheduledSaves = 0;
};

} // namespace velto::testing
