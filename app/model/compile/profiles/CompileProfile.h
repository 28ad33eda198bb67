#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class Preferences;

// A named set of compile settings the writer saves from the compile window
// and applies again later. The writer's own profiles are one list in the
// preferences ("compileProfiles"), application-wide.
struct CompileProfile {
    static constexpr auto storageKey = "compileProfiles";
    // Where a stored list that cannot be read is kept, so that saving the
    // next list never loses it.
    static constexpr auto unreadableKey = "compileProfilesUnreadable";

    QUuid id = QUuid::createUuid();
    QString name;
    QString format;    // the format's title: "PDF", "Word (.docx)", …
    QString renderer;  // "pandoc", "quarto" or "typst"
    bool insertTitles = true;
    bool numberSections = false;
    bool includeTOC = false;
    QString pdfEngine;
    QString referenceDocx;
    QString csl;
    QString comments;  // raw value of CommentRendering
    bool submissionBundle = false;
    bool checkFirst = false;
    std::optional<bool> dropRepeatedTitleHeading;
    std::optional<QStringList> luaFilters;
    std::optional<QString> mainFont;
    std::optional<QString> pandocDefaults;
    std::optional<QString> extraArgs;
    std::optional<bool> defaultsDecide;
    std::optional<bool> typstStandaloneOutput;

    friend bool operator==(const CompileProfile &, const CompileProfile &) = default;

    // One member per field; optional members only when they hold a value.
    QJsonObject toJson() const;
    // None when a required member is missing or any member has the wrong
    // type.
    static std::optional<CompileProfile> fromJson(const QJsonObject &object);
    // A list as a JSON array (or a string holding one); none when any
    // element cannot be read.
    static std::optional<QList<CompileProfile>> fromJsonList(const QJsonValue &stored);
    static QJsonArray toJsonList(const QList<CompileProfile> &profiles);

    // The stored list in stored order; empty when nothing is stored or the
    // list cannot be read (the unreadable list is then kept under
    // `unreadableKey`). Main thread.
    static QList<CompileProfile> loadAll(Preferences &preferences);
    // Replaces the stored list.
    static void saveAll(Preferences &preferences, const QList<CompileProfile> &profiles);
};

} // namespace velto
