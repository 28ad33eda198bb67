#pragma once

#include <QWidget>

namespace velto {

class CompositionBackgroundLoader;
class Preferences;

// The writing room's backdrop over the whole window: the paper colour of
// the appearance it is drawn in; the chosen picture filling the window
// (cropped, never stretched), frosted (a blurred copy) when asked for, with
// the paper over it at 38 % (22 % frosted); and the paper grain tiled at
// 70 %. It follows the backdrop settings and the palette as they change.
class CompositionBackdrop final : public QWidget {
    Q_OBJECT
public:
    CompositionBackdrop(Preferences &prefs, QWidget *parent = nullptr);

    // Reads the picture named by "compositionBackgroundPath" again.
    void loadBackgroundImage();
    bool hasPicture() const;
    CompositionBackgroundLoader &loader() const { return *m_loader; }
    bool isDarkAppearance() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Preferences &m_prefs;
    CompositionBackgroundLoader *m_loader;
};

} // namespace velto
