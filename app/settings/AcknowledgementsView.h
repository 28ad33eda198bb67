#pragma once

#include "app/model/about/CompileToolsAndLicenses.h"
#include "app/settings/SettingsEnvironment.h"

#include <QHash>
#include <QScrollArea>

class QLabel;

namespace velto {

// The "Compile Tools & Licenses" window: the outside programs compiling,
// exporting and the preview rely on, how to install each and whether this
// machine has it (found off the main thread), and the licences of the npm
// packages the program runs. One for the whole application.
class AcknowledgementsView final : public QScrollArea {
    Q_OBJECT
public:
    explicit AcknowledgementsView(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    // The line under a tool saying whether and where it was found.
    QLabel *foundLine(const QString &tool) const { return m_found.value(tool); }
    bool isLooking() const { return m_looking; }

signals:
    void toolsFound();

private:
    void showFound(const QList<CompileToolsAndLicenses::FoundTool> &tools);

    QHash<QString, QLabel *> m_found;
    bool m_looking = true;
};

} // namespace velto
