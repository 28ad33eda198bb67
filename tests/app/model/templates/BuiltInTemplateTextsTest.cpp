// The templates that ship with the program are shown in the writer's
// language in the New Project sheet and give a new project its chapters and
// skeleton text in that language, while everything the program finds by its
// English spelling (the template's name, its category, the manuscript
// folder) stays English in the files.

#include "app/model/core/Preferences.h"
#include "app/model/projects/NewProject.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "app/model/templates/BuiltInTemplateTexts.h"
#include "app/model/templates/TemplatePicker.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace velto {
namespace {

// Answers the shipped templates' texts inside ⟦ ⟧ and keeps which it was asked.
class BracketTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // are not bracketed.
        if (QByteArray(context) != "BuiltInTemplates")
            return QString();
        asked.insert(QString::fromUtf8(source));
        return u"\u27E6"_qs + QString::fromUtf8(source) + u"\u27E7"_qs;
    }
    // The base class calls a translator without a loaded file empty. This one answers from code,
    // so it has to say that it has texts.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const. It grows with each lookup, so it is complete only
    // after the projects under test have been made.
    mutable QSet<QString> asked;
};

class BuiltInTemplateTextsTest : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureApplication(); }
    // The application outlives the fixture, so the translator is taken out while the member it
    // points to still exists, and the next test starts untranslated.
    void TearDown() override
    {
        if (installed)
            QCoreApplication::removeTranslator(installed);
    }

    void useGerman()
    {
        // If the file does not load, the helper returns here and installed stays null, which
        // leaves TearDown nothing to remove.
        ASSERT_TRUE(german.load(QStringLiteral("velto_de"), InterfaceLanguage::translationsFolder()));
        QCoreApplication::installTranslator(&german);
        installed = &german;
    }
    void useBrackets()
    {
        QCoreApplication::installTranslator(&brackets);
        installed = &brackets;
    }

    TemplatePicker picker()
    {
        // The store looks in the temporary folder, so templates saved on the machine cannot mix
        // into the expected list.
        return TemplatePicker(TemplateStore(dir.filePath(QStringLiteral("Templates"))), prefs, {});
    }

    // The package made from `projectTemplate` and its manifest.
    ProjectManifest create(const ProjectTemplate &projectTemplate, const QString &name)
    {
        const QString package = dir.filePath(name + QStringLiteral(".velto"));
        EXPECT_TRUE(NewProject::createProject(package, projectTemplate).ok());
        // The manifest is read back from the disk, so the tests judge what the package really
        // holds and not a tree in memory.
        QFile file(package + QStringLiteral("/velto.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ProjectManifest::decode(file.readAll()).value();
    }
    QString contentOf(const QString &name, const BinderItem &item)
    {
        // A file name with a slash is relative to the package, a bare one lies in Draft: "a.md"
        // becomes "Draft/a.md". The item must have a file name.
        const QString relative = item.fileName->contains(u'/') ? *item.fileName
                                                               : QStringLiteral("Draft/") + *item.fileName;
        QFile file(dir.filePath(name + QStringLiteral(".velto/") + relative));
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }

    QTemporaryDir dir;
    Preferences prefs{QString()};
    // Qt does not take ownership of an installed translator, so both are members and last until
    // the test is over.
    QTranslator german;
    BracketTranslator brackets;
    QTranslator *installed = nullptr;
};

// The titles of a binder tree, depth first, each indented by its level.
QStringList outline(const QList<BinderItem> &items, const QString &indent = QString())
{
    // The indent makes nesting part of the comparison: Novel gives "Manuscript", "  Part One", "
    // Chapter 1", so a chapter moved up one level changes its line even if the order stays the
    // same.
    QStringList lines;
    for (const BinderItem &item : items) {
        lines.append(indent + item.title);
        lines.append(outline(item.children, indent + QStringLiteral("  ")));
    }
    return lines;
}

// A template's binder tree as its file holds it.
QJsonArray nodesOf(const ProjectTemplate &projectTemplate)
{
    // Comparing the JSON covers whatever toJson() writes for a node, not just the titles.
    QJsonArray nodes;
    for (const TemplateNode &node : projectTemplate.nodes)
        nodes.append(node.toJson());
    return nodes;
}

// Depth first, an item before its children, and the first match wins. The pointer leads into the
// given list, so that list must outlive it and stay unchanged; null means no item has the title.
const BinderItem *titled(const QList<BinderItem> &items, const QString &title)
{
    for (const BinderItem &item : items) {
        if (item.title == title)
            return &item;
        if (const BinderItem *found = titled(item.children, title))
            return found;
    }
    return nullptr;
}

// Stored and shown texts are checked side by side: lookups go by the English name even while
// German is installed, and only the shown...() functions translate.
TEST_F(BuiltInTemplateTextsTest, TheSheetShowsEveryBuiltInInGermanAndKeepsItsEnglishNameAndCategory)
{
    useGerman();
    const struct {
        const char *name;
        const char *shownName;
        const char *shownCategory;
        const char *shownSummary;
    } cases[] = {
        {"Blank", "Leer", "Allgemein", "Ein leeres Projekt."},
        {"Essay", "Essay", "Sachtext", "Eine kurze Argumentation mit Einleitung, Hauptteil und Schluss."},
        {"Novel", "Roman", "Belletristik", "Teile und Kapitel, mit Ordnern für Figuren und Schauplätze."},
        {"Quarto Report", "Quarto-Bericht", "Technik",
         "Ein Bericht mit ausführbaren Code-Zellen, gesetzt mit Quarto."},
        {"Typst Article", "Typst-Artikel", "Technik", "Ein mit Typst gesetzter Artikel."},
        {"Velto Showcase", "Velto-Rundgang", "Allgemein",
         "Ein Rundgang durch die Schreibwerkzeuge: Überarbeitungsmarkierungen, Zitate und Recherchedateien."},
    };
    TemplatePicker sheet = picker();
    // The list is read from the store here, before all() and templateWithID() are asked for
    // anything.
    sheet.reload();
    QStringList listed;
    for (const ProjectTemplate &t : sheet.all())
        listed.append(t.name);
    QStringList expected;
    for (const auto &c : cases)
        expected.append(QString::fromUtf8(c.name));
    // The table is the whole catalogue: a template added without its texts fails here.
    EXPECT_EQ(listed, expected);

    for (const auto &c : cases) {
        const std::optional<ProjectTemplate> t = sheet.templateWithID(QString::fromUtf8(c.name));
        // Stops the test at a missing template, since the lines below dereference it.
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->name, QString::fromUtf8(c.name)) << "the identifying name stays English";
        EXPECT_EQ(TemplatePicker::shownName(*t), QString::fromUtf8(c.shownName)) << c.name;
        EXPECT_EQ(TemplatePicker::shownSummary(*t), QString::fromUtf8(c.shownSummary)) << c.name;
        EXPECT_EQ(TemplatePicker::shownCategory(t->category), QString::fromUtf8(c.shownCategory)) << c.name;
    }
    // The categories the sheet lists and remembers are the stored ones.
    EXPECT_EQ(sheet.categories(), (QStringList{u"Basic"_qs, u"Non-fiction"_qs, u"Fiction"_qs, u"Technical"_qs}));
}

// Each variant is built from the one before, so the table shows what a single change does: a file
// of its own, then the override mark, then a new summary. Name and summary are decided separately,
// which is why the edited copy shows a German name above its English summary.
TEST_F(BuiltInTemplateTextsTest, AWritersOwnTemplateShowsAsWrittenAndACopyOfABuiltInUntilItIsEdited)
{
    useGerman();
    const ProjectTemplate novel = ProjectTemplate::builtIn(u"Novel"_qs).value();
    ProjectTemplate own = novel;
    // The path alone makes this the writer's template; no file is written there.
    own.fileURL = dir.filePath(u"Novel.veltotemplate"_qs);
    ProjectTemplate copy = own;
    // With this mark the copy stands in for the shipped template, so texts that still equal the
    // shipped ones are translated.
    copy.overridesBuiltIn = true;
    ProjectTemplate edited = copy;
    edited.summary = u"Parts, chapters and nothing else."_qs;

    const struct {
        const ProjectTemplate *t;
        const char *shownName;
        const char *shownSummary;
    } cases[] = {
        {&novel, "Roman", "Teile und Kapitel, mit Ordnern für Figuren und Schauplätze."},
        {&copy, "Roman", "Teile und Kapitel, mit Ordnern für Figuren und Schauplätze."},
        {&edited, "Roman", "Parts, chapters and nothing else."},
        {&own, "Novel", "Parts and chapters, with folders for characters and places."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TemplatePicker::shownName(*c.t), QString::fromUtf8(c.shownName));
        EXPECT_EQ(TemplatePicker::shownSummary(*c.t), QString::fromUtf8(c.shownSummary));
    }
    // The store's category for a template that names none is the program's.
    EXPECT_EQ(TemplatePicker::shownCategory(u"My Templates"_qs), u"Meine Vorlagen"_qs);
    // A category the writer made up has no translation and comes back unchanged.
    EXPECT_EQ(TemplatePicker::shownCategory(u"Poetry"_qs), u"Poetry"_qs);
}

TEST_F(BuiltInTemplateTextsTest, ANovelMadeInGermanHasGermanChaptersAndItsManuscriptFolderStaysEnglish)
{
    const ProjectTemplate novel = ProjectTemplate::builtIn(u"Novel"_qs).value();
    // Made before German is installed, because the language is settled when the project is
    // created. The same template then gives two different manifests.
    const ProjectManifest english = create(novel, u"English"_qs);
    useGerman();
    const ProjectManifest germanProject = create(novel, u"Deutsch"_qs);

    EXPECT_EQ(outline(english.items), (QStringList{u"Manuscript"_qs, u"  Part One"_qs, u"    Chapter 1"_qs,
                                                   u"    Chapter 2"_qs, u"Characters"_qs, u"  Protagonist"_qs,
                                                   u"Places"_qs}));
    // Same shape as the English outline, and only "Manuscript" keeps its spelling, as the program
    // finds that folder by it.
    EXPECT_EQ(outline(germanProject.items),
              (QStringList{u"Manuscript"_qs, u"  Teil 1"_qs, u"    Kapitel 1"_qs, u"    Kapitel 2"_qs, u"Figuren"_qs,
                           u"  Hauptfigur"_qs, u"Schauplätze"_qs}));

    const struct {
        const ProjectManifest *manifest;
        const char *project;
        const char *title;
        const char *content;
    } documents[] = {
        {&english, "English", "Chapter 1", "# Chapter 1\n\n"},
        {&english, "English", "Protagonist", "Name:\n\nWants:\n\nFears:\n"},
        {&germanProject, "Deutsch", "Kapitel 1", "# Kapitel 1\n\n"},
        {&germanProject, "Deutsch", "Kapitel 2", "# Kapitel 2\n\n"},
        {&germanProject, "Deutsch", "Hauptfigur", "Name:\n\nWünsche:\n\nÄngste:\n"},
    };
    for (const auto &d : documents) {
        const BinderItem *item = titled(d.manifest->items, QString::fromUtf8(d.title));
        // contentOf() needs an item with a file name, so both are checked before the call.
        ASSERT_TRUE(item && item->fileName) << d.title;
        EXPECT_EQ(contentOf(QString::fromUtf8(d.project), *item), QString::fromUtf8(d.content)) << d.title;
    }
    // The template the project came from is unchanged.
    EXPECT_EQ(nodesOf(novel), nodesOf(ProjectTemplate::builtIn(u"Novel"_qs).value()));
}

// Brackets show which texts went through translation: a title without them was never looked up.
// The last loop checks the other direction, that each listed text was asked for, and therefore has
// to run after all the projects have been made.
TEST_F(BuiltInTemplateTextsTest, EveryShippedTemplateTakesItsTitlesSynopsesAndHeadingsFromTheMarkedTexts)
{
    useBrackets();
    const QString open = u"\u27E6"_qs;
    // Found by their English title, or shown translated by the windows.
    const QSet<QString> kept{u"Manuscript"_qs, u"Research"_qs, u"Untitled"_qs};
    int made = 0;
    for (const ProjectTemplate &t : ProjectTemplate::builtIn()) {
        // All packages land in the same temporary folder, so each gets a number: "Made 0", "Made
        // 1" and so on.
        const QString name = u"Made "_qs + QString::number(made++);
        const ProjectManifest manifest = create(t, name);
        // A std::function, because the lambda calls itself for the children and needs a name it
        // can capture.
        std::function<void(const QList<BinderItem> &)> check = [&](const QList<BinderItem> &items) {
            for (const BinderItem &item : items) {
                EXPECT_TRUE(kept.contains(item.title) || item.title.startsWith(open))
                    << t.name.toStdString() << ": " << item.title.toStdString();
                EXPECT_TRUE(item.synopsis.isEmpty() || item.synopsis.startsWith(open)) << item.synopsis.toStdString();
                // Typst files are left out because their headings start with "=", and "#"
                // introduces code there.
                if (item.fileName && !item.fileName->endsWith(u".typ"_qs)) {
                    for (const QString &line : contentOf(name, item).split(u'\n')) {
                        // Only first-level headings match; "## " has a second "#" where the space
                        // is expected.
                        if (line.startsWith(u"# "_qs)) {
                            EXPECT_TRUE(line.startsWith(u"# "_qs + open)) << line.toStdString();
                        }
                    }
                }
                check(item.children);
            }
        };
        check(manifest.items);
    }
    // The heading keeps its attribute block.
    const ProjectManifest report = create(ProjectTemplate::builtIn(u"Quarto Report"_qs).value(), u"Report"_qs);
    // The search is for the bracketed title, since the manifest already holds the translated one.
    const BinderItem *introduction = titled(report.items, open + u"Introduction\u27E7"_qs);
    ASSERT_TRUE(introduction);
    // The closing bracket comes before the attribute block, so only "Introduction" is translated.
    // The label sec-intro stays the same in every language, and references to it keep working.
    EXPECT_EQ(contentOf(u"Report"_qs, *introduction), u"# \u27E6Introduction\u27E7 {#sec-intro}\n\n"_qs);
    // And no marked text is left over from a template that no longer has it.
    for (const QString &text : BuiltInTemplateTexts::skeletonTexts())
        EXPECT_TRUE(brackets.asked.contains(text)) << text.toStdString();
}

// Being translated takes two things: no file of its own, and content equal to the shipped
// template. Each of the two variants breaks one of them and must come back unchanged.
TEST_F(BuiltInTemplateTextsTest, OnlyTheProgramsOwnTemplatesAreTranslatedIntoANewProject)
{
    useBrackets();
    const ProjectTemplate novel = ProjectTemplate::builtIn(u"Novel"_qs).value();
    ProjectTemplate own = novel;
    own.fileURL = dir.filePath(u"Novel.veltotemplate"_qs); // the writer's copy
    ProjectTemplate made = novel;
    // Reaches "Part One" inside "Manuscript"; one changed title is enough to make it a different
    // template.
    made.nodes.first().children.first().title = u"Prologue"_qs; // built in memory, not the shipped one
    for (const ProjectTemplate *t : {&own, &made})
        EXPECT_EQ(nodesOf(BuiltInTemplateTexts::inWritersLanguage(*t)), nodesOf(*t));
    // The counter-check: without it, the loop above would also pass if nothing were ever
    // translated.
    EXPECT_NE(nodesOf(BuiltInTemplateTexts::inWritersLanguage(novel)), nodesOf(novel));
}

} // namespace
} // namespace velto
