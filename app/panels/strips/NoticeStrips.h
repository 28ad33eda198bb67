#pragma once

#include "app/panels/strips/NoticeStripRules.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace velto {

class EditingLocks;
class Preferences;
class ProjectModel;
class SymbolButton;
class SymbolLabel;
class ToneLabel;

// A one-line notice above an open document: someone else (or the same
// writer on another computer) has it open, or is editing it right now.
// Hidden, taking no room, while nobody else does. Recomputed when the
// locks or the model change; "right now" is judged at that moment.
class LockNoticeStrip : public QWidget {
    Q_OBJECT
public:
    LockNoticeStrip(EditingLocks &locks, ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    void setDocument(const QUuid &documentID);
    const NoticeStripRules::LockPresentation &presentation() const { return m_presentation; }
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<EditingLocks> m_locks;
    QPointer<ProjectModel> m_model;
    QUuid m_documentID;
    NoticeStripRules::LockPresentation m_presentation;
    SymbolLabel *m_symbol;
    ToneLabel *m_text;
};

// The notice above a document that opened read-only because its file could
// not be read or lies outside the project: why, in the writer's words, so an
// editor that takes no typing never looks like a fault. Hidden, taking no
// room, above an editable document.
class ReadOnlyNoticeStrip : public QWidget {
    Q_OBJECT
public:
    ReadOnlyNoticeStrip(ProjectModel &model, QWidget *parent = nullptr);

    void setDocument(const std::optional<QUuid> &documentID);
    void refresh();
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<ProjectModel> m_model;
    std::optional<QUuid> m_documentID;
    SymbolLabel *m_symbol;
    ToneLabel *m_text;
};

// The notice above an open metadata document whose front matter pandoc
// would refuse or that has something worth a look: a summary line with
// Show/Hide, and the first eight problems on request. Checked after every
// edit, with Quarto's rules while the compile renderer is "quarto".
class MetadataNoticeStrip : public QWidget {
    Q_OBJECT
public:
    MetadataNoticeStrip(ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    const NoticeStripRules::FrontMatterPresentation &presentation() const { return m_presentation; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildRows();

    QPointer<ProjectModel> m_model;
    QUuid m_documentID;
    bool m_expanded = false;
    NoticeStripRules::FrontMatterPresentation m_presentation;
    SymbolLabel *m_symbol;
    ToneLabel *m_summary;
    SymbolButton *m_toggle;
    QWidget *m_rows;
    QVBoxLayout *m_rowsLayout;
};

} // namespace velto
