/*
 * Pins the wording shown before and after a replace. Five matches over two documents are switched
 * off step by step to follow the selection summary, then hand-made results are turned into report
 * sentences, covering singular and plural forms, skipped matches and failures.
 */
#include "app/navigation/replace/FindReplaceTexts.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

namespace find_replace_texts_test {

using namespace velto;

TEST(FindReplaceTextsTest, SummaryAndReport)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    QList<ReplaceMatch> matches;
    for (const QUuid &document : {a, a, a, b, b}) {
        ReplaceMatch match;
        match.id = QUuid::createUuid();
        match.documentID = document;
        matches << match;
    }
    EXPECT_TRUE(FindReplaceTexts::summary({}).isEmpty());
    // With no matches the summary is empty, yet all counts as selected.
    EXPECT_TRUE(FindReplaceTexts::allSelected({}));
    EXPECT_EQ(FindReplaceTexts::summary(matches), u"5 of 5 selected, in 2 documents"_qs);
    // Matches 3 and 4 are the only ones in the second document, so switching both off also lowers
    // the document count to 1.
    matches[3].enabled = false;
    matches[4].enabled = false;
    EXPECT_EQ(FindReplaceTexts::summary(matches), u"3 of 5 selected, in 1 document"_qs);
    EXPECT_FALSE(FindReplaceTexts::allSelected(matches));
    for (ReplaceMatch &match : matches)
        match.enabled = false;
    EXPECT_EQ(FindReplaceTexts::summary(matches), u"0 of 5 selected, in 0 documents"_qs);

    EXPECT_EQ(FindReplaceTexts::report(3, {3, 0, 2, {}}), u"Replaced 3 occurrences in 2 documents."_qs);
    EXPECT_EQ(FindReplaceTexts::report(1, {1, 0, 1, {}}), u"Replaced 1 occurrence in 1 document."_qs);
    // Zero documents gives this sentence even though the result's first number is 2.
    EXPECT_EQ(FindReplaceTexts::report(2, {2, 0, 0, {}}), u"Nothing was changed."_qs);
    // What was left alone is told, never counted as replaced.
    EXPECT_EQ(FindReplaceTexts::report(3, {2, 1, 1, {}}),
              u"Replaced 2 occurrences in 1 document. 1 occurrence had changed since the search and was left as it "
              "was."_qs);
    // The failure message follows, and the two occurrences left alone get no sentence about having
    // changed.
    EXPECT_EQ(FindReplaceTexts::report(2, {0, 2, 0, {u"\u201CA\u201D could not be written."_qs}}),
              u"Nothing was changed. \u201CA\u201D could not be written."_qs);
}

} // namespace find_replace_texts_test
