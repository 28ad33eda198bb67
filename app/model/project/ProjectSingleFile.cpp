// A window that edits one Markdown, text or Typst file instead of a project.
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFileInfo>

namespace velto {

// A name ending in ".velto", in any case, is enough even when nothing exists at the path; any
// other path must be a folder holding a "velto.json" file.
bool ProjectModel::isProjectFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QStringLiteral("velto"), Qt::CaseInsensitive) == 0)
        return true;
    return info.isDir() && QFileInfo(QDir(path).filePath(QStringLiteral("velto.json"))).isFile();
}

void ProjectModel::openSingleFile(const QString &path)
{
    // Must run before the clearing below, which empties the summary cache and the project's path.
    if (!m_projectURL.isEmpty())
        saveDocumentSummaryCache();
    // Background work started for the previous project compares this number when it ends and drops
    // its result if it differs.
    ++m_projectOpenGeneration;
    cancelWordCountWarm();
    m_wordCountCache.clear();
    m_manuscriptCount.reset();
    m_countsFromFiles.clear();
    m_subtreeWordCountCache.clear();
    m_documentSummaryCache.clear();
    m_documentSummaryCacheURL.clear();
    m_compileRoleCache.clear();
    m_docInlineTagCache.clear();
    m_cachedTagIndex.reset();
    m_crossrefKeysCache.reset();
    m_navBackStack.clear();
    m_navForwardStack.clear();
    m_searchQuery.clear();
    m_splitDocID.reset();
    m_thirdDocID.reset();

    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Only the last suffix goes from the title: "notes.v2.md" shows as "notes.v2". The id is new
    // at each opening.
    BinderItem item(QUuid::createUuid(), QFileInfo(file).completeBaseName(), false, file, true, false, false,
                    QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                    QString(), true, false, {});
    BinderItem root = m_root;
    root.id = QUuid::createUuid();
    root.children = {item};

    // Paths, root and index all change before the first publish, so listeners read one consistent
    // state.
    m_projectURL.clear();
    m_singleFileURL = file;
    m_root = root;
    invalidateTreeIndex();
    publish("projectURL");
    publish("singleFileURL");
    publish("root");
    setEditorSelection({item.id});
}

} // namespace velto
