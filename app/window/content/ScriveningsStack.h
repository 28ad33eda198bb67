#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QScrollArea>
#include <QUuid>

class QLabel;
class QToolButton;

namespace velto {

class MarkdownEditor;
class Preferences;
class ProjectModel;

// The documents edited together, one section each under a header with its
// title: a vertical scroll through editors that each take the height of
// their text. Sections are made only when the list of documents changes;
// a keystroke, a rename or a setting reuses them.
class ScriveningsStack final : public QScrollArea {
    Q_OBJECT
public:
    ScriveningsStack(ProjectModel &model, Preferences &prefs, QWidget *parent = nullptr);
    ~ScriveningsStack() override;

    // Shows `items` (opening their documents when the list changed).
    void showDocuments(const QList<BinderItem> &items);
    // Rests: every editor writes its last keystrokes and the sections go.
    void clear();
    void applySettings();
    void syncTexts();
    void dismantle();

    QList<QUuid> documents() const;
    MarkdownEditor *editorFor(const QUuid &id) const;
    QString titleFor(const QUuid &id) const;
    QToolButton *openAloneButtonFor(const QUuid &id) const;

signals:
    void openAloneRequested(const QUuid &id);

protected:
    // The pointer over a section's editor ends quiet typing, as over the
    // single editor.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Section {
        QUuid id;
        QWidget *widget = nullptr;
        QLabel *title = nullptr;
        QToolButton *openAlone = nullptr;
        MarkdownEditor *editor = nullptr;
    };
    Section makeSection(const BinderItem &item, bool first);
    void refreshSection(Section &section, const BinderItem &item);
    const Section *section(const QUuid &id) const;

    ProjectModel &m_model;
    Preferences &m_prefs;
    QWidget *m_content;
    QList<Section> m_sections;
};

} // namespace velto
