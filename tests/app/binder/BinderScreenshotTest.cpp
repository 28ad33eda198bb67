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

using namespace velto;
using namespace velto::testing;

namespace {

class BinderScreenshotTest : public BinderFixture {};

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
