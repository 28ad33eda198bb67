#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace velto {

class ProjectModel;
class ReviewBar;
class ReviewDiffView;

// What the review adds around the window's editor: the review bar above
// it while the window shows the bar, and the read-only review of the
// document's suggested edits in its place while the window reviews them
// (and the document has open ones). The editor's host tells it which
// document the editor shows.
class EditorReviewParts final : public QObject {
    Q_OBJECT
public:
    // The bar goes into `column` right below `header` (above the editor and
    // its format bar), the review right below the editor, in its place.
    EditorReviewParts(ProjectModel &model, QVBoxLayout &column, QWidget &header, QWidget &editor, QWidget &page);

    void showDocument(const std::optional<BinderItem> &item);

    ReviewBar *bar() const { return m_bar; }
    // The review shown in place of the editor, if any.
    ReviewDiffView *review() const;

private:
    void update();

    ProjectModel &m_model;
    QVBoxLayout &m_column;
    QWidget &m_editor;
    QWidget &m_page;
    ReviewBar *m_bar;
    QPointer<ReviewDiffView> m_review;
    std::optional<BinderItem> m_item;
};

} // namespace velto
