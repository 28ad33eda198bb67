#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// One source the assistant may read: a draft document with its text, or a
// research file by path and kind.
struct AISource {
    enum class Kind { text, pdf, docx, doc };
    QString source;                   // the title, or "Research: " and the title
    std::optional<QString> inlineText; // draft documents
    QString path;                     // research files
    Kind kind = Kind::text;
    // The project folder a research file must lie inside when it is read
    // (a link out of the project is never followed).
    QString projectFolder;
};

// A selected document as a request takes it.
struct SelectedSource {
    QUuid id;
    QString title;
    QString text;
};

// What of a project the assistant may read; the project model's side of
// that exchange. Main thread; the results are values for a worker.
// Documents are read as the window holds them (unsaved edits included);
// one not open is read from its file without being opened.
namespace AIContextSources {

// The draft's documents outside Templates and Trash (".bib" files and empty
// ones left out) and the top-level Research folder's Markdown, text, Typst,
// PDF and Word files, in binder order.
QList<AISource> projectSources(ProjectModel &model);
// The documents the binder selection covers (a folder stands for what is
// below it), each once, in binder order; no folders, resources, ".bib" or
// metadata documents, nothing in the Trash.
QList<QUuid> selectionSources(ProjectModel &model);
// Those documents with their titles and texts; empty ones left out.
QList<SelectedSource> resolvedSelectionSources(ProjectModel &model);

} // namespace AIContextSources
} // namespace velto
