#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace velto {

class CompileSheet;

// The project's last export under the options: which file and when, how
// many documents changed since, a button that shows the file in the file
// manager, and Export Again, which writes it again with the current
// settings to the same place without a dialog.
class LastExportLine final : public QWidget {
    Q_OBJECT
public:
    explicit LastExportLine(CompileSheet &sheet, QWidget *parent = nullptr);

    QLabel *text() const { return m_text; }
    QLabel *changed() const { return m_changed; }
    QToolButton *revealButton() const { return m_reveal; }
    QToolButton *exportAgainButton() const { return m_again; }

signals:
    void revealRequested(const QString &path);

private:
    void refresh();

    CompileSheet &m_sheet;
    QLabel *m_text;
    QLabel *m_changed;
    QToolButton *m_reveal;
    QToolButton *m_again;
    QString m_path;
};

} // namespace velto
