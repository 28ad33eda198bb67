/*
 * Shows a project's journal as a month calendar above a scrolling list of entries grouped by year
 * and month. The list is never patched: rebuildList reads the entries, groups them and replaces
 * the whole widget tree, while updateCalendar refreshes only the month title and the grid. A
 * published "root" leads to both, once per turn of the event loop; a published "editorSelection"
 * only moves the highlight and perhaps the month. m_state holds the month on show and the closed
 * sections, so they outlive each rebuild, and m_entryWidgets maps entry ids to the cells now in
 * the list.
 */
#include "app/window/journal/JournalPanel.h"

#include "app/binder/BinderMenus.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/journal/JournalCalendar.h"
#include "app/model/journal/JournalEntries.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/window/journal/JournalMonthGrid.h"

#include "VeltoCore/foundation/Dates.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Lays the day tiles of a month out in rows, as many to a row as the width
// holds (each 48 to 56 wide, 6 apart).
class JournalTileFlow final : public QLayout {
public:
    explicit JournalTileFlow(QWidget *parent) : QLayout(parent) { setContentsMargins(0, 4, 0, 0); }
    // A QLayout subclass has to delete its own items. This frees the items only; the tiles belong
    // to their parent widget. takeAt(0) gives null once the list is empty, which ends the loop.
    ~JournalTileFlow() override
    {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // An index out of range gives null, which QLayout relies on to find the end when it walks the
    // items.
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the code that places the tiles, so the height asked for and the height used
    // come from the same arithmetic.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override { return QSize(minimumTile, heightForWidth(minimumTile)); }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    static constexpr int minimumTile = 48;
    static constexpr int maximumTile = 56;
    static constexpr int gap = 6;

    // Returns the height the tiles take at this width, margins included, and moves them only when
    // `place` is set. Five tiles of height 60 in four columns start at y = 4, the second row
    // starts at 70, and the result is 130.
    int arrange(const QRect &rect, bool place) const
    {
        const QMargins margins = contentsMargins();
        const QRect area = rect.marginsRemoved(margins);
        // Each tile but the last brings a gap, so adding one gap to the width lets it divide
        // evenly by 54. Width 230 gives 236 / 54 = 4 columns. A width too small for one tile still
        // gets one column, which also keeps the division below from dividing by zero.
        const int columns = std::max(1, (area.width() + gap) / (minimumTile + gap));
        // The space left over is shared among the tiles up to the maximum: 230 wide in 4 columns
        // gives (230 - 18) / 4 = 53. At 100 there is one column, and its tile stops at 56.
        const int tile = std::clamp((area.width() - (columns - 1) * gap) / columns, minimumTile, maximumTile);
        int y = area.top();
        int rowHeight = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            const int column = i % columns;
            // A row's height is known only after its last tile, so it is added when the next row
            // begins. The last row has no successor and is added in the return value.
            if (column == 0 && i > 0) {
                y += rowHeight + gap;
                rowHeight = 0;
            }
            const int height = m_items[i]->sizeHint().height();
            rowHeight = std::max(rowHeight, height);
            if (place)
                m_items[i]->setGeometry(QRect(area.left() + column * (tile + gap), y, tile, height));
        }
        return y + rowHeight - rect.top() + margins.bottom();
    }

    QList<QLayoutItem *> m_items;
};

// A dated entry as a small calendar sheet (weekday in red over the day of
// the month) with its word count under it, or an undated entry as a row
// with its title and word count. A click opens the entry; the context menu
// is the panel's.
class JournalEntryCell final : public QWidget {
public:
    std::function<void()> clicked;
    std::function<void(QMenu &)> fillMenu;

    // The word count is fixed when the cell is made and has no setter; a changed count appears
    // when the list is rebuilt with new cells.
    JournalEntryCell(const JournalEntryRef &entry, int words, QWidget *parent)
        : QWidget(parent), m_entry(entry), m_words(words)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(entry.date ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // updateSelectionMarks calls this on every cell, so only the cells whose state really changes
    // are repainted.
    void setSelected(bool selected)
    {
        if (selected != m_selected) {
            m_selected = selected;
            update();
        }
    }
    bool isSelected() const { return m_selected; }
    // The dated height adds up the parts that paintEvent draws: 4 above, the sheet of 36, a gap of
    // 3, the count and 4 below, which is 59 for a count 12 high. JournalTileFlow uses only the
    // height and sets the width itself. For a row, the extra 10 is the inset of 5 above and below
    // in paintRow.
    QSize sizeHint() const override
    {
        const QFontMetrics count(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption2));
        if (m_entry.date)
            return QSize(52, 4 + 36 + 3 + count.height() + 4);
        const QFontMetrics title(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
        return QSize(120, std::max(title.height(), count.height()) + 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette &colours = palette();
        const QString words = QLocale().toString(m_words);
        if (m_selected) {
            QPainterPath back;
            back.addRoundedRect(QRectF(rect()), m_entry.date ? 8 : 5, m_entry.date ? 8 : 5);
            QColor tint = PanelStyle::accent(colours);
            tint.setAlphaF(m_entry.date ? 0.16 : 0.14);
            painter.fillPath(back, tint);
        }
        if (!m_entry.date) {
            paintRow(painter, colours, words);
            return;
        }
        // The sheet: 36 × 36, the text background, a faint edge and shadow.
        const QRectF sheet((width() - 36) / 2.0, 4, 36, 36);
        QPainterPath shape;
        shape.addRoundedRect(sheet, 8, 8);
        QColor shadow(0, 0, 0);
        shadow.setAlphaF(0.08);
        // The shadow is the same shape one pixel lower and must be painted first: the sheet then
        // covers all of it but a thin rim at the bottom.
        painter.fillPath(shape.translated(0, 1), shadow);
        painter.fillPath(shape, colours.color(QPalette::Base));
        QColor edge = colours.color(QPalette::Text);
        edge.setAlphaF(0.08);
        painter.setPen(QPen(edge, 1));
        painter.drawPath(shape);
        QFont weekday = font();
        weekday.setPixelSize(9);
        weekday.setWeight(QFont::DemiBold);
        painter.setFont(weekday);
        painter.setPen(PanelStyle::red(colours));
        const QFontMetricsF weekdayMetrics(weekday);
        QFont day = font();
        day.setPixelSize(17);
        const QFontMetricsF dayMetrics(day);
        // The two lines overlap by one pixel, hence the - 1 here and again where the day is drawn.
        // With heights of 11 and 21 the block is 31, and the text starts 2.5 below the sheet's top
        // edge.
        const double block = weekdayMetrics.height() + dayMetrics.height() - 1;
        const double top = sheet.top() + (sheet.height() - block) / 2;
        // Noon lies far from both ends of the day, so a clock change of an hour cannot turn the
        // weekday into its neighbour's.
        const QDateTime noon(*m_entry.date, QTime(12, 0));
        painter.drawText(QRectF(sheet.left(), top, sheet.width(), weekdayMetrics.height()), Qt::AlignCenter,
                         Dates::formatPattern(noon, QStringLiteral("EEE"), QLocale().name()));
        painter.setFont(day);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(sheet.left(), top + weekdayMetrics.height() - 1, sheet.width(), dayMetrics.height()),
                         Qt::AlignCenter, QLocale().toString(m_entry.date->day()));
        const QFont countFont = PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption2);
        painter.setFont(countFont);
        painter.setPen(PanelStyle::tertiary(colours));
        painter.drawText(QRectF(0, sheet.bottom() + 3, width(), QFontMetricsF(countFont).height()), Qt::AlignCenter,
                         words);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The widget that was pressed also receives the release when the pointer has left it, so
        // the position is tested: dragging off the cell before letting go cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (!fillMenu)
            return;
        QMenu menu(this);
        fillMenu(menu);
        menu.exec(event->globalPos());
    }

private:
    // The count is measured first and keeps its full width at the right; the title gets what
    // remains and is elided. In a row 200 wide, with an icon of 12 and a count of 20, the title
    // has 184 - 12 - 8 - 20 - 6 = 138.
    void paintRow(QPainter &painter, const QPalette &colours, const QString &words)
    {
        const QRect inner = rect().adjusted(8, 5, -8, -5);
        const QFont caption = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
        const QPixmap book = PanelStyle::symbolPixmap(QStringLiteral("text.book.closed"), PanelStyle::secondary(colours),
                                                      QFontMetrics(caption).height(), devicePixelRatioF());
        // The pixmap is made for the screen's pixel ratio, so its size is converted to logical
        // pixels before it takes part in the layout.
        const QSize bookSize = book.deviceIndependentSize().toSize();
        painter.drawPixmap(inner.left(), inner.center().y() - bookSize.height() / 2, book);
        const QFont count = PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption);
        const int countWidth = QFontMetrics(count).horizontalAdvance(words);
        painter.setFont(count);
        painter.setPen(PanelStyle::tertiary(colours));
        painter.drawText(QRect(inner.right() - countWidth, inner.top(), countWidth, inner.height()),
                         Qt::AlignVCenter | Qt::AlignRight, words);
        const QFont title = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
        painter.setFont(title);
        painter.setPen(colours.color(QPalette::WindowText));
        const QRect titleRect(inner.left() + bookSize.width() + 8, inner.top(),
                              inner.width() - bookSize.width() - 8 - countWidth - 6, inner.height());
        painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(title).elidedText(m_entry.title, Qt::ElideRight, titleRect.width()));
    }

    JournalEntryRef m_entry;
    int m_words;
    bool m_selected = false;
};

// A section's heading that opens and closes it.
QToolButton *journalDisclosure(const QString &text, bool expanded, QWidget *parent)
{
    // The arrow shows the state at creation and does not turn by itself. A click leads to a
    // rebuild, which makes a new heading with the other arrow.
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    button->setFocusPolicy(Qt::TabFocus);
    button->setIconSize(QSize(8, 8));
    return button;
}

} // namespace

// `operations` may be null, in which case the entries' context menu has no Delete. The first build
// at the end runs while the panel is not yet visible, so the default closing of years is left to
// showEvent.
JournalPanel::JournalPanel(ProjectModel &model, JournalEntries &journal, BinderOperations *operations,
                           QWidget *parent)
    : QWidget(parent), m_model(model), m_journal(journal), m_operations(operations),
      m_today([] { return QDate::currentDate(); }), m_state(QDate::currentDate())
{
    setObjectName(QStringLiteral("journalPanel"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Button);
    auto *bar = new QHBoxLayout(header);
    bar->setContentsMargins(10, 6, 10, 6);
    bar->setSpacing(6);
    m_previous = new QToolButton(header);
    m_previous->setAutoRaise(true);
    m_previous->setToolTip(tr("Previous month"));
    m_next = new QToolButton(header);
    m_next->setAutoRaise(true);
    m_next->setToolTip(tr("Next month"));
    m_monthButton = new QToolButton(header);
    m_monthButton->setAutoRaise(true);
    m_monthButton->setPopupMode(QToolButton::InstantPopup);
    m_monthButton->setToolTip(tr("Jump to a month or year"));
    m_monthButton->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
    m_monthMenu = new QMenu(m_monthButton);
    m_monthButton->setMenu(m_monthMenu);
    // The menu is filled at the moment it opens, so its years reflect the entries and the month on
    // show at that time.
    connect(m_monthMenu, &QMenu::aboutToShow, this, &JournalPanel::fillMonthMenu);
    bar->addWidget(m_previous);
    bar->addStretch(1);
    bar->addWidget(m_monthButton);
    bar->addStretch(1);
    bar->addWidget(m_next);
    connect(m_previous, &QToolButton::clicked, this, [this] { shiftMonth(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { shiftMonth(+1); });
    layout->addWidget(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    layout->addWidget(divider);

    m_grid = new JournalMonthGrid(this);
    // A click on a day passes that day at midnight, whereas openToday passes the present time of
    // day.
    m_grid->setOpen([this](const QDate &day) { m_journal.openJournalEntry(QDateTime(day, QTime(0, 0))); });
    auto *gridHolder = new QWidget(this);
    auto *gridLayout = new QVBoxLayout(gridHolder);
    gridLayout->setContentsMargins(10, 10, 10, 10);
    gridLayout->addWidget(m_grid);
    layout->addWidget(gridHolder);

    auto *todayRow = new QHBoxLayout;
    todayRow->setContentsMargins(10, 0, 10, 8);
    m_todayEntry = new QToolButton(this);
    m_todayEntry->setObjectName(QStringLiteral("journalTodaysEntry"));
    m_todayEntry->setText(tr("Today's Entry"));
    m_todayEntry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_todayEntry, &QToolButton::clicked, this, &JournalPanel::openToday);
    todayRow->addWidget(m_todayEntry);
    todayRow->addStretch(1);
    layout->addLayout(todayRow);
    auto *lower = new QFrame(this);
    lower->setFrameShape(QFrame::HLine);
    lower->setFrameShadow(QFrame::Plain);
    layout->addWidget(lower);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the list takes spare height and scrolls; the month header, the grid and the button for
    // today stay in place above it.
    layout->addWidget(m_scroll, 1);

    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root") {
            // One binder edit publishes several times, and the journal's
            // titles are read once it has settled.
            if (!m_refreshPending) {
                // Further publishes before the timer fires find the flag set and add nothing:
                // three in a row still cause one rebuild. The flag is cleared before the work, so
                // a publish made during the rebuild schedules another.
                m_refreshPending = true;
                QTimer::singleShot(0, this, [this] {
                    m_refreshPending = false;
                    rebuildList();
                    updateCalendar();
                });
            }
        } else if (name == u"editorSelection") {
            // A change of selection leaves the entries as they are, so the existing cells are
            // marked anew instead of being rebuilt, which also keeps the widget the user has just
            // clicked alive.
            updateSelectionMarks();
            followSelection();
        }
    });
    applyColours();
    rebuildList();
    updateCalendar();
}

// Replaces the clock the panel asks for today and moves the calendar to that day's month. The list
// is left alone, since nothing in it depends on today.
void JournalPanel::setToday(std::function<QDate()> today)
{
    m_today = std::move(today);
    m_state.setAnchor(m_today());
    updateCalendar();
}

// Read from the manifest at each call. The same pattern goes into reading the entries in
// rebuildList and into writing the day titles in updateCalendar; if the two differed, dots and
// list would disagree.
QString JournalPanel::titlePattern() const
{
    return JournalCalendar::patternOr(m_model.currentManifest().journalDateFormat);
}

void JournalPanel::shiftMonth(int delta)
{
    m_state.shiftMonth(delta);
    updateCalendar();
}

void JournalPanel::showToday()
{
    m_state.setAnchor(m_today());
    updateCalendar();
}

void JournalPanel::setAnchorYear(int year)
{
    m_state.setAnchorYear(year);
    updateCalendar();
}

void JournalPanel::openToday()
{
    m_journal.openJournalEntry(QDateTime(m_today(), QTime::currentTime()));
}

void JournalPanel::openEntry(const QUuid &id)
{
    m_journal.showEntry(id);
}

// The whole list is rebuilt because a closed section has no widgets for its contents that could
// simply be shown.
void JournalPanel::setYearCollapsed(int year, bool collapsed)
{
    m_state.setYearCollapsed(year, collapsed);
    rebuildList();
}

void JournalPanel::setMonthCollapsed(int year, int month, bool collapsed)
{
    m_state.setMonthCollapsed(year, month, collapsed);
    rebuildList();
}

// Null for an entry inside a closed year or month as well as for an unknown id, since cells exist
// only in open sections.
QWidget *JournalPanel::entryWidget(const QUuid &id) const
{
    return m_entryWidgets.value(id);
}

// An entry the model has no count for is shown with 0 words.
int JournalPanel::wordsOf(const QUuid &id) const
{
    return m_model.wordCount(id).value_or(0);
}

void JournalPanel::updateCalendar()
{
    m_monthButton->setText(JournalCalendar::monthTitle(m_state.anchor()));
    m_grid->setMonth(m_state.anchor(), m_today());
    // The function given to the grid holds its own copy of the pattern. A new date format in the
    // manifest therefore reaches the dots with the next call of this method, together with a new
    // set of titles.
    const QString pattern = titlePattern();
    m_grid->setEntryTitles(m_journal.journalEntryTitles(),
                           [pattern](const QDate &day) { return JournalCalendar::titleFor(day, pattern); });
}

void JournalPanel::fillMonthMenu()
{
    m_monthMenu->clear();
    m_monthMenu->addAction(tr("Today"), this, &JournalPanel::showToday);
    m_monthMenu->addSeparator();
    m_monthMenu->addSection(tr("Year"));
    auto *years = new QActionGroup(m_monthMenu);
    for (int year : m_state.yearChoices(m_today(), m_refs)) {
        QAction *action = m_monthMenu->addAction(QString::number(year), this, [this, year] { setAnchorYear(year); });
        action->setCheckable(true);
        action->setChecked(year == m_state.anchorYear());
        years->addAction(action);
    }
}

// Replaces the list from the journal's present entries while keeping scroll position, closed
// sections and highlight. m_refs stays behind for the year menu and for followSelection, which
// read it between rebuilds.
void JournalPanel::rebuildList()
{
    m_refs = JournalEntryList::entryRefs(m_journal.sortedJournalEntries(), titlePattern());
    m_groups = JournalEntryList::grouped(m_refs);
    // The initial closing of years waits until the panel is on screen; the rebuild in the
    // constructor must not use it up. During showEvent the widget already counts as visible.
    if (isVisible())
        m_state.initCollapseOnce(m_groups);
    const int scrolled = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    // These pointers lead into the old list, which setWidget deletes below. They are dropped first
    // so that neither entryWidget nor applyColours can reach a deleted widget.
    m_entryWidgets.clear();
    m_empty = nullptr;
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("journalEntryList"));
    m_listLayout = new QVBoxLayout(list);
    m_listLayout->setContentsMargins(8, 8, 8, 8);
    m_listLayout->setSpacing(4);
    if (m_groups.isEmpty()) {
        m_empty = new QLabel(tr("No journal entries yet. Click a day above to start one."), list);
        m_empty->setWordWrap(true);
        m_empty->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
        PanelStyle::setForeground(m_empty, PanelStyle::tertiary(palette()));
        m_empty->setContentsMargins(12, 6, 12, 0);
        m_listLayout->addWidget(m_empty);
    }
    for (const JournalYearGroup &year : m_groups.years)
        m_listLayout->addWidget(yearSection(year));
    for (const JournalEntryRef &entry : m_groups.undated)
        m_listLayout->addWidget(undatedRow(entry));
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    m_listLayout->addStretch(1);
    m_scroll->setWidget(list); // deletes the list before
    m_list = list;
    // The scroll bar limits the value to its range, so a list that has become shorter ends up at
    // its last position.
    m_scroll->verticalScrollBar()->setValue(scrolled);
    // New cells start unselected, so the highlight has to be put back after each rebuild. This
    // also marks an entry that was selected before its cell existed.
    updateSelectionMarks();
}

QWidget *JournalPanel::yearSection(const JournalYearGroup &year)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool expanded = !m_state.isYearCollapsed(year.year);
    QToolButton *heading = journalDisclosure(QString::number(year.year), expanded, section);
    QFont font = PanelStyle::monospaced(this->font(), PanelStyle::TextStyle::callout);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    const int number = year.year;
    // The state at building time is passed as the new `collapsed` value, which makes the click a
    // toggle: an open 2024 passes true and closes. The call is queued because the rebuild deletes
    // this very button, which must not happen while it is still emitting clicked.
    connect(heading, &QToolButton::clicked, this, [this, number, expanded] {
        QMetaObject::invokeMethod(this, [this, number, expanded] { setYearCollapsed(number, expanded); },
                                  Qt::QueuedConnection);
    });
    column->addWidget(heading);
    if (expanded) {
        for (const JournalMonthGroup &month : year.months)
            column->addWidget(monthSection(year.year, month));
    }
    return section;
}

// Built only for an open year. The heading works like the year's: it passes the state it was built
// with and queues the call, because the rebuild deletes the heading.
QWidget *JournalPanel::monthSection(int year, const JournalMonthGroup &month)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(6, 4, 0, 0);
    column->setSpacing(0);
    const bool expanded = !m_state.isMonthCollapsed(year, month.month);
    QToolButton *heading = journalDisclosure(month.name.toUpper(), expanded, section);
    QFont font = PanelStyle::font(this->font(), PanelStyle::TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    PanelStyle::setForeground(heading, PanelStyle::secondary(palette()));
    const int number = month.month;
    connect(heading, &QToolButton::clicked, this, [this, year, number, expanded] {
        QMetaObject::invokeMethod(this, [this, year, number, expanded] { setMonthCollapsed(year, number, expanded); },
                                  Qt::QueuedConnection);
    });
    column->addWidget(heading);
    if (expanded) {
        auto *tiles = new QWidget(section);
        auto *flow = new JournalTileFlow(tiles);
        // The tiles are made without a parent; addWidget gives them to the widget that holds the
        // layout.
        for (const JournalEntryRef &entry : month.entries)
            flow->addWidget(dayTile(entry));
        column->addWidget(tiles);
    }
    return section;
}

// Needs an entry with a date, which is read here unchecked; entries without one go to undatedRow.
// An entry the model no longer finds still gets a tile, with an empty synopsis in its tooltip.
QWidget *JournalPanel::dayTile(const JournalEntryRef &entry)
{
    const int words = wordsOf(entry.id);
    auto *tile = new JournalEntryCell(entry, words, nullptr);
    tile->setObjectName(QStringLiteral("journalDayTile"));
    const std::optional<BinderItem> item = m_model.itemWithID(entry.id);
    tile->setToolTip(JournalEntryList::tileTooltip(
        Dates::formatStyled(QDateTime(*entry.date, QTime(12, 0)), Dates::Style::Full, Dates::Style::None),
        item ? item->synopsis : QString(), words));
    tile->setAccessibleName(
        Dates::formatStyled(QDateTime(*entry.date, QTime(12, 0)), Dates::Style::Full, Dates::Style::None));
    // The callbacks keep copies of the id and the entry, because `entry` refers to an element of
    // m_groups, which the next rebuild replaces.
    const QUuid id = entry.id;
    tile->clicked = [this, id] { openEntry(id); };
    tile->fillMenu = [this, entry](QMenu &menu) { fillEntryMenu(menu, entry); };
    m_entryWidgets.insert(entry.id, tile);
    return tile;
}

QWidget *JournalPanel::undatedRow(const JournalEntryRef &entry)
{
    auto *row = new JournalEntryCell(entry, wordsOf(entry.id), nullptr);
    row->setObjectName(QStringLiteral("journalUndatedRow"));
    row->setToolTip(tr("Open “%1”").arg(entry.title));
    const QUuid id = entry.id;
    row->clicked = [this, id] { openEntry(id); };
    row->fillMenu = [this, entry](QMenu &menu) { fillEntryMenu(menu, entry); };
    m_entryWidgets.insert(entry.id, row);
    return row;
}

// Builds the menu afresh each time it opens. If the model has no item for the entry, the path is
// empty, both file actions are disabled and the link is left out.
void JournalPanel::fillEntryMenu(QMenu &menu, const JournalEntryRef &entry)
{
    const int words = wordsOf(entry.id);
    QAction *count = menu.addAction(tr("%Ln word(s)", nullptr, int(words)));
    count->setEnabled(false);
    menu.addSeparator();
    const std::optional<BinderItem> item = m_model.itemWithID(entry.id);
    const QString path = item ? m_model.fileURL(*item) : QString();
    // The actions hold a guarded pointer and a copy of the path, and test both again when
    // triggered, along with the service itself.
    QPointer<ProjectModel> model(&m_model);
    QAction *reveal = menu.addAction(tr("Show in File Manager"), this, [model, path] {
        if (model && !path.isEmpty() && model->services().revealPath)
            model->services().revealPath(path);
    });
    reveal->setEnabled(!path.isEmpty() && m_model.services().revealPath);
    QAction *open = menu.addAction(tr("Open in Default App"), this, [model, path] {
        if (model && !path.isEmpty() && model->services().openLocalPath)
            model->services().openLocalPath(path);
    });
    open->setEnabled(!path.isEmpty() && m_model.services().openLocalPath);
    if (item) {
        if (const std::optional<QString> link = BinderTargets::markdownLink(m_model, *item)) {
            const QString text = *link;
            menu.addAction(tr("Copy Markdown Link"), this, [text] { QApplication::clipboard()->setText(text); });
        }
    }
    if (m_operations) {
        menu.addSeparator();
        QPointer<BinderOperations> operations = m_operations;
        const QUuid id = entry.id;
        menu.addAction(tr("Delete"), this, [operations, id] {
            if (operations)
                operations->deleteItems({id});
        });
    }
}

void JournalPanel::updateSelectionMarks()
{
    const std::optional<QUuid> selected = m_model.primarySelectionID();
    // The cast holds because dayTile and undatedRow alone fill the map, and both insert a
    // JournalEntryCell. Without a selection every cell is cleared.
    for (auto it = m_entryWidgets.cbegin(); it != m_entryWidgets.cend(); ++it)
        static_cast<JournalEntryCell *>(it.value())->setSelected(selected && *selected == it.key());
}

// The state decides from the selected id and the known entries whether to move; the calendar is
// refreshed only when it reports that it did.
void JournalPanel::followSelection()
{
    if (m_state.followSelection(m_model.primarySelectionID(), m_refs))
        updateCalendar();
}

void JournalPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first sight of the list closes all years but the newest.
    rebuildList();
    followSelection();
    // Runs even if followSelection has just refreshed the calendar, because today is asked for
    // again here and may have changed while the panel was hidden.
    updateCalendar();
}

void JournalPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

// The icons are drawn in a fixed colour, so a change between light and dark needs new ones.
// m_empty exists only while the journal has no entries.
void JournalPanel::applyColours()
{
    const QPalette &colours = palette();
    const QColor secondary = PanelStyle::secondary(colours);
    m_previous->setIcon(PanelStyle::symbol(QStringLiteral("chevron.left"), secondary, 14));
    m_next->setIcon(PanelStyle::symbol(QStringLiteral("chevron.right"), secondary, 14));
    m_todayEntry->setIcon(PanelStyle::symbol(QStringLiteral("calendar.badge.plus"), colours.color(QPalette::ButtonText), 14));
    if (m_empty)
        PanelStyle::setForeground(m_empty, PanelStyle::tertiary(colours));
}

} // namespace velto
