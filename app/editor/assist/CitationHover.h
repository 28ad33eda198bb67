#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QTimer;
class QWidget;

namespace velto {

class CitationTextView;

// The citation hover card (the key's bibliography summary and "Show in
// Bibliography") and the clicks on the editor's wiki and task-box links.
class CitationHover final : public QObject {
    Q_OBJECT
public:
    explicit CitationHover(CitationTextView &view);
    ~CitationHover() override;

    struct KeyAt {
        QString key;
        TextRange range; // "@", the key and any trailing punctuation
    };
    // The known citation key at or just before a position; trailing ".",
    // ":" and "-" are not part of the key.
    static std::optional<KeyAt> citationKeyAt(const QString &text, qint64 index, const QStringList &keys,
                                              const QHash<QString, QString> &summaries);
    // A task box at `position` toggled ("[ ]" and "[x]"), or nothing.
    static std::optional<QString> toggledTaskBox(const QString &text, qint64 position);

    // Stops watching the view and closes the card.
    void detach();
    // A click on a "velto-wiki:" or "velto-check:" link; whether it was handled.
    bool linkClicked(const QString &link);
    // The link drawn under a point of the view's viewport, if any.
    std::optional<QString> linkAt(const QPoint &point) const;

    // The mouse rests at a text position (or left the text: nothing).
    void mouseAt(std::optional<qint64> position);
    bool isCardShown() const;
    QString cardSummary() const;
    TextRange hoveredKeyRange() const { return m_hovered; }
    // The document the editor shows, named as a wiki link's source; the
    // document receiving pasted images when not set.
    std::function<std::optional<QUuid>()> currentDocument;
    // The card opens only in the active window unless told otherwise (tests).
    bool requireActiveWindow = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCard(const QString &key, TextRange range);
    void scheduleClose();
    void closeCheck();

    CitationTextView &m_view;
    TextRange m_hovered = TextRange(TextRange::NotFound, 0);
    QTimer *m_openTimer = nullptr;
    QTimer *m_closeTimer = nullptr;
    QPointer<QWidget> m_viewport;
    QPointer<QFrame> m_card;
    QLabel *m_summary = nullptr;
    QLabel *m_keyLabel = nullptr;
    QString m_cardKey;
    // The link a left button press landed on, followed on its release.
    std::optional<QString> m_pressedLink;
    QPoint m_pressPoint;
};

} // namespace velto
