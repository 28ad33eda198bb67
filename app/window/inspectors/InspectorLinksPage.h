#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QUuid>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace velto {

class InspectorCard;
class ProjectModel;

// The Links tab of the inspector: the document's bookmark, the documents it
// links to and those that point back at it, plain mentions of its title in
// other documents with a Link button that makes the first one a wiki link,
// and, for a resource file, the freeform boards that show it. The lists are
// gathered when the tab is first shown (they read the other documents) and
// again after a Link; links typed meanwhile show at the next gathering.
class InspectorLinksPage final : public QWidget {
    Q_OBJECT
public:
    InspectorLinksPage(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    QToolButton *bookmarkToggle() const { return m_bookmark; }
    const QList<BinderItem> &outlinks() const { return m_outlinks; }
    const QList<BinderItem> &backlinks() const { return m_backlinks; }
    const QList<BinderItem> &mentions() const { return m_mentions; }
    const QList<BinderItem> &boardReferences() const { return m_boardRefs; }
    QStringList cardTitles() const;
    // The rows' texts and their buttons, card by card (tests).
    QStringList rowTexts(const QString &cardTitle) const;
    QList<QToolButton *> rowButtons(const QString &cardTitle) const;

    void reload();
    void linkMention(const BinderItem &mention);
    void showOnCanvas(const BinderItem &owner);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showBookmark();
    void fillLists();
    QToolButton *documentButton(const BinderItem &item, const QString &help, QWidget *parent);
    QWidget *mentionRow(const BinderItem &mention, QWidget *parent);
    QToolButton *canvasButton(const BinderItem &owner, QWidget *parent);

    ProjectModel &m_model;
    QUuid m_itemID;
    bool m_loaded = false;
    QList<BinderItem> m_outlinks, m_backlinks, m_mentions, m_boardRefs;
    QToolButton *m_bookmark = nullptr;
    InspectorCard *m_outCard = nullptr;
    InspectorCard *m_fromCard = nullptr;
    QList<InspectorCard *> m_cards;
};

} // namespace velto
