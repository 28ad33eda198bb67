#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

class QMenu;

namespace velto {

class ProjectBibliography;
class ProjectModel;

// The bibliography menu at the end of the binder toolbar: its face and help
// text follow the number of references the project has, and its entries
// make and open bibliography documents, reload the references, present the
// DOI and Zotero sheets and attach and detach outside files.
namespace BibliographyMenu {

// "Bibliography — 1 reference", "Bibliography — 0 references".
QString helpText(qsizetype references);
// "books.vertical.fill" with references or attached files, else
// "books.vertical".
QString faceSymbol(qsizetype references, qsizetype attachedFiles = 0);

// The bibliography files outside the binder that the manifest attaches,
// as absolute paths (see ExternalBibliographies).
QStringList attachedFiles(const ProjectModel &model);

// Opens the top-level Bibliography folder in the binder (made when there is
// none) and selects its first bibliography document, or makes one.
void openBibliographyFolder(ProjectModel &model, ProjectBibliography *bibliography);
// A new bibliography document in the Bibliography folder, selected.
std::optional<QUuid> newBibliographyFile(ProjectModel &model, ProjectBibliography *bibliography);

} // namespace BibliographyMenu

// How many references the project's bibliography sources hold, counted on
// the thread pool whenever what they are read from may have changed (the
// project, the bibliography documents and their texts, the attached files),
// and nothing read again while it has not. Main thread.
class ReferenceCount final : public QObject {
    Q_OBJECT
public:
    explicit ReferenceCount(ProjectModel &model, QObject *parent = nullptr);

    // Nothing until the first count is in.
    std::optional<qsizetype> count() const { return m_count; }
    // Counts again if the sources changed since the last count.
    void refresh();
    // Counts again in any case.
    void recount();

signals:
    void countChanged();

private:
    QString signature() const;

    ProjectModel &m_model;
    std::optional<qsizetype> m_count;
    QString m_signature;
    quint64 m_generation = 0;
};

} // namespace velto
