/*
 * Drives two sheets that add references to a project's bibliography: one resolves a DOI, the other
 * searches the local Zotero. Both follow the same path: input starts a request, its completion
 * writes the result into the session's fields, and changed() tells the view to read them again.
 * The BibTeX then goes to ProjectBibliography, whose outcome picks the status line. Completions
 * hold a QPointer to their session because the sheet may close first, and fields are set before
 * changed() is emitted so that a view reads a finished state.
 */
#include "app/model/bibliography/ReferenceSheets.h"

#include "app/model/bibliography/DOILookup.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>

namespace velto {

// ---- Add Reference from DOI ---------------------------------------------------

DOILookupSession::DOILookupSession(ProjectModel &model, const ReferenceServices &services, QObject *parent)
    : QObject(parent), m_model(&model), m_services(services)
{
}

void DOILookupSession::setInput(const QString &text)
{
    // Equal text emits nothing, so a view that writes its field back on changed() does not loop.
    if (text == m_input)
        return;
    m_input = text;
    emit changed();
}

void DOILookupSession::setBibTeX(const QString &text)
{
    if (text == m_bibtex)
        return;
    m_bibtex = text;
    emit changed();
}

// Read from the preferences on each call, with no copy in the session; false once the model is
// gone.
bool DOILookupSession::alsoSendToZotero() const
{
    return m_model && m_model->preferences().boolValue(QString::fromLatin1(alsoSendToZoteroKey), false);
}

void DOILookupSession::setAlsoSendToZotero(bool value)
{
    if (!m_model || value == alsoSendToZotero())
        return;
    m_model->preferences().setBool(QString::fromLatin1(alsoSendToZoteroKey), value);
    emit changed();
}

QString DOILookupSession::explanation() const
{
    return QCoreApplication::translate("ReferenceSheets", "Paste a DOI or a link containing one. Velto Writer asks %1 "
                                                          "for the reference; nothing else is sent.")
        .arg(m_services.doiResolverHost());
}

// Text without a DOI leaves the field as it is.
void DOILookupSession::prefill(const QString &clipboardText)
{
    if (const std::optional<QString> doi = DOILookup::extractDOI(clipboardText))
        setInput(*doi);
}

bool DOILookupSession::canLookUp() const
{
    return !LineText::trimmedSpacesAndTabs(m_input).isEmpty() && !m_looking;
}

// Emits changed() itself, so callers update the other fields first.
void DOILookupSession::show(const QString &message, bool isError)
{
    m_message = message;
    m_isError = isError;
    emit changed();
}

void DOILookupSession::lookUp()
{
    const std::optional<QString> doi = DOILookup::extractDOI(m_input);
    if (!doi) {
        // Nothing is sent; the field and any earlier entry stay.
        show(DOILookup::Failure{DOILookup::Failure::Kind::notADOI, {}, m_services.doiResolverHost()}.description(),
             true);
        return;
    }
    // The field now shows the bare DOI that is sent, not the link it may have been pasted in.
    m_input = *doi;
    // The busy state is set before the request goes out, so that a completion clears it and is not
    // overwritten by it. The old entry is dropped too: after a failed lookup canAdd() must not
    // offer the previous reference.
    m_looking = true;
    m_message.reset();
    m_bibtex.clear();
    emit changed();
    QPointer<DOILookupSession> self(this);
    DOILookup::fetchBibTeX(*doi, m_services, this, [self](const DOILookup::Outcome &outcome) {
        if (!self)
            return;
        // Cleared ahead of show(), whose changed() makes the view ask canLookUp() again.
        self->m_looking = false;
        if (outcome.failure) {
            self->show(outcome.failure->description(), true);
        } else {
            self->m_bibtex = outcome.bibtex;
            self->show(QCoreApplication::translate("ReferenceSheets", "Found — check the entry, then add it."), false);
        }
    });
}

void DOILookupSession::addToBibliography()
{
    if (!m_model || m_bibtex.isEmpty())
        return;
    // A copy, because m_bibtex is cleared below while the Zotero import still needs the text.
    const QString text = m_bibtex;
    const BibliographyAddOutcome outcome = ProjectBibliography::of(*m_model).addBibTeXEntries(text);
    switch (outcome.kind) {
    case BibliographyAddOutcome::Kind::added:
        // Only a complete success empties both fields. When some entries were skipped the input
        // stays, and when nothing was added the BibTeX stays too, so the writer can correct it and
        // try again.
        m_bibtex.clear();
        m_input.clear();
        show(QCoreApplication::translate("ReferenceSheets", "Added %n reference(s).", nullptr, int(outcome.added)), false);
        // Reached only when no entry was skipped. "Added" is already on show by now, and the
        // import's result replaces it when it arrives.
        if (alsoSendToZotero()) {
            QPointer<DOILookupSession> self(this);
            // Filed by the window's model: closing the sheet does not call it back.
            ZoteroLibrary::importBibTeX(text, m_services, m_model.data(),
                                        [self](const std::optional<ZoteroLibrary::Failure> &failure) {
                                            // With the sheet closed there is nowhere to report to;
                                            // the import itself has already ended.
                                            if (!self)
                                                return;
                                            if (failure)
                                                self->show(QCoreApplication::translate("ReferenceSheets",
                                                                                       "Added to the bibliography; "
                                                                                       "Zotero didn't take it: %1")
                                                               .arg(failure->description()),
                                                           true);
                                            else
                                                self->show(QCoreApplication::translate("ReferenceSheets", "Added to the bibliography and to Zotero."),
                                                           false);
                                        });
        }
        break;
    case BibliographyAddOutcome::Kind::addedSkipping:
        m_bibtex.clear();
        show(QCoreApplication::translate("ReferenceSheets", "Added %1; already in the bibliography: %2.")
                 .arg(outcome.added)
                 .arg(outcome.skipped.join(QStringLiteral(", "))),
             false);
        break;
    case BibliographyAddOutcome::Kind::allPresent:
        show(QCoreApplication::translate("ReferenceSheets", "Already in the bibliography: %1.")
                 .arg(outcome.skipped.join(QStringLiteral(", "))),
             true);
        break;
    case BibliographyAddOutcome::Kind::unreadable:
        show(QCoreApplication::translate("ReferenceSheets", "That isn't a valid BibTeX entry."), true);
        break;
    }
}

// ---- Add Reference from Zotero ------------------------------------------------

ZoteroSearchSession::ZoteroSearchSession(ProjectModel &model, const ReferenceServices &services, QObject *parent)
    : QObject(parent), m_model(&model), m_services(services)
{
    // One timeout for each pause; starting the timer again while it runs begins the pause anew.
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ZoteroSearchSession::runSearch);
}

ZoteroSearchSession::~ZoteroSearchSession() { cancelSearch(); }

// The search is restarted before changed() is emitted, so the view already sees the old search
// cancelled and isSearching() up to date.
void ZoteroSearchSession::setQuery(const QString &text)
{
    if (text == m_query)
        return;
    m_query = text;
    startSearch(true);
    emit changed();
}

// Unlike setQuery(), this searches again even when the text has not changed, for instance after
// Zotero was started.
void ZoteroSearchSession::submit() { startSearch(false); }

void ZoteroSearchSession::setPicked(const std::optional<QString> &id)
{
    if (id == m_picked)
        return;
    m_picked = id;
    emit changed();
}

QString ZoteroSearchSession::emptyText() const
{
    return m_query.isEmpty() ? QCoreApplication::translate("ReferenceSheets", "Type to search your library.")
                             : QCoreApplication::translate("ReferenceSheets", "Nothing found.");
}

// Stops both stages a search can be in, the typing pause and the request. m_searching is cleared
// only along with a live search, because addPicked() raises the same flag for a fetch that is not
// cancelled here.
void ZoteroSearchSession::cancelSearch()
{
    m_pause.stop();
    if (m_search) {
        m_search->abort();
        m_search = nullptr;
        m_searching = false;
    }
}

void ZoteroSearchSession::startSearch(bool afterPause)
{
    // Cancelling first keeps at most one search waiting or running. An aborted exchange never
    // calls its completion, so a slow answer to "smi" cannot replace the results for "smith".
    cancelSearch();
    if (afterPause)
        m_pause.start(typingPauseMilliseconds);
    else
        runSearch();
}

void ZoteroSearchSession::runSearch()
{
    const QString trimmed = LineText::trimmedSpacesAndTabs(m_query);
    // A blank query is answered without a request. m_picked may keep an id that is no longer
    // listed; addPicked() checks for that.
    if (trimmed.isEmpty()) {
        m_results.clear();
        m_message.reset();
        emit changed();
        return;
    }
    m_searching = true;
    emit changed();
    QPointer<ZoteroSearchSession> self(this);
    // A query of line feeds alone passes the test above, but search() trims those too and calls
    // the completion before it returns. The handler then clears m_searching, and m_search receives
    // the null pointer that search() returns.
    m_search = ZoteroLibrary::search(trimmed, resultLimit, m_services, this,
                                     [self](const ZoteroLibrary::Outcome<QList<ZoteroLibrary::Item>> &outcome) {
                                         if (!self)
                                             return;
                                         // The exchange is finished, so it is forgotten before
                                         // changed() can lead to a new search that would try to
                                         // abort it.
                                         self->m_search = nullptr;
                                         self->m_searching = false;
                                         if (outcome.failure) {
                                             self->m_results.clear();
                                             self->m_message = outcome.failure->description();
                                             self->m_isError = true;
                                         } else {
                                             self->m_results = outcome.value;
                                             // Each successful search picks its first item afresh,
                                             // even if the earlier pick is still in the list; an
                                             // empty list leaves nothing picked.
                                             self->m_picked = outcome.value.isEmpty()
                                                                  ? std::nullopt
                                                                  : std::optional<QString>(outcome.value.first().id);
                                             self->m_message.reset();
                                         }
                                         emit self->changed();
                                     });
}

void ZoteroSearchSession::checkAvailability()
{
    QPointer<ZoteroSearchSession> self(this);
    // Only a failed probe touches the state, so a late success leaves the message of a search
    // alone.
    ZoteroLibrary::isAvailable(m_services, this, [self](bool available) {
        if (!self || available)
            return;
        self->m_message = ZoteroLibrary::Failure{ZoteroLibrary::Failure::Kind::notRunning, 0}.description();
        self->m_isError = true;
        emit self->changed();
    });
}

// For "@book{ k1 ," the brace is at 5 and the comma at 10, so the four characters from 6 are taken
// and trimmed to "k1". Without an end mark the key runs to the end of the text; no brace or a
// blank key gives no value.
std::optional<QString> ZoteroSearchSession::citeKey(const QString &bibtex)
{
    const qsizetype brace = bibtex.indexOf(u'{');
    if (brace < 0)
        return std::nullopt;
    qsizetype end = brace + 1;
    while (end < bibtex.size() && bibtex[end] != u',' && bibtex[end] != u'\n' && bibtex[end] != u'}')
        ++end;
    const QString key = LineText::trimmedSpacesAndTabs(QStringView(bibtex).mid(brace + 1, end - brace - 1));
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

void ZoteroSearchSession::addPicked()
{
    if (!m_picked || !m_model)
        return;
    // The pick is only an id and can outlive the list it came from, so it must still match a
    // result.
    const auto found = std::find_if(m_results.cbegin(), m_results.cend(),
                                    [this](const ZoteroLibrary::Item &item) { return item.id == *m_picked; });
    if (found == m_results.cend())
        return;
    // Copied, since a new search may replace m_results before the BibTeX arrives.
    const ZoteroLibrary::Item item = *found;
    m_searching = true;
    emit changed();
    QPointer<ZoteroSearchSession> self(this);
    QPointer<ProjectModel> model(m_model);
    // Filed by the window's model: an add under way finishes when the sheet
    // closes, and still changes the bibliography.
    ZoteroLibrary::fetchBibTeX(item.id, m_services, m_model.data(),
                               [self, model, item](const ZoteroLibrary::Outcome<QString> &fetched) {
        // The closing step for the sheet: it sets the message and lowers the busy flag together.
        // Once the sheet is gone it does nothing, while the code around it still adds the entry.
        const auto report = [&self](const QString &message, bool isError) {
            if (!self)
                return;
            self->m_message = message;
            self->m_isError = isError;
            self->m_searching = false;
            emit self->changed();
        };
        if (fetched.failure) {
            report(fetched.failure->description(), true);
            return;
        }
        if (!model)
            return;
        const BibliographyAddOutcome outcome = ProjectBibliography::of(*model).addBibTeXEntries(fetched.value);
        switch (outcome.kind) {
        case BibliographyAddOutcome::Kind::added:
            // An entry without a readable key still counts as added; there is just no citation to
            // copy. With the key "smith2020" the clipboard gets "[@smith2020]".
            if (const std::optional<QString> key = citeKey(fetched.value)) {
                // The clipboard function belongs to the session, so it can be called only while
                // the sheet lives.
                if (self && self->copyToClipboard)
                    self->copyToClipboard(QStringLiteral("[@") + *key + u']');
                // Both values go into one arg() call, so a "%2" inside the title is not taken for
                // a placeholder.
                report(QCoreApplication::translate("ReferenceSheets", "Added %1 — %2 copied.")
                           .arg(item.title, QStringLiteral("[@") + *key + u']'),
                       false);
            } else {
                report(QCoreApplication::translate("ReferenceSheets", "Added %1.").arg(item.title), false);
            }
            break;
        case BibliographyAddOutcome::Kind::addedSkipping:
        case BibliographyAddOutcome::Kind::allPresent:
            report(QCoreApplication::translate("ReferenceSheets", "Already in the bibliography: %1.")
                       .arg(outcome.skipped.join(QStringLiteral(", "))),
                   true);
            break;
        // The sheet has no field for the BibTeX, so the message names Zotero's text as the cause
        // and not something the writer typed.
        case BibliographyAddOutcome::Kind::unreadable:
            report(QCoreApplication::translate("ReferenceSheets", "Zotero's BibTeX for that item couldn't be read."), true);
            break;
        }
    });
}

} // namespace velto
