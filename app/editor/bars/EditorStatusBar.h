#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/HeldItems.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QToolButton;

namespace velto {

class CompactSwitch;
class Preferences;
class ProjectModel;
struct DeferredFile;
class ZoomControl;

// The strip under an editor pane: the Editing/Suggesting switch, the markup
// menu (while suggesting), the word count with its reading time (the button
// that opens the writing targets) and the zoom control. It keeps nothing of
// its own: every showing reads the model and the preferences afresh.
class EditorStatusBar final : public QWidget {
    Q_OBJECT
public:
    // The documents counted, as the binder has them now.
    using CountedItems = std::function<HeldItems()>;
    EditorStatusBar(ProjectModel &model, Preferences &preferences, CountedItems counted, QWidget *parent = nullptr);

    // Reads the model again (the window calls it on the edit ticker).
    void refresh();
    qint64 wordTotal() const;
    QString wordLabel() const;
    // While suggesting, or while a counted document holds a tracked change.
    bool showsMarkupMenu() const;
    bool hasTrackedChanges() const;
    // Another set of documents is counted: what each holds is looked at
    // afresh (a file may have changed on disk meanwhile).
    void forgetTrackedChanges();
    ZoomControl *zoomControl() const { return m_zoom; }
    CompactSwitch *suggestingSwitch() const { return m_switch; }
    // The word count, the button that opens the writing targets.
    QToolButton *targetsButton() const { return m_targets; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The targets button was pressed.
    void targetsRequested();

private:
    // The word count with its reading time where it fits, else the count
    // alone: a narrow pane would otherwise cut the count in the middle.
    // A resize fits the count the last refresh took again: summing a large
    // stack once per refresh is enough.
    void fitWordLabel();
    int roomForWordLabel() const;

    ProjectModel &m_model;
    Preferences &m_preferences;
    CountedItems m_counted;
    CompactSwitch *m_switch = nullptr;
    QLabel *m_mode = nullptr;
    QToolButton *m_markup = nullptr;
    QToolButton *m_targets = nullptr;
    ZoomControl *m_zoom = nullptr;
    qint64 m_words = 0;
    // What the targets glyph shows (its progress, the two colours and the
    // pixel ratio it is drawn in): the bar refreshes on every change of the model, mostly
    // with the same face, and drawing the ring anew each time cost more
    // than the rest of the refresh.
    struct GlyphFace {
        std::optional<double> fraction;
        QRgb secondary = 0;
        QRgb highlight = 0;
        qreal pixelRatio = 1;
        bool operator==(const GlyphFace &) const = default;
    };
    std::optional<GlyphFace> m_glyphFace;
    void readInBackground(const HeldItems &items) const;

    // Whether each counted document holds a tracked change: each text is
    // looked at once per change however often the bar is drawn; those not
    // open are read on a worker, one read of the whole list at a time.
    mutable IdTable<bool> m_changes;
    quint64 m_changesGeneration = 0;
    mutable std::optional<quint64> m_readingGeneration;
};

} // namespace velto
