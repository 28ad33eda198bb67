/*
 * Shows a project's notes as a live graph in a top-level window with search, zoom and settings. A
 * rebuild gathers what it needs from the model on the calling thread, hands copies to background
 * work that reads the notes and builds the graph, then returns the result through the event loop
 * to the canvas, the physics, the counts and the legend. The controls write only to the shared
 * preferences; the window listens for changed values and rebuilds, reheats or repaints as each one
 * needs. A generation number lets just the newest rebuild show its graph. A static table keyed by
 * the model's address finds the open window again.
 */
#include "app/navigation/graph/GraphWindow.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/navigation/graph/GraphCanvas.h"
#include "app/navigation/graph/GraphPhysics.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/WindowKeys.h"

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// Handed to the physics in place of the canvas's size, so resizing the window leaves the layout
// alone.
const QSizeF layoutArea(1600, 1200);

// One graph window per project model, while it is open.
QHash<const ProjectModel *, QPointer<GraphWindow>> &graphWindows()
{
    // Holds QPointers, so an entry whose window has been deleted reads as null instead of
    // dangling. The key is used as an address and is not dereferenced through this table.
    static QHash<const ProjectModel *, QPointer<GraphWindow>> windows;
    return windows;
}

// The setting names are plain ASCII, so Latin-1 converts them exactly; the result can be compared
// with the name that the preferences' change signal carries.
QString key(const char *name) { return QString::fromLatin1(name); }

// A continuous slider over a range of doubles, stored at every move.
QSlider *settingSlider(Preferences &preferences, const char *name, double low, double high, double fallback,
                       QWidget *parent)
{
    // QSlider works in whole numbers, so the range is cut into 1000 steps and a value is kept to
    // the nearest step. With a range of 0.2 to 3.0, the value 1.0 becomes 0.8 / 2.8 * 1000 =
    // 285.7, so position 286, which converts back to 1.0008.
    constexpr int steps = 1000;
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, steps);
    const double value = preferences.doubleValue(key(name), fallback);
    // The value is clamped first, so a stored number outside the range puts the handle at an end.
    // This runs before the connection below, so merely building the slider does not write the
    // rounded value back to the preferences.
    slider->setValue(int(std::round((std::clamp(value, low, high) - low) / (high - low) * steps)));
    // The lambda keeps the bare name pointer and a reference to the preferences: the name has to
    // be a string that lives on, as the literals in Keys do, and the preferences must outlive the
    // parent, whose destruction ends the connection.
    QObject::connect(slider, &QSlider::valueChanged, parent, [&preferences, name, low, high](int position) {
        preferences.setDouble(key(name), low + (high - low) * position / double(steps));
    });
    return slider;
}

QCheckBox *settingToggle(Preferences &preferences, const char *name, bool fallback, const QString &title,
                         QWidget *parent)
{
    auto *toggle = new QCheckBox(title, parent);
    // Set before connecting, so showing the stored state does not store it again. The fallback has
    // to match the one used where the setting is read, or an unset box would show the opposite of
    // what the graph does.
    toggle->setChecked(preferences.boolValue(key(name), fallback));
    QObject::connect(toggle, &QCheckBox::toggled, parent,
                     [&preferences, name](bool on) { preferences.setBool(key(name), on); });
    return toggle;
}

} // namespace

// The physics is made in the initializer list because the canvas takes a reference to it. The
// rebuild comes last: it updates the overlay and later fills the legend, counts and canvas, so all
// of these must exist by then.
GraphWindow::GraphWindow(ProjectModel &model, Preferences &preferences)
    : QWidget(nullptr, Qt::Window), m_model(&model), m_preferences(preferences), m_physics(new GraphPhysics(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    WindowKeys::closeWithKeyboard(*this);
    setWindowTitle(tr("Graph View \u2014 %1").arg(model.projectName()));
    setMinimumSize(760, 520);
    resize(1100, 800);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 12, 18, 12);
    header->setSpacing(12);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(tr("Graph View"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    titles->addWidget(title);
    auto *hint = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    hint->setText(tr("Click a note to open it \u2014 drag to pan, pinch or scroll to zoom. Orphans wear a ring."));
    titles->addWidget(hint);
    header->addLayout(titles, 1);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search notes\u2026"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(170);
    header->addWidget(m_search);
    m_counts = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, this);
    header->addWidget(m_counts);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    auto *area = new QWidget(this);
    // Canvas, legend and notice share cell 0,0 of the grid and so overlap; the ones created later
    // lie on top of the canvas.
    auto *stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    m_canvas = new GraphCanvas(*m_physics, area);
    stack->addWidget(m_canvas, 0, 0);
    m_legend = new QWidget(area);
    // Lets clicks, drags and scrolling over the legend reach the canvas beneath it.
    m_legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this the translucent backdrop that showGraph puts in the palette would not be
    // painted.
    m_legend->setAutoFillBackground(true);
    stack->addWidget(m_legend, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_laying = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, area);
    m_laying->setText(tr("Laying out the graph\u2026"));
    stack->addWidget(m_laying, 0, 0, Qt::AlignCenter);
    outer->addWidget(area, 1);
    outer->addWidget(new Divider(this));

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(18, 12, 18, 12);
    toolbar->setSpacing(12);
    m_tags = settingToggle(preferences, Keys::showTags, false, tr("Tags as hubs"), this);
    m_tags->setToolTip(tr("Tags join the graph as colored hubs connecting the documents that carry them"));
    toolbar->addWidget(m_tags);
    m_local = settingToggle(preferences, Keys::localMode, false, tr("Local graph"), this);
    m_local->setToolTip(tr("Show only the current note and its neighborhood (Depth in Display controls)"));
    toolbar->addWidget(m_local);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    refresh->setAutoDefault(false);
    toolbar->addWidget(refresh);
    auto *controls = new QToolButton(this);
    controls->setText(tr("Forces and Display\u2026"));
    controls->setToolTip(tr("Forces and display"));
    toolbar->addWidget(controls);
    toolbar->addStretch(1);
    const auto button = [&](const QString &text, const QString &tip) {
        auto *made = new QPushButton(text, this);
        made->setAutoDefault(false);
        made->setToolTip(tip);
        toolbar->addWidget(made);
        return made;
    };
    QPushButton *fit = button(tr("Fit"), tr("Fit the whole graph in the window"));
    QPushButton *zoomOut = button(QStringLiteral("\u2212"), tr("Zoom out (Ctrl+\u2212, or scroll)"));
    QPushButton *zoomIn = button(QStringLiteral("+"), tr("Zoom in (Ctrl++, or scroll)"));
    QPushButton *reset = button(QStringLiteral("1:1"), tr("Reset zoom (Ctrl+0)"));
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    toolbar->addWidget(done);
    outer->addLayout(toolbar);

    connect(refresh, &QPushButton::clicked, this, &GraphWindow::rebuild);
    connect(fit, &QPushButton::clicked, m_canvas, &GraphCanvas::fitToWindow);
    connect(reset, &QPushButton::clicked, m_canvas, &GraphCanvas::fitToWindow);
    // The two zoom factors are reciprocal, 0.8 * 1.25 = 1, so one step out undoes one step in. The
    // shortcuts below use the same pair.
    connect(zoomOut, &QPushButton::clicked, this, [this] { m_canvas->zoomAroundCenter(0.8); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { m_canvas->zoomAroundCenter(1.25); });
    connect(done, &QPushButton::clicked, this, &QWidget::close);
    // The zoom keys, in this window only.
    for (const auto &[sequence, factor] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25},
                                           std::pair{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1.25},
                                           std::pair{QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8}}) {
        // Ctrl with the equals key is bound beside Ctrl with plus because many keyboards have plus
        // on that key only with Shift.
        auto *shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [this, factor = factor] { m_canvas->zoomAroundCenter(factor); });
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, m_canvas,
            &GraphCanvas::fitToWindow);
    // Escape is Done, as in a dialog: the window is no dialog, and its
    // default button takes no key of its own.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_search, &QLineEdit::textChanged, m_canvas, &GraphCanvas::setFilter);
    buildSettingsPanel();
    connect(controls, &QToolButton::clicked, this, [this, controls] {
        // The size is settled first because the move depends on the height. A panel 400 high goes
        // to 404 above the button's top left corner, which leaves a gap of 4. The position is
        // global because a popup is a window of its own.
        m_settings->adjustSize();
        m_settings->move(controls->mapToGlobal(QPoint(0, -m_settings->height() - 4)));
        m_settings->show();
    });
    // Called by the canvas with the id of the note to open. The graph may outlast its model for a
    // moment, hence the check.
    m_canvas->openDocument = [this](const QUuid &id) {
        if (!m_model)
            return;
        m_model->setEditorSelection({id});
        // The host may be null or no widget; the cast then gives null and the note is still
        // selected and revealed, just without raising a window.
        if (auto *window = qobject_cast<QWidget *>(m_model->hostWindow())) {
            window->raise();
            window->activateWindow();
        }
        m_model->revealSelectionInBinder();
    };
    connect(&preferences, &Preferences::valueChanged, this, &GraphWindow::settingChanged);
    connect(m_physics, &GraphPhysics::positionsChanged, this, &GraphWindow::updateOverlay);
    rebuild();
}

GraphWindow::~GraphWindow()
{
    // The physics is a child and is deleted only later, by the base class, so it is still valid
    // here. Stopping it here also covers a window that is deleted without a close event.
    m_physics->stop();
}

GraphWindow *GraphWindow::windowOf(const ProjectModel &model)
{
    // A model with no entry gives a default QPointer, so the answer is null both for a window that
    // was never opened and for one already deleted.
    return graphWindows().value(&model).data();
}

GraphWindow *GraphWindow::open(ProjectModel &model)
{
    GraphWindow *window = windowOf(model);
    if (!window) {
        window = new GraphWindow(model, model.preferences());
        graphWindows().insert(&model, window);
        // The project's window going closes its graph too.
        connect(&model, &QObject::destroyed, window, &QWidget::close);
    }
    // Set on every opening, so a window that was already open takes up a project name changed
    // since it was made.
    window->setWindowTitle(tr("Graph View \u2014 %1").arg(model.projectName()));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void GraphWindow::closeEvent(QCloseEvent *event)
{
    m_physics->stop();
    // Deletion on close is deferred, so the entry is taken out at once: opening the graph again
    // straight away makes a new window instead of finding the one about to go. When the model
    // itself is being destroyed, m_model already reads null and the entry is left; its QPointer
    // turns null with the window, and a later insert for the same address replaces it.
    if (m_model)
        graphWindows().remove(m_model.data());
    QWidget::closeEvent(event);
}

// Walks the whole binder on the calling thread and only plans each text; the reading itself is
// left to the background work in rebuild. Folders, resources, bibliography and metadata items are
// left out.
QList<PlannedText> GraphWindow::plannedNotes() const
{
    QList<PlannedText> list;
    if (!m_model)
        return list;
    ProjectModel &model = *m_model;
    const std::optional<BinderItem> trash = model.trashFolder();
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth)
        if (item.isFolder || item.isResource || item.isBib() || item.isMetadata())
            continue;
        // Without a trash folder the optional is empty and nothing is dropped here.
        if (trash && trash->find(item.id))
            continue;
        // The open document's text, else its file; only files that lie in
        // the project are ever read.
        list.append(planText(model, item));
    }
    return list;
}

void GraphWindow::rebuild()
{
    if (!m_model)
        return;
    // Settings are read afresh each time, so a caller only has to store a value and call rebuild.
    // The fallbacks repeat those given to the toggles and the spin box.
    LinkGraph::Settings settings;
    settings.showTags = m_preferences.boolValue(key(Keys::showTags), false);
    settings.showOrphans = m_preferences.boolValue(key(Keys::showOrphans), true);
    settings.localMode = m_preferences.boolValue(key(Keys::localMode), false);
    settings.localDepth = int(m_preferences.integerValue(key(Keys::localDepth), 1));
    const QList<PlannedText> planned = plannedNotes();
    const IdTable<QString> clusters = LinkGraph::clusterNames(m_model->root());
    // The tag index is built only when tags are shown; otherwise an empty map goes to the graph
    // builder.
    const QMap<QString, QList<QUuid>> tags = settings.showTags ? m_model->buildTagIndex()
                                                                : QMap<QString, QList<QUuid>>();
    // The selection as it is now. Nothing in this window listens for it to change, so a new focus
    // is taken up at the next rebuild.
    const std::optional<QUuid> focus = m_model->primarySelectionID();
    // Marks this run as the newest. If run 5 is still reading when run 6 starts, the result of 5
    // finds m_generation at 6 and is dropped, so a slow old run cannot replace a newer graph.
    const quint64 generation = ++m_generation;
    m_reading = true;
    updateOverlay();
    QPointer<GraphWindow> self(this);
    // Everything is captured by value, so the work uses neither the model nor the window. It
    // carries the QPointer along but tests it only back on the application's thread.
    BackgroundWork::start([self, generation, planned, clusters, tags, settings, focus] {
        QList<LinkGraph::Document> documents;
        documents.reserve(planned.size());
        for (const PlannedText &note : planned)
            documents.append({note.id, note.title, note.read()});
        const LinkGraph::Graph graph = LinkGraph::build(documents, clusters, tags, settings, focus);
        // Posted to the application object and not to the window, which may be deleted while the
        // notes are being read.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, graph] {
                // Widgets are deleted on this same thread, so the window cannot vanish between the
                // test and the call. A dropped result leaves m_reading set, and the newest run
                // clears it.
                if (self && self->m_generation == generation)
                    self->showGraph(graph);
            },
            Qt::QueuedConnection);
    });
}

// Reached only for the newest generation. Canvas and physics get their stored values before the
// graph itself, so a new graph starts out with the current settings.
void GraphWindow::showGraph(const LinkGraph::Graph &graph)
{
    m_reading = false;
    m_canvas->nodeScale = m_preferences.doubleValue(key(Keys::nodeScale), 1.0);
    m_canvas->labelZoom = m_preferences.doubleValue(key(Keys::labelZoom), 0.9);
    m_canvas->showArrows = m_preferences.boolValue(key(Keys::arrows), true);
    m_canvas->clusterColors = m_preferences.boolValue(key(Keys::clusterColors), true);
    m_canvas->setGraph(graph);
    m_physics->repel = m_preferences.doubleValue(key(Keys::repel), 1.0);
    m_physics->linkDistance = m_preferences.doubleValue(key(Keys::linkDistance), 1.0);
    m_physics->centerPull = m_preferences.doubleValue(key(Keys::centerPull), 1.0);
    // The physics gets just a node count and the edges, so its positions belong to the nodes by
    // their order in the graph; canvas and physics must be given the same graph.
    m_physics->setGraph(int(graph.nodes.size()), graph.edges, layoutArea);
    // Tag hubs are nodes too but are not counted as notes. The number of links beside it counts
    // all edges, including any that lead to tags.
    const qsizetype notes = std::count_if(graph.nodes.begin(), graph.nodes.end(),
                                          [](const LinkGraph::Node &node) { return !node.isTag; });
    m_counts->setText(tr("Notes: %1 \u00B7 links: %2").arg(notes).arg(graph.edges.size()));

    // The legend of folder colours.
    delete m_legend->layout();
    // A widget accepts a new layout only once its old one is gone, and deleting a layout leaves
    // its labels behind, so these are deleted separately. Only direct children are listed, since a
    // nested one would already have gone with its parent.
    for (QWidget *child : m_legend->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    const QList<std::pair<QString, int>> entries = LinkGraph::legend(graph, m_canvas->clusterColors);
    // On a backdrop of the canvas's colour: readable over the notes and
    // links behind it.
    QPalette backdrop = palette();
    QColor base = backdrop.color(QPalette::Base);
    base.setAlphaF(0.85);
    backdrop.setColor(QPalette::Window, base);
    m_legend->setPalette(backdrop);
    auto *column = new QVBoxLayout(m_legend);
    column->setContentsMargins(18, 10, 18, 18);
    column->setSpacing(3);
    for (const auto &[name, count] : entries) {
        Q_UNUSED(count)
        auto *entry = new QLabel(m_legend);
        entry->setTextFormat(Qt::RichText);
        entry->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
        // The label is rich text, so the folder name is escaped: a folder called A<B would
        // otherwise be read as markup. Both values go in through one arg call, which leaves a %1
        // inside a folder name as it stands.
        entry->setText(QStringLiteral("<span style=\"color:%1\">\u25CF</span>&nbsp;%2")
                           .arg(LinkGraph::tagColor(u"folder:"_qs + name).name(), name.toHtmlEscaped()));
        column->addWidget(entry);
    }
    // An empty legend would still show its margins as a blank box over the canvas.
    m_legend->setVisible(!entries.isEmpty());
    updateOverlay();
}

void GraphWindow::updateOverlay()
{
    // Also runs whenever the physics reports new positions, so the notice goes once the reading is
    // over and the first positions exist.
    m_laying->setVisible(m_reading || m_physics->positions().isEmpty());
}

// Sorts a change by what it costs: what shapes the graph reads all notes again, a force only sets
// the present layout moving again, and the looks need just a repaint. Other names are ignored, as
// the preferences hold more than the graph's settings.
void GraphWindow::settingChanged(const QString &changed)
{
    if (changed == key(Keys::showTags) || changed == key(Keys::showOrphans) || changed == key(Keys::localMode)
        || changed == key(Keys::localDepth)) {
        rebuild();
        return;
    }
    if (changed == key(Keys::repel) || changed == key(Keys::linkDistance) || changed == key(Keys::centerPull)) {
        m_physics->repel = m_preferences.doubleValue(key(Keys::repel), 1.0);
        m_physics->linkDistance = m_preferences.doubleValue(key(Keys::linkDistance), 1.0);
        m_physics->centerPull = m_preferences.doubleValue(key(Keys::centerPull), 1.0);
        m_physics->reheat();
        return;
    }
    if (changed == key(Keys::nodeScale) || changed == key(Keys::labelZoom) || changed == key(Keys::arrows)
        || changed == key(Keys::clusterColors)) {
        m_canvas->nodeScale = m_preferences.doubleValue(key(Keys::nodeScale), 1.0);
        m_canvas->labelZoom = m_preferences.doubleValue(key(Keys::labelZoom), 0.9);
        m_canvas->showArrows = m_preferences.boolValue(key(Keys::arrows), true);
        const bool colours = m_preferences.boolValue(key(Keys::clusterColors), true);
        // This branch also serves node size, label zoom and arrows, so the colour setting is
        // compared first; otherwise each move of those sliders would read every note again.
        if (colours != m_canvas->clusterColors) {
            m_canvas->clusterColors = colours;
            rebuild(); // the legend follows
        }
        m_canvas->update();
    }
}

void GraphWindow::buildSettingsPanel()
{
    // Made once and kept: as a popup it hides on a click outside, and the controls button shows
    // the same panel again. Being a child, it is deleted with the window.
    m_settings = new QFrame(this, Qt::Popup);
    static_cast<QFrame *>(m_settings)->setFrameShape(QFrame::StyledPanel);
    m_settings->setFixedWidth(300);
    auto *column = new QVBoxLayout(m_settings);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    const auto heading = [&](const QString &text) {
        auto *label = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, m_settings);
        QFont bold = label->font();
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
        label->setText(text);
        column->addWidget(label);
    };
    heading(tr("Forces"));
    auto *forces = new QFormLayout;
    forces->addRow(tr("Repel"), settingSlider(m_preferences, Keys::repel, 0.2, 3.0, 1.0, m_settings));
    forces->addRow(tr("Link distance"), settingSlider(m_preferences, Keys::linkDistance, 0.4, 2.5, 1.0, m_settings));
    forces->addRow(tr("Center pull"), settingSlider(m_preferences, Keys::centerPull, 0.2, 3.0, 1.0, m_settings));
    column->addLayout(forces);
    column->addWidget(new Divider(m_settings));
    heading(tr("Display"));
    auto *display = new QFormLayout;
    display->addRow(tr("Node size"), settingSlider(m_preferences, Keys::nodeScale, 0.5, 2.0, 1.0, m_settings));
    display->addRow(tr("Labels from zoom"), settingSlider(m_preferences, Keys::labelZoom, 0.3, 2.0, 0.9, m_settings));
    column->addLayout(display);
    column->addWidget(settingToggle(m_preferences, Keys::showOrphans, true, tr("Show orphans"), m_settings));
    column->addWidget(settingToggle(m_preferences, Keys::arrows, true, tr("Arrows on links"), m_settings));
    column->addWidget(settingToggle(m_preferences, Keys::clusterColors, true, tr("Color by folder"), m_settings));
    auto *depthRow = new QHBoxLayout;
    depthRow->addWidget(new QLabel(tr("Local depth:"), m_settings));
    auto *depth = new QSpinBox(m_settings);
    depth->setRange(1, 3);
    depth->setValue(int(std::clamp<qint64>(m_preferences.integerValue(key(Keys::localDepth), 1), 1, 3)));
    // Connected after the value is set, so building the panel stores nothing. A change made by the
    // user returns through settingChanged, which rebuilds the graph.
    connect(depth, &QSpinBox::valueChanged, this,
            [this](int value) { m_preferences.setInteger(key(Keys::localDepth), value); });
    depthRow->addWidget(depth);
    depthRow->addStretch(1);
    column->addLayout(depthRow);
}

} // namespace velto
