/*
 * Shows the log that PandocService keeps of its runs, one row per run, in a window of its own. The
 * constructor builds the fixed frame once; after that only the rows change, thrown away and made
 * again from m_runs, a snapshot of the log. Showing the window, Refresh, Clear and the notifier's
 * signal after a short delay take a new snapshot and rebuild from it, while a palette change
 * rebuilds from the snapshot already held. Copy All goes past the snapshot and reads the log
 * itself.
 */
#include "app/compile/CompileLogWindow.h"

#include "app/panels/WindowKeys.h"

#include "app/model/commands/DesktopReveal.h"
#include "app/model/compile/run/CompileLogText.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/core/Preferences.h"
#include "app/panels/PanelStyle.h"

#include "VeltoCore/foundation/Dates.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace {

// The format is set to plain text because a QLabel otherwise guesses: run output that looks like
// HTML would be rendered as markup instead of shown literally.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// A monospaced block on the text background, as the command and the error
// output are shown.
QLabel *codeBlock(const QString &text, const QColor &color, const QPalette &colours, QWidget *parent)
{
    QLabel *label = plainLabel(text, parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The size follows the parent's font in the ratio 11 to 13, so a 13 point parent gives 11
    // points and a 26 point one gives 22.
    font.setPointSizeF(parent->font().pointSizeF() * 11.0 / 13.0);
    label->setFont(font);
    label->setMargin(6);
    // A label does not paint its own background by default; without this the Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colours.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

// Qt::Window keeps this a separate window even when it has a parent. The preferences are held by
// reference and must outlive it.
CompileLogWindow::CompileLogWindow(Preferences &preferences, QWidget *parent)
    : QWidget(parent, Qt::Window), m_preferences(preferences)
{
    setWindowTitle(tr("Compile & Preview Log"));
    resize(660, 540);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QWidget(this);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 12, 12, 12);
    auto *title = new QLabel(tr("Compile & Preview Log"), bar);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    m_logInput = new QCheckBox(tr("Save input markdown"), bar);
    m_logInput->setToolTip(tr("Write the exact markdown piped to pandoc's stdin into the project folder on every preview and compile run "
        "(.velto-pandoc-input-html-preview.md, -pdf.md, -run.md) — read it to see precisely what the filters and "
        "engine were given"));
    // Set before the toggled signal is connected, so that showing the stored value does not write
    // it back to the preferences.
    m_logInput->setChecked(preferences.boolValue(QLatin1String(ToolSettings::logPandocInputKey)));
    connect(m_logInput, &QCheckBox::toggled, this, [this](bool on) {
        m_preferences.setBool(QLatin1String(ToolSettings::logPandocInputKey), on);
    });
    auto *refreshButton = new QPushButton(tr("Refresh"), bar);
    m_copy = new QPushButton(tr("Copy All"), bar);
    m_clear = new QPushButton(tr("Clear"), bar);
    connect(refreshButton, &QPushButton::clicked, this, &CompileLogWindow::refresh);
    connect(m_copy, &QPushButton::clicked, this, &CompileLogWindow::copyAll);
    connect(m_clear, &QPushButton::clicked, this, &CompileLogWindow::clear);
    barLayout->addWidget(title);
    barLayout->addStretch(1);
    barLayout->addWidget(m_logInput);
    barLayout->addWidget(refreshButton);
    barLayout->addWidget(m_copy);
    barLayout->addWidget(m_clear);
    layout->addWidget(bar);

    // Kept in a member because a palette change has to colour it again. Its text holds code tags,
    // hence the rich text format.
    auto *note = m_note = new QLabel(tr("Entries show the renderer Velto launched. Quarto entries show <code>quarto "
                                           "render</code>; Quarto handles its internal Pandoc calls."),
                            this);
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    note->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    note->setContentsMargins(12, 0, 12, 8);
    PanelStyle::setForeground(note, PanelStyle::secondary(palette()));
    layout->addWidget(note);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_stack = new QStackedWidget(this);
    m_empty = new QLabel(tr("No runs yet. Preview or compile, and each run appears here."), m_stack);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    PanelStyle::setForeground(m_empty, PanelStyle::secondary(palette()));
    m_scroll = new QScrollArea(m_stack);
    WindowKeys::markFocusOfPage(*m_scroll);
    // Lets the list take the width of the view, so that long commands wrap.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(m_scroll);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(12, 12, 12, 12);
    m_rows->setSpacing(10);
    m_scroll->setWidget(m_list);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_scroll);
    layout->addWidget(m_stack, 1);
    // Runs appear as they end, a burst of them drawn once; Refresh stays
    // for a writer who wants to be sure.
    auto *pending = new QTimer(this);
    // Starting a running timer begins its wait anew. Signals at 0, 60 and 90 ms therefore give a
    // single refresh, at about 190 ms.
    pending->setSingleShot(true);
    pending->setInterval(100);
    connect(pending, &QTimer::timeout, this, [this] {
        // A hidden window skips the work; showEvent catches up with whatever was logged meanwhile.
        if (isVisible())
            refresh();
    });
    // The timer is the receiver, so a signal emitted in another thread would be queued to the
    // timer's own. The empty qOverload picks the start() that takes no interval and keeps the one
    // set above.
    connect(&PandocService::RunLogNotifier::instance(), &PandocService::RunLogNotifier::changed, pending,
            qOverload<>(&QTimer::start));
    // Gives the stack its page and the buttons their enabled state before the window is first
    // shown.
    refresh();
}

void CompileLogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void CompileLogWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The rows are drawn in the colours of the palette: once the new one has
    // reached every widget, they are made again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        QTimer::singleShot(0, this, [this] {
            // These two labels outlive every rebuild, so they are coloured by hand. The rows come
            // from m_runs without reading the log again.
            PanelStyle::setForeground(m_note, PanelStyle::secondary(palette()));
            PanelStyle::setForeground(m_empty, PanelStyle::secondary(palette()));
            rebuildRows();
        });
}

void CompileLogWindow::refresh()
{
    m_runs = PandocService::runLog();
    rebuildRows();
}

// The text comes from the log as it is now, so it can hold a run that ended within the timer's
// delay and has no row yet.
void CompileLogWindow::copyAll()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(CompileLogText::allRunsText(PandocService::runLog()));
}

// Empties the service's log itself, not just this view of it, then refreshes at once instead of
// waiting for the timer.
void CompileLogWindow::clear()
{
    PandocService::clearRunLog();
    refresh();
}

void CompileLogWindow::rebuildRows()
{
    // takeAt hands over ownership of the layout item but not of its widget, so each is disposed of
    // separately. The closing stretch has no widget. deleteLater acts only once control is back in
    // the event loop, and hiding keeps the old row from being painted until then.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Walks backwards, so the last record in m_runs becomes the top row.
    for (auto it = m_runs.crbegin(); it != m_runs.crend(); ++it) {
        QWidget *made = row(*it);
        m_rows->addWidget(made);
        // A child made under a parent that is already visible starts hidden.
        made->show();
    }
    // Takes up the spare height, so that a few rows stay at the top at their own size. The next
    // rebuild removes it with the rows.
    m_rows->addStretch(1);
    m_stack->setCurrentWidget(m_runs.isEmpty() ? static_cast<QWidget *>(m_empty) : m_scroll);
    m_copy->setEnabled(!m_runs.isEmpty());
    m_clear->setEnabled(!m_runs.isEmpty());
}

// Returns a frame that m_list already owns; the caller only places it in the layout. The saved
// input and the error output appear only when the run has them.
QWidget *CompileLogWindow::row(const PandocService::RunRecord &run)
{
    const QPalette colours = QApplication::palette(this);
    auto *frame = new QFrame(m_list);
    // The style sheet below selects by this name. QLabel is a QFrame too, so a bare QFrame rule
    // would also give the labels inside the fill and the round corners.
    frame->setObjectName(QStringLiteral("compileLogRow"));
    QColor fill = colours.color(QPalette::Mid);
    fill.setAlphaF(0.2);
    // HexArgb keeps the transparency in the colour's name: an alpha of 0.2 becomes 33 in hex,
    // ahead of red, green and blue. The default form would drop it and give a solid fill.
    frame->setStyleSheet(QStringLiteral("QFrame#compileLogRow { background: %1; border-radius: 8px; }")
                             .arg(fill.name(QColor::HexArgb)));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    const bool failed = run.exitCode != 0;
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    // The run's state as a mark in its colour (the icon themes draw no
    // coloured state symbols).
    auto *icon = new QLabel(failed ? QStringLiteral("\u2715") : QStringLiteral("\u2713"), frame);
    QFont markFont = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    markFont.setBold(true);
    icon->setFont(markFont);
    PanelStyle::setForeground(icon, failed ? PanelStyle::red(colours) : PanelStyle::green(colours));
    // Gives screen readers a word in place of the bare symbol.
    icon->setAccessibleName(failed ? QStringLiteral("Failed") : QStringLiteral("Succeeded"));
    auto *tool = new QLabel(run.tool.toUpper(), frame);
    QFont toolFont = PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout);
    toolFont.setWeight(QFont::DemiBold);
    tool->setFont(toolFont);
    // Compares the tool's name as recorded, in lower case, not the upper-case text on the label.
    PanelStyle::setForeground(tool, run.tool == u"quarto" ? PanelStyle::link(colours) : colours.color(QPalette::WindowText));
    auto *exit = new QLabel(QStringLiteral("exit ") + QString::number(run.exitCode), frame);
    exit->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(exit, PanelStyle::secondary(colours));
    auto *time = new QLabel(Dates::formatStyled(run.date, Dates::Style::None, Dates::Style::Medium), frame);
    time->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(time, PanelStyle::tertiary(colours));
    head->addWidget(icon);
    head->addWidget(tool);
    head->addWidget(exit);
    head->addStretch(1);
    head->addWidget(time);
    layout->addLayout(head);

    layout->addWidget(codeBlock(QStringLiteral("$ ") + run.tool + u' ' + run.args, colours.color(QPalette::Text), colours, frame));
    auto *executable = plainLabel(tr("Executable: %1").arg(run.executable), frame);
    executable->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption2));
    PanelStyle::setForeground(executable, PanelStyle::secondary(colours));
    layout->addWidget(executable);
    if (run.inputPath) {
        auto *saved = new QHBoxLayout;
        saved->setSpacing(6);
        auto *name = plainLabel(tr("stdin saved → %1").arg(QFileInfo(*run.inputPath).fileName()), frame);
        name->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption2));
        PanelStyle::setForeground(name, PanelStyle::secondary(colours));
        auto *reveal = new QPushButton(tr("Reveal"), frame);
        reveal->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
        // A copy for the button's handler: run refers to an element of m_runs, which the next
        // refresh replaces. The label shows just the file name, while Reveal needs the whole path.
        const QString path = *run.inputPath;
        connect(reveal, &QPushButton::clicked, this, [path] { DesktopReveal::revealInFileManager(path); });
        saved->addWidget(name);
        saved->addWidget(reveal);
        saved->addStretch(1);
        layout->addLayout(saved);
    }
    // A run that succeeded can still have written here, so its output is shown as well, in the
    // secondary colour instead of red.
    if (!run.standardError.isEmpty())
        layout->addWidget(codeBlock(run.standardError, failed ? PanelStyle::red(colours) : PanelStyle::secondary(colours),
                                    colours, frame));
    return frame;
}

} // namespace velto
