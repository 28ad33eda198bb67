#pragma once

#include <QFrame>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace velto {

class StorageNotices;

// The bar above a project window's text that says what happens to its
// files (StorageNotices): the most urgent notice with its buttons, and how
// many more wait behind it. It never takes the keyboard: neither the bar
// nor its buttons accept focus, so the writer types on while it appears,
// changes and goes. Hidden while there is nothing to say.
class StorageNoticeBar final : public QFrame {
    Q_OBJECT
public:
    explicit StorageNoticeBar(StorageNotices &notices, QWidget *parent = nullptr);

    // The sentence shown, for tests and the accessibility name.
    QString shownText() const;
    // The labels of the buttons shown (the notice's actions, then Close when
    // the writer may close it).
    QStringList buttonLabels() const;
    // Presses a shown button by its label, as a click does.
    bool press(const QString &label);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void applyColours();

    QPointer<StorageNotices> m_notices;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_more = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QList<QToolButton *> m_shownButtons;
};

} // namespace velto
