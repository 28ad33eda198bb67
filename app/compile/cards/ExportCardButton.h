#pragma once

#include "app/model/compile/cards/ExportCardSpec.h"

#include <QAbstractButton>

namespace velto {

// One export card in the compile window's card row: its symbol, title and
// subtitle on a rounded panel, highlighted while it is the selected card,
// dimmed with a warning triangle while it needs a PDF engine and none is
// installed (it still acts when clicked). The row decides the flags; the
// button keeps no state of its own.
class ExportCardButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int cardWidth = 150;
    static constexpr int minimumHeight = 78;

    explicit ExportCardButton(const ExportCardSpec &card, QWidget *parent = nullptr);

    const ExportCardSpec &card() const { return m_card; }
    void setCard(const ExportCardSpec &card);
    bool isSelectedCard() const { return m_selected; }
    void setSelectedCard(bool selected);
    // The row of cards has the keyboard: the selected card wears its ring.
    void setRowFocused(bool focused);
    bool isUnavailable() const { return m_unavailable; }
    void setUnavailable(bool unavailable);

    // The hover tip the flags give.
    static QString helpText(const ExportCardSpec &card, bool unavailable);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    void refreshTip();
    // The subtitle broken into at most two lines, the second cut with "…".
    QStringList subtitleLines(const QFont &font, int width) const;

    ExportCardSpec m_card;
    bool m_selected = false;
    bool m_rowFocused = false;
    bool m_unavailable = false;
};

} // namespace velto
