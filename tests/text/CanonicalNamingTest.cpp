/*
 * Checks which path is chosen when earlier candidates are occupied. The resolve helper stands in
 * for the file system: a list of taken paths answers the existence callback, and the paths asked
 * about can be recorded to check the order of attempts.
 */
#include "VeltoCore/text/bibliography/CanonicalNaming.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

using namespace velto;

namespace {

const QUuid id = QUuid::fromString(QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"));
// The digits of id in lower case without braces or hyphens, as they appear in file names.
const QString frag = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";

// Resolves with `taken` names occupied and records every path asked about.
QString resolve(const QStringList &taken, bool embedID, std::optional<QUuid> stable, QStringList *asked = nullptr,
                const QString &ext = "md", const QString &in = "Docs")
{
    const QSet<QString> occupied(taken.begin(), taken.end());
    return CanonicalNaming::resolvePath("Intro", ext, "0a1b", in, embedID, stable, [&](const QString &path) {
        if (asked)
            asked->append(path);
        return occupied.contains(path);
    });
}

} // namespace

TEST(CanonicalNaming, FirstFreeCandidate)
{
    QStringList asked;
    EXPECT_EQ(resolve({}, false, id, &asked), "Docs/Intro.md");
    EXPECT_EQ(asked, QStringList{"Docs/Intro.md"});
    EXPECT_EQ(resolve({}, true, id), "Docs/Intro-0a1b.md");
    // An empty extension drops the dot, but an empty folder still leaves the leading slash.
    EXPECT_EQ(resolve({}, false, id, nullptr, "", ""), "/Intro");
    EXPECT_EQ(CanonicalNaming::uniqueFileName("R", "bib", "ab12", "Bibliography", false, std::nullopt,
                                              [](const QString &p) { return p == "Bibliography/R.bib"; }),
              "Bibliography/R-ab12.bib");
}

TEST(CanonicalNaming, SequencesOfAttempts)
{
    QStringList asked;
    EXPECT_EQ(resolve({"Docs/Intro.md", "Docs/Intro-0a1b.md", "Docs/Intro-" + frag + ".md"}, false, id, &asked),
              "Docs/Intro-" + frag + "-1.md");
    // Three occupied paths plus the free one: the search stops at the first path that is not
    // taken.
    EXPECT_EQ(asked.size(), 4);
    // With embedID the plain name is not tried and the counter after the full id starts at 2;
    // without it, as above, it starts at 1.
    EXPECT_EQ(resolve({"Docs/Intro-0a1b.md", "Docs/Intro-" + frag + ".md"}, true, id),
              "Docs/Intro-" + frag + "-2.md");
    // Without a stable id the counter is attached to the short fragment instead, starting at 2
    // here and in the embedded case below.
    EXPECT_EQ(resolve({"Docs/Intro.md", "Docs/Intro-0a1b.md"}, false, std::nullopt), "Docs/Intro-0a1b-2.md");
    EXPECT_EQ(resolve({"Docs/Intro-0a1b.md", "Docs/Intro-0a1b-2.md"}, true, std::nullopt), "Docs/Intro-0a1b-3.md");
    EXPECT_EQ(resolve({"Docs/Intro.md", "Docs/Intro-0a1b.md", "Docs/Intro-" + frag + ".md",
                       "Docs/Intro-" + frag + "-1.md"},
                      false, id),
              "Docs/Intro-" + frag + "-2.md");
}
