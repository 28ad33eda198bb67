/*
 * Checks that the filters, commands and pandoc arguments a project brings along take effect only
 * once the writer has agreed, and how approved settings become a pandoc command line. Settings are
 * read from the manifest, ProjectToolTrust asks through a callback and remembers the answer,
 * approvedSettings drops what may not be used, and ProjectToolArguments turns the rest into
 * arguments. The fixture's Lua filter writes a marker file, so the file's presence shows that the
 * filter ran. Tests change the manifest and the answer as they go, so the order of their steps
 * matters.
 */
#include "support/CompileTestSupport.h"

#include "app/model/compile/tools/PandocRuns.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/compile/trust/ProjectToolArguments.h"
#include "app/model/compile/trust/ProjectToolTrust.h"

#include "VeltoCore/model/ProjectManifest.h"

using namespace velto;
using namespace velto::testing;

namespace {

class TrustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // folder.
        ASSERT_TRUE(temp.isValid());
        project = temp.filePath(QStringLiteral("Shared.velto"));
        QDir().mkpath(project);
        marker = temp.filePath(QStringLiteral("ran-project-code"));
        // The write stands at the top level of the script, so loading the filter is enough to
        // create the marker, whatever the document contains.
        writeBytes(project + QStringLiteral("/filters/evil.lua"),
                   "local f = io.open('" + marker.toUtf8() + "', 'w') f:write('x') f:close()\n");
        // One filter lies in the project and the other carries the builtin prefix; only the first
        // depends on the writer's decision.
        manifest.luaFilters = QStringList{QStringLiteral("filters/evil.lua"), QStringLiteral("builtin:wordcount.lua")};
        manifest.postProcessCommand = QStringLiteral("touch '") + marker + u'\'';
        // Mixes harmless arguments with ones that reach files, in several spellings: a quoted
        // value with a space, a value joined to its short option, a value in the next argument and
        // a shortened long option.
        manifest.extraPandocArgs = QStringLiteral("--toc --lua-filter=/elsewhere/x.lua -o \"/tmp/out file\" "
                                                  "-H/etc/passwd -Mtitle=T -M bibliography=/etc/x.bib --outp=y");
    }

    // Reads the manifest anew on each call, so a test that changes the manifest gets the changed
    // settings the next time.
    ProjectToolSettings settings() const { return ProjectToolSettings::fromManifest(manifest); }

    QTemporaryDir temp;
    QString project;
    QString marker;
    ProjectManifest manifest;
    Preferences prefs{QString()};
};

} // namespace

TEST_F(TrustTest, NothingTheProjectCarriesIsUsedUntilTheWriterTrustsIt)
{
    int asked = 0;
    // Empty stands for a question closed without an answer. The callback captures this by
    // reference, so assigning it later changes the next reply.
    std::optional<bool> answer;
    TrustRequest shown;
    ProjectToolTrust trust(prefs, [&](const TrustRequest &request) {
        ++asked;
        shown = request;
        return answer;
    });
    EXPECT_EQ(trust.decision(project, settings()), TrustDecision::undecided);
    // Dismissed without an answer: still undecided, asked again next time.
    EXPECT_EQ(trust.ensureDecision(project, settings()), TrustDecision::undecided);
    // The count is 1 after two calls, so decision() only looks up the answer and ensureDecision()
    // is what asks.
    EXPECT_EQ(asked, 1);
    // The writer sees the exact command and arguments, and what is refused anyway.
    EXPECT_TRUE(shown.items.contains(QStringLiteral("Command run after each export: touch '") + marker + u'\''));
    EXPECT_TRUE(shown.items.contains(QStringLiteral("Lua filter run by pandoc: filters/evil.lua")));
    // An option and its separate value are listed as two entries. Metadata is judged by its key:
    // the title passes, while the bibliography, which names a file, does not.
    EXPECT_EQ(shown.refusedArguments,
              (QStringList{QStringLiteral("--lua-filter=/elsewhere/x.lua"), QStringLiteral("-o"),
                           QStringLiteral("/tmp/out file"), QStringLiteral("-H/etc/passwd"), QStringLiteral("-M"),
                           QStringLiteral("bibliography=/etc/x.bib"), QStringLiteral("--outp=y")}));

    // Without a decision the settings are cut down as for an untrusted project: the command and
    // arguments are gone and only the builtin filter is left.
    const ApprovedToolSettings untrusted = trust.approvedSettings(project, settings());
    EXPECT_FALSE(untrusted.trusted);
    EXPECT_TRUE(untrusted.postProcessCommand.isEmpty());
    EXPECT_TRUE(untrusted.extraArguments.isEmpty());
    EXPECT_EQ(untrusted.luaFilters, QStringList{QStringLiteral("builtin:wordcount.lua")});

    answer = false;
    EXPECT_EQ(trust.ensureDecision(project, settings()), TrustDecision::refused);
    EXPECT_EQ(trust.ensureDecision(project, settings()), TrustDecision::refused);
    EXPECT_EQ(asked, 2); // asked once for the decision

    answer = true;
    // The new argument makes these settings differ from the ones that were refused, so the stored
    // refusal no longer answers for them.
    manifest.extraPandocArgs = manifest.extraPandocArgs.value() + QStringLiteral(" --number-sections");
    // Changed settings (a synced manifest) are a new question.
    EXPECT_EQ(trust.decision(project, settings()), TrustDecision::undecided);
    int changed = 0;
    // Connected only now, so the count covers just the decision that follows.
    QObject::connect(&trust, &ProjectToolTrust::decisionChanged, [&] { ++changed; });
    EXPECT_EQ(trust.ensureDecision(project, settings()), TrustDecision::trusted);
    EXPECT_EQ(changed, 1);
    const ApprovedToolSettings trusted = trust.approvedSettings(project, settings());
    EXPECT_TRUE(trusted.trusted);
    EXPECT_EQ(trusted.postProcessCommand, manifest.postProcessCommand.value());
    // File-reaching arguments are refused even now, because the writer did not type them.
    EXPECT_EQ(trusted.extraArguments,
              (QStringList{QStringLiteral("--toc"), QStringLiteral("-Mtitle=T"), QStringLiteral("--number-sections")}));

    // Typed by the writer in this program, they are used as typed.
    trust.recordWriterEdit(project, settings());
    EXPECT_EQ(trust.approvedSettings(project, settings()).extraArguments, settings().extraArguments());

    // The decision lives outside the project, under its canonical path.
    const QString linked = temp.filePath(QStringLiteral("link.velto"));
    // The link and the folder resolve to the same canonical path, so they share one decision, and
    // forgetting it through the link clears it for the folder too.
    ASSERT_TRUE(QFile::link(project, linked));
    EXPECT_EQ(trust.decision(linked, settings()), TrustDecision::trusted);
    EXPECT_TRUE(prefs.contains(QStringLiteral("projectToolTrust.") + QFileInfo(project).canonicalFilePath()));
    trust.forget(linked);
    EXPECT_EQ(trust.decision(project, settings()), TrustDecision::undecided);

    // A project that carries nothing needs no decision.
    EXPECT_EQ(trust.decision(project, ProjectToolSettings()), TrustDecision::trusted);
}

TEST_F(TrustTest, AnUntrustedProjectRunsNoFilterItCarries)
{
    ToolContext context = ToolContext::current(ToolSettings());
    context.limits.timeLimitSeconds = 120;
    if (!PandocService::pandocPath(context))
        GTEST_SKIP() << "pandoc is not installed";
    std::optional<bool> answer;
    ProjectToolTrust trust(prefs, [&](const TrustRequest &) { return answer; });
    // The same filter is now named twice, in the filter list and as an argument, so before trust
    // is given both ways have to be closed.
    manifest.extraPandocArgs = QStringLiteral("--lua-filter=") + project + QStringLiteral("/filters/evil.lua");
    // Goes the whole way from the question to the pandoc run, so each call reflects the current
    // answer and any stored decision.
    const auto convert = [&] {
        trust.ensureDecision(project, settings());
        const QStringList arguments = ProjectToolArguments::pandocArguments(trust.approvedSettings(project, settings()),
                                                                            project, false);
        PandocService::LocalToolRun run;
        return PandocService::runPandoc(arguments + QStringList{QStringLiteral("-t"), QStringLiteral("html5")},
                                        QStringLiteral("Text"), project, context, run);
    };
    ToolOutcome outcome = convert();
    ASSERT_TRUE(outcome.isFinished()) << outcome.failureText().toStdString();
    // The run itself must succeed; otherwise a missing marker could simply mean that pandoc had
    // failed.
    EXPECT_EQ(outcome.result.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(marker));

    answer = false;
    convert();
    EXPECT_FALSE(QFileInfo::exists(marker));

    // The stored refusal has to go first, or it would be returned without a question and the new
    // answer would never be read.
    trust.forget(project);
    answer = true;
    outcome = convert();
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.result.exitCode, 0) << outcome.result.standardError.toStdString();
    EXPECT_TRUE(QFileInfo::exists(marker)); // the project's own filter, now trusted
}

TEST(ProjectToolArguments, ResolveInsideTheProject)
{
    QTemporaryDir temp;
    const QString project = temp.path();
    writeBytes(project + QStringLiteral("/compile.yaml"), "toc: true\n");
    writeBytes(project + QStringLiteral("/mine.lua"), "-- mine\n");
    QDir().mkpath(project + QStringLiteral("/data"));
    // Filled in by hand, so the building of arguments is tested without a trust decision.
    ApprovedToolSettings approved;
    approved.trusted = true;
    approved.compileDefaults = QStringLiteral("compile.yaml");
    approved.previewDefaults = QStringLiteral("../outside.yaml");
    approved.pandocDataDir = QStringLiteral("data");
    approved.luaFilters = {QStringLiteral("mine.lua"), QStringLiteral("../escape.lua")};
    approved.extraArguments = {QStringLiteral("--toc")};
    // Relative paths come out as full paths inside the project, in a fixed order with the extra
    // arguments last. The filter whose path leads out of the project is absent.
    EXPECT_EQ(ProjectToolArguments::pandocArguments(approved, project, false),
              (QStringList{QStringLiteral("--data-dir"), QDir(project).filePath(QStringLiteral("data")),
                           QStringLiteral("--defaults"), QDir(project).filePath(QStringLiteral("compile.yaml")),
                           QStringLiteral("--lua-filter"), QDir(project).filePath(QStringLiteral("mine.lua")),
                           QStringLiteral("--toc")}));
    // The last parameter selects the preview defaults, whose path leads out of the project, so no
    // defaults option is passed at all.
    EXPECT_FALSE(ProjectToolArguments::pandocArguments(approved, project, true).contains(QStringLiteral("--defaults")));
}
