// Check marks of checkable menu items read in the light and the dark
// palette: their colours against the menu, and a drawn menu.

#include "SettingsTestSupport.h"

#include "app/settings/AppearanceController.h"
#include "app/settings/MenuCheckStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QImage>
#include <QMenu>

using namespace velto;
using namespace velto::testing;

namespace {

double luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

TEST(MenuCheckStyleTest, MarksAndBoxesStandOutInBothPalettes)
{
    for (const QPalette &palette : {AppearanceController::lightPalette(), AppearanceController::darkPalette()}) {
        const MenuCheckStyle::Colors colors = MenuCheckStyle::colorsFor(palette, false, true);
        const QColor background = MenuCheckStyle::menuBackground(palette);
        EXPECT_GE(contrast(colors.mark, background), 7.0);
        EXPECT_GE(contrast(colors.mark, colors.fill), 7.0);
        EXPECT_GE(contrast(colors.outline, background), 1.8);
        // Under the pointer the mark is drawn as the item's title is.
        const MenuCheckStyle::Colors selected = MenuCheckStyle::colorsFor(palette, true, true);
        EXPECT_EQ(selected.mark, palette.color(QPalette::Active, QPalette::HighlightedText));
        EXPECT_EQ(selected.fill, palette.color(QPalette::Active, QPalette::Highlight));
    }
}

TEST(MenuCheckStyleTest, ADarkMenuShowsItsCheckMarkInTheTextColour)
{
    settingsApplication();
    MenuCheckStyle style;
    QMenu menu;
    menu.setStyle(&style);
    menu.setPalette(AppearanceController::darkPalette());
    QAction *on = menu.addAction(QStringLiteral("Show Authorship Colours"));
    on->setCheckable(true);
    on->setChecked(true);
    QAction *off = menu.addAction(QStringLiteral("Show Inspector"));
    off->setCheckable(true);
    menu.ensurePolished();
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    // The brightest pixel left of the item's title: the mark is as bright as
    // the menu's text, the empty box's outline clearly off the background.
    const auto brightestBefore = [&](QAction *action) {
        const QRect item = menu.actionGeometry(action);
        double brightest = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x < item.left() + item.height(); ++x)
                brightest = std::max(brightest, contrast(image.pixelColor(x * image.width() / menu.width(),
                                                                          y * image.height() / menu.height()),
                                                         MenuCheckStyle::menuBackground(menu.palette())));
        return brightest;
    };
    EXPECT_GE(brightestBefore(on), 7.0);
    EXPECT_GE(brightestBefore(off), 1.8);
    menu.setStyle(nullptr);
}

// Unchecked check boxes and radio buttons stood dark on a dark window: in
// both palettes each box's edge stands off the window, and a checked one's
// mark reads as text does.
TEST(MenuCheckStyleTest, CheckBoxesAndRadioButtonsStandOutInBothPalettes)
{
    settingsApplication();
    MenuCheckStyle style;
    for (const bool dark : {false, true}) {
        const QPalette palette = dark ? AppearanceController::darkPalette() : AppearanceController::lightPalette();
        QWidget window;
        window.setStyle(&style);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&window);
        QList<QAbstractButton *> buttons;
        for (const bool checked : {false, true}) {
            auto *box = new QCheckBox(QStringLiteral("Show file extensions"), &window);
            auto *radio = new QRadioButton(QStringLiteral("Light"), &window);
            for (QAbstractButton *button : {static_cast<QAbstractButton *>(box), static_cast<QAbstractButton *>(radio)}) {
                button->setStyle(&style);
                button->setChecked(checked);
                column->addWidget(button);
                buttons << button;
            }
        }
        window.ensurePolished();
        window.adjustSize();
        const QColor background = palette.color(QPalette::Window);
        for (QAbstractButton *button : buttons) {
            const QImage image = button->grab().toImage();
            // The indicator: the square at the start of the button.
            const int side = std::min(image.height(), 20 * image.width() / button->width());
            double edge = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    edge = std::max(edge, contrast(image.pixelColor(x, y), background));
            const std::string what = std::string(dark ? "dark " : "light ") + button->metaObject()->className()
                                     + (button->isChecked() ? " checked" : " unchecked");
            // The stock dark box stood at 1.2 against its window.
            EXPECT_GE(edge, button->isChecked() ? 4.5 : dark ? 3.0 : 1.5) << what;
        }
        for (QAbstractButton *button : buttons)
            button->setStyle(nullptr);
        window.setStyle(nullptr);
    }
}
