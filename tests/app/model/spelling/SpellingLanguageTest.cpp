// Which dictionary checks a document: the document's choice, else its
// project's, else the desktop's language, among the dictionaries
// installed.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/spelling/SpellingLanguage.h"

namespace velto {
namespace {

namespace SL = SpellingLanguage;

TEST(SpellingLanguageTest, TheDesktopsLanguageFindsTheClosestDictionary)
{
    const QStringList installed{u"de_CH"_qs, u"de_DE"_qs, u"en_GB"_qs, u"en_US"_qs, u"fr"_qs, u"pt_BR"_qs};
    struct Case {
        const char *locale;
        const char16_t *dictionary;
    };
    const Case cases[] = {
        {"de_DE", u"de_DE"},     {"de_AT", u"de_DE"},  {"de_CH.UTF-8", u"de_CH"}, {"fr_CA", u"fr"},
        {"pt-PT", u"pt_BR"},     {"nl_NL", u"en_US"},  {"C", u"en_US"},           {"en_AU", u"en_GB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SL::bestMatch(installed, QString::fromLatin1(c.locale)), QString::fromUtf16(c.dictionary)) << c.locale;
    EXPECT_EQ(SL::bestMatch({u"it_IT"_qs}, u"nl_NL"_qs), u"it_IT"_qs);
    EXPECT_EQ(SL::bestMatch({}, u"en_US"_qs), QString());
}

TEST(SpellingLanguageTest, TheDocumentsChoiceBeforeTheProjectsBeforeTheDesktops)
{
    testing::ensureApplication();
    Preferences prefs{QString()};
    const QStringList installed{u"de_DE"_qs, u"en_US"_qs, u"fr_FR"_qs};
    const QString project = u"/home/ann/Book.velto"_qs;
    const QUuid chapter = QUuid::createUuid();
    const SL::Scope scope{project, chapter};
    EXPECT_EQ(SL::effective(prefs, scope, installed, u"fr_BE"_qs), u"fr_FR"_qs);
    SL::chooseForProject(prefs, project, u"de_DE"_qs);
    EXPECT_EQ(SL::effective(prefs, scope, installed, u"fr_BE"_qs), u"de_DE"_qs);
    SL::chooseForDocument(prefs, chapter, u"en_US"_qs);
    EXPECT_EQ(SL::effective(prefs, scope, installed, u"fr_BE"_qs), u"en_US"_qs);
    EXPECT_EQ(SL::chosen(prefs, scope), u"en_US"_qs);
    EXPECT_EQ(SL::effective(prefs, {project, QUuid::createUuid()}, installed, u"fr_BE"_qs), u"de_DE"_qs)
        << "another document follows the project";
    // A dictionary no longer installed counts as no choice.
    EXPECT_EQ(SL::effective(prefs, scope, {u"de_DE"_qs, u"fr_FR"_qs}, u"fr_BE"_qs), u"de_DE"_qs);
    SL::chooseForDocument(prefs, chapter, QString());
    EXPECT_EQ(SL::chosen(prefs, scope), u"de_DE"_qs);
    EXPECT_TRUE(SL::isChoiceKey(SL::documentKey(chapter)));
    EXPECT_FALSE(SL::isChoiceKey(u"lastDocument./home/ann/Book.velto"_qs));

    EXPECT_EQ(SL::displayName(u"en_US"_qs), u"English (United States)"_qs);
    EXPECT_EQ(SL::displayName(u"fr"_qs), u"French"_qs);
    EXPECT_EQ(SL::displayName(u"x-klingon"_qs), u"x-klingon"_qs);
}

// The language a compiled book declares: the project's choice, else the
// dictionary that checks it, else the desktop's language; never "C".
TEST(SpellingLanguageTest, TheBookDeclaresTheProjectsSpellingLanguage)
{
    testing::ensureApplication();
    Preferences prefs{QString()};
    const QString project = u"/home/ann/Book.velto"_qs;
    EXPECT_EQ(SL::languageTag(u"en_US"_qs), u"en-US"_qs);
    EXPECT_EQ(SL::languageTag(u"de_DE_frami"_qs), u"de-DE"_qs);
    EXPECT_EQ(SL::languageTag(u"fr"_qs), u"fr"_qs);
    EXPECT_EQ(SL::languageTag(u"pt-BR"_qs), u"pt-BR"_qs);
    EXPECT_EQ(SL::languageTag(u"C"_qs), QString());
    EXPECT_EQ(SL::languageTag(u"POSIX"_qs), QString());
    EXPECT_EQ(SL::languageTag(u"x-klingon"_qs), QString());

    const QStringList installed{u"de_DE"_qs, u"en_US"_qs};
    // The "C" locale: the dictionary that checks the text names it.
    EXPECT_EQ(SL::bookLanguage(prefs, project, installed, u"C"_qs), u"en-US"_qs);
    EXPECT_EQ(SL::bookLanguage(prefs, project, installed, u"de_AT"_qs), u"de-DE"_qs);
    // Dictionaries not listed yet: the desktop's language, if it is one.
    EXPECT_EQ(SL::bookLanguage(prefs, project, std::nullopt, u"fr_CA.UTF-8"_qs), u"fr-CA"_qs);
    EXPECT_EQ(SL::bookLanguage(prefs, project, std::nullopt, u"C"_qs), QString());
    EXPECT_EQ(SL::bookLanguage(prefs, project, QStringList{}, u"C"_qs), QString());
    // The project's own choice wins.
    SL::chooseForProject(prefs, project, u"de_DE"_qs);
    EXPECT_EQ(SL::bookLanguage(prefs, project, installed, u"C"_qs), u"de-DE"_qs);
    EXPECT_EQ(SL::bookLanguage(prefs, project, std::nullopt, u"en_GB"_qs), u"de-DE"_qs);
}

} // namespace
} // namespace velto
