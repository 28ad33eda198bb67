#pragma once

#include "app/model/spanstyles/SpanStyle.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

struct ProjectManifest;

// The working copy of the project settings sheet: every setting the sheet
// edits, loaded from the manifest when the sheet opens and written back in
// one step on Save. Cancel simply drops it. The rules that turn the edited
// lists into stored settings live here so they are tested without a window.
struct ProjectSettingsDraft {
    static constexpr quint32 defaultCanvasColor = 0xF3EEE1;
    static inline const QString defaultDateFormat = QStringLiteral("yyyy-MM-dd");

    // Workflow. `statusOrigins` holds, row by row, the status a row was
    // loaded with ("" for a row added since), so a row edited in place
    // renames that status on the items that carry it.
    QStringList statuses;
    QStringList statusOrigins;
    QMap<QString, QString> names;
    // Editor: whether the project has span styles of its own, and its list
    // (a copy of the application-wide styles for a project without one;
    // kept while "App Default" is chosen, so switching back restores it).
    bool useProjectSpanStyles = false;
    QList<SpanStyle> projectSpanStyles;
    // Canvas: the backdrop's stored value ("" for the application default),
    // the custom colour as 0xRRGGBB, the picture's name in the project.
    QString canvasStyle;
    quint32 canvasColor = defaultCanvasColor;
    QString canvasImageName;
    // Compile.
    QString compileDefaults;
    QString previewDefaults;
    QStringList luaFilters;
    QString extraArgs;
    QString postProcess;
    QString pandocDataDir;
    // Journal: UUID texts ("" for automatic), the folder layout ("" for a
    // single folder) and the entry title's date pattern.
    QString journalTemplate;
    QString journalGrouping;
    QString journalDateFmt = defaultDateFormat;
    QString journalLocation;

    friend bool operator==(const ProjectSettingsDraft &, const ProjectSettingsDraft &) = default;

    // The working copy of a manifest: the statuses in force (the built-in
    // list when the project has none), the project's span styles (else
    // `appWideSpanStyles`), everything else as stored.
    static ProjectSettingsDraft load(const ProjectManifest &manifest,
                                     const QList<SpanStyle> &appWideSpanStyles = {});
    // Writes every setting into the manifest, following the rules below.
    void applyTo(ProjectManifest &manifest) const;

    // The status rows' actions.
    void addStatus();
    void removeStatus(qsizetype row);
    void useDefaultStatuses();
    // A row's status as its field shows it: a built-in one in the writer's
    // language. A field left at, or typed as, a built-in status's shown
    // name keeps that status's stored name, so an unchanged list in
    // another language is still the built-in one.
    QString shownStatus(qsizetype row) const;
    void setShownStatus(qsizetype row, const QString &text);
    // Old status → new status for the rows edited in place (both not blank).
    QMap<QString, QString> statusRenames() const;

    // The statuses to store: each trimmed of spaces and tabs, blank ones
    // dropped, order and duplicates kept; the empty list when the result is
    // the built-in list (so the project follows it).
    static QStringList savedStatuses(const QStringList &statuses);
    // The label names to store: blank names dropped, the others as typed.
    static QMap<QString, QString> savedLabelNames(const QMap<QString, QString> &names);
    // The span styles to store: the styles whose class name is usable as a
    // selector, order kept; none while the project follows the app-wide ones.
    std::optional<QList<SpanStyle>> savedSpanStyles() const;
    // The text trimmed of white space and line breaks; none when empty.
    static std::optional<QString> trimmedNonEmpty(const QString &text);
};

} // namespace velto
