#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

class ProjectModel;

// Distraction-free composition of one project window and the freeform
// board's single-annotation selection and background picture. Over the
// freeform board a request enters the board composition (the canvas fills
// the window or the screen); elsewhere it enters the editor composition,
// the writing room. The state is the window's own: another window, and the
// editors it shows, know nothing of it. Main thread only.
class CompositionState final : public QObject {
    Q_OBJECT
public:
    // `groupViewMode` and `projectURL` read the window's current values.
    CompositionState(std::function<QString()> groupViewMode, std::function<QString()> projectURL,
                     QObject *parent = nullptr);

    // The state of the window that shows `model`, made with the model the
    // first time it is asked for and kept with it.
    static CompositionState &of(ProjectModel &model);

    bool isComposition() const { return m_isComposition; }
    bool compositionEntersWindowed() const { return m_compositionEntersWindowed; }
    // The windowed entry, asked for once: the room takes it and clears it.
    bool takeEntersWindowed() { return std::exchange(m_compositionEntersWindowed, false); }
    // The window's frame before the room narrowed it or took it to full
    // screen (none while nothing is to be restored).
    const std::optional<QRect> &frameBeforeComposition() const { return m_frameBeforeComposition; }
    void setFrameBeforeComposition(const std::optional<QRect> &frame) { m_frameBeforeComposition = frame; }
    bool isCanvasComposition() const { return m_isCanvasComposition; }
    bool isCanvasFullScreen() const { return m_isCanvasFullScreen; }

    void enterComposition(bool windowed);
    // Leaves the board composition when it is on (only that), otherwise the
    // editor composition.
    void exitComposition();
    void toggleComposition(bool windowed);

    const IdSet &selectedBoardAnnotationIDs() const { return m_selectedBoardAnnotationIDs; }
    void setSelectedBoardAnnotationIDs(const IdSet &ids);
    std::optional<QUuid> singleSelectedBoardAnnotationID() const;
    void selectBoardAnnotation(const std::optional<QUuid> &id);

    // A path relative to the project folder, or empty.
    QString boardBackgroundImage() const { return m_boardBackgroundImage; }
    void setBoardBackgroundImage(const QString &relativePath);
    // The picture's path, or nothing without a picture or project folder.
    std::optional<QString> boardBackgroundImageURL() const;

signals:
    // A published value changed; `name` is the property's name.
    void published(const QString &name);

private:
    void publish(const char *name) { emit published(QString::fromLatin1(name)); }
    void setComposition(bool value);

    std::optional<QRect> m_frameBeforeComposition;
    std::function<QString()> m_groupViewMode;
    std::function<QString()> m_projectURL;
    bool m_isComposition = false;
    bool m_compositionEntersWindowed = false;
    bool m_isCanvasComposition = false;
    bool m_isCanvasFullScreen = false;
    IdSet m_selectedBoardAnnotationIDs;
    QString m_boardBackgroundImage;
};

} // namespace velto
