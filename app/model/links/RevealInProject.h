#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// Jumps from something clicked to where it lives in the project: a
// passage of the preview to its document (selected, with the editor asked
// to select the passage through "veltoRevealInEditor"), and a citation key
// to the bibliography panel or, when the key is not in the bibliography,
// to the document holding its entry. Main thread only.
class RevealInProject final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QStringList()> bibEntryKeys;
        std::function<void(const QString &key)> setPendingBibliographyRevealKey;
        // Makes the window key and orders it front when it is not key.
        std::function<void()> bringWindowToFront;
        // Posts "veltoRevealInEditor" with {"word", "context", "doc"}.
        std::function<void(const QVariantMap &payload)> postRevealInEditor;
    };

    // Delays of the repeated request after a new selection, so the editor
    // that shows the document once it is selected receives one.
    static const QList<int> &repostDelaysMilliseconds();

    RevealInProject(ProjectModel &model, Hooks hooks, QObject *parent = nullptr);

    void revealPreviewSource(const QString &word, const QString &context);
    void revealBibliographyEntry(const QString &key);

    // Typographic quotes made straight, then lower case.
    static QString normalizedForSearch(const QString &text);
    // The default request: "veltoRevealInEditor" on the application's bus,
    // for `project`'s window.
    static void postOnBus(const QObject *project, const QVariantMap &payload);

private:
    void post(const QVariantMap &payload, int delayMilliseconds);

    QPointer<ProjectModel> m_model;
    Hooks m_hooks;
};

} // namespace velto
