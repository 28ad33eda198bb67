#pragma once

#include <QScrollArea>

class QHBoxLayout;

namespace velto {

class CompileSheet;
class ExportCardButton;
struct ExportCardSpec;

// The compile window's row of export cards: one button per card, the
// selected one highlighted; clicking selects a card and loads what it
// carries into the window; each card has its menu (edit, duplicate, hide
// or delete, restore). Left and right arrows step the selection while no
// text field or other control has the focus; a vertical wheel over the row
// scrolls it sideways when it is wider than its view.
class CardRow final : public QScrollArea {
    Q_OBJECT
public:
    explicit CardRow(CompileSheet &sheet, QWidget *parent = nullptr);

    const QList<ExportCardButton *> &buttons() const { return m_buttons; }
    // True when the cards are wider than the visible row.
    bool overflows() const;
    void scrollToSelection();

signals:
    void editCardRequested(const ExportCardSpec &card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void rebuild();
    void refreshFlags();
    void showMenu(ExportCardButton *button, const QPoint &globalPosition);

    CompileSheet &m_sheet;
    QWidget *m_content;
    QHBoxLayout *m_layout;
    QList<ExportCardButton *> m_buttons;
};

} // namespace velto
