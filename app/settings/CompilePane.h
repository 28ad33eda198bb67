#pragma once

#include "app/model/core/PreferenceKeys.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QBoxLayout;

namespace velto {

class HelpTip;
class TextFontPicker;
class ToolReportLoader;

// The Compile pane: which renderers are offered and where the tools were
// found (with the Set Up External Tools sheet), the PDF engine and text
// font, the default citation style, Quarto's Python, figure format,
// snapshots on compile and the logging of tool inputs.
class CompilePane final : public QWidget {
    Q_OBJECT
public:
    explicit CompilePane(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    ToolReportLoader &loader() const { return *m_loader; }
    QComboBox *engineMenu() const { return m_engine; }
    HelpTip *engineFontTip() const { return m_fontTip; }
    QCheckBox *preferBundled() const { return m_preferBundled; }
    QPushButton *revealLogsButton() const { return m_revealLogs; }
    QStringList detectedTexts() const;
    TextFontPicker *fontPicker() const { return m_font; }

    void openToolSetup();
    void revealToolLogs();

private:
    void rebuildFromReport();
    void refreshEngines();
    QWidget *pathField(const StringPreference &preference, const QString &placeholder, const QString &help);

    SettingsEnvironment m_environment;
    Preferences &m_prefs;
    ToolReportLoader *m_loader;
    QCheckBox *m_preferBundled = nullptr;
    QWidget *m_preferBundledRow = nullptr;
    QBoxLayout *m_detected = nullptr;
    QComboBox *m_engine = nullptr;
    HelpTip *m_fontTip = nullptr;
    TextFontPicker *m_font = nullptr;
    QPushButton *m_revealLogs = nullptr;
};

} // namespace velto
