/*
 * Builds the Zotero search dialog and keeps its widgets in step with a session object that holds
 * the results, the pick and the messages. Typing, picking and adding go from the widgets into the
 * session, and its `changed` signal comes back to refresh(), which reads the state afresh instead
 * of tracking what differed. List rows carry an item's id and detail line in data roles: the pick
 * handler reads the first, the delegate paints the second. While code changes the list,
 * m_fillingList is set, so the selection signals this raises are not taken for a pick by the user.
 */
#include "app/panels/references/ZoteroSearchSheet.h"

#include "app/model/bibliography/ReferenceSheets.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/references/ReferenceStatusLine.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

namespace {

// Qt leaves the roles from UserRole up to the application, so these two cannot collide with the
// text and tool tip the rows also hold.
constexpr int zoteroIdRole = Qt::UserRole;
constexpr int zoteroDetailRole = Qt::UserRole + 1;

// A found item: its title on at most two lines over its detail line.
class ZoteroItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Has to wrap with the same font and margins as paint(), or the text would not fit the row.
    // The floor of 100 covers a rect that has no useful width yet. With a title line height of 16
    // and a caption height of 13, a two-line title gives 12 + 32 + 2 + 13 = 59.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int width = std::max(100, option.rect.width() - 2 * margin);
        const int title = titleLines(option.font, index.data().toString(), width).height;
        const QFont detail = PanelStyle::font(option.font, TextStyle::caption);
        return {width, margin * 2 + title + 2 + QFontMetrics(detail).height()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // initStyleOption() fills in the title, which is cleared again so that the style draws
        // only the row's background and selection. The text is then painted on top by hand.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        QStyle *style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        const QRect area = option.rect.adjusted(margin, margin, -margin, -margin);
        // The view uses one painter for its rows, so the pen and font set here must not leak into
        // the next one.
        painter->save();
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
        const Lines title = titleLines(option.font, index.data().toString(), area.width());
        painter->setFont(option.font);
        int y = area.top();
        for (const QString &line : title.lines) {
            painter->drawText(QRect(area.left(), y, area.width(), title.lineHeight), Qt::AlignLeft | Qt::AlignTop, line);
            y += title.lineHeight;
        }
        const QFont detailFont = PanelStyle::font(option.font, TextStyle::caption);
        painter->setFont(detailFont);
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : PanelStyle::secondary(palette));
        const QString detail = QFontMetrics(detailFont).elidedText(index.data(zoteroDetailRole).toString(),
                                                                    Qt::ElideRight, area.width());
        // The offset of 2 is the gap that sizeHint() adds between title and detail.
        painter->drawText(QRect(area.left(), y + 2, area.width(), QFontMetrics(detailFont).height()),
                          Qt::AlignLeft | Qt::AlignTop, detail);
        painter->restore();
    }

private:
    static constexpr int margin = 6;

    struct Lines {
        QStringList lines;
        int lineHeight = 0;
        int height = 0;
    };

    // The title wrapped at the width, cut after its second line with "…".
    static Lines titleLines(const QFont &font, const QString &text, int width)
    {
        Lines result;
        const QFontMetrics metrics(font);
        result.lineHeight = metrics.height();
        // An empty title is laid out as one space, so its row still keeps the height of one title
        // line.
        QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
        layout.beginLayout();
        for (int i = 0; i < 2; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The line's text length is known only after its width is set, so this comes before
            // textLength() is read.
            line.setLineWidth(width);
            QString piece = text.mid(line.textStart(), line.textLength());
            // If line one takes characters 0 to 39 and line two 40 to 79 of a 90-character title,
            // 80 < 90, so everything from 40 on is elided to the width. If line two reaches the
            // end, it stays as it is.
            if (i == 1 && line.textStart() + line.textLength() < text.size())
                piece = metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            result.lines.append(piece.trimmed());
        }
        layout.endLayout();
        result.height = result.lineHeight * int(std::max<qsizetype>(1, result.lines.size()));
        return result;
    }
};

} // namespace

ZoteroSearchSheet::ZoteroSearchSheet(ProjectModel &model, const ReferenceServices &services, QWidget *parent)
    : QDialog(parent), m_session(new ZoteroSearchSession(model, services, this))
{
    m_session->copyToClipboard = [](const QString &text) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    };
    setWindowTitle(tr("Add Reference from Zotero"));
    setFixedWidth(520);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    auto *title = new ToneLabel(Tone::primary, TextStyle::headline, this);
    title->setText(tr("Add Reference from Zotero"));
    auto *note = new ToneLabel(Tone::secondary, TextStyle::callout, this);
    note->setText(tr("Searches the Zotero library on this computer. Nothing goes over the network, and nothing is "
                     "written back to Zotero."));
    note->setWordWrap(true);
    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(title);
    header->addWidget(note);
    column->addLayout(header);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Author, title, or year"));
    m_search->installEventFilter(this);
    m_spinner = new QProgressBar(this);
    // An empty range turns the bar into a busy indicator with no percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(36, 6);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_spinner);
    column->addLayout(searchRow);

    m_status = new ReferenceStatusLine(this);
    column->addWidget(m_status);

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new ZoteroItemDelegate(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Titles take one or two lines, so rows differ in height and each needs its own size hint.
    m_list->setUniformItemSizes(false);
    m_empty = new ToneLabel(Tone::tertiary, TextStyle::callout, this);
    m_empty->setAlignment(Qt::AlignCenter);
    // Filled with the list's base colour, so the message looks like part of an empty list.
    m_empty->setAutoFillBackground(true);
    m_empty->setBackgroundRole(QPalette::Base);
    m_pages = new QStackedWidget(this);
    // The order matters: refresh() selects the list as page 0 and the message as page 1.
    m_pages->addWidget(m_list);
    m_pages->addWidget(m_empty);
    m_pages->setMinimumHeight(240);
    column->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    m_open = new QPushButton(tr("Open Zotero"), this);
    // Buttons in a QDialog are auto-default and would take over Return when focused; switching
    // that off here and on Cancel leaves Add as the default.
    m_open->setAutoDefault(false);
    m_open->setToolTip(tr("Bring Zotero forward — to fix an entry before taking it"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    m_add = new QPushButton(tr("Add to Bibliography"), this);
    m_add->setDefault(true);
    buttons->addWidget(m_open);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_add);
    column->addLayout(buttons);

    // textEdited fires only for the user's own edits, not for setText().
    connect(m_search, &QLineEdit::textEdited, m_session, &ZoteroSearchSession::setQuery);
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        if (m_fillingList)
            return;
        m_session->setPicked(current ? std::optional<QString>(current->data(zoteroIdRole).toString())
                                     : std::nullopt);
    });
    connect(m_open, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("zotero://select/library"))); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, m_session, &ZoteroSearchSession::addPicked);
    connect(m_session, &ZoteroSearchSession::changed, this, &ZoteroSearchSheet::refresh);
    // Brings the widgets to the session's starting state, since no `changed` signal has arrived
    // yet.
    refresh();
}

// The services are read from the preferences once, here, and `window` becomes the dialog's parent.
QDialog *ZoteroSearchSheet::create(ProjectModel &model, QWidget *window)
{
    return new ZoteroSearchSheet(model, ReferenceServices::fromPreferences(model.preferences()), window);
}

void ZoteroSearchSheet::refresh()
{
    m_spinner->setVisible(m_session->isSearching());
    m_status->show(m_session->message(), m_session->isError());
    fillList();
    const bool empty = m_session->results().isEmpty();
    m_empty->setText(m_session->emptyText());
    // While a search with no results is still running the list page stays up, so the empty message
    // appears only once the search has ended.
    m_pages->setCurrentIndex(empty && !m_session->isSearching() ? 1 : 0);
    m_add->setEnabled(m_session->picked().has_value());
}

void ZoteroSearchSheet::fillList()
{
    // Rebuilt only when the items changed, so a pick survives other changes.
    QStringList shown;
    for (int row = 0; row < m_list->count(); ++row)
        shown.append(m_list->item(row)->data(zoteroIdRole).toString());
    QStringList wanted;
    for (const ZoteroLibrary::Item &item : m_session->results())
        wanted.append(item.id);
    // Set before clear(), because clearing, filling and setCurrentItem() can all emit
    // currentItemChanged, which would overwrite the session's pick.
    m_fillingList = true;
    // Ids are compared in order: [A, B] against [B, A] rebuilds the rows, [A, B] against [A, B]
    // leaves them alone.
    if (shown != wanted) {
        m_list->clear();
        for (const ZoteroLibrary::Item &item : m_session->results()) {
            // Passing the list as parent appends the row and gives the list ownership, so clear()
            // deletes it.
            auto *row = new QListWidgetItem(item.title, m_list);
            row->setData(zoteroIdRole, item.id);
            row->setData(zoteroDetailRole, item.detail());
            row->setToolTip(item.title);
        }
    }
    // The highlight follows the session's pick, which can change without a click in the list.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (m_session->picked() && item->data(zoteroIdRole).toString() == *m_session->picked()) {
            m_list->setCurrentItem(item);
            break;
        }
    }
    if (!m_session->picked())
        m_list->setCurrentItem(nullptr);
    m_fillingList = false;
}

void ZoteroSearchSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events come again whenever the dialog is hidden and reshown; the focus and the
    // availability check belong to the first one only.
    if (m_checked)
        return;
    m_checked = true;
    m_search->setFocus();
    m_session->checkAvailability();
}

bool ZoteroSearchSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the search field searches at once, without adding.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_session->submit();
            // Consuming the key keeps it from the dialog, which would otherwise click the default
            // Add button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto
