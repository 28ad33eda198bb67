#pragma once

#include "app/panels/PanelRowDelegate.h"

#include <QFont>
#include <QList>
#include <QUuid>
#include <optional>

namespace velto {

class OutlineItemModel;
class ProjectModel;
struct BinderItem;

// Draws an outline row: the title line (disclosure, icon, title) with the
// synopsis beneath it, then the Label, Status, Section Type, Words and
// Target cells; rows are indented by depth. The title-only form draws the
// title line alone. The geometry it draws with is also where the outline
// finds what a click hit.
class OutlineRowDelegate final : public PanelRowDelegate {
    Q_OBJECT
public:
    static constexpr int indentPerLevel = 22;
    static constexpr int leadingInset = 8;
    static constexpr int verticalInset = 3;
    static constexpr int disclosureWidth = 12;
    static constexpr int iconSize = 14;
    static constexpr int lineSpacing = 6;
    static constexpr int synopsisInset = 20;
    static constexpr int synopsisMinHeight = 30;

    OutlineRowDelegate(ProjectModel &model, QObject *parent = nullptr);

    // The "panelTextSize" setting: the titles' size.
    void setPanelTextSize(const QString &size);
    // The row being dragged is drawn dimmed.
    void setDraggedID(const std::optional<QUuid> &id) { m_dragged = id; }
    // The row whose synopsis is being edited makes room for four lines.
    void setEditingSynopsis(const std::optional<QUuid> &id) { m_editingSynopsis = id; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Within the title cell of a row of `depth`.
    QRect contentRect(const QRect &cell, int depth) const;
    QRect disclosureRect(const QRect &cell, int depth) const;
    QRect iconRect(const QRect &cell, int depth) const;
    QRect titleRect(const QRect &cell, int depth) const;
    QRect synopsisRect(const QRect &cell, int depth, bool titleOnly) const;
    QFont titleFont(const QFont &base, bool folder) const;
    QFont synopsisFont(const QFont &base) const;

private:
    // What the rows' heights are made of, measured once per face: the
    // outline asks for the height of every row, and measuring text for
    // each would cost the whole outline on every layout.
    struct Measures {
        QFont base;
        int titlePointSize = 0;
        int titleLine = 0;
        int synopsisLine = 0;
    };
    const Measures &measures(const QFont &base) const;
    int titleLineHeight(const QFont &base) const;
    void paintTitleCell(QPainter *painter, const QStyleOptionViewItem &option, const BinderItem &item, int depth,
                        const RowColors &colors, bool titleOnly) const;
    void paintMetaCell(QPainter *painter, const QStyleOptionViewItem &option, const BinderItem &item, int column,
                       const RowColors &colors) const;

    ProjectModel &m_model;
    int m_titlePointSize = 13;
    std::optional<QUuid> m_dragged;
    std::optional<QUuid> m_editingSynopsis;
    mutable QList<Measures> m_measures;
};

} // namespace velto
