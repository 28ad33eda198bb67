#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QStyledItemDelegate>
#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class QListView;

namespace velto {

// One line of a quick-access list: a section header, or a row the writer
// can choose. Rows are numbered from 0 in display order, headers not
// counted; the keyboard highlight is such a number.
struct QuickEntry {
    enum class Kind { header, row };
    Kind kind = Kind::row;
    QString title;
    // Ranges of `title` (UTF-16 offset, length) drawn in the accent colour, bold.
    QList<std::pair<qsizetype, qsizetype>> marks;
    // When set, the marks are the fuzzy matcher's for this filter, found
    // when the row is drawn: a list of a hundred thousand rows finds them
    // only for the rows on screen.
    QString fuzzyFilter;
    QString subtitle;          // after the title, dimmed (a reference's title)
    int indent = 0;            // points before the title (nested headings)
    int maxLines = 1;          // a longer title wraps onto this many lines
    bool strong = false;       // a semibold title (a top-level heading)
    QString detail;            // at the right edge, dimmed
    QColor detailColor;        // invalid: the tertiary colour
    bool detailElidesHead = false; // a path keeps its end
    bool detailMonospace = false;  // a key or a shortcut
    QString symbol;            // PanelStyle symbol before the title
    QColor symbolColor;        // invalid: the secondary colour
    bool enabled = true;       // a disabled row is shown dimmed and does nothing
    QString toolTip;
    int row = -1;              // set by the list for rows

    static QuickEntry header(const QString &title)
    {
        QuickEntry entry;
        entry.kind = Kind::header;
        entry.title = title;
        return entry;
    }
};

// The entries of a list made only when it shows them: a list of a hundred
// thousand documents makes the rows on screen, not every one.
struct QuickEntrySource {
    qsizetype count = 0;
    QList<qsizetype> headers; // the positions of the header entries, ascending
    std::function<QuickEntry(qsizetype position)> entryAt;
    // Above 0: every row is this many lines high, known without making it.
    int rowLines = 0;
};

// The entries of a quick-access list, with the highlighted row.
class QuickListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { EntryRole = Qt::UserRole + 1, HighlightedRole };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<QuickEntry> entries);
    void setSource(QuickEntrySource source);
    // The entry at a list position, its row number set (-1 for a header).
    QuickEntry entry(int position) const;
    // Every entry, made at once (a short list, a check).
    QList<QuickEntry> entries() const;
    bool isHeader(int position) const;
    // How many lines the entry at a list position takes.
    int lineCount(int position) const;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int selectableCount() const { return m_selectable; }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    // The list position of a row number, or -1.
    int positionOfRow(int row) const;
    // The row number at a list position, or -1 for a header or no entry.
    int rowAt(int position) const;

private:
    QuickEntrySource m_source;
    int m_selectable = 0;
    int m_highlighted = 0;
};

// Draws headers in small upper-case capitals and rows with their symbol,
// marked title and right-hand detail on a rounded highlight.
class QuickRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The frame of the keyboard sheets (quick open, the command palette): a
// search row with a field that keeps the keyboard, a divider and the list.
// Down and Up move the highlight without wrapping, Return acts on the
// highlighted row, a click acts on the clicked one; every edit of the
// filter puts the highlight back on the first row.
class QuickListDialog : public QDialog {
    Q_OBJECT
public:
    QuickListDialog(const QString &placeholder, const QSize &size, QWidget *parent);

    QLineEdit *filterField() const { return m_filter; }
    QListView *listView() const { return m_list; }
    QuickListModel &listModel() const { return *m_model; }
    QLabel *emptyLabel() const { return m_empty; }
    int highlighted() const { return m_model->highlighted(); }
    void setHighlighted(int row);

protected:
    // Shows the entries, numbering their rows; `emptyText` stands in for an
    // empty list.
    void setEntries(QList<QuickEntry> entries, const QString &emptyText);
    // The same, for entries made as they are shown.
    void setSource(QuickEntrySource source, const QString &emptyText);
    // The filter changed (the highlight is already 0): show its entries.
    virtual void refill() = 0;
    // Acts on a row (by number).
    virtual void activate(int row) = 0;
    // Left or Right in the filter field: true when the sheet used it.
    virtual bool sideKey(int key)
    {
        Q_UNUSED(key)
        return false;
    }
    // Puts a strip (and a divider) between the search row and the list.
    void addStrip(QWidget *strip);
    // The empty text in the middle of the list area, in the callout font
    // (quick open and the palette keep a caption line at its top).
    void centreEmptyText();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void tintPlaceholder();
    void showListOrEmptyText(const QString &emptyText);

    QLineEdit *m_filter;
    QListView *m_list;
    QLabel *m_empty;
    QuickListModel *m_model;
};

} // namespace velto
