// Creating a single file from the New File panel, and the icon's modes.

#include "support/ShellTestSupport.h"

#include "app/shell/AppIcon.h"
#include "app/shell/NewFile.h"

#include <QIcon>
#include <QPalette>

namespace velto::testing {
namespace {

// Formats are handled by index but stored as text: index 2 is kept as "typ", and index 0, which
// stands for "md", is also the answer when nothing has been stored.
TEST(NewFileTest, TheRememberedFormatSurvivesAndAnUnknownOneBecomesMarkdown)
{
    Preferences prefs{QString()};
    EXPECT_EQ(NewFile::rememberedFormat(prefs), 0);
    NewFile::rememberFormat(prefs, 2);
    EXPECT_EQ(prefs.string(QString::fromUtf16(NewFile::formatKey)), QStringLiteral("typ"));
    EXPECT_EQ(NewFile::rememberedFormat(prefs), 2);
    prefs.setString(QString::fromUtf16(NewFile::formatKey), QStringLiteral("docx"));
    // This read must come before the next check: rememberedFormat itself replaces the unknown
    // "docx" with "md" in the preferences, as well as answering 0.
    EXPECT_EQ(NewFile::rememberedFormat(prefs), 0);
    EXPECT_EQ(prefs.string(QString::fromUtf16(NewFile::formatKey)), QStringLiteral("md"));
}

TEST(NewFileTest, NamesTakeTheChosenExtension)
{
    EXPECT_EQ(NewFile::withExtension(QStringLiteral("Untitled.md"), QStringLiteral("typ")), QStringLiteral("Untitled.typ"));
    EXPECT_EQ(NewFile::withExtension(QStringLiteral("Notes"), QStringLiteral("txt")), QStringLiteral("Notes.txt"));
    // Only what follows the last dot is replaced, so the "2" of "v1.2" stays part of the name.
    EXPECT_EQ(NewFile::withExtension(QStringLiteral("v1.2.md"), QStringLiteral("txt")), QStringLiteral("v1.2.txt"));
    // Unlike withExtension, this adds "md" only to a name without an extension; "/a/Notes.txt"
    // keeps its own.
    EXPECT_EQ(NewFile::withDefaultExtension(QStringLiteral("/a/Notes")), QStringLiteral("/a/Notes.md"));
    EXPECT_EQ(NewFile::withDefaultExtension(QStringLiteral("/a/Notes.txt")), QStringLiteral("/a/Notes.txt"));
}

// create picks the starting text from the path's extension. It empties an existing Markdown file
// and still answers true, so any question about replacing it has to be asked before the call.
TEST(NewFileTest, ANewFileIsEmptyOrTypstStarterTextAndReplacesWhatTheWriterAgreedTo)
{
    QTemporaryDir temp;
    const QString typst = temp.filePath(QStringLiteral("Paper.typ"));
    ASSERT_TRUE(NewFile::create(typst));
    EXPECT_EQ(readFile(typst), "#set text(size: 11pt)\n\n= Title\n");
    const QString markdown = temp.filePath(QStringLiteral("Old.md"));
    writeFile(markdown, "old text");
    ASSERT_TRUE(NewFile::create(markdown));
    EXPECT_EQ(readFile(markdown), "");
    // Missing parent folders are not made; the call answers false.
    EXPECT_FALSE(NewFile::create(temp.filePath(QStringLiteral("missing/folder/x.md"))));
}

// The second argument says whether the desktop is dark. It counts only in System mode: Light with
// a dark desktop still gives the Light variant, and Dark with a light one gives Default, the
// variant for dark surroundings.
TEST(AppIconTest, TheVariantFollowsTheModeAndTheDesktop)
{
    using namespace AppIcon;
    EXPECT_EQ(variantFor(Mode::Light, true), Variant::Light);
    EXPECT_EQ(variantFor(Mode::Dark, false), Variant::Default);
    EXPECT_EQ(variantFor(Mode::System, false), Variant::Light);
    EXPECT_EQ(variantFor(Mode::System, true), Variant::Default);

    Preferences prefs{QString()};
    EXPECT_EQ(storedMode(prefs), Mode::System);
    // An unknown stored mode reads as System, just as an unset one does.
    prefs.setString(QString::fromUtf16(modeKey), QStringLiteral("sepia"));
    EXPECT_EQ(storedMode(prefs), Mode::System);
    prefs.setString(QString::fromUtf16(modeKey), rawValue(Mode::Dark));
    EXPECT_EQ(storedMode(prefs), Mode::Dark);

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    EXPECT_TRUE(isDark(dark));
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, Qt::black);
    EXPECT_FALSE(isDark(light));
}

TEST(AppIconTest, TheApplicationIconFollowsAPaletteChange)
{
    ensureGuiApplication();
    Preferences prefs{QString()};
    AppIconController controller(prefs);
    // With no mode stored the icon follows the palette, so the return to Light below needs this
    // starting palette to be a light one.
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(20, 20, 20));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    QApplication::setPalette(dark);
    // No events are processed by the test in between, so the new variant must be in place once
    // setPalette returns.
    EXPECT_EQ(controller.appliedVariant(), AppIcon::Variant::Default);
    QApplication::setPalette(original);
    EXPECT_EQ(controller.appliedVariant(), AppIcon::Variant::Light);
    // The palette is light again here, so Default can only come from the stored mode, which the
    // controller picks up without being told.
    prefs.setString(QString::fromUtf16(AppIcon::modeKey), QStringLiteral("dark"));
    EXPECT_EQ(controller.appliedVariant(), AppIcon::Variant::Default);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

} // namespace
} // namespace velto::testing
