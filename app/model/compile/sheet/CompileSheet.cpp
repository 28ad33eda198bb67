/*
 * Holds the state of one showing of the compile window and turns it into a compile. Choices live
 * in three places: members for this showing, the application's preferences and the project's
 * manifest. Changes to watched preferences come back through noteChange(), which emits changed()
 * and moves the preview tick when optionsSignature() differs. The constructor applies the starting
 * card, appeared() runs a pending request, startCompile() hands the merged request to a
 * CompileTask, and disappeared() stops it. Tool probes and review facts are gathered in the
 * background and dropped on return when a newer run has begun.
 */
#include "app/model/compile/sheet/CompileSheet.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/cards/ExportCard.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileRequests.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/MetadataText.h"
#include "app/model/compile/run/StyleChoices.h"
#include "app/model/compile/sheet/LuaFilterSettings.h"
#include "app/model/compile/sheet/ProjectPresets.h"
#include "app/model/compile/sheet/ReviewFacts.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projectsettings/PandocDefaultsFiles.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/model/review/ProjectReview.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace velto {

namespace K = CompileSettingKeys;

namespace {

// Set while a showing of the compile window has written its starting
// card's settings; the next showing writes them again.
bool startingCardMark = false;

// Only these keys make the sheet react to a preference change. The list is wider than
// optionsSignature(): a new Lua filter, for instance, emits changed() but does not move the
// preview tick. A setting the sheet should follow has to be added here.
const QStringList &watchedSettingKeys()
{
    static const QStringList keys{
        QLatin1String(K::renderer),       QLatin1String(K::comments),          QLatin1String(K::trackedChanges),
        QLatin1String(K::submissionBundle), QLatin1String(K::bundleIncludePDF), QLatin1String(K::bundleIncludeDocx),
        QLatin1String(K::bundleIncludeSource), QLatin1String(K::splitFiles),   QLatin1String(K::splitDepth),
        QLatin1String(K::topLevelDivision), QLatin1String(K::unnumberedTopLevel), QLatin1String(K::typstStandalone),
        QLatin1String(K::checksFirst),    QLatin1String(K::luaFilters),        QLatin1String(K::cardDefaults),
        QLatin1String(K::cardExtraArgs),  QLatin1String(K::defaultsDecide),    QLatin1String(K::pdfEngine),
        QLatin1String(K::pdfMainFont),    QLatin1String(K::defaultCSL),        QLatin1String(K::snapshotOnCompile),
        QLatin1String(CompileSheet::exportCardKey), QLatin1String(CompileSheet::optionsExpandedKey),
    };
    return keys;
}

std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// "1 entry in metadata" style values of the metadata text.
std::optional<QString> metadataValue(const QString &key, const QString &metadata)
{
    return MetadataText::metadataEntrySummary(key, metadata);
}

} // namespace

// The order matters. Cards are loaded before the starting card is looked up among them, and the
// signature is taken after the card's settings are written and before the watch begins, so
// applying the card does not count as a change. The first card list is built before the tools are
// probed; setTools() builds it again once the engines are known.
CompileSheet::CompileSheet(ProjectModel &model, bool applyCard, const std::optional<QString> &cardID, QObject *parent,
                           ToolProbe probe)
    : QObject(parent), m_model(&model)
{
    m_profiles = CompileProfile::loadAll(preferences());
    m_cards = ExportCardSpec::all(preferences(), preferredPDFEngine());
    if (applyCard)
        applyStartingCard(cardID);
    m_signature = optionsSignature();
    watchSettings();
    if (probe == ToolProbe::now)
        refreshTools();
}

CompileSheet::~CompileSheet() = default;

ProjectModel &CompileSheet::model() const
{
    return *m_model;
}

Preferences &CompileSheet::preferences() const { return m_model->preferences(); }

bool CompileSheet::startingCardApplied() { return startingCardMark; }

// The card is the one asked for, else the stored one, else the first in the list. Its format and
// switches go into members each time, but the preferences are written only while startingCardMark
// is unset, so a second sheet made in the same showing keeps what the writer has changed since.
void CompileSheet::applyStartingCard(const std::optional<QString> &cardID)
{
    std::optional<QString> wanted = cardID;
    if (!wanted)
        wanted = preferences().string(QLatin1String(exportCardKey));
    if (m_cards.isEmpty())
        return;
    auto found = std::find_if(m_cards.begin(), m_cards.end(),
                              [&wanted](const ExportCardSpec &card) { return wanted && card.id == *wanted; });
    const ExportCardSpec card = found != m_cards.end() ? *found : m_cards.first();
    const CompileProfile &profile = card.profile;
    // An unknown format title falls back to PDF here, whereas applyProfile() leaves the current
    // format in place.
    m_format = CompileFormats::fromTitle(profile.format).value_or(CompileFormat::pdf);
    m_insertTitles = profile.insertTitles;
    m_numberSections = profile.numberSections;
    m_includeTOC = profile.includeTOC;
    m_dropRepeatedTitleHeading = profile.dropRepeatedTitleHeading.value_or(true);
    if (startingCardMark)
        return;
    startingCardMark = true;
    Preferences &prefs = preferences();
    prefs.setString(QLatin1String(exportCardKey), card.id);
    if (profile.format == QLatin1String("Typst (.typ)"))
        prefs.setBool(QLatin1String(K::typstStandalone), profile.typstStandaloneOutput.value_or(true));
    prefs.setString(QLatin1String(K::renderer), profile.renderer);
    prefs.setString(QLatin1String(K::pdfEngine), profile.pdfEngine);
    prefs.setString(QLatin1String(K::comments), profile.comments);
    prefs.setBool(QLatin1String(K::submissionBundle), profile.submissionBundle);
    prefs.setBool(QLatin1String(K::checksFirst), profile.checkFirst);
    prefs.setString(QLatin1String(K::luaFilters), profile.luaFilters.value_or(QStringList{}).join(u'\n'));
    // A card without a font leaves the stored one alone. The defaults file and extra arguments are
    // written even when the card has none, as empty texts, so those of an earlier card do not
    // carry over.
    if (profile.mainFont)
        prefs.setString(QLatin1String(K::pdfMainFont), *profile.mainFont);
    prefs.setString(QLatin1String(K::cardDefaults), profile.pandocDefaults.value_or(QString()));
    prefs.setString(QLatin1String(K::cardExtraArgs), profile.extraArgs.value_or(QString()));
    prefs.setBool(QLatin1String(K::defaultsDecide), profile.defaultsDecide.value_or(false));
    prefs.setString(QLatin1String(K::topLevelDivision), card.topLevelDivision);
    prefs.setString(QLatin1String(K::trackedChanges), card.trackedChanges);
}

void CompileSheet::watchSettings()
{
    connect(&preferences(), &Preferences::valueChanged, this, [this](const QString &key) {
        if (watchedSettingKeys().contains(key))
            noteChange();
    });
}

// Inside a Batch the change is only remembered, and the end of the batch calls this once.
// Otherwise the preview tick moves only when the signature differs, so opening the options panel
// emits changed() but leaves the tick alone.
void CompileSheet::noteChange()
{
    if (m_batchDepth > 0) {
        m_batchChanged = true;
        return;
    }
    const QString signature = optionsSignature();
    if (signature != m_signature) {
        m_signature = signature;
        bumpPreview();
    }
    emit changed();
}

void CompileSheet::bumpPreview()
{
    ++m_previewTick;
    emit previewTickChanged();
}

// ---- Lifecycle ---------------------------------------------------------------

void CompileSheet::appeared()
{
    ProjectModel &model = *m_model;
    m_projectPresets = ProjectPresets::load(model.projectURL());
    CompileRequests &requests = CompileRequests::of(model);
    // The requests are copied and then cleared before anything is started, so a later showing does
    // not repeat them.
    const bool reexport = requests.pendingReexport();
    const std::optional<CompileFormat> quick = requests.pendingQuickCompile();
    const std::optional<QString> quickRenderer = requests.pendingQuickRenderer();
    const bool selectionScope = requests.pendingExportSelectionScope();
    requests.clearPending();
    // The card's Word template and style go into the project only when the window opens plainly.
    // On Export Again or a Compile menu item the manifest keeps the template and style it has.
    if (!reexport && !quick) {
        const ExportCardSpec card = selectedCard();
        if (!card.profile.referenceDocx.isEmpty())
            setReferenceDocxPath(card.profile.referenceDocx);
        if (!card.profile.csl.isEmpty())
            setCSLPath(card.profile.csl);
        bumpPreview();
    }
    if (selectionScope)
        m_scope = QStringLiteral("selection");
    // Once the sheet has drawn: planning thousands of documents' texts is
    // a pause of its own.
    QTimer::singleShot(0, this, &CompileSheet::learnReviewFacts);
    emit changed();
    if (reexport) {
        // An entry with a recorded request brings back its settings; one without can only give its
        // format. With no entry at all, the compile runs with the settings as they stand.
        if (const std::optional<ExportLogEntry> entry = lastExport()) {
            if (entry->request)
                applyRecordedExport(*entry);
            else if (const std::optional<CompileFormat> format = CompileFormats::fromTitle(entry->format))
                setFormat(*format);
        }
        startCompile(true);
        // startCompile() has copied the flag into the request and m_lastStart by now, so it can be
        // cleared; left set, it would also bind a compile the writer starts later.
        m_rendererRequired = false;
    } else if (quick) {
        if (quickRenderer)
            preferences().setString(QLatin1String(K::renderer), *quickRenderer);
        setFormat(*quick);
        // The menu item names its tool: without it nothing is compiled; and
        // its format: one file of it, never the bundle of an earlier card.
        m_rendererRequired = quickRenderer && *quickRenderer != u"pandoc";
        m_oneFile = true;
        startCompile(false);
        m_rendererRequired = false;
        m_oneFile = false;
    }
}

// entry.request must be present; appeared() checks it before calling. The batch turns the many
// preference writes of storeSettings() into one noteChange() at the end. The explicit tick is
// needed because title, authors, date and scope are outside the signature.
void CompileSheet::applyRecordedExport(const ExportLogEntry &entry)
{
    const Batch batch(*this);
    const CompileRequest recorded = CompileRequest::fromJson(*entry.request);
    if (entry.cardID) {
        preferences().setString(QLatin1String(exportCardKey), *entry.cardID);
        updateProjectManifest([&entry](ProjectManifest &manifest) { manifest.compileCardID = entry.cardID; }, false);
    }
    recorded.storeSettings(preferences());
    m_format = CompileFormats::fromTitle(entry.format).value_or(recorded.format);
    m_insertTitles = recorded.insertTitles;
    m_dropRepeatedTitleHeading = recorded.dropRepeatedTitleHeading;
    m_numberSections = recorded.numberSections;
    m_includeTOC = recorded.includeTOC;
    m_title = recorded.title;
    m_authors = recorded.authors;
    m_date = recorded.date;
    m_scope = recorded.scopeRaw;
    m_rendererRequired = recorded.rendererRequired;
    bumpPreview();
    emit changed();
}

// Clearing the mark lets the next showing write its card's settings again. A running compile is
// asked to stop, and the manifest is written at once instead of waiting for a scheduled save.
void CompileSheet::disappeared()
{
    startingCardMark = false;
    if (m_task)
        stopCompile();
    if (m_model && m_model->services().writeManifest)
        m_model->services().writeManifest();
}

// ---- View state ----------------------------------------------------------------

void CompileSheet::setFormat(CompileFormat format)
{
    if (format == m_format)
        return;
    m_format = format;
    bumpPreview();
    emit changed();
}

void CompileSheet::setActiveTab(int tab)
{
    if (tab == m_activeTab)
        return;
    m_activeTab = tab;
    emit changed();
}

namespace {

// Stores a switch of the showing; answers whether it changed.
bool changedFlag(bool &member, bool on)
{
    if (member == on)
        return false;
    member = on;
    return true;
}

} // namespace

// Titles and repeated headings are not in the signature, so these two switches emit changed()
// without a new preview tick; section numbers and the contents list are in it and move the tick
// through noteChange().
void CompileSheet::setInsertTitles(bool on)
{
    if (changedFlag(m_insertTitles, on))
        noteChange();
}

void CompileSheet::setDropRepeatedTitleHeading(bool on)
{
    if (changedFlag(m_dropRepeatedTitleHeading, on))
        noteChange();
}

void CompileSheet::setNumberSections(bool on)
{
    if (changedFlag(m_numberSections, on))
        noteChange();
}

void CompileSheet::setIncludeTOC(bool on)
{
    if (changedFlag(m_includeTOC, on))
        noteChange();
}

void CompileSheet::setScope(const QString &scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    // The review facts depend on which documents are in scope, so they are learned again; the
    // answer for the earlier scope is dropped if it arrives later.
    learnReviewFacts();
    emit changed();
}

// Takes the member by reference so that title, authors and date share one path. An unchanged text
// returns early, which keeps a field that writes back its own value from moving the preview.
void CompileSheet::setOverride(QString &member, const QString &text)
{
    if (text == member)
        return;
    member = text;
    bumpPreview();
    emit changed();
}

void CompileSheet::setTitle(const QString &text) { setOverride(m_title, text); }
void CompileSheet::setAuthors(const QString &text) { setOverride(m_authors, text); }
void CompileSheet::setDate(const QString &text) { setOverride(m_date, text); }

void CompileSheet::setErrorText(const std::optional<QString> &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit changed();
}

void CompileSheet::setShownCommand(const std::optional<QString> &text)
{
    m_shownCommand = text;
    emit changed();
}

// ---- Settings ---------------------------------------------------------------------

CompileRequest CompileSheet::settings() const
{
    return CompileRequest::fromSettings(preferences());
}

void CompileSheet::setSetting(const char *key, const QJsonValue &value)
{
    preferences().setValue(QLatin1String(key), value);
}

QString CompileSheet::exportCardRaw() const
{
    return preferences().stringValue(QLatin1String(exportCardKey), QStringLiteral("manuscriptPDF"));
}

bool CompileSheet::optionsExpanded() const
{
    return preferences().boolValue(QLatin1String(optionsExpandedKey), false);
}

void CompileSheet::setOptionsExpanded(bool open)
{
    preferences().setBool(QLatin1String(optionsExpandedKey), open);
}

// Falls back to pandoc when the chosen tool was not found. request() still carries the stored
// name, and missingRendererTool() reports the gap.
CompileRenderer CompileSheet::effectiveRenderer() const
{
    const QString renderer = settings().rendererRaw;
    if (renderer == QLatin1String("quarto") && m_tools.quarto)
        return CompileRenderer::quarto;
    if (renderer == QLatin1String("typst") && m_tools.typst)
        return CompileRenderer::typst;
    return CompileRenderer::pandoc;
}

// Starts from the stored settings and lays the showing's own values over them, since the format,
// title and scope on screen live in members. keepToOneFile() comes last so that it acts on the
// finished request.
CompileRequest CompileSheet::request() const
{
    CompileRequest request = settings();
    request.format = m_format;
    request.insertTitles = m_insertTitles;
    request.dropRepeatedTitleHeading = m_dropRepeatedTitleHeading;
    request.numberSections = m_numberSections;
    request.includeTOC = m_includeTOC;
    request.title = m_title;
    request.authors = m_authors;
    request.date = m_date;
    request.scopeRaw = m_scope;
    request.ignoredAuditThisSession = m_ignoredAudit;
    request.rendererRequired = m_rendererRequired;
    if (m_oneFile)
        request.keepToOneFile();
    return request;
}

CompileSetup CompileSheet::setup() const
{
    CompileSetup setup;
    setup.model = m_model.data();
    setup.request = request();
    setup.tools = m_toolContext;
    // What the project's own tool settings may contribute is read once
    // (it digests their files) until the project's settings change.
    if (!m_approved) {
        // Set before the folder is checked, so a project without one also gets a cached, empty
        // approval. Code that changes the manifest's tool settings must reset m_approved, or the
        // next compile would run with the old answer.
        m_approved = ApprovedToolSettings{};
        const QString project = m_model->projectURL();
        if (!project.isEmpty()) {
            const ProjectToolSettings tools = ProjectToolSettings::fromManifest(m_model->currentManifest());
            ProjectToolTrust trust(preferences());
            m_approved = trust.approvedSettings(project, tools);
        }
    }
    setup.approved = *m_approved;
    return setup;
}

// ---- The project's choices ----------------------------------------------------------

void CompileSheet::updateProjectManifest(const std::function<void(ProjectManifest &)> &change, bool bumpEditTicker,
                                         bool writeNow)
{
    ProjectModel &model = *m_model;
    ProjectManifest manifest = model.currentManifest();
    const ProjectManifest before = manifest;
    change(manifest);
    // Compared before the items are cleared, since a manifest with items would otherwise look
    // changed every time. Without a difference nothing is saved and no signal is sent.
    if (manifest == before)
        return;
    manifest.items.clear();
    model.applyManifestSettings(manifest);
    m_approved.reset();
    if (bumpEditTicker)
        model.editTicker().bump();
    if (writeNow && model.services().writeManifest)
        model.services().writeManifest();
    else if (model.services().scheduleManifestSave)
        model.services().scheduleManifestSave();
    bumpPreview();
    emit changed();
}

std::optional<QString> CompileSheet::cslPath() const { return m_model->currentManifest().csl; }

void CompileSheet::setCSLPath(const std::optional<QString> &path)
{
    updateProjectManifest([&path](ProjectManifest &manifest) { manifest.csl = nonEmpty(path); }, true);
}

std::optional<QString> CompileSheet::referenceDocxPath() const { return m_model->currentManifest().referenceDocx; }

void CompileSheet::setReferenceDocxPath(const std::optional<QString> &path)
{
    updateProjectManifest([&path](ProjectManifest &manifest) { manifest.referenceDocx = nonEmpty(path); }, false);
}

void CompileSheet::useFetchedCSLStyle(const QString &stylePath)
{
    StyleChoices::adoptInstalledStyle(*m_model, stylePath);
    projectChoicesChanged();
}

void CompileSheet::chooseCSLFile(const QString &path)
{
    if (StyleChoices::chooseCSLFile(*m_model, path))
        projectChoicesChanged();
}

void CompileSheet::chooseWordTemplate(const QString &path)
{
    if (StyleChoices::chooseWordTemplate(*m_model, path))
        projectChoicesChanged();
}

// Does for choices stored by StyleChoices what updateProjectManifest() does for its own: those
// writes go past it, so the cached approval, the preview and the window have to be brought up to
// date here.
void CompileSheet::projectChoicesChanged()
{
    m_approved.reset();
    bumpPreview();
    emit changed();
}

void CompileSheet::commonStyleFetchFailed(const QString &name)
{
    m_model->presentError(tr("Could not fetch the “%1” style. Check the internet connection, or download the .csl "
                             "from the Zotero style repository and pick it with “Choose CSL File…”.")
                              .arg(name));
}

std::optional<QString> CompileSheet::compileDefaultsPath() const
{
    return nonEmpty(m_model->currentManifest().compileDefaults);
}

std::optional<QString> CompileSheet::compileCardID() const { return m_model->currentManifest().compileCardID; }

// ---- Tools -------------------------------------------------------------------------

void CompileSheet::refreshTools()
{
    m_approved.reset();
    // Each probe takes a new number, and its answer counts only while that number is the latest:
    // if probe 3 starts while 2 is running, the result of 2 is dropped. The settings are read
    // here, on the calling thread, so the worker does not touch the preferences.
    const quint64 generation = ++m_toolGeneration;
    ++m_refreshTick;
    const ToolSettings settings = ToolSettings::read(preferences());
    QPointer<CompileSheet> self(this);
    BackgroundWork::startWaiting([self, settings, generation] {
        const ToolContext context = ToolContext::current(settings);
        const ToolAvailability tools = ToolAvailability::probe(context);
        // Goes back to the application's thread before the sheet is touched. The QPointer is
        // tested there, since the sheet may have been destroyed while the probe ran.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, tools, context, generation] {
                if (self && self->m_toolGeneration == generation)
                    self->setTools(tools, context);
            },
            Qt::QueuedConnection);
    });
}

// The tools are stored before the cards are reloaded, because preferredPDFEngine() picks from
// m_tools.pdfEngines. The closing noteChange() emits changed() even when the signature is the
// same, as answers such as canCompile() depend on the tools too.
void CompileSheet::setTools(const ToolAvailability &tools, const ToolContext &context)
{
    ++m_toolGeneration; // a probe still under way is stale now
    m_tools = tools;
    m_toolContext = context;
    // Built-in cards carry the PDF engine at hand.
    reloadCards();
    emit toolsChanged();
    noteChange();
}

// ---- Cards --------------------------------------------------------------------------

QString CompileSheet::preferredPDFEngine() const
{
    return ExportCards::preferredPDFEngine(preferences().stringValue(QLatin1String(K::pdfEngine)), m_tools.pdfEngines);
}

void CompileSheet::reloadCards()
{
    m_cards = ExportCardSpec::all(preferences(), preferredPDFEngine());
    emit cardsChanged();
}

// Falls back step by step: the stored card, the first one listed when that id is gone, and the
// built-in PDF card when the list is empty. Callers need not handle a missing card.
ExportCardSpec CompileSheet::selectedCard() const
{
    const QString id = exportCardRaw();
    for (const ExportCardSpec &card : m_cards) {
        if (card.id == id)
            return card;
    }
    if (!m_cards.isEmpty())
        return m_cards.first();
    return ExportCards::spec(ExportCard::manuscriptPDF, preferredPDFEngine());
}

// The outer batch spans the nested one in applyProfile() and the two preference writes after it,
// so the watched writes end in one noteChange(). Division and tracked changes are stored in the
// card itself, not in its profile, hence the separate writes.
void CompileSheet::selectCard(const ExportCardSpec &card)
{
    const Batch batch(*this);
    preferences().setString(QLatin1String(exportCardKey), card.id);
    updateProjectManifest([&card](ProjectManifest &manifest) { manifest.compileCardID = card.id; }, false);
    applyProfile(card.profile);
    preferences().setString(QLatin1String(K::topLevelDivision), card.topLevelDivision);
    preferences().setString(QLatin1String(K::trackedChanges), card.trackedChanges);
    bumpPreview();
    emit changed();
}

// An unknown stored id selects the first card whatever the offset. Otherwise the step stops at the
// ends: with five cards and the last one (index 4) selected, +1 gives 5, clamped to 4, and nothing
// is applied again.
void CompileSheet::stepCardSelection(int offset)
{
    const QString id = exportCardRaw();
    const auto found =
        std::find_if(m_cards.begin(), m_cards.end(), [&id](const ExportCardSpec &card) { return card.id == id; });
    if (found == m_cards.end()) {
        if (!m_cards.isEmpty())
            selectCard(m_cards.first());
        return;
    }
    const qsizetype index = found - m_cards.begin();
    const qsizetype target = std::clamp<qsizetype>(index + offset, 0, m_cards.size() - 1);
    if (target == index)
        return;
    selectCard(m_cards.at(target));
}

void CompileSheet::duplicateCard(const ExportCardSpec &card)
{
    ExportCardSpec copy = card;
    copy.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    copy.title = QCoreApplication::translate("CompileSheet", "%1 copy").arg(card.title);
    copy.profile.name = copy.title;
    ExportCardSpec::save(preferences(), copy);
    reloadCards();
    emit changed();
}

void CompileSheet::hideOrDeleteCard(const ExportCardSpec &card)
{
    ExportCardSpec::remove(preferences(), card.id);
    reloadCards();
    if (exportCardRaw() == card.id && !m_cards.isEmpty())
        preferences().setString(QLatin1String(exportCardKey), m_cards.first().id);
    bumpPreview();
    emit changed();
}

void CompileSheet::restoreCard(const ExportCardSpec &card)
{
    ExportCardSpec::restoreOriginal(preferences(), card.id);
    reloadCards();
    emit changed();
}

// Starts a card from the settings as they stand, under a new id. Title and subtitle are left empty
// for the editor to fill, and nothing is stored until saveEditedCard().
ExportCardSpec CompileSheet::newCard() const
{
    ExportCardSpec card = currentSettingsCard(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    card.title.clear();
    card.subtitle.clear();
    card.symbol = QStringLiteral("doc.text");
    return card;
}

void CompileSheet::saveEditedCard(const ExportCardSpec &card, bool isNew)
{
    ExportCardSpec::save(preferences(), card);
    reloadCards();
    if (isNew)
        preferences().setString(QLatin1String(exportCardKey), card.id);
    bumpPreview();
    emit changed();
}

QList<ExportCard> CompileSheet::hiddenBuiltInCards() const
{
    const QSet<QString> hidden = ExportCardSpec::hidden(preferences());
    QList<ExportCard> cards;
    for (ExportCard card : ExportCards::all()) {
        if (hidden.contains(ExportCards::rawValue(card)))
            cards.append(card);
    }
    return cards;
}

void CompileSheet::showHiddenCard(ExportCard card)
{
    ExportCardSpec::restoreOriginal(preferences(), ExportCards::rawValue(card));
    reloadCards();
    emit changed();
}

// Answers false until the tools have been probed, so no card is marked while the engines are still
// unknown. Cards that render through Typst need no separate PDF engine and are left out.
bool CompileSheet::cardNeedsMissingEngine(const ExportCardSpec &card) const
{
    return m_tools.known && card.profile.format == QLatin1String("PDF") && card.profile.renderer != QLatin1String("typst")
        && m_tools.pdfEngines.isEmpty();
}

// ---- Profiles ------------------------------------------------------------------------

CompileSheet::Batch::Batch(CompileSheet &sheet) : m_sheet(sheet) { ++m_sheet.m_batchDepth; }

// The flag is read and cleared only when the count reaches zero, because && stops early. So the
// batch in applyProfile(), ending inside that of selectCard(), takes the count from 2 to 1 and
// leaves the flag for the outer one.
CompileSheet::Batch::~Batch()
{
    if (--m_sheet.m_batchDepth == 0 && std::exchange(m_sheet.m_batchChanged, false))
        m_sheet.noteChange();
}

// Writes the whole profile under one batch. Fields a profile may leave out are handled in two
// ways: an absent main font, Word template or style keeps the current one, while absent filters,
// defaults and extra arguments are stored as empty, so nothing of the last card stays behind.
void CompileSheet::applyProfile(const CompileProfile &profile)
{
    const Batch batch(*this);
    Preferences &prefs = preferences();
    if (const std::optional<CompileFormat> format = CompileFormats::fromTitle(profile.format))
        m_format = *format;
    if (profile.typstStandaloneOutput)
        prefs.setBool(QLatin1String(K::typstStandalone), *profile.typstStandaloneOutput);
    else if (profile.format == QLatin1String("Typst (.typ)"))
        prefs.setBool(QLatin1String(K::typstStandalone), true);
    prefs.setString(QLatin1String(K::renderer), profile.renderer);
    m_insertTitles = profile.insertTitles;
    m_numberSections = profile.numberSections;
    m_includeTOC = profile.includeTOC;
    m_dropRepeatedTitleHeading = profile.dropRepeatedTitleHeading.value_or(true);
    prefs.setString(QLatin1String(K::pdfEngine), profile.pdfEngine);
    prefs.setString(QLatin1String(K::comments), profile.comments);
    prefs.setBool(QLatin1String(K::submissionBundle), profile.submissionBundle);
    prefs.setBool(QLatin1String(K::checksFirst), profile.checkFirst);
    if (!profile.referenceDocx.isEmpty())
        setReferenceDocxPath(profile.referenceDocx);
    if (!profile.csl.isEmpty())
        setCSLPath(profile.csl);
    prefs.setString(QLatin1String(K::luaFilters), profile.luaFilters.value_or(QStringList{}).join(u'\n'));
    if (profile.mainFont)
        prefs.setString(QLatin1String(K::pdfMainFont), *profile.mainFont);
    prefs.setString(QLatin1String(K::cardDefaults), profile.pandocDefaults.value_or(QString()));
    prefs.setString(QLatin1String(K::cardExtraArgs), profile.extraArgs.value_or(QString()));
    prefs.setBool(QLatin1String(K::defaultsDecide), profile.defaultsDecide.value_or(false));
    // The members set above have no signal of their own. This marks the batch as changed even when
    // no preference took a new value.
    noteChange();
}

CompileProfile CompileSheet::currentSettingsProfile(const QString &name) const
{
    const CompileRequest stored = settings();
    CompileProfile profile;
    profile.id = QUuid::createUuid();
    profile.name = name;
    profile.format = CompileFormats::title(m_format);
    profile.renderer = stored.rendererRaw;
    profile.insertTitles = m_insertTitles;
    profile.numberSections = m_numberSections;
    profile.includeTOC = m_includeTOC;
    profile.pdfEngine = stored.pdfEngine;
    profile.referenceDocx = referenceDocxPath().value_or(QString());
    profile.csl = nonEmpty(cslPath()).value_or(stored.defaultCSL);
    profile.comments = stored.commentsRaw;
    profile.submissionBundle = stored.submissionBundle;
    profile.checkFirst = stored.checkBeforeCompiling;
    profile.dropRepeatedTitleHeading = m_dropRepeatedTitleHeading;
    profile.luaFilters = luaFilterList();
    profile.mainFont = stored.pdfMainFont;
    profile.pandocDefaults = MetadataText::trimmedNonEmpty(stored.cardDefaults);
    profile.extraArgs = MetadataText::trimmedNonEmpty(stored.cardExtraArgs);
    // Left absent rather than stored as false; applyProfile() reads both as off. In the same way
    // the Typst switch is recorded only for a Typst export.
    if (stored.defaultsDecide)
        profile.defaultsDecide = true;
    if (m_format == CompileFormat::typst)
        profile.typstStandaloneOutput = stored.typstStandaloneOutput;
    return profile;
}

// Title, subtitle and symbol come from the listed card with this id, if there is one; the profile,
// division and tracked changes come from the current settings. The title is looked up first
// because it also becomes the profile's name. An id not listed gives an untitled card.
ExportCardSpec CompileSheet::currentSettingsCard(const QString &id) const
{
    ExportCardSpec card;
    card.id = id;
    card.symbol = QStringLiteral("doc.text");
    for (const ExportCardSpec &listed : m_cards) {
        if (listed.id == id) {
            card.title = listed.title;
            card.subtitle = listed.subtitle;
            card.symbol = listed.symbol;
            break;
        }
    }
    card.profile = currentSettingsProfile(card.title);
    const CompileRequest stored = settings();
    card.topLevelDivision = stored.topLevelDivision;
    card.trackedChanges = stored.trackedChangeRaw;
    return card;
}

void CompileSheet::saveNamedProfile(const QString &name, bool forProject)
{
    const QString trimmed = LineText::trimmedSpacesAndTabs(name);
    if (trimmed.isEmpty())
        return;
    QList<CompileProfile> &list = forProject ? m_projectPresets : m_profiles;
    // Saving under a name in use replaces that preset, and the new one gets a new id. Names are
    // compared exactly, so "Draft" and "draft" are two presets.
    list.removeIf([&trimmed](const CompileProfile &profile) { return profile.name == trimmed; });
    list.append(currentSettingsProfile(trimmed));
    // Code point order of the normalised names: capitals before small letters.
    std::stable_sort(list.begin(), list.end(), [](const CompileProfile &a, const CompileProfile &b) {
        return Unicode::nfc(a.name).toUtf8() < Unicode::nfc(b.name).toUtf8();
    });
    if (forProject)
        ProjectPresets::save(m_projectPresets, m_model->projectURL());
    else
        CompileProfile::saveAll(preferences(), m_profiles);
    emit changed();
}

void CompileSheet::deleteSavedProfile(const QUuid &id)
{
    m_profiles.removeIf([&id](const CompileProfile &profile) { return profile.id == id; });
    CompileProfile::saveAll(preferences(), m_profiles);
    emit changed();
}

void CompileSheet::deleteProjectPreset(const QUuid &id)
{
    m_projectPresets.removeIf([&id](const CompileProfile &profile) { return profile.id == id; });
    ProjectPresets::save(m_projectPresets, m_model->projectURL());
    emit changed();
}

bool CompileSheet::canSaveToProject() const { return !m_model->projectURL().isEmpty(); }

// ---- Lua filters and the Defaults file ---------------------------------------------------

QStringList CompileSheet::luaFilterList() const { return LuaFilterSettings::list(settings().luaFiltersRaw); }

void CompileSheet::addLuaFilters(const QStringList &files)
{
    if (files.isEmpty())
        return;
    // luaFilters is a watched key, so storing it is enough to reach noteChange().
    preferences().setString(QLatin1String(K::luaFilters),
                            LuaFilterSettings::raw(LuaFilterSettings::adding(luaFilterList(), files)));
}

void CompileSheet::removeLuaFilter(const QString &path)
{
    preferences().setString(QLatin1String(K::luaFilters),
                            LuaFilterSettings::raw(LuaFilterSettings::removing(luaFilterList(), path)));
}

bool CompileSheet::hasCompileDefaultsFile() const
{
    const std::optional<QString> defaults = compileDefaultsPath();
    return defaults && PandocDefaultsFiles::resolve(*defaults, m_model->projectURL()).has_value();
}

std::optional<FilterOrder::Draft> CompileSheet::openFilterOrder() const
{
    return FilterOrder::open(m_model->projectURL(), compileDefaultsPath().value_or(QString()),
                             m_tools.pandocCrossref.has_value(), luaFilterList());
}

void CompileSheet::filterOrderSaved(const FilterOrder::Draft &draft)
{
    ProjectModel &model = *m_model;
    const ProjectToolSettings before = ProjectToolSettings::fromManifest(model.currentManifest());
    ProjectToolTrust trust(preferences());
    // Asked before the manifest is changed: the decision belongs to the settings as they were, and
    // a new defaults file would be part of the question afterwards.
    const bool trustedBefore = trust.decision(model.projectURL(), before) == TrustDecision::trusted;
    if (draft.isNew) {
        const QString name = QFileInfo(draft.path).fileName();
        updateProjectManifest([&name](ProjectManifest &manifest) { manifest.compileDefaults = name; }, false, true);
    }
    // The writer made this file here, filter by filter: it is theirs, not
    // something the project brought. Unless the project also carries tools
    // the writer has not trusted (then the question names them all, this
    // file's filters too), it is used without asking.
    const ProjectToolSettings after = ProjectToolSettings::fromManifest(model.currentManifest());
    // The settings without this file show whether anything else in the project needs a decision. A
    // project whose only tool setting is this defaults file gets the edit recorded; one with
    // further undecided tools does not, unless it was trusted before.
    ProjectToolSettings others = after;
    others.compileDefaults.clear();
    if (!model.projectURL().isEmpty() && (trustedBefore || others.needsNoTrust()))
        trust.recordWriterEdit(model.projectURL(), after);
    // An edited file leaves the manifest as it was, so updateProjectManifest() has not dropped the
    // approval; setup() must work it out again from the file as saved.
    m_approved.reset();
    emit changed();
}

// ---- Derived texts ---------------------------------------------------------------------------

QString CompileSheet::metadataText() const
{
    // Joins both YAML texts, the front matter document first, with a line break between so that
    // the last line of one and the first of the other do not merge. It serves to look up single
    // entries; authorsPlaceholder() merges the two properly before it parses them.
    return ProjectFileOperations::frontMatterDocumentYAML(*m_model).value_or(QString()) + u'\n'
        + m_model->metadataYAML();
}

QString CompileSheet::titlePlaceholder() const
{
    if (const std::optional<QString> title = metadataValue(QStringLiteral("title"), metadataText()))
        return *title;
    if (!m_model->manuscriptTitle().isEmpty())
        return m_model->manuscriptTitle();
    return m_model->projectName();
}

QString CompileSheet::authorsPlaceholder() const
{
    // The two YAML sources are merged before parsing, so structured author lists come out as
    // names; only when that yields none are the plain "author" and "authors" entries tried. Two
    // names are joined as "A; B", the form the sample text at the end shows too.
    const QString merged = FrontMatter::overriding(
        m_model->metadataYAML(), ProjectFileOperations::frontMatterDocumentYAML(*m_model).value_or(QString()));
    QStringList names;
    for (const FrontMatter::Author &author : FrontMatter::parse(merged).authors) {
        if (!author.name.isEmpty())
            names.append(author.name);
    }
    if (!names.isEmpty())
        return names.join(QStringLiteral("; "));
    const QString metadata = metadataText();
    if (const std::optional<QString> author = metadataValue(QStringLiteral("author"), metadata))
        return *author;
    if (const std::optional<QString> authors = metadataValue(QStringLiteral("authors"), metadata))
        return *authors;
    if (!m_model->authors().isEmpty())
        return m_model->authors();
    return QStringLiteral("Ada Lovelace; Alan Turing");
}

QString CompileSheet::datePlaceholder() const
{
    return metadataValue(QStringLiteral("date"), metadataText()).value_or(todayText());
}

QString CompileSheet::todayText()
{
    return Dates::formatLongDate(QDate::currentDate());
}

// A folder is not counted itself but brings in the documents flattened out of it, so a selected
// folder with two texts gives 2 and an empty one 0. canCompile() refuses a selection that counts
// 0. Ids that no longer have an item are passed over.
int CompileSheet::compilableSelectionCount() const
{
    int count = 0;
    for (const QUuid &id : m_model->editorSelection()) {
        const std::optional<BinderItem> item = m_model->itemWithID(id);
        if (!item)
            continue;
        for (const auto &[node, depth] : item->flattened(1)) {
            Q_UNUSED(depth);
            if (!node.isFolder && !node.isResource && !node.isBib() && !node.isMetadata()
                && node.sectionType.toLower() != QLatin1String("notes"))
                ++count;
        }
    }
    return count;
}

// A text made of the options that move the preview tick; noteChange() compares it with the last
// one. With contents on and numbering off it begins "true|false|". A watched option missing here
// still emits changed() but does not refresh the preview by itself.
QString CompileSheet::optionsSignature() const
{
    const CompileRequest stored = settings();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{flag(m_includeTOC),        flag(m_numberSections), stored.trackedChangeRaw,
                       stored.commentsRaw,        flag(stored.submissionBundle), stored.topLevelDivision,
                       stored.pdfEngine,          stored.pdfMainFont,     stored.rendererRaw}
        .join(u'|');
}

QString CompileSheet::cslDisplayLabel() const
{
    return StyleChoices::cslDisplayLabel(*m_model, settings().defaultCSL);
}

QString CompileSheet::wordTemplateMenuTitle() const
{
    return StyleChoices::referenceDocxLabel(*m_model);
}

QStringList CompileSheet::bibliographyFiles() const { return BibliographySources::existingFiles(BibliographySources::plan(*m_model)); }

void CompileSheet::learnReviewFacts()
{
    ProjectModel &model = *m_model;
    std::optional<IdSet> selection;
    if (m_scope == QLatin1String("selection") && !model.editorSelection().isEmpty())
        selection = model.editorSelection();
    // Taken here, walked and read there.
    const ReviewFactsSource source = ReviewFactsSource::of(model, std::move(selection));
    // The run number is compared on arrival, on the application's thread, so when the scope is
    // changed twice quickly only the last answer is taken.
    const quint64 run = ++m_reviewFactsRun;
    QPointer<CompileSheet> self(this);
    BackgroundWork::start([self, run, source] {
        const ReviewFacts facts = source.learn();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, facts] {
                if (!self || run != self->m_reviewFactsRun)
                    return;
                const bool hadComments = std::exchange(self->m_hasComments, facts.hasComments);
                const bool hadMarkup = std::exchange(self->m_hasReviewMarkup, facts.hasReviewMarkup);
                if (hadComments != facts.hasComments || hadMarkup != facts.hasReviewMarkup)
                    emit self->changed();
            },
            Qt::QueuedConnection);
    });
}

// ---- Last export ----------------------------------------------------------------------------

std::optional<ExportLogEntry> CompileSheet::lastExport() const
{
    return ExportLogEntry::load(preferences(), m_model->projectURL());
}

std::optional<CompileSheet::PreviousExport> CompileSheet::previousExport() const
{
    // A previous export is offered only when the next one would again be a single file of the same
    // format: no bundle and no split. The split setting counts only for the three formats that can
    // be split; with PDF it is ignored.
    const CompileRequest stored = settings();
    if (stored.submissionBundle)
        return std::nullopt;
    const bool canSplit =
        m_format == CompileFormat::latex || m_format == CompileFormat::markdown || m_format == CompileFormat::quartoSource;
    if (stored.splitFiles && canSplit)
        return std::nullopt;
    const std::optional<ExportLogEntry> entry = lastExport();
    if (!entry || entry->format != CompileFormats::title(m_format) || entry->path.isEmpty())
        return std::nullopt;
    // This program keeps plain paths: a confined build cannot write the
    // place again without the writer choosing it.
    if (PandocService::isSandboxed(m_toolContext.environment))
        return std::nullopt;
    return PreviousExport{entry->path, QFileInfo(entry->path).absolutePath()};
}

int CompileSheet::changedSinceExport() const
{
    return int(ProjectReview::of(*m_model).exportBadges().exportChangedIDs().size());
}

// ---- Problems --------------------------------------------------------------------------------

void CompileSheet::runChecks(std::function<void(bool blocked)> done)
{
    if (!m_audit) {
        done(false);
        return;
    }
    QPointer<CompileSheet> self(this);
    m_audit(trackedChangeOutputFromRaw(settings().trackedChangeRaw), [self, done](const QList<AuditFinding> &findings) {
        // The sheet may be gone when the findings arrive. Answering blocked then tells the caller
        // not to go on with the compile.
        if (!self) {
            done(true);
            return;
        }
        QList<AuditFinding> blocking;
        for (const AuditFinding &finding : findings) {
            if (AuditFinding::blocksCompile(finding.kind))
                blocking.append(finding);
        }
        if (!blocking.isEmpty()) {
            self->m_pendingProblems = blocking;
            emit self->problemsChanged();
            emit self->changed();
        }
        done(!blocking.isEmpty());
    });
}

void CompileSheet::clearProblems()
{
    if (m_pendingProblems.isEmpty())
        return;
    m_pendingProblems.clear();
    emit problemsChanged();
    emit changed();
}

void CompileSheet::compileAnyway()
{
    clearProblems();
    // Stays set, unlike the two flags below, so later compiles of this sheet carry it in their
    // request too.
    m_ignoredAudit = true;
    // The compile the checks stopped, as it was asked for: Export Again
    // still writes the last export's place without asking, a Compile menu
    // item still one file through the tool it names.
    const LastStart asked = m_lastStart;
    m_rendererRequired = asked.rendererRequired;
    m_oneFile = asked.oneFile;
    startCompile(asked.reexport);
    m_rendererRequired = false;
    m_oneFile = false;
}

// ---- Compiling ----------------------------------------------------------------------------------

void CompileSheet::startCompile(bool reexport)
{
    // One compile at a time, and none before a host is set; a call that comes too early or twice
    // does nothing.
    if (m_task || !m_host || !m_model)
        return;
    // Remembered before the task runs, since the checks may stop it and compileAnyway() then needs
    // to know how it was asked for.
    m_lastStart = {reexport, m_oneFile, m_rendererRequired};
    m_compileStart = QDateTime::currentDateTime();
    const CompileRequest compileRequest = request();
    CompileTask *task = m_taskFactory ? m_taskFactory(*m_model, compileRequest, *m_host, this)
                                      : new CompileTask(*m_model, compileRequest, *m_host, this);
    m_task = task;
    // Connected before start(), so an error or an end reported during that call already reaches
    // the sheet.
    connect(task, &CompileTask::errorTextChanged, this, [this, task] { setErrorText(task->errorText()); });
    connect(task, &CompileTask::compilingChanged, this, [this](bool compiling) {
        m_compiling = compiling;
        emit compilingChanged();
        emit changed();
    });
    connect(task, &CompileTask::finished, this, &CompileSheet::taskFinished);
    emit compilingChanged();
    emit changed();
    task->start(reexport);
}

// Runs inside the task's own signal, so the task is released with deleteLater(); deleting it here
// would destroy the sender while it is still emitting. Clearing m_task is what allows the next
// startCompile().
void CompileSheet::taskFinished()
{
    if (m_task)
        m_task->deleteLater();
    m_task = nullptr;
    m_compiling = false;
    m_compileStart.reset();
    emit compilingChanged();
    emit changed();
}

// Only asks the task to stop. m_task stays set until taskFinished(), so no second compile can
// begin while the first is winding down.
void CompileSheet::stopCompile()
{
    if (!m_task)
        return;
    setErrorText(tr("Stopping compile…"));
    m_task->stop();
}

bool CompileSheet::canCompile() const
{
    if (m_compiling || !m_tools.known || !m_tools.pandoc || missingRendererTool() || typstWriterRefusal())
        return false;
    return !(m_scope == QLatin1String("selection") && compilableSelectionCount() == 0);
}

bool CompileSheet::pandocMissing() const { return m_tools.known && !m_tools.pandoc; }

// Gives the tool's name for a message, and nullopt while the probe is still out, so a tool not
// looked for yet is not reported as missing.
std::optional<QString> CompileSheet::missingRendererTool() const
{
    if (!m_tools.known)
        return std::nullopt;
    const QString renderer = settings().rendererRaw;
    if (renderer == QLatin1String("quarto") && !m_tools.quarto)
        return QStringLiteral("Quarto");
    if (renderer == QLatin1String("typst") && !m_tools.typst)
        return QStringLiteral("Typst");
    return std::nullopt;
}

// The reason comes from the probe and applies only when Typst source is really needed: a Typst
// export with whatever renderer, or a PDF through Typst. A PDF with Typst stored but not found
// does not count, because effectiveRenderer() is then pandoc.
std::optional<QString> CompileSheet::typstWriterRefusal() const
{
    if (!m_tools.known || !m_tools.pandoc || !m_tools.typstWriterMissing)
        return std::nullopt;
    const bool throughTypst = m_format == CompileFormat::typst
        || (m_format == CompileFormat::pdf && effectiveRenderer() == CompileRenderer::typst);
    return throughTypst ? m_tools.typstWriterMissing : std::nullopt;
}

// Stays false when pandoc itself is missing, a case pandocMissing() reports, so the two are never
// true together.
bool CompileSheet::pdfEngineMissing() const
{
    return m_tools.known && m_tools.pandoc && cardNeedsMissingEngine(selectedCard());
}

} // namespace velto
