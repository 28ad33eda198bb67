#pragma once

#include "app/model/compile/cards/ExportCard.h"
#include "app/model/compile/profiles/CompileProfile.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// One export card as the compile window shows and stores it: a complete
// compile profile plus the two sheet settings a card carries. A built-in
// card and a stored override of it use the built-in raw value as `id`; a
// custom card uses a UUID text.
//
// Stored in the preferences: "exportCardOverrides" (every stored card,
// overrides and custom cards, in stored order) and "exportCardsHidden" (the
// raw values of hidden built-in cards, sorted). A stored list that cannot be
// read shows no stored card and is kept under "exportCardOverridesUnreadable"
// before anything replaces it. Main thread.
struct ExportCardSpec {
    static constexpr auto overridesKey = "exportCardOverrides";
    static constexpr auto hiddenKey = "exportCardsHidden";
    static constexpr auto unreadableKey = "exportCardOverridesUnreadable";

    QString id;
    QString title;
    QString subtitle;
    QString symbol;
    CompileProfile profile;
    QString topLevelDivision = QStringLiteral("default");
    QString trackedChanges = QStringLiteral("accept");

    friend bool operator==(const ExportCardSpec &, const ExportCardSpec &) = default;

    // All seven members, always.
    QJsonObject toJson() const;
    // None when a member is missing or has the wrong type.
    static std::optional<ExportCardSpec> fromJson(const QJsonObject &object);

    // The stored cards; empty when none are stored or the list is
    // unreadable.
    static QList<ExportCardSpec> loadOverrides(Preferences &preferences);
    // An empty list removes the key.
    static void saveOverrides(Preferences &preferences, const QList<ExportCardSpec> &cards);
    static QSet<QString> hidden(const Preferences &preferences);
    static void saveHidden(Preferences &preferences, const QSet<QString> &hidden);

    // The cards the window shows: the built-ins in their order (a stored
    // override in place of its card, hidden ones left out), then the custom
    // cards in stored order. `pdfEngine` goes into built-in profiles
    // (ExportCards::preferredPDFEngine).
    static QList<ExportCardSpec> all(Preferences &preferences, const QString &pdfEngine);
    // Replaces any stored card of the same id, else appends it.
    static void save(Preferences &preferences, const ExportCardSpec &card);
    static bool isOverridden(Preferences &preferences, const QString &id);
    // Drops the stored card(s) of `id` and takes it out of the hidden set.
    static void restoreOriginal(Preferences &preferences, const QString &id);
    // Drops the stored card(s) of `id`; a built-in card is also hidden.
    static void remove(Preferences &preferences, const QString &id);
};

} // namespace velto
