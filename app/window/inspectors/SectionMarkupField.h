#pragma once

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QToolButton;

namespace velto {

// One raw markup field of the Section Markup card ("Prefix" or "Suffix"):
// a small monospaced editor whose every change is stored at once, a Clear
// button while it holds text, and a menu of ready-made markup that adds a
// preset after what is there. It starts from the stored text; a change of
// the stored text made elsewhere does not replace what it shows.
class SectionMarkupField final : public QWidget {
    Q_OBJECT
public:
    SectionMarkupField(const QString &title, const QString &help, const QString &value,
                       std::function<void(const QString &)> commit, QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return m_editor; }
    QToolButton *clearButton() const { return m_clear; }
    QToolButton *presetButton() const { return m_presets; }
    QString draft() const;
    void insertPreset(const QString &markup);
    void clear();

private:
    void changed();
    void fitHeight();

    QString m_value;
    std::function<void(const QString &)> m_commit;
    QPlainTextEdit *m_editor = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_presets = nullptr;
    bool m_loading = false;
};

} // namespace velto
