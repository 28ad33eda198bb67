#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace velto {

class CompileSheet;

// The compile window's bottom bar: the "Profiles" menu, a notice when
// pandoc, a PDF engine or the chosen renderer's tool is missing (with the
// way to install it), Cancel or Stop, and the Compile button, which counts
// the seconds of a running compile and is off while a tool it needs is
// missing.
class BottomBar final : public QWidget {
    Q_OBJECT
public:
    explicit BottomBar(CompileSheet &sheet, QWidget *parent = nullptr);

    QToolButton *profilesButton() const { return m_profiles; }
    QWidget *pandocNotice() const { return m_pandocNotice; }
    QWidget *engineNotice() const { return m_engineNotice; }
    QWidget *rendererNotice() const { return m_rendererNotice; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *compileButton() const { return m_compile; }
    // The install commands for Debian of what is missing.
    static QString installHint(bool pandocMissing);

signals:
    void cancelRequested();
    void toolSetupRequested();
    void profileNamingRequested(bool forProject);

private:
    void refresh();
    static QString rendererHint();
    void fillProfilesMenu();
    QWidget *notice(const QString &text, const QString &hint, QLabel **label = nullptr);

    CompileSheet &m_sheet;
    QToolButton *m_profiles;
    QWidget *m_pandocNotice;
    QWidget *m_engineNotice;
    QWidget *m_rendererNotice;
    QLabel *m_rendererText = nullptr;
    QPushButton *m_cancel;
    QWidget *m_spinner;
    QPushButton *m_compile;
    QTimer *m_clock;
};

} // namespace velto
