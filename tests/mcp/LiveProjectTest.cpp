// A host's open project served through LiveProject closures instead of files.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "support/McpFixtures.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using velto::VeltoMCPWorkspace;
using mcptest::call;

namespace {

// Plays the application that has the project open. The manifest and the texts live only in memory,
// and a test changes these fields directly to steer what the closures made by liveProject answer.
struct Host {
    velto::ProjectManifest manifest;
    QMap<QUuid, QString> texts;
    int updates = 0;
    bool failUpdates = false;
};

// Every closure holds the host by reference, so the host must outlive the returned value and
// whatever workspace receives it. In exchange, a field changed later, such as failUpdates, takes
// effect on the next call.
velto::LiveProject liveProject(Host &host)
{
    velto::LiveProject live;
    live.manifest = [&host] { return host.manifest; };
    live.text = [&host](const velto::BinderItem &item) -> std::optional<QString> {
        // An id without an entry gives nullopt, which keeps "no text held here" apart from a
        // document that is empty.
        if (!host.texts.contains(item.id))
            return std::nullopt;
        return host.texts.value(item.id);
    };
    live.update = [&host](const QUuid &id, const QString &expected, const QString &newText) {
        // Compare and swap: the write goes through only while the text still equals what the
        // caller read, so typing in between is never overwritten.
        if (host.failUpdates || host.texts.value(id) != expected)
            throw std::runtime_error("the document changed in the window");
        host.texts[id] = newText;
        // Counted after the store, so a refused update leaves the number alone.
        ++host.updates;
    };
    return live;
}

} // namespace

TEST(LiveProject, ReadsAndWritesThroughTheHost)
{
    QTemporaryDir dir;
    // On disk the project is empty and its file says something else.
    const QString project = mcptest::writeProject(dir.path(), "Open.velto", "On disk", {});
    mcptest::writeFile(project + "/a.md", "disk text");

    Host host;
    // Both items name a.md. Only the source of the text can make their answers differ.
    const QJsonArray items{mcptest::doc("A0000000-0000-4000-8000-000000000001", "Alpha", "a.md"),
                           mcptest::doc("B0000000-0000-4000-8000-000000000002", "Pic", "a.md", {{"isResource", true}})};
    host.manifest = *velto::ProjectManifest::decode(QJsonDocument(QJsonObject{{"title", "In memory"}, {"items", items}}).toJson());
    const QUuid alpha = host.manifest.items[0].id;
    host.texts[alpha] = "The window holds colour.";

    QMap<QString, velto::LiveProject> live;
    // The key is the canonical path, which Qt returns as empty for a path that does not exist, so
    // the project has to be written first.
    live.insert(QFileInfo(project).canonicalFilePath(), liveProject(host));
    const VeltoMCPWorkspace workspace({project}, {}, live);

    // Four words are those of "The window holds colour."; the file's "disk text" would give two.
    EXPECT_TRUE(call(workspace, "get_binder").text.startsWith("Project: In memory\nWords in compiled documents: 4\n"));
    EXPECT_TRUE(call(workspace, "read_document", {{"document", "Alpha"}}).text.endsWith("\n\nThe window holds colour."));
    // A resource is read from its file.
    EXPECT_TRUE(call(workspace, "read_document", {{"document", "Pic"}}).text.endsWith("\n\ndisk text"));

    const auto suggested = call(workspace, "suggest_edit", {{"document", "Alpha"}, {"find", "colour"}, {"replace", "color"}});
    EXPECT_FALSE(suggested.isError) << suggested.text.toStdString();
    // Going from "colour" to "color" marks just the dropped letter, signed with the default author
    // because the environment is empty.
    EXPECT_EQ(host.texts[alpha], "The window holds colo{--u--}{>>@Claude<<}r.");
    EXPECT_EQ(mcptest::readFile(project + "/a.md"), QByteArray("disk text"));

    host.failUpdates = true;
    // "window" does occur in the text, so the search succeeds and the failure comes from the
    // update closure.
    const auto failed = call(workspace, "suggest_edit", {{"document", "Alpha"}, {"find", "window"}, {"replace", "room"}});
    EXPECT_TRUE(failed.isError);
    EXPECT_EQ(failed.text, "Unexpected error: the document changed in the window");
    EXPECT_EQ(host.updates, 1);
}
