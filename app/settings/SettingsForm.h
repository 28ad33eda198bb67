#pragma once

#include "app/panels/PanelWidgets.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QGridLayout;
class QBoxLayout;
class QLayout;

namespace velto {

// A settings pane's form: labelled rows (the label right-aligned on the
// left, the controls stacked on the leading edge beside it) with dividers
// between groups, inset by 16 points.
class SettingsForm final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsForm(QWidget *parent = nullptr);

    // A row; an empty label leaves the label column blank. The layout form
    // answers the widget that holds it.
    void addRow(const QString &label, QWidget *content);
    QWidget *addRow(const QString &label, QLayout *content);
    // Shows or hides a row (its label with it), or enables or disables it.
    void setRowVisible(QWidget *content, bool visible);
    void setRowEnabled(QWidget *content, bool enabled);
    void addDivider();
    // A line at the end that pushes the rows up.
    void finish();

    // A column of controls (4 points apart unless given).
    static QBoxLayout *column(int spacing = 4);
    // A line of controls, first baselines aligned (6 points apart unless given).
    static QBoxLayout *line(int spacing = 6);
    // A line holding the given widgets, then a stretch.
    static QBoxLayout *lineOf(std::initializer_list<QWidget *> widgets, int spacing = 6);

private:
    QGridLayout *m_grid;
    int m_row = 0;
    QHash<QWidget *, QWidget *> m_labels; // content -> its label
};

// A text wrapped at a fixed width that asks for the height its lines need:
// a form row aligns its content, so a plain wrapping label there would get
// the height of a guess and lose its last lines.
class WrappedText final : public ToneLabel {
    Q_OBJECT
public:
    WrappedText(PanelStyle::Tone tone, PanelStyle::TextStyle style, int width, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Its width is fixed, so its height is too: a layout asking for the
    // height at another width would get too few lines.
    bool hasHeightForWidth() const override { return false; }
};

} // namespace velto
