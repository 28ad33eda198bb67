#pragma once

#include <QObject>
#include <QString>

class QPalette;

namespace velto {

// The icons of toolbars and buttons come from the freedesktop icon theme.
// A bare session has none (or only "hicolor"): the program then uses the
// Breeze theme it depends on, in its dark variant while the palette is
// dark, so the icons stay visible on a dark window. A theme the desktop
// chose is left alone.
namespace IconTheme {

inline const QString light = QStringLiteral("breeze");
inline const QString dark = QStringLiteral("breeze-dark");

// The theme to use, given the desktop's theme name at launch and whether
// the palette is dark now.
QString themeFor(const QString &desktopTheme, bool paletteIsDark);

} // namespace IconTheme

// Applies IconTheme::themeFor at once and whenever the application's
// palette changes between light and dark.
class IconThemeFollower final : public QObject {
    Q_OBJECT
public:
    explicit IconThemeFollower(QObject *parent = nullptr);

    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_desktopTheme;
};

} // namespace velto
