/*
 * Selects the document if needed and posts a reveal request for the project, at once or from a
 * timer.
 */
#include "app/model/navigation/TextReveal.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariantMap>

namespace velto::TextReveal {

void reveal(ProjectModel &model, const QString &word, const QString &context, const QUuid &document,
            WhenSelected whenSelected)
{
    const QVariantMap request{{QStringLiteral("word"), word},
                              {QStringLiteral("context"), context.isEmpty() ? word : context},
                              {QStringLiteral("doc"), document.toString(QUuid::WithoutBraces).toUpper()}};
    // The project may be gone when a timer fires; the guarded pointer is then null and nothing is
    // posted.
    QPointer<ProjectModel> project(&model);
    const auto post = [request, project] {
        if (project)
            NotificationBus::instance().postFor(project, NotificationBus::Name::RevealInEditor, request);
    };
    // whenSelected matters just here; a document still to be selected takes the delayed path
    // below.
    if (model.primarySelectionID() == document) {
        if (whenSelected == WhenSelected::atOnce)
            post();
        else
            QTimer::singleShot(0, QCoreApplication::instance(), post);
        return;
    }
    model.setEditorSelection({document});
    // The application is the timer's context, so the request outlives the caller.
    QTimer::singleShot(delayAfterSelectingMilliseconds, QCoreApplication::instance(), post);
}

} // namespace velto::TextReveal
