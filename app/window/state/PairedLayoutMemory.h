#pragma once

#include "app/window/state/PairedLayout.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// The paired layout and the paired board's width, remembered per project
// in the preferences. Both families of entries are bounded: past
// `capacity` projects the ones written least recently are dropped, so the
// preferences do not grow with every project a writer ever opened.
class PairedLayoutMemory {
public:
    static constexpr int capacity = 200;
    static constexpr auto layoutPrefix = "pairedLayout.";
    static constexpr auto layoutOrderKey = "pairedLayoutOrder";
    static constexpr auto widthPrefix = "corkboardEditorSplitWidthV4.";
    static constexpr auto widthOrderKey = "corkboardEditorSplitWidthOrder";

    explicit PairedLayoutMemory(Preferences &prefs) : m_prefs(prefs) {}

    // "pairedLayout." and the project's standardised path; none for a window
    // without a project file.
    static std::optional<QString> layoutKey(const QString &projectPath);
    // "corkboardEditorSplitWidthV4." and the standardised path, or the
    // project's display name without a project file.
    static QString widthKey(const QString &projectPath, const QString &projectName);

    QJsonValue storedLayout(const std::optional<QString> &key) const;
    // Stores the layout while the paired mode shows; removes the entry when
    // it does not.
    void storeLayout(const std::optional<QString> &key, bool pairedShown, const PairedLayoutState &state);

    // The stored board width when positive, else the board's minimum width.
    double storedWidth(const QString &key, double cardScale) const;
    // The first weight times the available width; an empty list stores nothing.
    void storeWidth(const QString &key, const QList<double> &weights, double available);

private:
    Preferences &m_prefs;
};

} // namespace velto
