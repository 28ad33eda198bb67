#pragma once

#include <QObject>

namespace velto {

// The drop rules of every text field of the program (line edits and
// plain-text fields such as the inspector's title, synopsis and notes;
// the editor keeps rules of its own):
// - the program's own item drags (binder rows, outline rows, cards) are
//   refused: their text is a 36-character identifier, never words to type,
//   and on a title field it would rename the item;
// - text dragged from anywhere else lands as a copy: the widget it came
//   from keeps it (the platform would have the source delete a dragged
//   selection once any other widget took the drop as a move).
// Installed once on the application, it sees every field's drag events
// before the field does.
class TextFieldDropGuard final : public QObject {
    Q_OBJECT
public:
    explicit TextFieldDropGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_redelivering = false;
};

} // namespace velto
