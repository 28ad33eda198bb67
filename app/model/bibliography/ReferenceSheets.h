#pragma once

#include "app/model/bibliography/ReferenceServices.h"
#include "app/model/bibliography/ZoteroLibrary.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

namespace velto {

class HttpExchange;
class ProjectModel;

// What the "Add Reference from DOI" sheet holds and does, without a
// window: the writer's input, the entry found (editable before it is
// added), the status line and the lookup under way. Made afresh each time
// the sheet shows. Main thread.
class DOILookupSession final : public QObject {
    Q_OBJECT
public:
    static constexpr auto alsoSendToZoteroKey = "doiAlsoSendToZotero";

    DOILookupSession(ProjectModel &model, const ReferenceServices &services, QObject *parent = nullptr);

    const QString &input() const { return m_input; }
    void setInput(const QString &text);
    const QString &bibtex() const { return m_bibtex; }
    void setBibTeX(const QString &text);
    const std::optional<QString> &message() const { return m_message; }
    bool isError() const { return m_isError; }
    bool isLooking() const { return m_looking; }
    // "Also add to Zotero", kept in the preferences across sheets and launches.
    bool alsoSendToZotero() const;
    void setAlsoSendToZotero(bool value);

    // The clipboard's text when the sheet shows: a DOI in it fills the field.
    void prefill(const QString &clipboardText);
    // "Look Up" is on while the field holds more than spaces and tabs and
    // no lookup runs (Return in the field looks up in any case).
    bool canLookUp() const;
    bool canAdd() const { return !m_bibtex.isEmpty(); }
    void lookUp();
    void addToBibliography();

    // "Paste a DOI … asks doi.org for the reference; nothing else is sent."
    QString explanation() const;

signals:
    void changed();

private:
    void show(const QString &message, bool isError);

    QPointer<ProjectModel> m_model;
    ReferenceServices m_services;
    QString m_input;
    QString m_bibtex;
    std::optional<QString> m_message;
    bool m_isError = false;
    bool m_looking = false;
};

// What the "Add Reference from Zotero" sheet holds and does: the search
// text, the items of the last search (the first picked), the status line,
// and the one search that waits or runs. Each edit of the search text
// searches after a pause of 250 ms; Return searches at once. Main thread.
class ZoteroSearchSession final : public QObject {
    Q_OBJECT
public:
    static constexpr int typingPauseMilliseconds = 250;
    static constexpr int resultLimit = 25;

    ZoteroSearchSession(ProjectModel &model, const ReferenceServices &services, QObject *parent = nullptr);
    ~ZoteroSearchSession() override;

    const QString &query() const { return m_query; }
    void setQuery(const QString &text);
    // Return in the search field.
    void submit();
    const QList<ZoteroLibrary::Item> &results() const { return m_results; }
    const std::optional<QString> &picked() const { return m_picked; }
    void setPicked(const std::optional<QString> &id);
    const std::optional<QString> &message() const { return m_message; }
    bool isError() const { return m_isError; }
    bool isSearching() const { return m_searching; }
    // What the empty list says: "Type to search your library." or "Nothing found.".
    QString emptyText() const;

    // When the sheet shows: a Zotero that does not answer is said at once.
    void checkAvailability();
    // Fetches the picked item's BibTeX, adds it to the bibliography and
    // puts its citation on the clipboard (through `copyToClipboard`).
    void addPicked();
    std::function<void(const QString &text)> copyToClipboard;

    // The citation key of a BibTeX text: after the first "{", up to a
    // comma, line feed or "}".
    static std::optional<QString> citeKey(const QString &bibtex);

signals:
    void changed();

private:
    void startSearch(bool afterPause);
    void runSearch();
    void cancelSearch();

    QPointer<ProjectModel> m_model;
    ReferenceServices m_services;
    QString m_query;
    QList<ZoteroLibrary::Item> m_results;
    std::optional<QString> m_picked;
    std::optional<QString> m_message;
    bool m_isError = false;
    bool m_searching = false;
    QTimer m_pause;
    QPointer<HttpExchange> m_search;
};

} // namespace velto
