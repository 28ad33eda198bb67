// The MCP workspace in-process, without the program's start-up: a search
// over 2,000 documents of 5 KB and one page of a 5 MB document.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A project of `documents` documents of about `bytes` each; a rare phrase
// stands in some of the lines.
QString makeProject(const QString &parent, int documents, qsizetype bytes)
{
    const QString project = parent + "/Bench.velto";
    QDir().mkpath(project);
    static const char *words[] = {"harbour", "tide", "gull", "rope", "lamp", "stone", "water", "night",
                                  "wind",    "salt", "boat", "shore", "cliff", "letter", "quiet", "storm"};
    QJsonArray items;
    quint32 seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int d = 0; d < documents; ++d) {
        QByteArray text;
        while (text.size() < bytes) {
            for (int w = 0; w < 12; ++w) {
                text += words[next() % 16];
                text += ' ';
            }
            if (next() % 900 == 0)
                text += "Lighthouse Keeper";
            text += '\n';
        }
        const QString name = QString("doc%1.md").arg(d, 4, 10, QChar('0'));
        writeFile(project + "/" + name, text);
        items.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                 {"title", QString("Document %1").arg(d)},
                                 {"fileName", name}});
    }
    writeFile(project + "/velto.json", QJsonDocument(QJsonObject{{"title", "Bench"}, {"items", items}}).toJson());
    return project;
}

void SearchProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString project = makeProject(dir.path(), 2000, 5 * 1024);
    const velto::VeltoMCPWorkspace workspace({project}, {});
    const QJsonObject arguments{{"query", "lighthouse keeper"}, {"limit", 200}};
    for (auto _ : state)
        benchmark::DoNotOptimize(workspace.searchProject(arguments));
}
BENCHMARK(SearchProject)->Unit(benchmark::kMillisecond);

void ReadLargeDocument(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString project = makeProject(dir.path(), 1, 5 * 1024 * 1024);
    const velto::VeltoMCPWorkspace workspace({project}, {});
    const QJsonObject arguments{{"document", "Document 0"}, {"max_chars", 200000}};
    for (auto _ : state)
        benchmark::DoNotOptimize(workspace.readDocument(arguments));
}
BENCHMARK(ReadLargeDocument)->Unit(benchmark::kMillisecond);

void Ping(benchmark::State &state)
{
    const velto::VeltoMCPWorkspace workspace({}, {});
    const QJsonObject request{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "ping"}};
    for (auto _ : state)
        workspace.handle(request, [](const QJsonObject &reply) { benchmark::DoNotOptimize(reply); });
}
BENCHMARK(Ping);

} // namespace
