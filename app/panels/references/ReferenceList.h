#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include "app/panels/PanelRowDelegate.h"

#include <QAbstractListModel>
#include <QMap>

namespace velto {

// The shown entries of the references list, one row per entry, keyed.
class ReferenceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, DisplayLineRole, DuplicateCountRole, SimilarKeysRole };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<BibEntry> &entries, const QMap<QString, int> &duplicateCounts,
                    const QMap<QString, QStringList> &similarKeys);
    const QList<BibEntry> &entries() const { return m_entries; }
    int rowOfKey(const QString &key) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<BibEntry> m_entries;
    QMap<QString, int> m_duplicateCounts;
    QMap<QString, QStringList> m_similarKeys;
};

// A row: "@key" in the link colour with the duplicate badge and the
// similar-entry mark after it, the entry's description below (at most three
// lines), and a plus button at the trailing edge that inserts the row's
// citation. Tool tips name what each part means.
class ReferenceRowDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    using PanelRowDelegate::PanelRowDelegate;

    // The help text of a row's insert button (it depends on the selection).
    std::function<QString(const QString &key)> insertHelp;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    static QRect insertButtonRect(const QRect &row);

signals:
    void insertClicked(const QString &key);

private:
    struct Parts {
        QRectF key;
        QRectF badge;
        QRectF similar;
    };
    Parts parts(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

} // namespace velto
