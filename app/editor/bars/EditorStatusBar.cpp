/*
 * Keeps the strip's labels, menu, word count and target glyph in step with the model and the
 * preferences. Changes come in as signals, and refresh() then sets the widgets from current
 * values; the switch and the markup menu write to the model or the preferences and never keep a
 * choice themselves. Whether a counted document holds a tracked change is remembered per id in
 * m_changes, filled at once from open texts and later from files read on a worker. Two generation
 * numbers decide when such a read may start, and its results come back through the application's
 * event loop.
 */
#include "app/editor/bars/EditorStatusBar.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/bars/StatusBarTexts.h"
#include "app/editor/bars/TargetGlyph.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/rules/EditorPreferences.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/DeferredFile.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/targets/WritingTargets.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QPointer>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace velto {

namespace EP = EditorPreferences;

namespace {

// A complete insertion, deletion or substitution; comments and highlights
// are no tracked changes.
bool holdsTrackedChange(const QString &text)
{
    // The spans are parsed only for a text that passes this first test, and a text that fails it
    // counts as holding no change.
    if (!TrackedMarks::holdsChanges(text))
        return false;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    return std::any_of(spans.cbegin(), spans.cend(), [](const CriticMarkup::Span &span) {
        return span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion
            || span.kind == CriticMarkup::Kind::substitution;
    });
}

} // namespace

// Builds the row from left to right and connects the signals before the closing refresh(), which
// needs the child widgets and the markup menu to exist.
EditorStatusBar::EditorStatusBar(ProjectModel &model, Preferences &preferences, CountedItems counted, QWidget *parent)
    : QWidget(parent), m_model(model), m_preferences(preferences), m_counted(std::move(counted))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(5);
    m_switch = new CompactSwitch(tr("Suggesting"), this);
    m_mode = new QLabel(this);
    m_mode->setToolTip(tr("Suggesting records your edits as reviewable insertions and deletions; Editing writes "
                          "straight into the text."));
    row->addWidget(m_switch);
    row->addWidget(m_mode);

    m_markup = new QToolButton(this);
    m_markup->setAutoRaise(true);
    m_markup->setPopupMode(QToolButton::InstantPopup);
    m_markup->setIcon(QIcon::fromTheme(QStringLiteral("view-visible")));
    m_markup->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_markup->setToolTip(tr("How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / "
                            "{-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with "
                            "insertions still marked and a margin change bar), or No Markup (clean, as if accepted)."));
    auto *menu = new QMenu(m_markup);
    auto *group = new QActionGroup(menu);
    // The order full, simple, clean fixes the action positions 0, 1 and 2 that refresh() uses to
    // tick the current mode.
    for (const EP::MarkupMode mode : {EP::MarkupMode::full, EP::MarkupMode::simple, EP::MarkupMode::clean}) {
        QAction *action = menu->addAction(EP::title(mode));
        action->setCheckable(true);
        group->addAction(action);
        // Choosing a mode only writes the preference. The bar follows through the valueChanged
        // connection below, so a change made elsewhere takes the same path.
        connect(action, &QAction::triggered, this,
                [this, mode] { m_preferences.setString(QString::fromLatin1(EP::Keys::markupMode), EP::rawValue(mode)); });
    }
    m_markup->setMenu(menu);
    row->addWidget(m_markup);
    row->addStretch(1);

    m_targets = new QToolButton(this);
    m_targets->setAutoRaise(true);
    m_targets->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(m_targets);
    row->addStretch(1);
    m_zoom = new ZoomControl(m_preferences, this);
    row->addWidget(m_zoom);

    connect(m_switch, &CompactSwitch::toggled, this, [this](bool on) {
        m_model.setTrackingChanges(on);
        refresh();
    });
    connect(m_targets, &QToolButton::clicked, this, &EditorStatusBar::targetsRequested);
    connect(&m_model, &ProjectModel::published, this, &EditorStatusBar::refresh);
    // A document's text changed: what it holds is looked at again.
    connect(&DocumentTextEvents::of(m_model), &DocumentTextEvents::textChanged, this, [this](const QUuid &id) {
        // Dropping the entry makes the next hasTrackedChanges() look at the document again. For
        // one that is not open, the reading generation is emptied too, since otherwise the current
        // generation would count as already read and no new read would start.
        m_changes.remove(id);
        // Not open: its file is read again with whatever else is unknown.
        if (!m_model.documents().isOpen(id))
            m_readingGeneration.reset();
    });
    connect(&m_preferences, &Preferences::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(EP::Keys::markupMode))
            refresh();
    });
    refresh();
}

// Adds up cached counts and counts no text itself. A document without a cached count adds 0, so
// 1200, none and 300 give 1500.
qint64 EditorStatusBar::wordTotal() const
{
    qint64 total = 0;
    // The items as held: no look-up per document of a large stack, and the
    // list shares the holder's places rather than copying them.
    const HeldItems counted = m_counted();
    for (const BinderItem &item : counted)
        total += m_model.cachedWordCount(item).value_or(0);
    return total;
}

namespace {

// The reading time is added from one word upward; at zero the label is the count alone.
QString wordLabelFor(qint64 words, bool withReadingTime)
{
    QString label = StatusBarTexts::wordText(words);
    if (withReadingTime && words >= 1)
        label += QStringLiteral(" · ") + StatusBarTexts::readingTimeText(words);
    return label;
}

} // namespace

QString EditorStatusBar::wordLabel() const
{
    return wordLabelFor(wordTotal(), true);
}

// The width left for the targets button once the margins, the other shown widgets and one spacing
// for each are taken off. At width 600 with the markup button hidden and hints of 100, 60 and 120,
// used is 20 + 105 + 65 + 125 = 315, which leaves 285. The result can be negative in a very narrow
// pane, and then the short label is chosen.
int EditorStatusBar::roomForWordLabel() const
{
    const QMargins margins = layout()->contentsMargins();
    int used = margins.left() + margins.right();
    for (const QWidget *widget : {static_cast<const QWidget *>(m_switch), static_cast<const QWidget *>(m_mode),
                                  static_cast<const QWidget *>(m_markup), static_cast<const QWidget *>(m_zoom)}) {
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // while the bar or its window is not yet shown, and the room would come out too large.
        if (!widget->isHidden())
            used += widget->sizeHint().width() + layout()->spacing();
    }
    return width() - used;
}

// Sets the long label first because the button's size hint, icon included, can only be measured
// with the text in place. It uses m_words from the last refresh and sums nothing.
void EditorStatusBar::fitWordLabel()
{
    m_targets->setText(wordLabelFor(m_words, true));
    if (m_targets->sizeHint().width() > roomForWordLabel())
        m_targets->setText(wordLabelFor(m_words, false));
}

void EditorStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitWordLabel();
}

// While changes are being tracked the second test is not run, so this call starts no file read
// then.
bool EditorStatusBar::showsMarkupMenu() const
{
    return m_model.isTrackingChanges() || hasTrackedChanges();
}

// Answers from what is known now. A document whose file is still unread counts as holding nothing,
// and the worker calls refresh() later if it finds a change. The method is const but fills the
// mutable cache.
bool EditorStatusBar::hasTrackedChanges() const
{
    // Known documents are looked at again only when their text changed;
    // those not open are read on a worker, never here (a stack of
    // thousands would read them all on every key).
    bool found = false;
    bool unread = false;
    const HeldItems counted = m_counted();
    for (const BinderItem &item : counted) {
        const QUuid &id = item.id;
        auto known = m_changes.constFind(id);
        if (known == m_changes.constEnd()) {
            if (const std::optional<QString> open = m_model.documents().text(id)) {
                known = m_changes.insert(id, holdsTrackedChange(*open));
            } else {
                // An item without a file name has nothing to read, so it must not ask for a read.
                unread = unread || (item.fileName && !item.fileName->isEmpty());
                continue;
            }
        }
        // The loop goes on after the first hit, so that open texts further down enter the cache
        // and unread files are noticed in the same pass.
        if (*known)
            found = true;
    }
    // An empty reading generation equals no number, so the first read may start. Storing the
    // number before starting keeps later refreshes from queuing the same read again while it runs.
    if (unread && m_readingGeneration != m_changesGeneration) {
        m_readingGeneration = m_changesGeneration;
        readInBackground(counted);
    }
    return found;
}

// Both steps are needed. With generation 3 already read, clearing alone would leave 3 equal to 3
// and the unopened files would stay unread; at 4 the next hasTrackedChanges() starts a new read.
// Nothing is redrawn here, so the caller has to refresh.
void EditorStatusBar::forgetTrackedChanges()
{
    m_changes.clear();
    ++m_changesGeneration;
}

// Runs in three stages: it gathers what is needed on the calling thread, reads files on a worker,
// and merges the answers back on the application's thread.
void EditorStatusBar::readInBackground(const HeldItems &items) const
{
    QPointer<const EditorStatusBar> self(this);
    // A bar of a closed pane may outlive its window's model by a turn.
    QPointer<ProjectModel> model(&m_model);
    // The list and what is known are shared with the worker, not copied:
    // the window's thread spends nothing per document of a large stack.
    // Each file is named and confined on the worker as it reads, so a
    // stack of thousands makes no system call here.
    const IdTable<bool> known = m_changes;
    const QString folder = m_model.projectURL();
    // A window without a project folder (a single file) names its file
    // here, as the model does.
    QList<std::pair<QUuid, DeferredFile>> named;
    // DeferredFile::of() takes the model, so it has to be called here and not on the worker. With
    // a project folder this list stays empty, and just one of the worker's two loops has work.
    if (folder.isEmpty()) {
        for (const BinderItem &item : items) {
            if (!known.contains(item.id) && item.fileName && !item.fileName->isEmpty())
                named.append({item.id, DeferredFile::of(m_model, item)});
        }
    }
    // The worker uses the captured copies and does not dereference the two guarded pointers; they
    // are passed on to the queued call, which checks them.
    BackgroundWork::start([self, model, items, known, folder, named] {
        IdTable<bool> found;
        const auto read = [&found](const QUuid &id, const DeferredFile &file) {
            // Each file tried gets an entry, even one with an empty path or without readable text,
            // so it counts as known and is not tried again on each refresh.
            const QString path = file.path();
            found.insert(id, !path.isEmpty() && holdsTrackedChange(readTextFile(path).value_or(QString())));
        };
        for (const auto &[id, file] : named)
            read(id, file);
        if (!folder.isEmpty()) {
            for (const BinderItem &item : items) {
                if (!known.contains(item.id) && item.fileName && !item.fileName->isEmpty())
                    read(item.id, DeferredFile::inFolder(folder, item));
            }
        }
        // The application object serves as the context because the bar may be gone by the time the
        // worker finishes. The queued call runs on that object's thread, where widgets may be
        // touched.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, model, found] {
                if (!self || !model)
                    return;
                // This method is const and so is the pointer it captured, while refresh() is not
                // const.
                auto *bar = const_cast<EditorStatusBar *>(self.data());
                bool any = false;
                for (auto it = found.cbegin(); it != found.cend(); ++it) {
                    // Opened meanwhile: its text says what it holds now.
                    if (!bar->m_changes.contains(it.key()) && !bar->m_model.documents().isOpen(it.key())) {
                        bar->m_changes.insert(it.key(), it.value());
                        any = any || it.value();
                    }
                }
                // An answer of false leaves the markup button as it was, so a refresh is worth its
                // cost only when a change was found.
                if (any)
                    bar->refresh();
            },
            Qt::QueuedConnection);
    });
}

// The order matters: the mode text and the markup button's text and visibility come before
// fitWordLabel(), which measures them to find the room for the count.
void EditorStatusBar::refresh()
{
    const bool suggesting = m_model.isTrackingChanges();
    m_switch->setOn(suggesting);
    m_mode->setText(StatusBarTexts::modeText(suggesting));
    m_mode->setForegroundRole(suggesting ? QPalette::Highlight : QPalette::PlaceholderText);
    const EP::MarkupMode mode = EP::markupModeSetting(m_preferences);
    m_markup->setText(EP::shortTitle(mode));
    const QList<QAction *> actions = m_markup->menu()->actions();
    // Matches the order in which the constructor added the actions. The group is exclusive, so
    // ticking one clears the others.
    const int index = mode == EP::MarkupMode::full ? 0 : mode == EP::MarkupMode::simple ? 1 : 2;
    if (index < actions.size())
        actions.at(index)->setChecked(true);
    m_markup->setVisible(showsMarkupMenu());
    m_words = wordTotal();
    fitWordLabel();
    // The live target glyph: progress toward the goal that applies now.
    const std::optional<WritingTargets::Progress> progress = WritingTargets::liveProgress(m_model);
    // Without progress the fraction is empty, which makes the icon a plain target instead of a
    // ring.
    const GlyphFace face{
        progress ? std::optional<double>(WritingTargets::ringFraction(progress->done, progress->goal)) : std::nullopt,
        palette().color(QPalette::PlaceholderText).rgba(), palette().color(QPalette::Highlight).rgba(),
        qGuiApp ? qGuiApp->devicePixelRatio() : 1.0};
    // m_glyphFace starts empty, so the first refresh draws. The colours are part of the
    // comparison, so a new palette redraws the glyph even when the progress stands still.
    if (face != m_glyphFace) {
        m_glyphFace = face;
        m_targets->setIcon(TargetGlyph::icon(face.fraction, palette()));
    }
    m_targets->setToolTip(tr("Writing targets — set goals for this document, the draft and today's session")
                          + u'\n' + WritingTargets::liveHelpText(m_model));
}

void EditorStatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A palette change can arrive while the constructor is still building. m_zoom is the last
    // child made, so once it is set the widgets that refresh() touches exist.
    if (event->type() == QEvent::PaletteChange && m_zoom)
        refresh();
}

} // namespace velto
