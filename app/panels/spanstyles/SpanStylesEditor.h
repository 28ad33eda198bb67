#pragma once

#include "app/model/spanstyles/SpanStyle.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace velto {

// The span style list editor: one row per style (its selector, its look and,
// for the colour looks, its colour), "Add Span Style" and "Reset to
// Defaults". It edits the list it was given and announces every change;
// storing the list is its owner's business (the application-wide list at
// once, a project's list when the project settings are saved).
class SpanStylesEditor final : public QWidget {
    Q_OBJECT
public:
    explicit SpanStylesEditor(QWidget *parent = nullptr);

    void setStyles(const QList<SpanStyle> &styles);
    const QList<SpanStyle> &styles() const { return m_styles; }

    // The list's actions, as the buttons run them.
    void addStyle();
    void removeStyle(const QUuid &id);
    void resetToDefaults();
    // Sets the colour of the style `id` (as the colour well does).
    void setColour(const QUuid &id, qint64 rgb);

    QPushButton *addButton() const { return m_add; }
    QPushButton *resetButton() const { return m_reset; }

signals:
    void stylesChanged();

private:
    void rebuildRows();
    QWidget *makeRow(const SpanStyle &style);
    void edit(const QUuid &id, const std::function<void(SpanStyle &)> &change);
    void chooseColour(const QUuid &id);
    void updateReset();

    QList<SpanStyle> m_styles;
    QVBoxLayout *m_rows;
    QPushButton *m_add;
    QPushButton *m_reset;
};

} // namespace velto
