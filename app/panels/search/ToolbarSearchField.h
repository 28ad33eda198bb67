#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace velto {

class ProjectModel;

// Makes `field` the focus widget of its window as soon as it is shown in
// one: tried on the event loop's next turn and then every 50 ms until
// `attempts` are used up; after that it stays unfocused, silently.
// `finished`, when given, learns whether the field got the focus.
void focusFieldWhenInWindow(QWidget *field, int attempts, std::function<void(bool focused)> finished = {});

// The project-wide search field of the window's toolbar: a plain field
// without border, background or focus ring, with the placeholder
// "Search project…", which asks for the focus when it is made. Escape
// emits `cancelled`; losing the focus to another widget of the window
// emits `focusLost` (Return does not end the search).
class ToolbarSearchField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int focusAttempts = 12;
    static constexpr int focusRetryMilliseconds = 50;

    explicit ToolbarSearchField(QWidget *parent = nullptr);

    // Keeps the field and the model's search text in step: typing sets the
    // search text; a change of the search text elsewhere (Done, a saved
    // search) shows in the field.
    void bind(ProjectModel &model);

signals:
    void cancelled();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<ProjectModel> m_model;
};

} // namespace velto
