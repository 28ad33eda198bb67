#pragma once

#include <QObject>

namespace velto {

// Every multi-line text field of the program (the editor, the notes, a
// comment, the assistant's composer) pastes only from a clipboard that
// holds something: Ctrl+V, Shift+Insert and, on X11, the middle button
// over an empty clipboard or selection do nothing. Qt's text control
// crashes on an empty one. Installed once on the application, it sees
// each field's keys and clicks before the field does.
class TextFieldPasteGuard final : public QObject {
    Q_OBJECT
public:
    explicit TextFieldPasteGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velto
