/*
 * Compares the citation scanners with regular expressions that define the expected result. Random
 * texts built from awkward pieces go through both, and the ranges must agree exactly. Separate
 * long inputs, on which backtracking would be slow, go through the scanners alone.
 */
#include "VeltoCore/text/bibliography/CitationScan.h"

#include "VeltoCore/foundation/Regex.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace velto;

namespace {

// The patterns the scans stand for, run by the regular-expression engine.
QList<CitationScan::ClusterMatch> clustersByPattern(const QString &text)
{
    // A cluster is a single-line bracket pair holding "@". The lookarounds exclude images, links
    // and similar constructs, such as "[@a](x)". Group 1 is the content without the brackets.
    static const Regex cluster(QStringLiteral(R"((?<![!\]\w])\[([^\[\]\n]*@[^\[\]\n]*)\](?![(\[{:]))"));
    QList<CitationScan::ClusterMatch> out;
    for (const RegexMatch &m : cluster.allMatches(text))
        out.append({m.range(), m.range(1)});
    return out;
}

QList<TextRange> fencesByPattern(const QString &text)
{
    // The backreference makes a fence close only with its own mark, alone on a line but for spaces
    // or tabs; the lazy body stops at the first such line.
    static const Regex fenced(QStringLiteral(R"(^(```|~~~)[^\n]*\n[\s\S]*?^\1[ \t]*$)"), Regex::AnchorsMatchLines);
    QList<TextRange> out;
    for (const RegexMatch &m : fenced.allMatches(text))
        out.append(m.range());
    return out;
}

QString randomText(QRandomGenerator &rng, const QStringList &pieces, int maxPieces)
{
    QString text;
    // The upper bound is exclusive, so a limit of 16 gives 1 to 15 pieces.
    const int count = int(rng.bounded(1, maxPieces));
    for (int i = 0; i < count; ++i)
        text += pieces[int(rng.bounded(pieces.size()))];
    return text;
}

} // namespace

TEST(CitationScan, ClustersMatchThePattern)
{
    const QStringList pieces = {"[", "]", "@", "a", " ", "\n", "!", "(", ":", "{", "_", "-",
                                "\u00e9", "u\u0308", "\U0001D400", "\r\n", ";", "\u200d"};
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    QRandomGenerator rng(3);
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomText(rng, pieces, 16);
        ASSERT_EQ(CitationScan::clusters(text), clustersByPattern(text)) << text.toStdString();
    }
    EXPECT_EQ(CitationScan::clusters("x [see @a, p. 3]."),
              (QList<CitationScan::ClusterMatch>{{{2, 14}, {3, 12}}}));
}

TEST(CitationScan, FencedBlocksMatchThePattern)
{
    const QStringList pieces = {"```", "~~~", "`", "x", " ", "\t", "\n", "\r\n", "\r", "\u2028", "\f", "@a"};
    QRandomGenerator rng(4);
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomText(rng, pieces, 20);
        ASSERT_EQ(CitationScan::fencedCodeBlocks(text), fencesByPattern(text)) << text.toStdString();
    }
}

TEST(CitationScan, LongLinesStayLinear)
{
    // A backtracking match of these takes many seconds.
    const QString opener = "[" + QString("@a ").repeated(30000);
    EXPECT_TRUE(CitationScan::clusters(opener).isEmpty());
    // The trailing "x" keeps these lines from closing a block, so each of the 5000 fences is an
    // opener with no end to find.
    const QString fences = QString("```x\n@a\n").repeated(5000);
    EXPECT_TRUE(CitationScan::fencedCodeBlocks(fences).isEmpty());
}
