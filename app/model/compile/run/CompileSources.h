#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/project/PlannedTexts.h"
#include "app/model/review/DocComments.h"

#include "VeltoCore/model/BinderItem.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

struct CompileSetup;

// What the compile input reads from a project window, taken on the main
// thread without reading a document's file: the binder, every document's
// text as planned (an open document's text as it is now, else its file),
// the side-file and server comments, the project's metadata and names, and
// the few file checks of the header (bibliographies, filters). The compile
// input is then assembled from it on a worker.
//
// A value: copied to the worker and read there by one thread (the texts
// read are kept in the copy, so a document read twice is read once).
struct CompileSources {
    BinderItem root;
    IdTable<PlannedText> texts;
    // The documents outside the Trash in binder order, and their stored
    // (side-file and server) comments: what Word comment numbering reads.
    QList<QUuid> reviewDocuments;
    IdTable<QList<DocComment>> storedComments;
    QString collaborator;
    QDateTime now;
    QString today;

    QString projectFolder;
    QString projectName;
    QString manuscriptTitle;
    QString authors;
    QString metadataYAML;
    // The language the book declares when its metadata names none: the
    // project's spelling language (ProjectServices::bookLanguage).
    QString language;
    QString frontMatterYAML;
    QStringList luaFilterPaths;
    std::optional<IdSet> selection;
    std::optional<QString> quartoTarget;
    bool affiliationsAsBlock = false;
    // Quarto's filters of the run ("--lua-filter", path, …).
    QStringList luaFilterArguments;
    // The bibliography files that exist; for Quarto and source formats the
    // header's bibliography entries, CSL style and reference document.
    QStringList bibliographyFiles;
    QStringList headerBibliographies;
    std::optional<QString> csl;
    std::optional<QString> referenceDocx;

    static CompileSources take(const CompileSetup &setup);

    // A document's text: the planned open text, else its file read now;
    // empty for an identifier the binder did not hold.
    QString text(const QUuid &id) const;
    // The open documents' texts as taken.
    IdTable<QString> openTexts() const;
    // The comment and review-markup renderings over these sources, numbering
    // Word comments by `wordNumbers`.
    ReviewExportHooks exportHooks(const IdTable<int> &wordNumbers) const;

private:
    mutable IdTable<QString> m_read;
};

} // namespace velto
