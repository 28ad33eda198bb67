#pragma once

#include "app/model/project/PlannedTexts.h"
#include "app/navigation/graph/LinkGraph.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velto {

class GraphCanvas;
class GraphPhysics;
class Preferences;
class ProjectModel;

// The link graph of one project in a window of its own: its documents, and
// the tags when asked, as a force-directed network the writer pans, zooms,
// searches and rearranges; a click on a document's node opens it in the
// project window. One window per project model: opening it again brings
// it forward. The graph is read when the window opens, on Refresh and when
// a setting that shapes it changes, never while the writer edits: the
// notes' files are read and their links found on a worker.
class GraphWindow final : public QWidget {
    Q_OBJECT
public:
    // The settings, shared by every project and window.
    struct Keys {
        static constexpr auto showTags = "graphShowsTags";
        static constexpr auto showOrphans = "graphShowOrphans";
        static constexpr auto localMode = "graphLocalMode";
        static constexpr auto localDepth = "graphLocalDepth";
        static constexpr auto repel = "graphRepel";
        static constexpr auto linkDistance = "graphLinkDistance";
        static constexpr auto centerPull = "graphCenterPull";
        static constexpr auto nodeScale = "graphNodeScale";
        static constexpr auto labelZoom = "graphLabelZoom";
        static constexpr auto arrows = "graphArrows";
        static constexpr auto clusterColors = "graphClusterColors";
    };

    GraphWindow(ProjectModel &model, Preferences &preferences);
    ~GraphWindow() override;

    // Opens the project's graph window, or brings it forward.
    static GraphWindow *open(ProjectModel &model);
    static GraphWindow *windowOf(const ProjectModel &model);

    void rebuild();
    // A graph being read on a worker (tests wait for it).
    bool isReading() const { return m_reading; }
    GraphCanvas &canvas() const { return *m_canvas; }
    GraphPhysics &physics() const { return *m_physics; }
    QLabel *countsLabel() const { return m_counts; }
    QLineEdit *searchField() const { return m_search; }
    QCheckBox *tagsToggle() const { return m_tags; }
    QCheckBox *localToggle() const { return m_local; }
    // The settings panel of forces and display (tests open it).
    QWidget *settingsPanel() const { return m_settings; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The notes to read: the open ones' texts, the others' files.
    QList<PlannedText> plannedNotes() const;
    void showGraph(const LinkGraph::Graph &graph);
    void buildSettingsPanel();
    void settingChanged(const QString &key);
    void updateOverlay();

    QPointer<ProjectModel> m_model;
    Preferences &m_preferences;
    GraphPhysics *m_physics;
    GraphCanvas *m_canvas;
    QLabel *m_counts;
    QLineEdit *m_search;
    QCheckBox *m_tags;
    QCheckBox *m_local;
    QWidget *m_settings = nullptr;
    QWidget *m_legend;
    QLabel *m_laying;
    quint64 m_generation = 0;
    bool m_reading = false;
};

} // namespace velto
