#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QWidget;

namespace velto {

// Arrow keys that would reach nothing that moves with them (no widget has
// the keyboard, or a button or the window itself has it) go to the binder's
// list when the writer last clicked in the binder, so the rows can be
// walked right after a click on the binder's empty space or its toolbar.
// Text fields, text views and other lists keep their arrows. Observes the
// application's events while the binder lives; consumes only the keys it
// hands on.
class BinderArrowRouting final : public QObject {
    Q_OBJECT
public:
    BinderArrowRouting(QWidget &binder, QAbstractItemView &list);
    ~BinderArrowRouting() override;

    // Whether a widget with the keyboard keeps arrow keys itself.
    static bool takesArrows(const QWidget *focus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_binder;
    QPointer<QWidget> m_list; // as a widget: it may be half destroyed when an event passes
    bool m_lastClickInBinder = false;
    const void *m_lastPress = nullptr;
    quint64 m_lastPressTime = 0;
};

} // namespace velto
