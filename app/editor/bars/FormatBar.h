#pragma once

#include <QFrame>
#include <QList>
#include <QString>

namespace velto {

// One row of formatting controls above or below the editor. Each control
// names a format action and posts it on the notification bus; the focused
// editor performs it. The bar never takes the keyboard focus, so a click
// leaves the writer's selection where it was.
class FormatBar final : public QFrame {
    Q_OBJECT
public:
    struct Control {
        QString group; // "inline", "block", "insert"
        QString icon;  // a freedesktop icon name
        QString fallback; // drawn when the icon theme has no such icon
        QString help;
        QString action;
    };
    struct ParagraphStyle {
        QString action;
        QString title;
    };
    static const QList<Control> &controls();
    static const QList<ParagraphStyle> &paragraphStyles();

    explicit FormatBar(QWidget *parent = nullptr);

protected:
    // A divider line over the top edge, wherever the bar sits.
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
