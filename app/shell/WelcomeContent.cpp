/*
 * Builds the welcome page, a column of buttons beside a scrolling list of recent projects, and
 * gives windows their welcome or project content. The page's constructor makes the lasting widgets
 * once; refresh() then reads the recents from the preferences, leaves out those the cloud section
 * already covers, and has rebuildRows() make the rows anew. Clicks go to the model's sheets, to
 * the file panels or to their window manager. Each time the page is shown it refreshes, and one
 * turn of the event loop later it sizes its window and calls the shown handler, through which the
 * factory asks about the editor's look.
 */
#include "app/shell/WelcomeContent.h"

#include "app/model/commands/DesktopReveal.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectSheets.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/welcome/WelcomeRecents.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/settings/WritingPresetRow.h"
#include "app/shell/CloudShell.h"
#include "app/shell/FilePanels.h"
#include "app/shell/WindowFrames.h"
#include "app/shell/WelcomeImport.h"
#include "app/shell/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QSet>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// welcomeButton() adds 24 to this, so each of the three buttons is 204 pixels wide, with or
// without an arrow part.
constexpr int welcomeButtonWidth = 180;
constexpr int recentsColumnWidth = 270;

// One recent project: the whole rounded row takes the click; its labels
// let the mouse through to it.
class WelcomeRecentRow final : public QAbstractButton {
public:
    WelcomeRecentRow(const QString &folder, QWidget *parent) : QAbstractButton(parent), m_folder(folder)
    {
        setCursor(Qt::PointingHandCursor);
        setToolTip(QDir::toNativeSeparators(folder));
        setAccessibleName(WelcomeRecents::displayName(folder));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(1);
        auto *line = new QHBoxLayout;
        line->setSpacing(5);
        auto *name = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::body, this);
        QFont nameFont = name->font();
        nameFont.setWeight(QFont::Medium);
        name->setFont(nameFont);
        name->setText(WelcomeRecents::displayName(folder));
        name->setElided(true);
        line->addWidget(name, 1);
        if (const QString tag = WelcomeRecents::extensionTag(folder); !tag.isEmpty()) {
            auto *badge = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, this);
            QFont badgeFont = badge->font();
            badgeFont.setWeight(QFont::DemiBold);
            badge->setFont(badgeFont);
            badge->setText(tag);
            badge->setContentsMargins(4, 1, 4, 1);
            badge->setAutoFillBackground(false);
            badge->setObjectName(QStringLiteral("extensionTag"));
            line->addWidget(badge);
            // Kept for paintEvent(), which paints the tag's rounded background behind this label.
            // It stays null for a folder without a tag, and nothing is painted then.
            m_badge = badge;
        }
        column->addLayout(line);
        auto *location = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
        location->setText(WelcomeRecents::locationText(folder, QDir::homePath()));
        location->setElided(true);
        location->setToolTip(QDir::toNativeSeparators(folder));
        column->addWidget(location);
        // Must come after the last label is made: findChildren() sees only what exists by now, and
        // a label added later would take the clicks meant for the row.
        for (QWidget *child : findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QString &folder() const { return m_folder; }
    // Both sizes come from the layout the constructor installs, so the row is as tall as its
    // labels and margins need.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    // QAbstractButton draws nothing itself, so the row paints its own fill, focus outline and tag.
    // The labels are children and are painted afterwards, on top. The fill is the text colour at 6
    // % opacity, or 12 % under the mouse, so it follows a light or a dark palette without a colour
    // of its own.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor text = palette().color(QPalette::WindowText);
        QColor fill = text;
        fill.setAlphaF(underMouse() ? 0.12 : 0.06);
        QPainterPath path;
        // The half-pixel inset keeps the outline near the edge from being cut in half: a row of
        // 246 by 44 gives a path from (0.5, 0.5) to (245.5, 43.5).
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.fillPath(path, fill);
        if (hasFocus()) {
            QPen pen(palette().color(QPalette::Highlight), 1.5);
            painter.setPen(pen);
            painter.drawPath(path);
        }
        if (m_badge) {
            QColor tagFill = text;
            tagFill.setAlphaF(0.1);
            QPainterPath tag;
            tag.addRoundedRect(QRectF(m_badge->geometry()), 3, 3);
            painter.fillPath(tag, tagFill);
        }
    }
    void enterEvent(QEnterEvent *event) override
    {
        // The fill depends on underMouse(), so entering and leaving must each ask for a repaint,
        // or the row would keep its old shade.
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    QString m_folder;
    QPointer<QLabel> m_badge;
};

// A big button with a primary action and, from its arrow, a menu.
QToolButton *welcomeButton(const QString &text, const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(help);
    // The symbol is drawn in the palette's colour of this moment and does not follow later
    // changes; updateColours() draws it again.
    button->setIcon(PanelStyle::symbol(symbol, parent->palette().color(QPalette::ButtonText), 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The starting mode, in which a click acts and the arrow opens the menu. The constructor
    // changes it for the two buttons that work otherwise.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setFixedWidth(welcomeButtonWidth + 24);
    button->setMinimumHeight(34);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

// What is built here lives as long as the page; only the contents of m_rows are replaced later.
// The model is watched through a guarded pointer in the click handlers, while the panels are held
// by reference and must outlive the page.
WelcomeContent::WelcomeContent(FilePanels &panels, ProjectModel &model, QWidget *parent)
    : QWidget(parent), m_panels(panels), m_model(model)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *main = new QWidget(this);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    column->addStretch(1);

    auto *icon = new QLabel(main);
    icon->setPixmap(QApplication::windowIcon().pixmap(84, 84));
    icon->setFixedSize(84, 84);
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto *title = new QLabel(QStringLiteral("Velto Writer"), main);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);

    m_tagline = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, main);
    m_tagline->setText(tr("Structured long-form writing\nin Markdown & Typst."));
    m_tagline->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_tagline);

    auto *actions = new QVBoxLayout;
    actions->setContentsMargins(0, 8, 0, 0);
    actions->setSpacing(8);
    m_newProject = welcomeButton(tr("New Project…"), QStringLiteral("plus"),
                                 tr("Start a project from a template — or, from the menu, a single file"),
                                 main);
    QFont strong = m_newProject->font();
    strong.setWeight(QFont::DemiBold);
    m_newProject->setFont(strong);
    m_newProject->setObjectName(QStringLiteral("welcomeNewProject"));
    // A click that comes after the model is gone finds this null and does nothing.
    QPointer<ProjectModel> guarded(&model);
    connect(m_newProject, &QToolButton::clicked, this, [guarded] {
        if (guarded)
            guarded->sheets().present(ProjectSheet::TemplatePicker);
    });
    // QToolButton::setMenu() does not take ownership, so the button is made the menu's parent and
    // the menu goes with it.
    auto *newMenu = new QMenu(m_newProject);
    QAction *newFile = newMenu->addAction(PanelStyle::symbol(QStringLiteral("doc.badge.plus"), palette().color(QPalette::WindowText)),
                                          tr("New File"));
    newFile->setToolTip(tr(
        "A single Markdown or Typst file, with no project around it — choose the format in the save panel"));
    // Menus hide the tooltips of their actions unless told otherwise.
    newMenu->setToolTipsVisible(true);
    // window() is asked at the click, not here: while the page is being built it may not yet stand
    // in its final window.
    connect(newFile, &QAction::triggered, this, [this] { m_panels.presentNewFilePanel(window()); });
    m_newProject->setMenu(newMenu);
    actions->addWidget(m_newProject, 0, Qt::AlignHCenter);

    m_open = welcomeButton(tr("Open…"), QStringLiteral("folder"),
                           tr("Open a Velto project, or a single Markdown, Typst, or text file"), main);
    m_open->setObjectName(QStringLiteral("welcomeOpen"));
    // No shared-project service exists in this build: the button has no menu.
    m_open->setPopupMode(QToolButton::DelayedPopup);
    connect(m_open, &QToolButton::clicked, this, [this] { m_panels.presentOpenProjectPanel(window()); });
    actions->addWidget(m_open, 0, Qt::AlignHCenter);

    m_import = welcomeButton(tr("Import…"), QStringLiteral("square.and.arrow.down"),
                             tr("Create a project from a Scrivener project or a folder of Markdown files"),
                             main);
    m_import->setObjectName(QStringLiteral("welcomeImport"));
    // The whole button opens the menu, since there is no single import to run on a click; that is
    // why its clicked signal is not connected.
    m_import->setPopupMode(QToolButton::InstantPopup);
    auto *importMenu = new QMenu(m_import);
    importMenu->setToolTipsVisible(true);
    QAction *scrivener = importMenu->addAction(tr("Import &Scrivener Project…"));
    scrivener->setToolTip(tr("A new project from a .scriv: its Draft becomes the Draft, its Research the "
                                         "Research folder; synopses, labels and status come too"));
    connect(scrivener, &QAction::triggered, this, [this, guarded] {
        if (guarded)
            WelcomeImport::newProjectFromImport(*guarded, m_panels.windows(), window(),
                                                ImportedProject::Kind::scrivenerProject);
    });
    QAction *markdown = importMenu->addAction(tr("Import &Markdown Folder…"));
    markdown->setToolTip(tr("A new project from a folder of Markdown files: files and subfolders become "
                                        "the Draft; figures and PDFs go to Research"));
    connect(markdown, &QAction::triggered, this, [this, guarded] {
        if (guarded)
            WelcomeImport::newProjectFromImport(*guarded, m_panels.windows(), window(),
                                                ImportedProject::Kind::markdownFolder);
    });
    m_import->setMenu(importMenu);
    actions->addWidget(m_import, 0, Qt::AlignHCenter);
    column->addLayout(actions);
    column->addStretch(1);
    row->addWidget(main, 1);

    m_divider = new QFrame(this);
    static_cast<QFrame *>(m_divider)->setFrameShape(QFrame::VLine);
    static_cast<QFrame *>(m_divider)->setFrameShadow(QFrame::Sunken);
    row->addWidget(m_divider);

    m_column = new QScrollArea(this);
    m_column->setObjectName(QStringLiteral("welcomeRecents"));
    m_column->setFixedWidth(recentsColumnWidth);
    m_column->setFrameShape(QFrame::NoFrame);
    // The list takes the width of the viewport, so long names and paths are elided instead of
    // scrolling sideways. Of the column's 270 pixels the margins take 12 on each side, which
    // leaves the rows 246, or less beside a vertical scroll bar.
    m_column->setWidgetResizable(true);
    m_column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(m_column);
    auto *columnLayout = new QVBoxLayout(list);
    columnLayout->setContentsMargins(12, 12, 12, 12);
    columnLayout->setSpacing(6);
    // The recents have a layout of their own, so that rebuildRows() can empty it without touching
    // the cloud section below.
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
    columnLayout->addLayout(m_rows);
    // The account's cloud projects, below a divider, while signed in or
    // while a list of them is known.
    m_cloud = CloudShell::projectsSection(m_panels, list, [this] { refresh(); });
    // The rule is made only together with the section, so a test of m_cloud covers m_cloudDivider
    // as well.
    if (m_cloud) {
        auto *rule = new QFrame(list);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        m_cloudDivider = rule;
        columnLayout->addSpacing(6);
        columnLayout->addWidget(m_cloudDivider);
        columnLayout->addWidget(m_cloud);
    }
    columnLayout->addStretch(1);
    m_column->setWidget(list);
    // These two lines must follow setWidget(), which switches the list's background filling on;
    // set earlier, the list's setting would be undone.
    m_column->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    row->addWidget(m_column);

    // Comes last, because it uses the rows' layout, the divider, the scroll area and the cloud
    // section made above.
    refresh();
}

void WelcomeContent::refresh()
{
    // Always starts from the stored list. The filter below changes only the copy in memory, so a
    // project left out now comes back as soon as the cloud section no longer lists it.
    m_recents = WelcomeRecents::recents(m_panels.preferences());
    // Working copies listed with the cloud projects leave the recents.
    if (cloudShown()) {
        const QSet<QString> copies = CloudShell::localCopies(m_cloud);
        // Both sides must be written alike to match, so the path is made absolute and cleaned:
        // "/home/a/Book/../Novel/" is looked up as "/home/a/Novel". Symbolic links are not
        // resolved.
        m_recents.removeIf([&copies](const QString &folder) {
            return copies.contains(QDir::cleanPath(QDir(folder).absolutePath()));
        });
    }
    rebuildRows();
}

bool WelcomeContent::cloudShown() const
{
    // Asks the section's own rule instead of the widget's visibility, which would be false
    // whenever the page itself is not on screen.
    return CloudShell::sectionShown(m_cloud);
}

// Empties m_rows and fills it from m_recents, and decides which parts of the column show. It does
// not read the preferences, so m_recents must be up to date before the call.
void WelcomeContent::rebuildRows()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        // Deleted later, not at once: the rebuild may have been started from a signal of one of
        // these very widgets, which must survive until its handler has returned.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // The header is a layout inside the layout. Its heading and Clear button are children of
        // the list, not of that layout, so deleting the layout alone would leave them standing on
        // the page.
        if (QLayout *inner = item->layout()) {
            while (QLayoutItem *innerItem = inner->takeAt(0)) {
                if (innerItem->widget())
                    innerItem->widget()->deleteLater();
                delete innerItem;
            }
        }
        // For a nested layout the item is the layout itself, so this frees it too. takeAt() has
        // handed over ownership, and without this each rebuild would leak.
        delete item;
    }
    const bool cloud = cloudShown();
    if (m_cloud) {
        m_cloud->setVisible(cloud);
        // The rule separates two lists, so it shows only when both are there: cloud projects
        // without recents stand alone, with no line above them.
        m_cloudDivider->setVisible(cloud && !m_recents.isEmpty());
    }
    // With neither list the column and its divider disappear, and the buttons have the full width.
    // This is settled before the early return, so an emptied list hides them too.
    const bool shown = !m_recents.isEmpty() || cloud;
    m_divider->setVisible(shown);
    m_column->setVisible(shown);
    if (m_recents.isEmpty())
        return;
    QWidget *list = m_column->widget();
    auto *header = new QHBoxLayout;
    auto *heading = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, list);
    heading->setText(tr("Recent Projects"));
    header->addWidget(heading);
    header->addStretch(1);
    auto *clear = new QToolButton(list);
    clear->setText(tr("Clear"));
    clear->setAutoRaise(true);
    clear->setToolTip(tr("Clear the recent projects list"));
    clear->setObjectName(QStringLiteral("welcomeClearRecents"));
    QFont small = clear->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    clear->setFont(small);
    // Queued, because clearing rebuilds the header this button sits in; the click is over by the
    // time the rebuild runs.
    connect(clear, &QToolButton::clicked, this, &WelcomeContent::clearRecents, Qt::QueuedConnection);
    header->addWidget(clear);
    m_rows->addLayout(header);
    m_rows->addSpacing(4);
    for (const QString &folder : std::as_const(m_recents))
        m_rows->addWidget(recentRow(folder));
}

QWidget *WelcomeContent::recentRow(const QString &folder)
{
    auto *row = new WelcomeRecentRow(folder, m_column->widget());
    // The folder is captured by value: refresh() replaces m_recents, and a reference into it would
    // dangle.
    connect(row, &QAbstractButton::clicked, this, [this, folder] { openRecent(folder); });
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this, [this, row, folder](const QPoint &at) {
        QMenu menu(row);
        connect(menu.addAction(tr("Show in File Manager")), &QAction::triggered, &menu,
                [folder] { DesktopReveal::revealInFileManager(folder); });
        // Queued: the row goes with the list it is removed from.
        connect(menu.addAction(tr("Remove from Recents")), &QAction::triggered, this,
                [this, folder] { forgetRecent(folder); }, Qt::QueuedConnection);
        menu.exec(row->mapToGlobal(at));
    });
    return row;
}

void WelcomeContent::clearRecents()
{
    WelcomeRecents::clear(m_panels.preferences());
    // The list in memory is emptied along with the stored one, so the rows can be rebuilt without
    // reading the preferences again.
    m_recents.clear();
    rebuildRows();
}

void WelcomeContent::forgetRecent(const QString &folder)
{
    WelcomeRecents::forget(m_panels.preferences(), folder);
    // Reads the stored list again, which also applies the cloud filter anew.
    refresh();
}

void WelcomeContent::openRecent(const QString &folder)
{
    m_panels.windows().openProject(folder);
}

void WelcomeContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done at each showing, so that a page hidden for a while picks up changes to the stored list.
    // It must precede sizeWindow(), which chooses the width by whether there are recents.
    refresh();
    // Sizing the window can run other code, so the pointer is tested again before the handler is
    // called. The handler runs after every showing, not just the first, and has to bear being
    // repeated.
    QPointer<WelcomeContent> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->sizeWindow();
        // Once the window is up, so a sheet has a window to stand over.
        if (self && self->m_shown && self->isVisible())
            self->m_shown();
    });
}

// A window whose welcome frame the writer has not yet shaped is as wide as
// its columns: wider with the recents beside the buttons.
void WelcomeContent::sizeWindow()
{
    QWidget *top = window();
    // Left alone are a page that is its own window, a full-screen or maximized window, and one
    // whose welcome frame is already stored and valid.
    if (!top || top == this || top->isFullScreen() || top->isMaximized()
        || WindowFrames::welcomeWindowFrameIsValid(m_panels.preferences()))
        return;
    const QSize wanted(WelcomeRecents::windowWidth(!m_recents.isEmpty()), WelcomeRecents::height);
    if (top->size() == wanted)
        return;
    const QRect frame = top->geometry();
    // The window grows or shrinks about its centre. A frame at (300, 200) of 600 by 400 has its
    // QRect centre at (599, 399); were the wanted size 800 by 500, the new corner would be (199,
    // 149).
    top->setGeometry(QRect(frame.center() - QPoint(wanted.width() / 2, wanted.height() / 2), wanted));
}

void WelcomeContent::changeEvent(QEvent *event)
{
    // Only the button icons need this, being finished pictures; the rows read the palette each
    // time they paint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        updateColours();
    QWidget::changeEvent(event);
}

void WelcomeContent::updateColours()
{
    const QColor text = palette().color(QPalette::ButtonText);
    // Symbol names and size repeat those given in the constructor and must be changed together
    // with them, or an icon would turn into another at the first change of palette.
    m_newProject->setIcon(PanelStyle::symbol(QStringLiteral("plus"), text, 16));
    m_open->setIcon(PanelStyle::symbol(QStringLiteral("folder"), text, 16));
    m_import->setIcon(PanelStyle::symbol(QStringLiteral("square.and.arrow.down"), text, 16));
}

QWidget *ShellContentFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    // Without a project factory the answer is null, which the caller has to take as no project
    // content.
    return m_project ? m_project->createProjectContent(model, parent) : nullptr;
}

QWidget *ShellContentFactory::createWelcomeContent(ProjectModel &model, QWidget *parent)
{
    auto *content = new WelcomeContent(m_panels, model, parent);
    // A fresh installation is asked once how the editor should look, but
    // not by a window opened to join a shared project: that one goes
    // straight to the project's passcode or download, and the question
    // waits for a welcome window of the writer's own.
    Preferences *preferences = &model.preferences();
    // Read once, while the page is made: a window opened for joining counts as one for this page's
    // whole life, even if the join has ended by the time the handler runs.
    const bool joining = model.syncHost().isJoining();
    // The page is captured as a plain pointer because the handler is called by that same page,
    // while it exists.
    content->setShownHandler([content, preferences, joining] {
        if (joining)
            return;
        // The handler comes back at every showing, so a chooser still standing in the window keeps
        // a second one from being put over it.
        if (!content->window()->findChild<WritingPresetChooser *>())
            WritingPresetChooser::askIfNeeded(*preferences, content->window());
    });
    return content;
}

} // namespace velto
