#pragma once

#include "app/model/settings/ToolSetupRows.h"
#include "app/settings/SettingsEnvironment.h"

#include <QObject>
#include <optional>

namespace velto {

// Works out where the outside tools are, off the main thread (finding them
// may ask the login shell for its PATH and start each tool once), and hands
// the report to the views that show it. A newer request wins: an older
// answer that arrives late is dropped.
class ToolReportLoader final : public QObject {
    Q_OBJECT
public:
    ToolReportLoader(const SettingsEnvironment &environment, QObject *parent = nullptr);

    // Looks again with the settings as they are now; `forgetProbes` drops
    // what is known of every tool first ("Re-check").
    void refresh(bool forgetProbes = false);
    const std::optional<ToolReport> &report() const { return m_report; }
    bool isLoading() const { return m_loading; }

signals:
    void loaded();

private:
    SettingsEnvironment m_environment;
    std::optional<ToolReport> m_report;
    quint64 m_generation = 0;
    bool m_loading = false;
};

} // namespace velto
