// The preview as a writer sees it, light and dark: the pane with a rendered
// page (pandoc), a failed render's banner, a diagram, and the help window.
// Taken only when pictures are asked for (VELTO_SCREENSHOTS names a folder)
// on a real display.

#include "support/PreviewTestSupport.h"

#include "app/model/preview/PreviewPaneModel.h"
#include "app/preview/HelpWindow.h"
#include "app/preview/PreviewPane.h"

#include "tests/app/support/DarkPalette.h"
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include <QScreen>

using namespace velto;
using namespace velto::testing;

namespace {

class PreviewPicturesTest : public CompileFixture {
protected:
    void SetUp() override
    {
        folderName = qEnvironmentVariable("VELTO_SCREENSHOTS");
        previewApplication();
        if (folderName.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "pictures are taken on a display, when asked for";
        CompileFixture::SetUp();
    }

    void snap(QWidget &widget, const QString &name)
    {
        // The web engine paints a moment after it has the page.
        waitFor([] { return false; }, 2500);
        widget.grab().save(folderName + u'/' + name + QStringLiteral(".png"));
    }

    QString folderName;
};

TEST_F(PreviewPicturesTest, ThePaneLightAndDark)
{
    const BinderItem metadata = doc(u"Metadata"_qs, u"title: The Dark Light\nauthor: Ada Marlow"_qs);
    const BinderItem chapter = doc(
        u"Arrival"_qs,
        u"The ferry left *Orla* on the quay with two suitcases and a ==box of seed packets==.\n\n"
        "> The island was smaller than the map had promised.\n\n"
        "| Day | Weather |\n|---|---|\n| 1 | Rain |\n| 2 | Fog |\n\n"
        "```mermaid\ngraph LR\n  Quay --> Cottage\n```\n\nBy the time she reached the `cottage` the light had gone amber."_qs);
    open({folder(u"Draft"_qs, {metadata, chapter})});
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : QPalette());
        PreviewPane pane(*model, prefs, [] {}, {});
        pane.resize(620, 760);
        pane.show();
        pane.setDocument(chapter.id);
        ASSERT_TRUE(waitFor([&] { return pane.state().publishedRenders() >= 1; }, 60000));
        snap(pane, dark ? u"preview-pane-dark"_qs : u"preview-pane-light"_qs);
        pane.state().showError(u"pandoc: Could not find image `figures/map.png', skipping..."_qs);
        snap(pane, dark ? u"preview-error-dark"_qs : u"preview-error-light"_qs);
        HelpWindow help(u"Help"_qs, u"Velto Writer Help"_qs);
        help.show();
        snap(help, dark ? u"help-dark"_qs : u"help-light"_qs);
    }
    QApplication::setPalette(QPalette());
}

} // namespace
