#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/HeldItems.h"
#include "app/window/state/ScriveningsGeometry.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QUuid>

class QLabel;
class QToolButton;

namespace velto {

class MarkdownEditor;
class Preferences;
class ProjectModel;

// The documents edited together, one section each under a header with its
// title: a vertical scroll through editors that each take the height of
// their text. Like a long list view it builds only what is on screen: a
// section is made when it scrolls into view (and a little ahead of it) and
// goes again once it is far away, unless the writer is in it or it holds
// edits to undo. Sections not built take the height their text is likely
// to need, and the place the writer looks at stays put when a guess turns
// out wrong. While the stack is hidden (a corkboard of the same folder)
// nothing is built at all, and a long new list waits for the stack to
// show. A keystroke, a rename or a setting reuses the sections there are.
class ScriveningsStack final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Up to this many documents, a list given while the stack is hidden is
    // made at once; a longer one waits for the stack to show.
    static constexpr qsizetype entriesMadeWithTheShow = 5000;

    ScriveningsStack(ProjectModel &model, Preferences &prefs, QWidget *parent = nullptr);
    ~ScriveningsStack() override;

    // Shows `items`: a new list starts at its top; the same list with
    // documents added or taken out keeps its sections and its place.
    void showDocuments(const HeldItems &items);
    // Rests: every editor writes its last keystrokes and the sections go.
    void clear();
    void applySettings();
    void syncTexts();
    void dismantle();

    QList<QUuid> documents() const;
    // The section's editor while it is built, else none.
    MarkdownEditor *editorFor(const QUuid &id) const;
    // Scrolls the document's section to the top and builds it.
    MarkdownEditor *revealDocument(const QUuid &id);
    QString titleFor(const QUuid &id) const;
    QToolButton *openAloneButtonFor(const QUuid &id) const;
    // How many sections are built now (benchmarks, tests).
    int builtSections() const;
    const ScriveningsGeometry &geometryOfSections() const { return m_geometry; }

signals:
    void openAloneRequested(const QUuid &id);

protected:
    // The pointer over a section's editor ends quiet typing, as over the
    // single editor; a section whose text grew or shrank is measured again.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Section {
        QUuid id;
        QWidget *widget = nullptr;
        QLabel *title = nullptr;
        QToolButton *openAlone = nullptr;
        MarkdownEditor *editor = nullptr;
    };
    struct Entry {
        qint64 characters = 0;
        Section section; // widget null while not built
    };

    void build(int index);
    void release(int index);
    // Lets a built section go (its editor writes its last keystrokes).
    void dropSection(Section &section);
    bool mayRelease(const Entry &entry) const;
    void refreshSection(Section &section, const BinderItem &item);
    // Builds what the screen shows now and schedules what lies just beyond.
    void updateSections();
    void buildAhead();
    // Measures the built sections and puts them in place; keeps the anchor.
    void relayout();
    void placeSections();
    void updateScrollRange();
    void measure(int index);
    // Keeps the caret of the section the writer is in on screen; while a
    // field of the section (its find bar) has the keyboard, the field too,
    // or first when `fieldFirst` (the field has just taken the keyboard).
    void revealCaret(MarkdownEditor *editor, bool fieldFirst = false);
    int indexOf(const QUuid &id) const;
    int indexOfWidget(const QObject *widget) const;
    // What an estimate reads besides the entry, taken once per list.
    struct Scale {
        int fixed = 0;
        double perUnit = 0;
    };
    Scale estimateScale() const;
    static int estimateFor(const Entry &entry, const Scale &scale);
    void reestimate();
    int sectionWidth() const;

    ProjectModel &m_model;
    Preferences &m_prefs;
    // The documents as the binder gave them, shared with the caller's list
    // (places in one copy of the folder, not a copy of each document), and
    // what the stack knows of each, at the same positions.
    HeldItems m_items;
    QList<Entry> m_entries;
    ScriveningsGeometry m_geometry;
    // What a section takes besides its text, and the pixels per unit of
    // text, learned from the sections measured.
    int m_fixedPart = 0;
    double m_measuredUnits = 0;
    double m_measuredPixels = 0;
    int m_estimateWidth = 0;
    bool m_adjusting = false;
    bool m_aheadQueued = false;
    // `m_items` came while the stack was hidden and nothing was listed
    // (more than entriesMadeWithTheShow of them): its entries wait for the
    // stack to show.
    bool m_entriesPending = false;
    // The project opening the sections' documents belong to: another
    // folder's documents of the same identifiers get sections of their own.
    quint64 m_opening = 0;
};

} // namespace velto
