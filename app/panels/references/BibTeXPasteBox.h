#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <optional>

class QToolButton;

namespace velto {

class ProjectBibliography;
class SymbolLabel;
class ToneLabel;

// The paste field of the box: one to five lines high as its text grows;
// Return submits, Shift+Return starts a new line.
class PasteField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PasteField(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int lineCount() const;
};

// The references panel's paste box: pasted BibTeX is appended to the
// project's bibliography document with Return or Add; the message line
// below says what was added or skipped, in red (with the system's alert
// sound) when nothing could be added. Editing the text clears it.
class BibTeXPasteBox : public QWidget {
    Q_OBJECT
public:
    explicit BibTeXPasteBox(ProjectBibliography &bibliography, QWidget *parent = nullptr);

    PasteField *field() const { return m_field; }
    QToolButton *addButton() const { return m_add; }
    const std::optional<QString> &message() const { return m_message; }
    bool isError() const { return m_error; }
    void add();

private:
    void showMessage();

    QPointer<ProjectBibliography> m_bibliography;
    PasteField *m_field;
    SymbolLabel *m_symbol;
    QToolButton *m_add;
    ToneLabel *m_messageLine;
    std::optional<QString> m_message;
    bool m_error = false;
    bool m_settingText = false;
};

} // namespace velto
