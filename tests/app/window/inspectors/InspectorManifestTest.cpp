// The inspector over a project opened from disk: what is typed into a
// document's section prefix and suffix, synopsis and notes, and what is
// chosen for its label and compile flags, is written to "velto.json" and
// never to the document's own file.

#include "tests/QStringPrinting.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "app/window/inspectors/InspectorMetadataPage.h"
#include "app/window/inspectors/InspectorNotesPage.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/inspectors/SectionMarkupField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

namespace velto::testing {
namespace {

class InspectorManifestTest : public OpenedProjectFixture {};

TEST_F(InspectorManifestTest, FieldsReachTheManifestAndNeverTheDocument)
{
    const QString document = pathOf(arrivalID);
    const QByteArray before = fileBytes(document);
    ASSERT_FALSE(before.isEmpty());
    {
        InspectorView view(*model, arrivalID, std::nullopt);
        view.resize(320, 760);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.chooseTab(InspectorTab::metadata);
        InspectorMetadataPage *metadata = view.metadataPage();
        metadata->prefixField()->editor()->setPlainText(QStringLiteral("\\clearpage"));
        metadata->suffixField()->insertPreset(QStringLiteral("{{< pagebreak >}}"));
        metadata->unnumberedBox()->click();
        const int orange = view.labelPicker()->findData(QStringLiteral("Orange"));
        emit view.labelPicker()->activated(orange);

        view.chooseTab(InspectorTab::notes);
        MarkdownNotesEditor *notes = view.notesPage()->notesEditor();
        notes->setPlainText(QStringLiteral("Check the ferry timetable."));
        notes->flush();
        // The typed texts are saved once the save delay has passed.
        runtime.advance(2000);
    }
    runtime.advance(2000);
    const ProjectManifest manifest = manifestOnDisk();
    const std::optional<BinderItem> stored = findItem(manifest.items, arrivalID);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sectionPrefix, QStringLiteral("\\clearpage"));
    EXPECT_EQ(stored->sectionSuffix, QStringLiteral("{{< pagebreak >}}"));
    EXPECT_TRUE(stored->unnumberedHeading);
    EXPECT_EQ(stored->label, QStringLiteral("Orange"));
    EXPECT_EQ(stored->notes, QStringLiteral("Check the ferry timetable."));
    EXPECT_EQ(fileBytes(document), before);
}

} // namespace
} // namespace velto::testing
