#pragma once

#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace velto {

// The Suggesting pane: how tracked changes show, how finely they are
// recorded, the snapshot when Suggesting starts, and how they are coloured.
class SuggestingPane final : public QWidget {
    Q_OBJECT
public:
    explicit SuggestingPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);
};

// The Writing pane: the author name, live co-editing, typing aids, the
// Style Check's own terms, reading aloud and the extra Clean Up Text steps.
class WritingPane final : public QWidget {
    Q_OBJECT
public:
    explicit WritingPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QComboBox *voicePicker() const { return m_voice; }

private:
    QLineEdit *m_name = nullptr;
    QComboBox *m_voice = nullptr;
};

// The Canvas pane: the freeform board's background, grid and zoom, new
// sticky notes and connectors, and the links the manuscript map draws.
class CanvasPane final : public QWidget {
    Q_OBJECT
public:
    explicit CanvasPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    QSlider *zoom() const { return m_zoom; }
    QPushButton *resetZoom() const { return m_reset; }
    QString zoomText() const;
    // Copies a picture into the program's folder as the board background
    // ("CanvasBackground.<extension>", earlier ones removed) and stores its
    // path; nothing when the copy fails.
    static std::optional<QString> adoptBackgroundPicture(Preferences &prefs, const QString &picture,
                                                         const QString &folder);
    static QString backgroundFolder(const StorageLocations &locations);

private:
    Preferences &m_prefs;
    SettingsEnvironment m_environment;
    QSlider *m_zoom = nullptr;
    QPushButton *m_reset = nullptr;
    QLabel *m_zoomText = nullptr;
};

} // namespace velto
