/*
 * Decides which typographic characters of a Word review go back to plain typing, rewrites the
 * review accordingly, and tells whether the reviewed text belongs to the project. projectFolds()
 * derives the switches from the project's texts; folded() rewrites one string by them, and
 * matchProject() runs it over the review's comments and changes. sharesText() goes through
 * folded() too, with every switch on, so curly and straight typing compare as equal. No result is
 * kept between calls: the caller carries the Folds from one step to the next.
 */
#include "app/model/review/WordReviewTypography.h"

#include <QRegularExpression>

namespace velto::WordReviewTypography {

namespace {

// Paragraphs shorter than this (white space aside) say little about where
// a document comes from.
constexpr qsizetype sampleCharacters = 24;
// Sets the stride through the samples and is not a hard cap: 79 samples give a stride of 1, so all
// 79 may be looked for, while 80 give a stride of 2 and at most 40 searches.
constexpr qsizetype sampleCount = 40;

Folds everything()
{
    Folds all;
    all.apostrophes = all.quotes = all.ellipsis = all.emDash = all.enDash = true;
    return all;
}

// The text reduced to what survives a trip through Word: no white space, no
// emphasis marks or escapes, plain typography.
QString comparable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : folded(text, everything()))
        if (!c.isSpace() && c != u'*' && c != u'_' && c != u'\\')
            out += c;
    return out;
}

} // namespace

Folds projectFolds(const QStringList &projectTexts)
{
    bool curlySingle = false, straightSingle = false, curlyDouble = false, straightDouble = false;
    bool ellipsis = false, dots = false, em = false, triple = false, en = false, doubleHyphen = false;
    for (const QString &text : projectTexts) {
        curlySingle = curlySingle || text.contains(u'\u2018') || text.contains(u'\u2019');
        straightSingle = straightSingle || text.contains(u'\'');
        curlyDouble = curlyDouble || text.contains(u'\u201C') || text.contains(u'\u201D');
        straightDouble = straightDouble || text.contains(u'"');
        ellipsis = ellipsis || text.contains(u'\u2026');
        dots = dots || text.contains(QLatin1StringView("..."));
        em = em || text.contains(u'\u2014');
        triple = triple || text.contains(QLatin1StringView("---"));
        en = en || text.contains(u'\u2013');
        doubleHyphen = doubleHyphen || text.contains(QLatin1StringView("--"));
    }
    Folds folds;
    // A fold needs the plain form seen and the typographic one absent, over all texts together.
    // Straight apostrophes alone turn this one on; one curly single quote in any document, or no
    // apostrophe of either sort, leaves it off.
    folds.apostrophes = straightSingle && !curlySingle;
    folds.quotes = straightDouble && !curlyDouble;
    folds.ellipsis = dots && !ellipsis;
    folds.emDash = triple && !em;
    folds.enDash = doubleHyphen && !en;
    return folds;
}

QString folded(const QString &text, const Folds &folds)
{
    if (!folds.any())
        return text;
    QString out;
    out.reserve(text.size() + 8);
    // Goes by UTF-16 units. Each character folded here fits in one unit, so the halves of a
    // surrogate pair match no branch and are copied as they are.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (folds.apostrophes && (u == 0x2018 || u == 0x2019))
            out += u'\'';
        else if (folds.quotes && (u == 0x201C || u == 0x201D))
            out += u'"';
        else if (folds.ellipsis && u == 0x2026)
            out += QLatin1StringView("...");
        else if (folds.emDash && u == 0x2014)
            out += QLatin1StringView("---");
        else if (folds.enDash && u == 0x2013)
            out += QLatin1StringView("--");
        else
            out += c;
    }
    return out;
}

void matchProject(WordReview::Result &review, const Folds &folds)
{
    if (!folds.any())
        return;
    for (WordReview::Comment &comment : review.comments) {
        comment.quote = folded(comment.quote, folds);
        comment.anchor = folded(comment.anchor, folds);
    }
    for (WordReview::Change &change : review.changes) {
        change.quote = folded(change.quote, folds);
        change.anchor = folded(change.anchor, folds);
        change.after = folded(change.after, folds);
        change.replacement = folded(change.replacement, folds);
    }
}

bool sharesText(const QString &baseText, const QStringList &projectTexts)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?;:]\\s"));
    QStringList samples;
    for (const QString &paragraph : baseText.split(u'\n', Qt::SkipEmptyParts)) {
        // The paragraph's longest sentence: an edit elsewhere in it leaves
        // that one whole more often than not.
        QString longest;
        for (const QString &sentence : paragraph.split(sentenceEnd, Qt::SkipEmptyParts)) {
            // Length is measured after the reduction, so white space and emphasis marks count
            // neither here nor towards the 24 characters a sample needs.
            const QString piece = comparable(sentence);
            if (piece.size() > longest.size())
                longest = piece;
        }
        if (longest.size() >= sampleCharacters)
            samples.append(longest);
    }
    if (samples.isEmpty())
        return true;
    // The documents are joined with no white space left in them, so a sentence is found however
    // the project wraps its lines.
    QString project;
    for (const QString &text : projectTexts)
        project += comparable(text);
    const qsizetype step = std::max<qsizetype>(1, samples.size() / sampleCount);
    for (qsizetype i = 0; i < samples.size(); i += step)
        if (project.contains(samples.at(i)))
            return true;
    return false;
}

} // namespace velto::WordReviewTypography
