/*
 * Gives the toolbar's search field its look, its first focus and its link to the model's search
 * text. The constructor starts the focus attempts, which run on timers; bind then connects typing
 * to the model and the model's changes to the field. Escape and loss of focus are only reported as
 * signals, and ending the search is left to whoever receives them.
 */
#include "app/panels/search/ToolbarSearchField.h"

#include "app/model/project/ProjectModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velto {

// Each try is a timer call that starts the next with one attempt less, so 12 attempts wait 11
// times 50 ms, a little over half a second. `finished` is called at most once, and not at all when
// the field is deleted in the meantime.
void focusFieldWhenInWindow(QWidget *field, int attempts, std::function<void(bool focused)> finished)
{
    if (attempts < 1 || !field) {
        if (finished)
            finished(false);
        return;
    }
    QPointer<QWidget> target(field);
    // The field is the timer's context, so a deleted field cancels the call. The lambda is mutable
    // so that `finished` can be moved on into the next try.
    QTimer::singleShot(0, field, [target, attempts, finished = std::move(finished)]() mutable {
        if (!target)
            return;
        // In a shown window the field becomes that window's focus widget
        // (it takes the keyboard when the window is active).
        if (target->isVisible()) {
            target->setFocus(Qt::OtherFocusReason);
            // Asks the window rather than hasFocus, which is false as long as the window is not
            // active.
            if (target->window()->focusWidget() == target) {
                if (finished)
                    finished(true);
                return;
            }
        }
        // That was the last attempt, so no further timer is started.
        if (attempts <= 1) {
            if (finished)
                finished(false);
            return;
        }
        QTimer::singleShot(ToolbarSearchField::focusRetryMilliseconds, target,
                           [target, attempts, finished = std::move(finished)]() mutable {
                               focusFieldWhenInWindow(target, attempts - 1, std::move(finished));
                           });
    });
}

ToolbarSearchField::ToolbarSearchField(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(tr("Search project…"));
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    setFont(QApplication::font());
    setClearButtonEnabled(false);
    focusFieldWhenInWindow(this, focusAttempts);
}

void ToolbarSearchField::bind(ProjectModel &model)
{
    m_model = &model;
    // setText does not emit textEdited, so filling the field is not sent back to the model as
    // typing.
    setText(model.searchQuery());
    connect(this, &QLineEdit::textEdited, &model, [this](const QString &text) {
        if (m_model)
            m_model->setSearchQuery(text);
    });
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        // The field's own typing comes back through this signal with the same text; setting it
        // again would move the cursor to the end.
        if (name == u"searchQuery" && m_model && m_model->searchQuery() != text())
            setText(m_model->searchQuery());
    });
}

void ToolbarSearchField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape stops here and reaches neither QLineEdit nor the parent widgets.
        event->accept();
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ToolbarSearchField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Going to another window or opening a popup, such as the field's context menu, does not count
    // as leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

} // namespace velto
