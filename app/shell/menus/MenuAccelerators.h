#pragma once

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>

// The accelerator letters of a menu: the underlined letter that chooses an
// item while the menu is open (or opens a menu of the menu bar with Alt).
// Qt marks it with "&" in the item's text and reads "&&" as a plain "&".
// Plain functions over titles, so the rule is tested without a menu.
namespace velto::MenuAccelerators {

// One item of a menu: its title as the writer reads it (no marks), and the
// letter it should have when that one is free (none: any free letter).
struct Item {
    QString title;
    QChar preferred;
};

// The letter a menu text marks, in upper case ("&Save" gives 'S', "Save &&
// Quit" none); null when it marks none.
QChar marked(const QString &menuText);
// The title a menu text shows: its mark gone, "&&" read as "&".
QString plainTitle(const QString &menuText);
// The menu text that shows `title` with `letter` marked: the letter's first
// occurrence at the start of a word, else its first occurrence; every "&"
// of the title doubled. Without the letter in the title, no mark.
QString withMark(const QString &title, QChar letter);

// The letters an item could have, best first: the first letters of its
// words, then its other letters and digits (ASCII only, upper case, each
// once).
QList<QChar> candidates(const QString &title);

// A letter for each item (upper case), no two alike and none of `taken`:
// preferred letters first, then letters that start a word, then any letter
// of the title, moving an earlier item to another of its letters where
// that frees one for a later item. Null where no letter of the title is
// left.
QList<QChar> assign(const QList<Item> &items, const QSet<QChar> &taken = {});

} // namespace velto::MenuAccelerators
