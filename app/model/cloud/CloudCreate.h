#pragma once

#include "app/model/cloud/CloudPublishing.h"

#include "VeltoCore/history/ProjectTemplate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace velto {

class CloudPrompts;
class CloudServices;
class ProjectModel;

// New Project > Save to Velto Cloud…: the project is laid out from the
// chosen template in a temporary folder, published (plain or end-to-end
// encrypted) and its working copy opens in a window of its own; the
// temporary folder goes either way. The progress belongs to the window
// that asked.
class CloudCreate final : public QObject {
    Q_OBJECT
public:
    CloudCreate(ProjectModel &model, CloudServices &services, CloudPrompts &prompts,
                std::function<void(const QString &workingCopy)> openWorkingCopy, QObject *parent = nullptr);

    void createCloudProject(const ProjectTemplate &projectTemplate);
    CloudPublication *publication() const { return m_publication; }

    // "<temporary folder>/velto-cloud-new-<UUID>".
    static QString newStagingFolder();
    // The name a new cloud project is offered, in the interface language.
    static QString defaultName();

signals:
    void publicationChanged();

private:
    QPointer<ProjectModel> m_model;
    CloudServices &m_services;
    CloudPrompts &m_prompts;
    std::function<void(const QString &)> m_open;
    QPointer<CloudPublication> m_publication;
};

} // namespace velto
