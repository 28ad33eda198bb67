#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

struct BibliographyAddOutcome;

// The rules of the references list, apart from its widgets: which entries
// show for a search text and in what order, which keys a row's commands
// act on, and every text the list shows.
namespace ReferenceListRules {

// The entries whose key, title or author (lowercased) or year contains the
// lowercased query (not trimmed: spaces are searched too), sorted by first
// author (entries without one last), then year, then key. All of them for
// an empty query.
QList<BibEntry> filtered(const QList<BibEntry> &entries, const QString &query);

// The selected keys in list order: a selected entry the query hides is left out.
QStringList selectedInListOrder(const QList<BibEntry> &shown, const QSet<QString> &selected);

// The keys a row's commands act on: the whole selection (in list order)
// when the row is part of a selection of two or more, else the row's key.
QStringList rowKeys(const QString &rowKey, const QList<BibEntry> &shown, const QSet<QString> &selected);

// "3 selected", or "12 of 40 entries · 2 duplicated keys (3 repeats) · 4 similar".
QString statusText(qsizetype shown, qsizetype total, qsizetype selectedCount,
                   const QMap<QString, int> &duplicateCounts, const QMap<QString, QStringList> &similarKeys);
QString duplicateSummary(const QMap<QString, int> &duplicateCounts);

// Texts of the controls.
QString rowInsertHelp(const QString &rowKey, const QSet<QString> &selected);
QString insertMenuTitle(qsizetype count);
QString copyMenuTitle(qsizetype count);
QString deleteMenuTitle(qsizetype count);
QString insertButtonTitle(qsizetype selectedCount);
QString deleteConfirmationTitle(qsizetype selectedCount);
QString deleteActionTitle(qsizetype selectedCount);
QString cleanUpButtonTitle(qsizetype duplicatedKeys);
QString duplicateBadge(int count);
QString duplicateBadgeHelp(int count);
QString similarMarkHelp(const QStringList &otherKeys);

// What the paste box does after a paste.
struct PasteReaction {
    bool clearText = false;
    bool error = false;
    std::optional<QString> message;
    bool beep = false;
    friend bool operator==(const PasteReaction &, const PasteReaction &) = default;
};
PasteReaction pasteReaction(const BibliographyAddOutcome &outcome);

} // namespace ReferenceListRules
} // namespace velto
