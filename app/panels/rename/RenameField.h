#pragma once

#include "app/panels/rename/RenameSession.h"

#include <QLineEdit>
#include <QPointer>

namespace velto {

// The one-line field in which a title is edited in place (binder rows, the
// document header, index cards, outline rows). It takes the focus and
// selects its text once, just after it first enters a window; Return, Tab,
// Shift+Tab and losing the focus end the rename with the typed text, Escape
// with the start text. These keys are the field's even where a window
// shortcut names them, and Up and Down stay in it too. It ends exactly once: `committed` is emitted with
// the final text and whether it differs from the start text, after the
// focus went back to the widget that had it before the field (or, when that
// one is gone, away from the field). The host then removes the field.
//
// `textChanged` follows every keystroke (and the start text put back by
// Escape); setBoundText() updates the field from the host without
// disturbing typing when the text is the same.
class RenameField : public QLineEdit {
    Q_OBJECT
public:
    explicit RenameField(const QString &text, QWidget *parent = nullptr);

    void setBoundText(const QString &text);
    const RenameSession &session() const { return m_session; }

signals:
    void committed(const QString &text, bool changed);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeFocusOnce();
    void end(const std::optional<RenameSession::Result> &result);

    RenameSession m_session;
    bool m_didFocus = false;
    QPointer<QWidget> m_priorFocus;
};

} // namespace velto
