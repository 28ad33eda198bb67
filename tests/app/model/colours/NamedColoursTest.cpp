/*
 * Looks up colours by name in the status, label and note tables and checks that each table answers
 * for its own names only.
 */
#include "app/model/colours/NamedColours.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::NamedColours;

TEST(NamedColoursTest, NamesMatchExactlyInTheirOwnTable)
{
    EXPECT_EQ(statusColour("To Do")->hue, Hue::Red);
    EXPECT_EQ(statusColour("In Progress")->hue, Hue::Orange);
    EXPECT_EQ(statusColour("First Draft")->hue, Hue::Blue);
    EXPECT_EQ(statusColour("Revised")->hue, Hue::Purple);
    EXPECT_EQ(statusColour("Final")->hue, Hue::Green);
    // A name that differs only in case or by a leading space is unknown, and an unknown name gives
    // an empty result, not a default colour.
    for (const char *none : {"", "final", "Done", " Final"})
        EXPECT_FALSE(statusColour(QString::fromUtf8(none))) << none;

    EXPECT_EQ(labelColour("Gray")->hue, Hue::Gray);
    EXPECT_FALSE(labelColour("red"));
    EXPECT_FALSE(labelColour("Pink"));
    EXPECT_EQ(noteColour(QStringLiteral("Pink"))->hue, Hue::Pink);
    EXPECT_FALSE(noteColour(QStringLiteral("Red")));
    EXPECT_FALSE(noteColour(std::nullopt));

    // Each appearance has its own shade.
    const Colour blue = *labelColour("Blue");
    EXPECT_NE(blue.rgb(false), blue.rgb(true));
    // Blue stands in both the label and the note table, and the two entries must compare equal.
    EXPECT_EQ(noteColour(QStringLiteral("Blue")), blue);
}
