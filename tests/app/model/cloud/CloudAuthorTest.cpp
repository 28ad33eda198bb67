#include "app/model/cloud/CloudAuthor.h"

#include "app/model/core/PreferenceKeys.h"
#include "app/model/core/Preferences.h"
#include "app/model/review/ReviewDocuments.h"

#include <gtest/gtest.h>

using namespace velto;

// Two writers who set no name are told apart by their cloud accounts, not
// both shown as the system account's name.
TEST(CloudAuthorTest, NamesTheWriterByTheSetNameElseTheAccount)
{
    Preferences prefs{QString()};
    const QString system = ReviewDocuments::collaboratorName(prefs);
    EXPECT_EQ(CloudAuthor::name(prefs, std::nullopt), system);
    EXPECT_EQ(CloudAuthor::name(prefs, QStringLiteral("  ")), system);
    EXPECT_EQ(CloudAuthor::name(prefs, QStringLiteral("ann@example.org")), QStringLiteral("ann@example.org"));
    prefs.set(Prefs::collaboratorName, QStringLiteral("  Ann Lee "));
    EXPECT_EQ(CloudAuthor::name(prefs, QStringLiteral("ann@example.org")), QStringLiteral("Ann Lee"));
    prefs.set(Prefs::collaboratorName, QStringLiteral(" \t"));
    EXPECT_EQ(CloudAuthor::name(prefs, QStringLiteral("ann@example.org")), QStringLiteral("ann@example.org"));
}
