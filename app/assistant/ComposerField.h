#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace velto {

// The assistant's message field: plain text, from `minLines` to `maxLines`
// lines high as it fills (then it scrolls), Ctrl+Return submits and Return
// starts a new line, a placeholder while it is empty. Disabled, its text
// can still be selected and copied. What the writer types is sent as typed.
class ComposerField final : public QPlainTextEdit {
    Q_OBJECT
public:
    ComposerField(const QString &placeholder, double fontSize, int minLines, int maxLines,
                  QWidget *parent = nullptr);

    std::function<void()> onSubmit;
    // Editing allowed; the text stays selectable either way.
    void setEditingEnabled(bool enabled);
    // Replaces the text when it differs (the caret and undo stay put while
    // the writer types).
    void setTextIfChanged(const QString &text);
    // Takes the keyboard focus once it is shown.
    void setFocusOnAppear(bool focus) { m_focusOnAppear = focus; }
    // The height for `lines` lines of text.
    int heightForLines(int lines) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitHeight();

    int m_minLines;
    int m_maxLines;
    bool m_focusOnAppear = false;
};

} // namespace velto
