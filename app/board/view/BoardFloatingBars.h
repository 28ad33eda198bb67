#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QFrame>
#include <QLineEdit>
#include <QWidget>
#include <optional>

class QPushButton;
class QToolButton;

namespace velto {

struct CardStyle;

// The small controls that float over the freeform board next to what they
// act on: the toolbar of a selected connector, its label field, the bar of
// the crop editor and the New Linked Object picker.

// A thin upright line between groups of a floating bar, in the palette's
// separator colour at paint time (so it follows a theme change).
class BarDivider final : public QWidget {
public:
    BarDivider(int height, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A 12 × 12 circle in a palette colour (gray for a name it does not know).
QIcon colourSwatch(const QString &name, bool dark);

// The selected connector's toolbar: the arrowhead switch, the colour menu
// ("Default", then the seven palette colours) and delete.
class ConnectorToolbar final : public QWidget {
    Q_OBJECT
public:
    explicit ConnectorToolbar(QWidget *parent = nullptr);
    void showConnector(const BoardItem &connector, bool dark);
    QToolButton *directionButton() const { return m_direction; }
    QToolButton *colourButton() const { return m_colour; }
    QToolButton *deleteButton() const { return m_delete; }

signals:
    void directionToggled();
    void colourChosen(const std::optional<QString> &name);
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *m_direction;
    QToolButton *m_colour;
    QToolButton *m_delete;
    bool m_dark = false;
};

// A connector's label edited in place: Return and a click elsewhere keep
// what was typed (empty removes the label), Escape keeps the label it had.
// It answers once.
class ConnectorLabelField final : public QLineEdit {
    Q_OBJECT
public:
    ConnectorLabelField(const QString &initial, QWidget *parent = nullptr);
    const QString &initial() const { return m_initial; }

signals:
    void committed(const QString &label);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void commit(const QString &label);
    QString m_initial;
    bool m_done = false;
};

// "Cancel" and "Done" under an image being cropped.
class CropBar final : public QWidget {
    Q_OBJECT
public:
    explicit CropBar(QWidget *parent = nullptr);
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *doneButton() const { return m_done; }

signals:
    void cancelled();
    void done();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_cancel;
    QPushButton *m_done;
};

// What a connector dropped on empty board can become: a sticky note, a text
// box, a rectangle, an ellipse, a triangle or a diamond. Closing it without
// a choice makes nothing.
class LinkedObjectPicker final : public QFrame {
    Q_OBJECT
public:
    explicit LinkedObjectPicker(QWidget *parent = nullptr);
    static const QList<BoardItem::Kind> &kinds();
    QToolButton *button(BoardItem::Kind kind) const;

signals:
    void chosen(BoardItem::Kind kind);
    void dismissed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QList<QToolButton *> m_buttons;
    bool m_chose = false;
};

} // namespace velto
