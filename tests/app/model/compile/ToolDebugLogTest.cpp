#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/ToolDebugLog.h"

#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

unsigned modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

} // namespace

TEST(ToolDebugLog, KeepsTheLastRunPrivatelyAndWithoutKeys)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("ToolDebug"));
    writeToolDebugLog(QStringLiteral("bin/claude"),
                      {QStringLiteral("--api-key"), QStringLiteral("sk-ant-api03-abcdefghijklmnopqrstuvwxyz"),
                       QStringLiteral("--token=secret-value"), QStringLiteral("-p"),
                       QStringLiteral("Authorization: Bearer abc.def"), QStringLiteral("--author"),
                       QStringLiteral("Ann")},
                      QStringLiteral("Prompt with api_key=shhh and sk-proj-0123456789abcdefghij inside"), folder);
    const QString command = folder + QStringLiteral("/latest-bin_claude.cmd.txt");
    const QString input = folder + QStringLiteral("/latest-bin_claude.stdin.md");
    EXPECT_EQ(QString::fromUtf8(readBytes(command)),
              QStringLiteral("bin/claude\n--api-key\n<redacted>\n--token=<redacted>\n-p\nAuthorization: Bearer "
                             "<redacted>\n--author\nAnn"));
    EXPECT_EQ(QString::fromUtf8(readBytes(input)), QStringLiteral("Prompt with api_key=<redacted> and <redacted> inside"));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(command), 0600u);
    EXPECT_EQ(modeOf(input), 0600u);

    // A run without input leaves the older input file in place.
    writeToolDebugLog(QStringLiteral("bin/claude"), {QStringLiteral("--version")}, std::nullopt, folder);
    EXPECT_EQ(readBytes(command), QByteArray("bin/claude\n--version"));
    EXPECT_TRUE(QFileInfo::exists(input));
}

TEST(ToolDebugLog, VersionComparison)
{
    const struct {
        QString a;
        QString b;
        bool older;
    } cases[] = {
        {QStringLiteral("1.6.3"), QStringLiteral("1.6.3"), false}, {QStringLiteral("1.6"), QStringLiteral("1.6.1"), true},
        {QStringLiteral("1.6"), QStringLiteral("1.6.0"), false},   {QStringLiteral("1.9"), QStringLiteral("1.10"), true},
        {QStringLiteral("2.0-beta"), QStringLiteral("2.0"), false}, {QStringLiteral("1.6.3"), QStringLiteral("1.7"), true},
        {QStringLiteral("2.17.1.1"), QStringLiteral("2.19"), true}, {QStringLiteral("3.11"), QStringLiteral("3.2"), false},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(isVersionOlder(testCase.a, testCase.b), testCase.older)
            << testCase.a.toStdString() << " vs " << testCase.b.toStdString();
    EXPECT_EQ(versionComponents(QStringLiteral("1..x.-2")), (QList<qint64>{1, 0, -2}));
}
