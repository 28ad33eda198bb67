/*
 * Lists the open files beside a document, with the outline of the current file or, during a
 * search, the matches in the open files. Edits, window changes and a new filter text go through
 * scheduleRefresh() to startRefresh(), which computes a snapshot on a background thread;
 * refreshNow() does the same at once on the calling thread. Both end in apply(), which stores the
 * snapshot with its models, sorts the files and calls rebuildSections(). The query lives in the
 * ProjectModel and not in the filter field, so field and list follow what the model publishes.
 * Work on windows and files goes out through optional hooks, each tested before it is called.
 */
#include "app/singlefile/SingleFileSidebar.h"

#include "app/singlefile/SingleFileRow.h"
#include "app/model/core/Preferences.h"
#include "app/model/navigation/TextReveal.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/search/ContextExcerpt.h"
#include "app/model/singlefile/SingleFileRenaming.h"
#include "app/panels/PanelWidgets.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// A clickable line of the sidebar (a match or a heading of the outline).
class SidebarLinkRow final : public QAbstractButton {
public:
    explicit SidebarLinkRow(QWidget *parent) : QAbstractButton(parent)
    {
        // With WA_Hover, Qt repaints the row when the pointer enters or leaves; paintEvent depends
        // on that, as it paints by underMouse().
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The labels inside the row paint themselves, so the button adds just a faint wash under
        // the pointer and nothing at all otherwise.
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.07f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(5, 0, -5, 0), 5, 5);
        painter.fillPath(path, fill);
    }
};

// The filter field on its capsule.
class FilterCapsule final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset of half a pixel keeps the 0.8 wide outline inside the widget, where it would
        // otherwise be cut at the edges. A radius of half the height makes the ends round.
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor stroke = PanelStyle::secondary(palette());
        stroke.setAlphaF(0.18f);
        painter.setPen(QPen(stroke, 0.8));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    }
};

} // namespace

SingleFileSidebar::SingleFileSidebar(ProjectModel &model, Preferences &prefs, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_model(&model), m_prefs(prefs), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("singleFileSidebar"));
    // Must be set before the widgets below are built, since currentFileCard(), bottomBar() and
    // updateSortButton() take their font sizes from it.
    m_base = OpenFileList::panelFontSize(m_prefs.stringValue(QStringLiteral("panelTextSize")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *sortBar = new QHBoxLayout;
    sortBar->setContentsMargins(12, 8, 12, 8);
    m_sortButton = new QToolButton(this);
    m_sortButton->setAutoRaise(true);
    m_sortButton->setPopupMode(QToolButton::InstantPopup);
    m_sortButton->setToolTip(tr("Choose how documents are sorted"));
    auto *sortMenu = new QMenu(m_sortButton);
    for (const OpenFileList::Sort sort : {OpenFileList::Sort::modified, OpenFileList::Sort::name})
        connect(sortMenu->addAction(OpenFileList::sortTitle(sort)), &QAction::triggered, this,
                [this, sort] { setSort(sort); });
    m_sortButton->setMenu(sortMenu);
    sortBar->addWidget(m_sortButton);
    sortBar->addStretch(1);
    column->addLayout(sortBar);
    column->addWidget(new Divider(this));

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(scroll);
    m_sections = new QVBoxLayout(m_content);
    m_sections->setContentsMargins(0, 0, 0, 12);
    m_sections->setSpacing(0);
    scroll->setWidget(m_content);
    // The rows wrap and cut their texts to the column: the content is as
    // wide as the visible area, never wider.
    m_viewport = scroll->viewport();
    // The first resize of the viewport already has to reach eventFilter(), which sets the width of
    // m_content; m_viewport is therefore assigned before the filter is installed.
    m_viewport->installEventFilter(this);
    column->addWidget(scroll, 1);
    column->addWidget(new Divider(this));
    column->addWidget(currentFileCard());
    // Creates m_filter and m_clear, which the handler of published() below uses without a test, so
    // it has to run before that connection is made.
    column->addWidget(bottomBar());

    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    // The timer is single shot: one run covers all the changes that came in while it was waiting.
    connect(m_refresh, &QTimer::timeout, this, &SingleFileSidebar::startRefresh);

    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"singleFileURL") {
            // Another file, or a new name: the filter starts again.
            if (m_model)
                m_model->setSearchQuery(QString());
            scheduleRefresh(0);
        } else if (name == u"searchQuery") {
            // When the change came from typing, the texts are already equal and setText() is
            // skipped, as it would move the cursor to the end. It matters for changes made
            // elsewhere, such as the clear button, which empties just the model's query.
            if (m_model && m_filter->text() != m_model->searchQuery())
                m_filter->setText(m_model->searchQuery());
            m_clear->setVisible(m_model && !m_model->searchQuery().isEmpty());
            scheduleRefresh();
        }
    });
    // A renaming changes how rows look and not what was computed, so the sections are rebuilt from
    // the stored snapshot without reading the files' texts again.
    connect(&SingleFileRenaming::shared(), &SingleFileRenaming::renamingChanged, this, [this] { rebuildSections(); });
    connect(&m_prefs, &Preferences::valueChanged, this, [this](const QString &key) {
        if (key != u"panelTextSize")
            return;
        m_base = OpenFileList::panelFontSize(m_prefs.stringValue(key));
        updateSortButton();
        rebuildSections();
    });
    if (m_hooks.onWindowsChanged)
        m_hooks.onWindowsChanged(this, [this] {
            // The set of open files may have changed, so the connections are renewed before the
            // list is computed again.
            watchOpenFiles();
            scheduleRefresh(0);
        });
    updateSortButton();
    watchOpenFiles();
    // The first list is computed on this thread, so the sidebar has its content when the
    // constructor returns.
    refreshNow();
}

SingleFileSidebar::~SingleFileSidebar() = default;

void SingleFileSidebar::setSort(OpenFileList::Sort sort)
{
    m_sort = sort;
    updateSortButton();
    // Computed at once, so the new order shows without the delay of the timer. The higher
    // generation also discards a background result that is still on its way.
    refreshNow();
}

void SingleFileSidebar::updateSortButton()
{
    // One step below the base size but not under 10: a base of 13 gives 12, a base of 10 stays at
    // 10. The other small texts use the same floor.
    m_sortButton->setFont(singleFileSidebarFont(font(), std::max(m_base - 1, 10), QFont::Medium));
    m_sortButton->setText(tr("Sort by ") + OpenFileList::sortTitle(m_sort) + QStringLiteral(" ▾"));
}

QList<ProjectModel *> SingleFileSidebar::shownFiles() const
{
    // Gives the files in the order shown; those destroyed since the last apply() are left out, so
    // the caller gets no null pointers.
    QList<ProjectModel *> files;
    for (const QPointer<ProjectModel> &model : m_files)
        if (model)
            files.append(model);
    return files;
}

SingleFileRow *SingleFileSidebar::rowOf(const ProjectModel &model) const
{
    // Null when the file has no row. The model serves just as a key here and is not read.
    return m_rows.value(&model);
}

// Every edit of any open file restarts one timer: the list, its dates and
// previews and the matches are worked out after the pause.
void SingleFileSidebar::watchOpenFiles()
{
    // Without this, each change of the windows would add a second set of connections to files that
    // stay open, and every edit would then call scheduleRefresh() several times.
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    // Without the hook the list holds the sidebar's own model, which is null once that model is
    // destroyed; the loop skips such entries.
    const QList<ProjectModel *> files = m_hooks.openFiles ? m_hooks.openFiles() : QList<ProjectModel *>{m_model.data()};
    for (ProjectModel *file : files) {
        if (!file)
            continue;
        m_watches << connect(&file->editTicker(), &EditTicker::tickChanged, this, [this] { scheduleRefresh(); });
        m_watches << connect(file, &ProjectModel::published, this, [this](const QString &name) {
            if (name == u"singleFileURL")
                scheduleRefresh(0);
        });
    }
}

void SingleFileSidebar::scheduleRefresh(int delay)
{
    // A timer that is already running is left alone, so steady typing cannot put the refresh off
    // for ever: edits made while it waits are covered by the same run. A delay of 0 does restart
    // it and so replaces a longer wait.
    if (delay == 0 || !m_refresh->isActive())
        m_refresh->start(delay);
}

namespace {

// The two lists run in parallel: inputs[i] has source i and belongs to models[i]. The compute step
// gets just the inputs and answers with source numbers, which lead back to the models. current is
// the source of the window's own file, or -1 when it is not among them.
struct SingleFileSources {
    QList<QPointer<ProjectModel>> models;
    QList<OpenFilesSnapshot::Input> inputs;
    int current = -1;
};

SingleFileSources collectSources(QList<ProjectModel *> files, ProjectModel *own)
{
    // The window's own file is listed from the start, also before its
    // window is registered with the others.
    if (own && !files.contains(own))
        files.prepend(own);
    SingleFileSources sources;
    for (ProjectModel *file : files) {
        if (!file || !file->isSingleFile())
            continue;
        OpenFilesSnapshot::Input input;
        // Taken before the model is appended, so the number equals the model's coming place.
        // Skipped entries use up no number: from a file, a null and another file come the sources
        // 0 and 1.
        input.source = int(sources.models.size());
        input.path = file->singleFileURL();
        // A model without a document still gets an entry with its path; its text and document ID
        // then keep their defaults.
        if (!file->root().children.isEmpty()) {
            input.documentID = file->root().children.first().id;
            input.text = file->documentText(input.documentID);
        }
        if (file == own)
            sources.current = input.source;
        sources.models.append(file);
        sources.inputs.append(input);
    }
    return sources;
}

} // namespace

void SingleFileSidebar::refreshNow()
{
    if (!m_model)
        return;
    // Makes background results of earlier requests out of date, so that none of them can replace
    // the one computed here.
    ++m_generation;
    const SingleFileSources sources =
        collectSources(m_hooks.openFiles ? m_hooks.openFiles() : QList<ProjectModel *>{m_model.data()}, m_model);
    apply(sources.models, OpenFilesSnapshot::compute(sources.inputs, m_model->searchQuery(), sources.current));
}

void SingleFileSidebar::startRefresh()
{
    if (!m_model)
        return;
    // The number travels with the request. If request 7 is still being computed when request 8
    // starts, m_generation is 8 by the time 7 comes back, and its result is dropped.
    const quint64 generation = ++m_generation;
    const SingleFileSources sources =
        collectSources(m_hooks.openFiles ? m_hooks.openFiles() : QList<ProjectModel *>{m_model.data()}, m_model);
    // The query and the texts are read here, on the sidebar's thread, so that the background work
    // touches neither the model nor the sidebar.
    const QString query = m_model->searchQuery();
    QPointer<SingleFileSidebar> self(this);
    // Copies of the texts go to the pool; the result comes back to this
    // thread and is shown only when no newer request was made meanwhile.
    BackgroundWork::start([self, generation, sources, query] {
        OpenFilesSnapshot::Result result = OpenFilesSnapshot::compute(sources.inputs, query, sources.current);
        // Posted to the application object because the sidebar may be destroyed during the work.
        // The guarded pointer is tested inside the queued call, on the thread where the sidebar
        // lives, so it cannot vanish between the test and its use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, models = sources.models, result = std::move(result)] {
                if (self && self->m_generation == generation)
                    self->apply(models, result);
            },
            Qt::QueuedConnection);
    });
}

void SingleFileSidebar::apply(const QList<QPointer<ProjectModel>> &models, const OpenFilesSnapshot::Result &result)
{
    // Models and snapshot are replaced together, and rebuildSections() then makes new match rows.
    // The source number a match row holds thus fits the m_sourceModels it looks into when clicked.
    m_sourceModels = models;
    m_snapshot = result;
    QList<OpenFileList::Entry> entries;
    for (const OpenFilesSnapshot::FileFacts &facts : result.files)
        entries.append({facts.path, facts.modified});
    m_files.clear();
    // sortedOrder() gives places in result.files, and the source found there leads to the model.
    // With sources 0 and 1 in result.files and the order 1, 0, m_files gets model 1 and then model
    // 0.
    for (const int index : OpenFileList::sortedOrder(entries, m_sort))
        m_files.append(models.value(result.files.at(index).source));
    rebuildSections();
}

void SingleFileSidebar::rebuildSections()
{
    // The rows of the open files are kept (a rename field keeps its text);
    // everything else is made again.
    for (SingleFileRow *row : std::as_const(m_rows))
        m_sections->removeWidget(row);
    while (QLayoutItem *item = m_sections->takeAt(0)) {
        // The stretch at the end is an item without a widget. Widgets are deleted later, since a
        // rebuild can start from a handler of one of them.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    QHash<const ProjectModel *, SingleFileRow *> rows;
    // All open paths are gathered first, because folderHint() gets them along with the path of the
    // row.
    QStringList openPaths;
    for (const OpenFilesSnapshot::FileFacts &facts : std::as_const(m_snapshot.files))
        if (!facts.path.isEmpty())
            openPaths.append(facts.path);

    const auto addFileList = [&] {
        m_sections->addWidget(sectionHeader(QStringLiteral("doc.on.doc"), tr("Document Binder"), m_files.size()));
        if (m_files.isEmpty()) {
            m_sections->addWidget(placeholder(m_model && m_model->searchQuery().isEmpty()
                                                  ? tr("No open text files.")
                                                  : tr("No files match this search.")));
            return;
        }
        for (const QPointer<ProjectModel> &file : std::as_const(m_files)) {
            if (!file)
                continue;
            // Taking the row out of m_rows marks it as used: what is left there at the end belongs
            // to files no longer shown.
            SingleFileRow *row = m_rows.take(file.data());
            if (!row)
                row = new SingleFileRow(*this, *file, m_content);
            const qsizetype source = m_sourceModels.indexOf(file);
            const OpenFilesSnapshot::FileFacts facts = m_snapshot.files.value(source);
            SingleFileRow::Facts shown;
            shown.path = file->singleFileURL();
            shown.name = QFileInfo(shown.path).fileName();
            shown.symbol = OpenFileList::symbolName(shown.path);
            shown.date = facts.modified;
            shown.preview = facts.preview;
            shown.hint = OpenFileList::folderHint(shown.path, openPaths, QDir::homePath());
            shown.current = file == m_model;
            shown.renaming = SingleFileRenaming::shared().isRenaming(shown.path);
            shown.base = m_base;
            m_sections->addWidget(row);
            // SingleFileRow::show(const Facts &) hides QWidget::show(), so the row is made visible
            // with setVisible().
            row->setVisible(true);
            row->show(shown);
            rows.insert(file.data(), row);
        }
    };

    // In search mode the matches stand above the file list and the outline is left out; otherwise
    // the outline follows the list.
    if (m_model && OpenFileSearch::isSearchMode(m_model->searchQuery())) {
        m_sections->addWidget(sectionHeader(QStringLiteral("text.magnifyingglass"), tr("Matches in Document Binder"),
                                            m_snapshot.hits.size()));
        if (m_snapshot.hits.isEmpty())
            m_sections->addWidget(placeholder(tr("No matches in open files.")));
        for (const OpenFileSearch::Hit &hit : std::as_const(m_snapshot.hits))
            m_sections->addWidget(hitRow(hit));
        addFileList();
    } else {
        addFileList();
        m_sections->addWidget(
            sectionHeader(QStringLiteral("list.bullet.indent"), tr("Outline"), m_snapshot.outline.size()));
        if (m_snapshot.outline.isEmpty())
            m_sections->addWidget(placeholder(tr("No headings in this file.")));
        for (const DocumentNavigator::Heading &heading : std::as_const(m_snapshot.outline))
            m_sections->addWidget(outlineRow(heading));
    }
    // Takes up the spare height, so that short lists stay at the top instead of spreading out.
    m_sections->addStretch(1);
    // Rows of windows that closed go with them.
    qDeleteAll(m_rows);
    m_rows = rows;
}

QWidget *SingleFileSidebar::sectionHeader(const QString &symbol, const QString &title, qsizetype count)
{
    auto *header = new QWidget(m_content);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(10, 12, 10, 5);
    row->setSpacing(5);
    row->addWidget(new SymbolLabel(symbol, PanelStyle::Tone::secondary, 11, header));
    const QFont font = singleFileSidebarFont(this->font(), std::max(m_base - 2, 10), QFont::DemiBold);
    auto *text = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, header);
    text->setFont(font);
    text->setText(title.toUpper());
    row->addWidget(text, 1);
    auto *number = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, header);
    number->setFont(font);
    number->setText(QString::number(count));
    row->addWidget(number);
    return header;
}

QWidget *SingleFileSidebar::placeholder(const QString &text)
{
    auto *label = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::body, m_content);
    label->setFont(singleFileSidebarFont(font(), std::max(m_base - 1, 10)));
    label->setText(text);
    label->setWordWrap(true);
    label->setContentsMargins(15, 6, 15, 6);
    return label;
}

QWidget *SingleFileSidebar::hitRow(const OpenFileSearch::Hit &hit)
{
    auto *row = new SidebarLinkRow(m_content);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(15, 5, 15, 5);
    column->setSpacing(2);
    auto *where = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, row);
    where->setFont(singleFileSidebarFont(font(), std::max(m_base - 2, 10), QFont::DemiBold));
    where->setText(tr("%1 · line %2").arg(hit.documentName).arg(hit.line));
    where->setElided(true);
    column->addWidget(where);
    auto *excerpt = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::body, row);
    excerpt->setFont(singleFileSidebarFont(font(), std::max(m_base - 1, 10)));
    // Two whole lines, never a line cut through, from a few words before
    // the match however far into its paragraph it lies.
    const QString query = m_model ? OpenFileSearch::trimmedQuery(m_model->searchQuery()) : QString();
    // Stays -1 when there is no query or the excerpt does not contain it; around() then gets a
    // range that starts at -1. Upper and lower case make no difference.
    const qsizetype at = query.isEmpty() ? -1 : hit.excerpt.indexOf(query, 0, Qt::CaseInsensitive);
    excerpt->setText(ContextExcerpt::around(hit.excerpt, TextRange(at, query.size())).text);
    excerpt->setMaximumLines(2);
    // Reserves two lines even when the excerpt fills one, so that all match rows have the same
    // height.
    excerpt->setMinimumHeight(2 * QFontMetrics(excerpt->font()).lineSpacing());
    column->addWidget(excerpt);
    // Lets clicks on the labels reach the row itself. It has to come after the labels are made, as
    // findChildren() finds just those that exist.
    for (QWidget *child : row->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->setAccessibleName(hit.documentName + u' ' + hit.excerpt);
    // Copied, because hit refers into m_snapshot, which the next apply() replaces, while the click
    // comes later.
    const int source = hit.source;
    const QUuid document = hit.documentID;
    const QString context = hit.excerpt;
    connect(row, &QAbstractButton::clicked, this, [this, source, query, document, context] {
        // Null when the file was closed after the search; the click then does nothing.
        ProjectModel *file = m_sourceModels.value(source);
        if (!file)
            return;
        activateFile(*file);
        TextReveal::reveal(*file, query, context, document, TextReveal::WhenSelected::nextTurn);
    });
    return row;
}

QWidget *SingleFileSidebar::outlineRow(const DocumentNavigator::Heading &heading)
{
    auto *row = new SidebarLinkRow(m_content);
    auto *line = new QHBoxLayout(row);
    // Each level below the first is set in by 12 pixels, up to five steps: level 1 starts at 15,
    // level 3 at 39, and level 6 or deeper at 75. A level under 1 counts as 1.
    line->setContentsMargins(15 + int(std::clamp<qint64>(heading.level - 1, 0, 5)) * 12, 4, 15, 4);
    auto *title = new ToneLabel(heading.level == 1 ? PanelStyle::Tone::primary : PanelStyle::Tone::secondary,
                                PanelStyle::TextStyle::body, row);
    title->setFont(singleFileSidebarFont(font(), m_base, heading.level == 1 ? QFont::DemiBold : QFont::Normal));
    title->setText(heading.title.isEmpty() ? tr("Untitled heading") : heading.title);
    title->setElided(true);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(title, 1);
    row->setAccessibleName(title->text());
    // The heading's own text and not the label's: a row that reads "Untitled heading" has an empty
    // text here, and a click on it does nothing.
    const QString text = heading.title;
    connect(row, &QAbstractButton::clicked, this, [this, text] {
        if (!m_model || m_model->root().children.isEmpty() || text.isEmpty())
            return;
        TextReveal::reveal(*m_model, text, text, m_model->root().children.first().id);
    });
    return row;
}

QWidget *SingleFileSidebar::currentFileCard()
{
    auto *outer = new QWidget(this);
    auto *margins = new QVBoxLayout(outer);
    margins->setContentsMargins(8, 7, 8, 7);
    auto *card = new QFrame(outer);
    card->setObjectName(QStringLiteral("currentFileCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    row->addWidget(new SymbolLabel(QStringLiteral("externaldrive"), PanelStyle::Tone::secondary, 14, card), 0,
                   Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(3);
    auto *title = new QLabel(tr("Standalone File"), card);
    title->setFont(singleFileSidebarFont(font(), std::max(m_base - 1, 10), QFont::DemiBold));
    text->addWidget(title);
    // A link that wraps in a narrow sidebar rather than a button that cuts
    // its words off.
    auto *reveal = new QLabel(QStringLiteral("<a href=\"reveal\">%1</a>").arg(tr("Show in File Manager")), card);
    reveal->setObjectName(QStringLiteral("revealInFileManager"));
    reveal->setTextFormat(Qt::RichText);
    reveal->setWordWrap(true);
    reveal->setToolTip(tr("Show the file in the file manager"));
    reveal->setFont(singleFileSidebarFont(font(), std::max(m_base - 2, 10)));
    // The link's address is just a marker. QLabel does not open links unless told to, so it
    // reports the click here, and the path is read from the model at that moment.
    connect(reveal, &QLabel::linkActivated, this, [this] {
        if (m_model && !m_model->singleFileURL().isEmpty())
            revealFile(m_model->singleFileURL());
    });
    text->addWidget(reveal);
    row->addLayout(text, 1);
    margins->addWidget(card);
    return outer;
}

QWidget *SingleFileSidebar::bottomBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(9, 0, 10, 9);
    row->setSpacing(8);

    auto *capsule = new FilterCapsule(bar);
    auto *inner = new QHBoxLayout(capsule);
    inner->setContentsMargins(10, 4, 6, 4);
    inner->setSpacing(7);
    inner->addWidget(new SymbolLabel(QStringLiteral("line.3.horizontal.decrease.circle"), PanelStyle::Tone::secondary,
                                     14, capsule));
    m_filter = new QLineEdit(capsule);
    m_filter->setFrame(false);
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setAccessibleName(tr("Filter open files and search their text"));
    m_filter->setFont(singleFileSidebarFont(font(), m_base));
    m_filter->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A transparent base lets the capsule painted by FilterCapsule show through the field.
    QPalette clear = m_filter->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    m_filter->setPalette(clear);
    if (m_model)
        m_filter->setText(m_model->searchQuery());
    // textEdited is emitted for the user's typing and not for setText(), so text copied from the
    // model into the field is not sent back to it.
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_model)
            m_model->setSearchQuery(text);
    });
    inner->addWidget(m_filter, 1);
    m_clear = new QToolButton(capsule);
    m_clear->setAutoRaise(true);
    m_clear->setIcon(PanelStyle::symbol(QStringLiteral("xmark.circle.fill"), PanelStyle::secondary(palette()), 14));
    m_clear->setToolTip(tr("Clear filter"));
    m_clear->setVisible(m_model && !m_model->searchQuery().isEmpty());
    // Clears the query in the model; the field and this button follow through the handler of
    // published().
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (m_model)
            m_model->setSearchQuery(QString());
    });
    inner->addWidget(m_clear);
    row->addWidget(capsule, 1);

    auto *search = new QToolButton(bar);
    search->setAutoRaise(true);
    search->setIcon(PanelStyle::symbol(QStringLiteral("magnifyingglass"), PanelStyle::secondary(palette()), 16));
    search->setToolTip(tr("Search open files (Ctrl+Shift+F)"));
    search->setAccessibleName(tr("Search"));
    connect(search, &QToolButton::clicked, this, &SingleFileSidebar::startSearch);
    row->addWidget(search);

    auto *add = new QToolButton(bar);
    add->setAutoRaise(true);
    add->setIcon(PanelStyle::symbol(QStringLiteral("plus"), PanelStyle::secondary(palette()), 16));
    add->setToolTip(tr("New file (click) — or open an existing one (arrow)"));
    add->setAccessibleName(tr("New or open a file"));
    // The button has two parts: a click on its face makes a new file through the connection below,
    // while the arrow opens the menu.
    add->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(add);
    connect(menu->addAction(PanelStyle::symbol(QStringLiteral("folder"), palette().color(QPalette::WindowText)),
                            tr("Open File…")),
            &QAction::triggered, this, [this] {
                if (m_hooks.openFile)
                    m_hooks.openFile();
            });
    connect(menu->addAction(PanelStyle::symbol(QStringLiteral("doc.badge.plus"), palette().color(QPalette::WindowText)),
                            tr("New File…")),
            &QAction::triggered, this, [this] {
                if (m_hooks.newFile)
                    m_hooks.newFile();
            });
    add->setMenu(menu);
    connect(add, &QToolButton::clicked, this, [this] {
        if (m_hooks.newFile)
            m_hooks.newFile();
    });
    row->addWidget(add);
    return bar;
}

void SingleFileSidebar::activateFile(ProjectModel &model)
{
    // Nothing happens for the sidebar's own file, so a click on the current row does not raise the
    // window again.
    if (&model != m_model && m_hooks.bringToFront)
        m_hooks.bringToFront(model);
}

void SingleFileSidebar::beginRename(ProjectModel &model)
{
    // A file is renamed through its own window.
    if (&model != m_model) {
        activateFile(model);
        return;
    }
    // The field is not opened here: a row opens it when rebuildSections() finds that isRenaming()
    // is true for its path.
    SingleFileRenaming::shared().begin(model.singleFileURL());
}

void SingleFileSidebar::revealFile(const QString &path)
{
    if (m_hooks.reveal && !path.isEmpty())
        m_hooks.reveal(path);
}

void SingleFileSidebar::closeFile(ProjectModel &model)
{
    if (m_hooks.closeWindow)
        m_hooks.closeWindow(model);
}

void SingleFileSidebar::startSearch()
{
    QPointer<QLineEdit> field = m_filter;
    // The focus is set after 50 milliseconds, not within the click or command that led here. The
    // field is guarded, as it may be gone by then.
    QTimer::singleShot(50, this, [field] {
        if (field) {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
        }
    });
}

bool SingleFileSidebar::eventFilter(QObject *watched, QEvent *event)
{
    // The content gets exactly the viewport's width, so long texts are cut or wrapped rather than
    // widening it. The event is passed on and not consumed, so the scroll area still handles its
    // own resizing.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        m_content->setFixedWidth(m_viewport->width());
    return QWidget::eventFilter(watched, event);
}

void SingleFileSidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        update();
}

} // namespace velto
