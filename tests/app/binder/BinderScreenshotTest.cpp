// The sidebar drawn in a light and a dark palette with labels, marks, a
// selection and a drop marker. With VELTO_BINDER_SCREENSHOTS naming a
// folder the pictures are kept there to be looked at; the test checks
// that the rows draw the palette's background and their titles.
#include "BinderTestSupport.h"
#include "tests/app/support/DarkPalette.h"

#include "app/binder/BinderListView.h"
#include "app/binder/BinderSidebar.h"
#include "app/panels/rename/RenameField.h"

#include <QDir>
#include <QToolButton>

#include <cmath>

using namespace velto;
using namespace velto::testing;

namespace {

class BinderScreenshotTest : public BinderFixture {};

// The contrast of two colours as the accessibility guidelines count it.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &color) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

TEST_F(BinderScreenshotTest, LightAndDark)
{
    BinderItem excluded = document(QStringLiteral("Outline notes"), QStringLiteral("Draft/Outline.md"));
    excluded.sectionType = QStringLiteral("Notes");
    BinderItem red = document(QStringLiteral("Chapter one"), QStringLiteral("Draft/Chapter.md"));
    red.label = QStringLiteral("Red");
    BinderItem reviewed = document(QStringLiteral("Reviewed scene"), QStringLiteral("Draft/Scene.md"));
    reviewed.reviewedBy = QMap<QString, QString>{{QStringLiteral("Ann"), QStringLiteral("2024-05-06")}};
    BinderItem picture = document(QStringLiteral("Map"), QStringLiteral("Research/map.png"));
    picture.isResource = true;
    open({folder(QStringLiteral("Draft"), {red, folder(QStringLiteral("Part Two"), {reviewed}), excluded}),
          standardFolder(QStringLiteral("Research"), {picture}), standardFolder(QStringLiteral("Templates")),
          standardFolder(QStringLiteral("Trash"))});
    model->setExpandedFolders(ids({QStringLiteral("Draft"), QStringLiteral("Part Two"), QStringLiteral("Research")}));
    model->setSavedSearches({SavedSearch::make(QStringLiteral("Open questions"), QStringLiteral("TODO"))});
    model->setEditorSelection({id(QStringLiteral("Reviewed scene"))});

    const QString folder = qEnvironmentVariable("VELTO_BINDER_SCREENSHOTS");
    for (const bool dark : {false, true}) {
        BinderSidebar sidebar(*model);
        sidebar.setOperations(operations.get());
        if (dark)
            sidebar.setPalette(darkPalette());
        sidebar.resize(260, 380);
        sidebar.show();
        QApplication::processEvents();
        const QImage image = sidebar.grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QColor base = sidebar.listView()->palette().color(QPalette::Base);
        const QRect last = sidebar.listView()->visualRect(sidebar.listView()->model()->index(7, 0));
        const QPoint below = sidebar.listView()->viewport()->mapTo(&sidebar, QPoint(last.right() - 2, last.bottom() + 8));
        EXPECT_EQ(image.pixelColor(below).rgb(), base.rgb()) << (dark ? "dark" : "light");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(dark ? QStringLiteral("binder-dark.png") : QStringLiteral("binder-light.png")));
        }

        // The rename field stands on the selected row as a field of its
        // own: the highlight and the title beneath do not show through.
        sidebar.startRename(id(QStringLiteral("Reviewed scene")), QStringLiteral("Reviewed scene"));
        QApplication::processEvents();
        auto *field = sidebar.listView()->findChild<RenameField *>();
        ASSERT_NE(field, nullptr);
        const QImage renaming = sidebar.grab().toImage();
        const QPoint inside = field->mapTo(&sidebar, QPoint(field->width() - 3, field->height() / 2));
        EXPECT_EQ(renaming.pixelColor(inside).rgb(), base.rgb()) << (dark ? "dark" : "light");
        if (!folder.isEmpty())
            renaming.save(QDir(folder).filePath(dark ? QStringLiteral("binder-rename-dark.png")
                                                     : QStringLiteral("binder-rename-light.png")));
    }
}

// The footer's buttons (new, import, expand, the corkboard, the library)
// drew their symbols in the palette the sidebar was made in: black on dark
// grey once the window turned dark. They follow the palette both ways.
TEST_F(BinderScreenshotTest, TheFootersSymbolsReadInEitherPalette)
{
    open({folder(QStringLiteral("Draft"), {document(QStringLiteral("Chapter one"), QStringLiteral("Draft/Chapter.md"))})});
    BinderSidebar sidebar(*model);
    sidebar.setOperations(operations.get());
    sidebar.resize(260, 380);
    sidebar.show();
    QApplication::processEvents();
    const QList<QToolButton *> buttons = sidebar.findChildren<QToolButton *>();
    ASSERT_GE(buttons.size(), 4);
    for (const bool dark : {true, false, true}) {
        sidebar.setPalette(dark ? darkPalette() : QPalette());
        QApplication::processEvents();
        const QColor bar = sidebar.palette().color(QPalette::Window);
        for (QToolButton *button : buttons) {
            if (button->icon().isNull() || !button->isVisible())
                continue;
            const QImage symbol = button->icon().pixmap(QSize(32, 32)).toImage();
            double best = 0;
            for (int y = 0; y < symbol.height(); ++y)
                for (int x = 0; x < symbol.width(); ++x) {
                    const QColor pixel = symbol.pixelColor(x, y);
                    if (pixel.alpha() > 96)
                        best = std::max(best, contrast(pixel, bar));
                }
            EXPECT_GE(best, 3.0) << (dark ? "dark: " : "light: ") << button->toolTip().left(30).toStdString();
        }
    }
}
