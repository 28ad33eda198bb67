#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace velto {

// `count` characters of the private use area that none of `texts` holds,
// each to stand in for one stretch while the texts are compared (a stretch
// written whole into two of them is then one character of both); empty
// when fewer are free.
QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts);

// A stretch of a text and the mark that stands in for it.
struct StoodInStretch {
    qsizetype from = 0;
    qsizetype length = 0;
    QChar mark;
};

// `text` with each stretch (none overlapping another) replaced by its mark.
QString withStandIns(const QString &text, QList<StoodInStretch> stretches);

using UnitRange = std::pair<qsizetype, qsizetype>; // [first, second)

// `text` as a diff with `base` is to read it where `fresh` (stretches of it,
// none overlapping) holds text a hand wrote anew there (the marks and
// remark of a new comment): each of their units stood in for by a
// character `base` lacks, so the diff finds none of them in the base (in
// another construct with the same remark, far off). Every unit keeps its
// place, so the diff's places are the text's own. `text` itself when no
// character is free.
QString readingAsNew(QStringView base, const QString &text, const QList<UnitRange> &fresh);

// Where a text differs from the base: base units `base` became text units
// `text`.
struct ChangedUnits {
    UnitRange base, text;
};
using ChangesOf = std::function<QList<ChangedUnits>(const QString &base, const QString &text)>;

// The review constructs of a text (a suggestion, a highlight, a remark)
// as stretches "{" to "}": with the remarks right after each, or with
// `each` every one on its own.
QList<UnitRange> reviewConstructs(QStringView text, bool each = false);

// Where in a review construct (one on its own, at `construct` in `text`)
// lie the base's words it stands on: a highlighted or deleted passage, a
// replacement's old words; none (where its words start) in one that puts
// words in or remarks. The rest of it (its marks, a remark, suggested
// words) its writer wrote.
UnitRange baseWordsOf(QStringView text, const UnitRange &construct);

// Where `text` differs from `base` as `changes` finds it (in order, none
// touching another), unless that pairs letters of a review construct of
// one with letters of another construct of the other and so changes more
// of what lies outside the constructs: a shortest diff matches a remark
// with the same remark written on other words (an assistant asking the
// same question twice), giving up the writers' words between for it, and
// reads a stretch taken out where the one remark stood and the other made
// as those words taken out and typed again. A join then takes what a
// writer deleted among them for typed again by the other hand. Then each
// construct is compared whole, alike only to the same construct.
using UnitChangesOf = std::function<QList<ChangedUnits>(QStringView base, QStringView text)>;
QList<ChangedUnits> changesKeepingWordsOutsideMarkup(QStringView base, QStringView text, const UnitChangesOf &changes);

// A stretch a text holds whole that the base lacks (a review construct
// another program wrote), and the units of the base it was written over.
struct GainedStretch {
    UnitRange place, over;
};

// Of the constructs each text gained, those written over marks of the base
// (`marksIn` says where a stretch of it holds some) are a construct the
// base already holds, changed. Where the other text gained the very same
// construct over the same units, both carry one change (another program
// wrote it into both) and it stays gained; else each changed the base's
// construct its own way, two changes of it for a character merge to join,
// and it is dropped from both lists.
void keepChangedConstructsWrittenAlike(const QString &base, const QString &one, const QString &other,
                                       QList<GainedStretch> &gainedInOne, QList<GainedStretch> &gainedInOther,
                                       const std::function<bool(QStringView)> &marksIn);

// The units of the base each of `places` (in order, none overlapping) was
// written over, read off `changes` of the base with the text where each is
// one character: a diff of their own characters could find some of them in
// the base around them, far off what they were written over. A construct
// of the base is written over whole or not at all. Empty when no character
// is free to stand in.
QList<GainedStretch> gainedStretches(const QString &base, const QString &text, const QList<UnitRange> &places,
                                     const ChangesOf &changes);

// Of stretches `text` holds that the base holds too (`held`: for each text
// of them, its places in the text and in the base, in order, the text
// holding it at least as often), those `text` holds elsewhere than the
// base: with each text's places stood in for by one mark in both, `changes`
// finds that mark put in there. A passage around such a stretch was taken
// out or put back on one side of it (another writer's change, an Undo), so
// the stretch now stands where the base does not hold it, as one just
// written there would; or another hand wrote one more of it (the same
// insertion with the same author's name twice).
using HeldPlaces = std::pair<QList<UnitRange>, QList<UnitRange>>; // in the text, in the base
QList<UnitRange> stretchesHeldElsewhere(const QString &base, const QString &text, const QList<HeldPlaces> &held,
                                        const ChangesOf &changes);

// A stretch two texts each gained whole that the base lacks (the same
// construct written into both), its place in each and the units of the
// base each wrote it over. Alike in both, `mark` stands in for it in all
// three texts while they are compared; where one typed inside it or gave
// it another piece, `common` (what both versions hold) is taken as what the
// base held in its place.
struct SharedStretch {
    UnitRange inOne, inOther, overInOne, overInOther;
    QString common;
    QChar mark;
};

// The stretches `one` and `other` gained that are one change of both: alike,
// or written over the same units of the base with what both hold of them
// in common (the shorter when the longer holds all of it in order: keys
// typed inside one, taken as typed, never as taken out of the other, so no
// key is lost; else the leading `pieces` alike, another remark on one
// highlight). Where one still stands on the base's words as the base holds
// them, what the other took out of them or typed among them is that
// writer's change. Where what they hold in common lacks some of the units
// of the base both wrote over, or those units are as near both as it is,
// they are no change of both: each changed a construct of the base in its
// own way (both may have taken the same letters out), and what one took
// out of it is no key the other typed. In the order both texts hold them;
// empty when they hold them in other orders or no character is free to
// stand in.
QList<SharedStretch> sharedStretches(const QString &base, const QString &one, const QString &other,
                                     const QList<GainedStretch> &gainedInOne,
                                     const QList<GainedStretch> &gainedInOther,
                                     const std::function<QList<UnitRange>(QStringView)> &pieces);

// `one` or `other` (`place` says which) with each alike stretch stood in for by its mark.
QString withSharedStandIns(const QString &text, const QList<SharedStretch> &shared, UnitRange SharedStretch::*place);

// The base as if each shared stretch had been written into it before
// either change, over the units both wrote it over: a diff of either text
// with it then finds the stretch where it stands, one change of both made
// once, and what each wrote beside it a change of its own. Nullopt when
// two of them were written over the same units, or one was written apart.
std::optional<QString> baseWithWrittenIntoBoth(const QString &base, const QList<SharedStretch> &shared);

// `stood` (a text the shared stretches' marks stand in) with each mark,
// once there, written back as `text` holds the stretch at `place`;
// nullopt when a mark is not there once.
std::optional<QString> withSharedWrittenBack(const QString &stood, const QString &text,
                                             const QList<SharedStretch> &shared, UnitRange SharedStretch::*place);

// Where places of `stood` (a text the shared stretches' marks stand in)
// lie once each mark is written back as the stretch at `place`.
class WrittenBackPlaces {
public:
    WrittenBackPlaces(const QString &stood, const QList<SharedStretch> &shared, UnitRange SharedStretch::*place);
    // Each mark's place in the stood text, and how much longer than it
    // what is written back there is.
    explicit WrittenBackPlaces(QList<std::pair<qsizetype, qsizetype>> grows) : m_grows(std::move(grows)) {}
    qsizetype operator()(qsizetype at) const;

private:
    QList<std::pair<qsizetype, qsizetype>> m_grows; // a mark's place, how much longer its stretch is
};

} // namespace velto
