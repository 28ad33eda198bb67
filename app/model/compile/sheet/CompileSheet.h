#pragma once

#include "app/model/audit/AuditFinding.h"
#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/compile/cards/ExportCardSpec.h"
#include "app/model/compile/profiles/CompileProfile.h"
#include "app/model/compile/run/CompileFormat.h"
#include "app/model/compile/run/CompileRequest.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/ExportLog.h"
#include "app/model/compile/sheet/FilterOrder.h"
#include "app/model/compile/sheet/ToolAvailability.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class CompileHost;
class CompileTask;
class Preferences;
class ProjectModel;

// The state of one showing of the compile window: the choices that live as
// long as it (format, headings and numbering, scope, the Title, Authors and
// Date fields, the problems found, the message line), the application-wide
// compile settings it reads and writes (CompileSettingKeys, one value for
// every project and window), the project's own choices (remembered card,
// citation style, Word template, Defaults file; saved in its manifest), the
// cards and profiles, the tools at hand, and the running compile. Widgets
// bind to it; every rule of the window is here. Main thread.
class CompileSheet final : public QObject {
    Q_OBJECT
public:
    // The manuscript check the window runs before compiling, over the text
    // as the card compiles it (its tracked changes accepted or rejected,
    // comments and authors' tags gone); it answers every finding (the
    // blocking ones stop the compile).
    using Audit =
        std::function<void(TrackedChangeOutput changes, std::function<void(const QList<AuditFinding> &)> done)>;
    // A compile task for a request (tests hand in their own).
    using TaskFactory = std::function<CompileTask *(ProjectModel &, const CompileRequest &, CompileHost &, QObject *)>;

    static constexpr auto exportCardKey = "exportCard";
    static constexpr auto optionsExpandedKey = "compileOptionsExpanded";

    // `applyCard` is false when the window opens to write the last export
    // again or for a quick compile; `cardID` is the project's remembered card.
    // Tests find no tools until they set them.
    enum class ToolProbe { now, none };
    CompileSheet(ProjectModel &model, bool applyCard, const std::optional<QString> &cardID,
                 QObject *parent = nullptr, ToolProbe probe = ToolProbe::now);
    ~CompileSheet() override;

    ProjectModel &model() const;
    Preferences &preferences() const;

    // ---- Lifecycle -------------------------------------------------------
    // The window came on screen: the project's presets, the selected card's
    // template and style, and the requests left for the window (export the
    // selection, write the last export again, a quick compile).
    void appeared();
    // The window went away: the next window applies its card again; a
    // running compile is stopped; the manifest is written.
    void disappeared();
    // The application-wide mark that the starting card's settings were
    // written in this showing (cleared when a window goes away).
    static bool startingCardApplied();

    // ---- View state -------------------------------------------------------
    CompileFormat format() const { return m_format; }
    void setFormat(CompileFormat format);
    int activeTab() const { return m_activeTab; }
    void setActiveTab(int tab);
    bool insertTitles() const { return m_insertTitles; }
    void setInsertTitles(bool on);
    bool dropRepeatedTitleHeading() const { return m_dropRepeatedTitleHeading; }
    void setDropRepeatedTitleHeading(bool on);
    bool numberSections() const { return m_numberSections; }
    void setNumberSections(bool on);
    bool includeTOC() const { return m_includeTOC; }
    void setIncludeTOC(bool on);
    QString scope() const { return m_scope; }
    void setScope(const QString &scope);
    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString authors() const { return m_authors; }
    void setAuthors(const QString &text);
    QString date() const { return m_date; }
    void setDate(const QString &text);
    const std::optional<QString> &errorText() const { return m_errorText; }
    void setErrorText(const std::optional<QString> &text);
    quint64 previewTick() const { return m_previewTick; }
    quint64 refreshTick() const { return m_refreshTick; }
    const std::optional<QString> &shownCommand() const { return m_shownCommand; }
    void setShownCommand(const std::optional<QString> &text);

    // ---- Settings (application-wide) -------------------------------------
    // The stored settings as a compile reads them.
    CompileRequest settings() const;
    // Writes one setting; the window follows through `changed`.
    void setSetting(const char *key, const QJsonValue &value);
    QString exportCardRaw() const;
    bool optionsExpanded() const;
    void setOptionsExpanded(bool open);
    // The renderer a compile really uses: "quarto" and "typst" only while
    // that tool is found, pandoc otherwise.
    CompileRenderer effectiveRenderer() const;
    // Everything a compile would read now.
    CompileRequest request() const;
    // The request with the tools and the project's approved tool settings
    // (without asking), for the rules that read the defaults file.
    CompileSetup setup() const;

    // ---- The project's choices (manifest) --------------------------------
    std::optional<QString> cslPath() const;
    void setCSLPath(const std::optional<QString> &path);
    std::optional<QString> referenceDocxPath() const;
    void setReferenceDocxPath(const std::optional<QString> &path);
    // A common style found installed or downloaded becomes the project's
    // (StyleChoices::adoptInstalledStyle).
    void useFetchedCSLStyle(const QString &stylePath);
    // Files chosen in the panels (a wrong kind changes nothing).
    void chooseCSLFile(const QString &path);
    void chooseWordTemplate(const QString &path);
    // The project's style or template changed elsewhere: redraw.
    void projectChoicesChanged();
    // The window's alert when a common style could not be fetched.
    void commonStyleFetchFailed(const QString &name);
    std::optional<QString> compileDefaultsPath() const;
    std::optional<QString> compileCardID() const;

    // ---- Tools -----------------------------------------------------------
    const ToolAvailability &tools() const { return m_tools; }
    const ToolContext &toolContext() const { return m_toolContext; }
    // Probes the tools again off the main thread (after the tool set-up);
    // the project's trusted tool settings are read again too.
    void refreshTools();
    // Tests set the tools found.
    void setTools(const ToolAvailability &tools, const ToolContext &context);

    // ---- Cards -------------------------------------------------------------
    const QList<ExportCardSpec> &cards() const { return m_cards; }
    void reloadCards();
    // The card whose id is the stored "exportCard", else the first card,
    // else the built-in Manuscript PDF.
    ExportCardSpec selectedCard() const;
    void selectCard(const ExportCardSpec &card);
    // One card right (+1) or left (-1); the selection never wraps.
    void stepCardSelection(int offset);
    void duplicateCard(const ExportCardSpec &card);
    void hideOrDeleteCard(const ExportCardSpec &card);
    void restoreCard(const ExportCardSpec &card);
    // A new card of the current settings for the editor.
    ExportCardSpec newCard() const;
    void saveEditedCard(const ExportCardSpec &card, bool isNew);
    QList<ExportCard> hiddenBuiltInCards() const;
    void showHiddenCard(ExportCard card);
    // The card needs a PDF engine and none is installed.
    bool cardNeedsMissingEngine(const ExportCardSpec &card) const;
    QString preferredPDFEngine() const;

    // ---- Profiles and presets --------------------------------------------
    const QList<CompileProfile> &profiles() const { return m_profiles; }
    const QList<CompileProfile> &projectPresets() const { return m_projectPresets; }
    void applyProfile(const CompileProfile &profile);
    CompileProfile currentSettingsProfile(const QString &name) const;
    ExportCardSpec currentSettingsCard(const QString &id) const;
    // Trimmed name; a blank one saves nothing. Replaces a profile of the
    // same name and keeps the list sorted by name (code point order).
    void saveNamedProfile(const QString &name, bool forProject);
    void deleteSavedProfile(const QUuid &id);
    void deleteProjectPreset(const QUuid &id);
    bool canSaveToProject() const;

    // ---- Lua filters and the Defaults file --------------------------------
    QStringList luaFilterList() const;
    void addLuaFilters(const QStringList &files);
    void removeLuaFilter(const QString &path);
    bool hasCompileDefaultsFile() const;
    std::optional<FilterOrder::Draft> openFilterOrder() const;
    // After the filter order was written: a new file becomes the project's
    // Defaults file and the manifest is written.
    void filterOrderSaved(const FilterOrder::Draft &draft);

    // ---- Derived texts ----------------------------------------------------
    QString metadataText() const;
    QString titlePlaceholder() const;
    QString authorsPlaceholder() const;
    QString datePlaceholder() const;
    static QString todayText();
    int compilableSelectionCount() const;
    // The values whose change redraws the card preview.
    QString optionsSignature() const;
    QString cslDisplayLabel() const;
    QString wordTemplateMenuTitle() const;
    QStringList bibliographyFiles() const;
    // Whether the project holds open comments, and the compiled documents
    // review markup: the Output tab shows their rows only then. Both read
    // every document, so they are learnt on a worker when the sheet appears
    // and when its scope changes (false until then; `changed` follows).
    bool projectHasComments() const { return m_hasComments; }
    bool manuscriptHasReviewMarkup() const { return m_hasReviewMarkup; }

    // ---- Last export -----------------------------------------------------
    std::optional<ExportLogEntry> lastExport() const;
    // Where Export Again writes: the file and the folder it is written
    // through; none when the last export cannot be repeated as it was.
    struct PreviousExport {
        QString destination;
        QString access;
    };
    std::optional<PreviousExport> previousExport() const;
    int changedSinceExport() const;

    // ---- Problems found before compiling ---------------------------------
    const QList<AuditFinding> &pendingProblems() const { return m_pendingProblems; }
    bool ignoredAuditThisSession() const { return m_ignoredAudit; }
    void setAudit(Audit audit) { m_audit = std::move(audit); }
    // The check a compile runs first: every finding goes to the project's
    // findings, the blocking ones to the problems panel.
    void runChecks(std::function<void(bool blocked)> done);
    void clearProblems();
    // "Compile Anyway": no check for the rest of this showing.
    void compileAnyway();

    // ---- Compiling -------------------------------------------------------
    void setHost(CompileHost *host) { m_host = host; }
    void setTaskFactory(TaskFactory factory) { m_taskFactory = std::move(factory); }
    // One compile at a time; `reexport` writes the last export again.
    void startCompile(bool reexport);
    void stopCompile();
    bool hasTask() const { return m_task != nullptr; }
    bool isCompiling() const { return m_compiling; }
    const std::optional<QDateTime> &compileStart() const { return m_compileStart; }
    bool canCompile() const;

    // The bottom bar's notices.
    bool pandocMissing() const;
    bool pdfEngineMissing() const;
    // The tool of the chosen renderer when it is not installed ("Quarto",
    // "Typst"): nothing compiles then, rather than pandoc in its place.
    std::optional<QString> missingRendererTool() const;
    // Why nothing compiles when the output goes through Typst and the
    // installed pandoc cannot write it.
    std::optional<QString> typstWriterRefusal() const;

signals:
    // Any state the window shows changed.
    void changed();
    // The card preview is drawn again.
    void previewTickChanged();
    // The tools were probed again.
    void toolsChanged();
    // The list of cards changed.
    void cardsChanged();
    void compilingChanged();
    void problemsChanged();
    // The window asks to be closed (Show All…).
    void dismissRequested();

private:
    // Changes made together announce themselves once, at the end.
    class Batch {
    public:
        explicit Batch(CompileSheet &sheet);
        ~Batch();

    private:
        CompileSheet &m_sheet;
    };

    void applyStartingCard(const std::optional<QString> &cardID);
    // The window takes what the last export was made of (card, options,
    // fields, format), so writing it again repeats it exactly.
    void applyRecordedExport(const ExportLogEntry &entry);
    void bumpPreview();
    void noteChange();
    // The Title, Authors and Date fields of this compile.
    void setOverride(QString &member, const QString &text);
    void watchSettings();
    void updateProjectManifest(const std::function<void(ProjectManifest &)> &change, bool bumpEditTicker,
                               bool writeNow = false);
    void taskFinished();

    QPointer<ProjectModel> m_model;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    CompileFormat m_format = CompileFormat::pdf;
    int m_activeTab = 0;
    bool m_insertTitles = true;
    bool m_dropRepeatedTitleHeading = true;
    bool m_numberSections = true;
    bool m_includeTOC = false;
    QString m_scope = QStringLiteral("draft");
    bool m_hasComments = false;
    bool m_hasReviewMarkup = false;
    quint64 m_reviewFactsRun = 0;
    void learnReviewFacts();
    QString m_title;
    QString m_authors;
    QString m_date;
    std::optional<QString> m_errorText;
    std::optional<QString> m_shownCommand;
    quint64 m_previewTick = 0;
    quint64 m_refreshTick = 0;
    QString m_signature;
    QList<ExportCardSpec> m_cards;
    QList<CompileProfile> m_profiles;
    QList<CompileProfile> m_projectPresets;
    QList<AuditFinding> m_pendingProblems;
    bool m_ignoredAudit = false;
    // How the last compile was asked for, for Compile Anyway to repeat.
    struct LastStart {
        bool reexport = false;
        bool oneFile = false;
        bool rendererRequired = false;
    } m_lastStart;
    bool m_rendererRequired = false;
    bool m_oneFile = false; // a format of the Compile menu: no bundle, no split
    Audit m_audit;
    mutable std::optional<ApprovedToolSettings> m_approved;
    ToolAvailability m_tools;
    ToolContext m_toolContext;
    quint64 m_toolGeneration = 0;
    CompileHost *m_host = nullptr;
    TaskFactory m_taskFactory;
    QPointer<CompileTask> m_task;
    bool m_compiling = false;
    std::optional<QDateTime> m_compileStart;
};

} // namespace velto
