#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// Where a project's bibliography comes from: the ".bib" documents inside the
// top-level "Bibliography" folder, in binder order, then the outside files
// the manifest attaches (BibTeX, then CSL JSON).
namespace BibliographySources {

// The first top-level folder titled exactly "Bibliography".
std::optional<BinderItem> folder(const BinderItem &root);
// Its ".bib" documents at any depth, in binder order.
QList<BinderItem> documents(const BinderItem &root);

// What a reload reads, taken on the main thread without touching the disk:
// the text of every open bibliography document (unsaved edits count), the
// file of every other one, and the attached outside files.
struct Plan {
    struct Source {
        std::optional<QString> text; // an open document's text
        QString path;                // else the file to read (empty: none)
        bool external = false;       // an attached outside file
    };
    QList<Source> bibtex;
    QStringList cslJSONFiles;
};
Plan plan(ProjectModel &model);

// Reads the plan's files and parses everything, in source order. Runs on
// any thread. Unreadable files contribute nothing and report nothing.
QList<BibEntry> read(const Plan &plan);
// The BibTeX sources as one text: the documents' texts (an unreadable one
// as an empty text) and the readable outside files, joined by a blank line.
QString combinedBibTeX(const Plan &plan);
// The files of the sources that exist on disk, in source order (documents,
// outside BibTeX, CSL JSON), and of those the CSL JSON files.
QStringList existingFiles(const Plan &plan);
QStringList existingCSLJSONFiles(const Plan &plan);

// The outside bibliography files of the project's manifest that may be
// read, as absolute paths (see ExternalBibliographies::readableFiles).
QStringList externalFiles(ProjectModel &model);

} // namespace BibliographySources
} // namespace velto
