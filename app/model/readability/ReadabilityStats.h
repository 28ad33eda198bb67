#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// A document's readability figures for the inspector: words and sentences,
// the mean sentence length and how much lengths vary, the Flesch reading
// ease and the share of passive sentences. Markdown that is not prose
// (code, front matter, math, images, link targets, citation keys, labels)
// is left out first; texts mostly in Chinese or Japanese script get no
// figures, as the measures assume English-like words. A pure function of
// the text, safe on any thread.
struct ReadabilityStats {
    qint64 words = 0;
    qint64 sentences = 0;
    double avgSentence = 0;
    double cvSentence = 0;  // population standard deviation / mean
    double flesch = 0;      // 0 … 100
    double passiveShare = 0; // 0 … 1

    static std::optional<ReadabilityStats> compute(const QString &text);
    // Runs of letters, numbers and apostrophes (' and ’).
    static QStringList splitWords(const QString &sentence);
    // An estimate, at least 1: vowel groups less a silent final "e".
    static int countSyllables(const QString &word);
};

} // namespace velto
