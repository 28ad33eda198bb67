#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QIcon;
class QPalette;

namespace velto {

class Preferences;

// The application's icon has a default (dark) look and a light variant.
// The writer chooses whether it follows the desktop's appearance or stays
// light or dark.
namespace AppIcon {

inline constexpr char16_t modeKey[] = u"appIconMode";

enum class Mode { System, Light, Dark };
enum class Variant { Default, Light };

std::optional<Mode> modeFromRawValue(const QString &raw);
QString rawValue(Mode mode);
QString title(Mode mode);

// The stored mode; missing or unknown counts as System.
Mode storedMode(const Preferences &preferences);
// The desktop is dark when its window colour is darker than its text.
bool isDark(const QPalette &palette);
Variant variantFor(Mode mode, bool desktopIsDark);
QIcon icon(Variant variant);

} // namespace AppIcon

// Applies the chosen icon at launch, when the choice changes and when the
// desktop switches between light and dark (once at once and again a moment
// later, as the palette change can arrive before the desktop has settled).
class AppIconController final : public QObject {
    Q_OBJECT
public:
    static constexpr int settleDelayMs = 400;

    explicit AppIconController(Preferences &preferences, QObject *parent = nullptr);

    void applyIcon();
    AppIcon::Variant appliedVariant() const { return m_applied; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Preferences &m_preferences;
    AppIcon::Variant m_applied = AppIcon::Variant::Default;
};

} // namespace velto
