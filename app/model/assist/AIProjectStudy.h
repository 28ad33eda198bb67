#pragma once

#include "VeltoCore/history/ProjectIndex.h"
#include "app/model/assist/AIContextSources.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

class ProjectModel;

// What the assistant learnt of a project: every readable source's text in
// a ranked full-text index, and how many of each kind were read. A value
// that reflects the project when it was made.
struct AIProjectStudy {
    ProjectIndex index;
    int sourceCount = 0;
    int pdfCount = 0;
    int wordDocumentCount = 0;
    int wordDocumentsSkipped = 0;

    // The passages that bear on the question, as one block of prompt text
    // (at most 8 passages, 3 from one source, 9,000 characters), with the
    // distinct sources it cites; nothing when no passage matches.
    std::optional<std::pair<QString, QStringList>> excerptBlock(const QString &question) const;
};

namespace AIStudy {

// Characters kept of one PDF or Word text; the chunk size of the index.
constexpr qsizetype documentCharacterLimit = 60000;
constexpr int chunkSize = 1100;
QString excerptPreamble();

// Reads every source (inline text; research files by kind, confined to the
// project folder) and indexes what has text. Reads files: never on the main
// thread. Unreadable sources are skipped and only counted.
AIProjectStudy studyProject(const QList<AISource> &sources);

// The project's sources, studied on a worker, and the excerpts for the
// question; `done` runs on the context's thread unless it is gone.
void projectExcerpts(ProjectModel &model, const QString &question, QObject *context,
                     std::function<void(std::optional<std::pair<QString, QStringList>>)> done);

} // namespace AIStudy
} // namespace velto
