// The inspector's rules without a window: the changed lines its history
// panes show, the target's progress, the readability texts, what a title,
// a tag or a preset commit stores, the notes editor's text size and rich
// paste, the resize grip's range, and what a double click on a file does.

#include "tests/QStringPrinting.h"

#include "app/model/media/FilePicture.h"
#include "app/panels/media/SynopsisImage.h"
#include "app/panels/tags/TagChipsEditor.h"
#include "app/window/inspectors/InspectorDiffList.h"
#include "app/window/inspectors/InspectorMetadataRules.h"
#include "app/window/inspectors/InspectorTitleField.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/inspectors/ResizeGrip.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

// "a,b,…" lines for a text.
QString linesOf(const QStringList &lines) { return lines.join(u'\n'); }

// The rows as marks: "-x", "+y", " z", and "⋯" for a gap.
QStringList marks(const QList<DiffLine> &rows)
{
    QStringList out;
    for (const DiffLine &row : rows) {
        // Kinds other than Added and Removed fall through to the space, so context rows read like
        // the unchanged lines of a unified diff.
        const QChar mark = row.kind == DiffLine::Kind::Added     ? u'+'
                           : row.kind == DiffLine::Kind::Removed ? u'-'
                                                                 : u' ';
        out.append(row.text == QStringLiteral("\u22EF") ? row.text : QString(mark) + row.text);
    }
    return out;
}

QStringList numbered(int count, int from = 1)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("line %1").arg(from + i));
    return lines;
}

TEST(InspectorDiffRows, ChangesWithThreeLinesOfContextAndGaps)
{
    const QStringList base = numbered(20);
    struct Case {
        const char *name;
        QStringList earlier;
        QStringList current;
        QStringList expected;
    };
    QStringList firstChanged = base;
    firstChanged[0] = QStringLiteral("first");
    // Changes at lines 4 and 11 (6 unchanged between) and at 4 and 12 (7).
    QStringList sixApart = base;
    sixApart[3] = QStringLiteral("A");
    sixApart[10] = QStringLiteral("B");
    QStringList sevenApart = base;
    sevenApart[3] = QStringLiteral("A");
    sevenApart[11] = QStringLiteral("B");
    const QList<Case> cases = {
        {"identical texts", base, base, {}},
        {"a change on the first line", base, firstChanged,
         {"-line 1", "+first", " line 2", " line 3", " line 4"}},
        {"six unchanged lines apart: one run", base, sixApart,
         {" line 1", " line 2", " line 3", "-line 4", "+A", " line 5", " line 6", " line 7", " line 8", " line 9",
          " line 10", "-line 11", "+B", " line 12", " line 13", " line 14"}},
        {"seven unchanged lines apart: one gap", base, sevenApart,
         {" line 1", " line 2", " line 3", "-line 4", "+A", " line 5", " line 6", " line 7", "\u22EF", " line 9",
          " line 10", " line 11", "-line 12", "+B", " line 13", " line 14", " line 15"}},
        {"every line differs: removed, then added, no gap", {"a", "b"}, {"c", "d"}, {"-a", "-b", "+c", "+d"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(marks(InspectorDiffList::compare(linesOf(c.earlier), linesOf(c.current))), c.expected) << c.name;
    // An empty changed line keeps its row.
    EXPECT_EQ(marks(InspectorDiffList::compare(QStringLiteral("a\n\nb"), QStringLiteral("a\nb"))),
              (QStringList{" a", "-", " b"}));
}

TEST(InspectorDiffRows, LongTextsAreComparedOffTheMainThread)
{
    // The limit is tested on both sides: 1000 lines against a single one are still compared in
    // place, 1001 are not.
    EXPECT_FALSE(InspectorDiffList::comparesOffMainThread(linesOf(numbered(1000)), QStringLiteral("x")));
    EXPECT_TRUE(InspectorDiffList::comparesOffMainThread(linesOf(numbered(1001)), QStringLiteral("x")));
    // The later text counts too, even when the earlier one is empty.
    EXPECT_TRUE(InspectorDiffList::comparesOffMainThread(QString(), linesOf(numbered(1500))));
}

TEST(InspectorMetadataRules, TargetProgressAndReadabilityTexts)
{
    using namespace InspectorMetadataRules;
    // The fraction stops at 1.0 while the percentage runs on: 1500 of 1000 is a full fraction but
    // 150 percent.
    const TargetProgress over = targetProgress(1500, 1000);
    EXPECT_EQ(over.fraction, 1.0);
    EXPECT_EQ(over.percent, 150);
    EXPECT_TRUE(over.reached);
    const TargetProgress half = targetProgress(1500, 3000);
    EXPECT_EQ(half.fraction, 0.5);
    EXPECT_EQ(half.percent, 50);
    EXPECT_FALSE(half.reached);
    // A target of zero must give 0 percent instead of a division by zero.
    EXPECT_EQ(targetProgress(10, 0).percent, 0);

    // The number shown is rounded, but the word is chosen from the unrounded score. So 69.6 shows
    // as 70 and is still "plain", while a true 70 is "easy"; likewise 29.7 shows as 30 but stays
    // "very dense".
    const QList<std::pair<double, QString>> ease = {
        {69.6, "70 · plain"}, {70, "70 · easy"}, {30, "30 · dense"}, {29.7, "30 · very dense"}, {50, "50 · plain"}};
    for (const auto &[score, text] : ease)
        EXPECT_EQ(readingEase(score), text) << score;
    // Halves round up, 14.5 to 15. The variety bounds belong to the higher class: 0.35 is already
    // medium, and 0.34 is low.
    EXPECT_EQ(sentenceLength(14.5, 0.35), QStringLiteral("15 words avg · medium variety"));
    EXPECT_EQ(sentenceLength(9, 0.6), QStringLiteral("9 words avg · high variety"));
    EXPECT_EQ(sentenceLength(9, 0.34), QStringLiteral("9 words avg · low variety"));
    // 0.125 is exact in binary, so this is a true half: 12.5 percent rounds to 13.
    EXPECT_EQ(passiveVoice(0.125), QStringLiteral("13% of sentences"));
}

TEST(InspectorCommits, TitlesTagsAndPresets)
{
    // The result is the title to store, trimmed at both ends; nullopt means there is nothing to
    // store.
    EXPECT_EQ(InspectorTitleField::committedTitle(QStringLiteral("  Chapter One  "), QStringLiteral("Old")),
              std::optional<QString>(QStringLiteral("Chapter One")));
    EXPECT_EQ(InspectorTitleField::committedTitle(QStringLiteral(" \t "), QStringLiteral("Old")), std::nullopt);
    EXPECT_EQ(InspectorTitleField::committedTitle(QString(), QStringLiteral("Old")), std::nullopt);
    // The comparison with the old title comes after trimming, so an added trailing space is no
    // change.
    EXPECT_EQ(InspectorTitleField::committedTitle(QStringLiteral("Old "), QStringLiteral("Old")), std::nullopt);
    // Only the ends are trimmed; a line break inside the title survives.
    EXPECT_EQ(InspectorTitleField::committedTitle(QStringLiteral("Two\nlines"), QStringLiteral("Old")),
              std::optional<QString>(QStringLiteral("Two\nlines")));

    // The hash sign, the comma and the surrounding spaces go, but the capital letter stays.
    EXPECT_EQ(TagChipsEditor::committedTag(QStringLiteral(" #Revise, ")), std::optional<QString>("Revise"));
    EXPECT_EQ(TagChipsEditor::committedTag(QStringLiteral(",\n")), std::nullopt);
    EXPECT_EQ(TagChipsEditor::committedTag(QStringLiteral("fig")), std::nullopt); // a reserved word
    // Tags already set are left out whatever their case, so "revise" hides "Revise". The query
    // loses its hash sign and matches the start of a tag in either case, and the matches keep the
    // project's order.
    const QStringList project{"Revise", "Research", "review-later", "Rewrite", "Rhythm", "Rome", "Rust", "Romance"};
    EXPECT_EQ(TagChipsEditor::suggestions(project, {"revise"}, QStringLiteral(" #RE")),
              (QStringList{"Research", "review-later", "Rewrite"}));
    // All eight project tags begin with r, so it is the limit that sets the count. The list above
    // must not become shorter than maxSuggestions.
    EXPECT_EQ(TagChipsEditor::suggestions(project, {}, QStringLiteral("r")).size(), TagChipsEditor::maxSuggestions);
    EXPECT_TRUE(TagChipsEditor::suggestions(project, {}, QStringLiteral("  ")).isEmpty());

    const QString preset = QStringLiteral("{{< pagebreak >}}");
    // Text of nothing but white space is replaced by the preset. Other text is kept, and "abc\n"
    // gains one more line break so that a blank line separates the two.
    EXPECT_EQ(InspectorMetadataRules::insertingPreset(QStringLiteral(" \n \n"), preset), preset);
    EXPECT_EQ(InspectorMetadataRules::insertingPreset(QStringLiteral("abc\n"), preset), QStringLiteral("abc\n\n") + preset);
}

TEST(InspectorNotesEditorRules, TextSizesAndRichPaste)
{
    // An unknown or empty setting falls back to 13, the medium size.
    const QList<std::pair<QString, double>> sizes = {
        {"small", 12}, {"medium", 13}, {"large", 15}, {"xlarge", 17}, {"huge", 13}, {"", 13}};
    for (const auto &[setting, points] : sizes)
        EXPECT_EQ(MarkdownNotesEditor::editableTextPointSize(setting), points) << setting.toStdString();
    EXPECT_EQ(MarkdownNotesEditor::pastedMarkdown(
                  QStringLiteral("<p>A <b>bold</b> word and <a href=\"https://example.org/\">a link</a>.</p>")),
              QStringLiteral("A **bold** word and [a link](https://example.org/)."));
    // Images are left out; nothing but an image gives nothing (the plain
    // paste takes over).
    const QString image = QStringLiteral("<img src=\"data:image/png;base64,iVBORw0KGgo=\">");
    // The space before the dropped image goes as well, so no trailing blank is left.
    EXPECT_EQ(MarkdownNotesEditor::pastedMarkdown(QStringLiteral("<p>Text ") + image + QStringLiteral("</p>")),
              QStringLiteral("Text"));
    EXPECT_EQ(MarkdownNotesEditor::pastedMarkdown(image), QString());
}

TEST(InspectorResizeGrip, TheHeightStaysInsideTheRange)
{
    const ResizeGrip::Range notes{120, 900};
    // 320 + 5000 is held at 900, and 320 - 5000 at 120; both ends of the range can be reached. A
    // positive distance makes the panel taller.
    EXPECT_EQ(ResizeGrip::draggedHeight(320, 5000, notes), 900);
    EXPECT_EQ(ResizeGrip::draggedHeight(320, -5000, notes), 120);
    EXPECT_EQ(ResizeGrip::draggedHeight(320, 0, notes), 320);
    EXPECT_EQ(ResizeGrip::draggedHeight(320, 40, notes), 360);
}

class SynopsisPictureTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes, QFile::Permissions permissions = {})
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // EXPECT is used because a fatal ASSERT needs a function returning void, and this one
        // returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Empty flags leave the file with the permissions it was created with.
        if (permissions)
            file.setPermissions(permissions);
        return path;
    }
    // GoogleTest builds a new fixture for each test, so each gets its own folder, removed with its
    // files afterwards.
    QTemporaryDir folder;
};

TEST_F(SynopsisPictureTest, ProgramsAndLaunchersAreRevealedNeverOpened)
{
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    const QString script = write(QStringLiteral("run.sh"), "#!/bin/sh\n", owner | QFile::ExeOwner);
    // Neither launcher has an execute bit, so the permissions alone can't decide; the upper-case
    // suffix must be recognised too.
    const QString launcher = write(QStringLiteral("Tool.desktop"), "[Desktop Entry]\nExec=true\n", owner);
    const QString upper = write(QStringLiteral("Tool.DESKTOP"), "[Desktop Entry]\n", owner);
    // The bytes are no image, yet the file is opened: the choice doesn't depend on decoding it.
    const QString picture = write(QStringLiteral("map.png"), "not really", owner);
    EXPECT_EQ(SynopsisImage::doubleClickAction(script), SynopsisImage::DoubleClick::reveal);
    EXPECT_EQ(SynopsisImage::doubleClickAction(launcher), SynopsisImage::DoubleClick::reveal);
    EXPECT_EQ(SynopsisImage::doubleClickAction(upper), SynopsisImage::DoubleClick::reveal);
    EXPECT_EQ(SynopsisImage::doubleClickAction(picture), SynopsisImage::DoubleClick::open);
}

TEST_F(SynopsisPictureTest, AnImageIsReadSmallerAndTheDesktopsThumbnailMustMatchTheFile)
{
    QImage wide(1600, 400, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(path));
    // 800 bounds the width here and the proportions are kept: 1600 by 400 becomes 800 by 200.
    const QImage read = FilePicture::load(path, 800);
    EXPECT_EQ(read.size(), QSize(800, 200));
    EXPECT_TRUE(FilePicture::load(folder.filePath(QStringLiteral("missing.png")), 800).isNull());
    EXPECT_TRUE(FilePicture::load(write(QStringLiteral("notes.bin"), "\x01\x02\x03"), 800).isNull());

    // A thumbnail of the cache is used only while its address and time are
    // the file's.
    const QString other = write(QStringLiteral("data.xyz"), "payload");
    const QString cache = folder.filePath(QStringLiteral("thumbnails"));
    QDir().mkpath(cache + QStringLiteral("/large"));
    // The same encoded address is hashed for the thumbnail's file name and written into its text;
    // the two must agree for the thumbnail to be found and accepted.
    const QByteArray uri = QUrl::fromLocalFile(other).toEncoded();
    const QString thumb = cache + QStringLiteral("/large/")
                        + QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
                        + QStringLiteral(".png");
    // The lambda returns nothing, as ASSERT_TRUE requires, and a failure leaves only the lambda.
    // Each call overwrites the same thumbnail.
    const auto saveThumbnail = [&](qint64 mtime) {
        QImage small(64, 48, QImage::Format_RGB32);
        small.fill(Qt::blue);
        small.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uri));
        small.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
        ASSERT_TRUE(small.save(thumb, "png"));
    };
    // The time is stored in whole seconds, so the file's own time is cut to seconds as well.
    const qint64 mtime = QFileInfo(other).lastModified().toSecsSinceEpoch();
    saveThumbnail(mtime);
    EXPECT_EQ(FilePicture::cachedThumbnail(other, cache).size(), QSize(64, 48));
    // Only the time differs now, by a minute; the matching address isn't enough and the result is
    // null.
    saveThumbnail(mtime - 60);
    EXPECT_TRUE(FilePicture::cachedThumbnail(other, cache).isNull());
}

} // namespace
} // namespace velto::testing
