#pragma once

#include <QObject>

class QWidget;

namespace velto {

// Every window and popover of the application fits the screen it opens
// on: as it is shown, a window larger than the screen's free area is made
// smaller (never below its minimum size), and a window or popover placed
// partly off the screen is moved onto it. A window the program did not
// place is left where the window manager puts it. Installed once on the
// application.
class ScreenFitting final : public QObject {
    Q_OBJECT
public:
    explicit ScreenFitting(QObject *parent = nullptr);

    // Fits one window now (what showing it does).
    static void fit(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velto
