// The toolbar's icons stay visible on a dark window: on a bare session the
// program's icon theme follows the palette between Breeze and Breeze Dark,
// and a theme the desktop chose is left alone.

#include "support/ShellTestSupport.h"
#include "tests/app/support/DarkPalette.h"

#include "app/shell/IconTheme.h"

#include <QIcon>
#include <QPalette>

namespace velto::testing {
namespace {

TEST(IconThemeTest, ABareSessionFollowsThePaletteAndAChosenThemeStays)
{
    struct Row {
        const char *desktop;
        bool dark;
        const char *theme;
    };
    const Row rows[] = {
        {"", false, "breeze"},          {"", true, "breeze-dark"},       {"hicolor", true, "breeze-dark"},
        {"breeze", true, "breeze-dark"}, {"breeze-dark", false, "breeze"}, {"Papirus", true, "Papirus"},
        {"Adwaita", false, "Adwaita"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(IconTheme::themeFor(QString::fromLatin1(row.desktop), row.dark), QString::fromLatin1(row.theme))
            << row.desktop << " " << row.dark;
}

TEST(IconThemeTest, TheThemeChangesWhenThePaletteTurnsDark)
{
    ensureGuiApplication();
    const QPalette light = QApplication::palette();
    const QString before = QIcon::themeName();
    QIcon::setThemeName(QString());
    {
        IconThemeFollower follower;
        EXPECT_EQ(QIcon::themeName(), IconTheme::light);
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        EXPECT_EQ(QIcon::themeName(), IconTheme::dark);
        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        EXPECT_EQ(QIcon::themeName(), IconTheme::light);
    }
    QIcon::setThemeName(before);
}

} // namespace
} // namespace velto::testing
