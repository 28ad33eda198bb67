#include "app/shell/IconTheme.h"

#include "app/shell/AppIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>

namespace velto {

QString IconTheme::themeFor(const QString &desktopTheme, bool paletteIsDark)
{
    const bool bare = desktopTheme.isEmpty() || desktopTheme == QStringLiteral("hicolor");
    if (!bare && desktopTheme != light && desktopTheme != dark)
        return desktopTheme;
    return paletteIsDark ? dark : light;
}

IconThemeFollower::IconThemeFollower(QObject *parent) : QObject(parent), m_desktopTheme(QIcon::themeName())
{
    QIcon::setFallbackThemeName(IconTheme::light);
    qApp->installEventFilter(this);
    apply();
}

void IconThemeFollower::apply()
{
    const QString theme = IconTheme::themeFor(m_desktopTheme, AppIcon::isDark(QApplication::palette()));
    if (QIcon::themeName() != theme)
        QIcon::setThemeName(theme);
}

bool IconThemeFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velto
