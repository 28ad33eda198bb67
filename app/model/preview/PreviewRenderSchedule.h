#pragma once

#include "app/model/compile/assembly/PreviewAssembly.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// When the preview renders again. Everything a render depends on goes into
// one key; when the key changes the waiting render is dropped and a new one
// waits its debounce: 250 ms after switching documents (the old page is
// cleared at once), 900 ms in manuscript scope, 600 ms otherwise. Nothing
// renders while the application is inactive; the latest key renders once
// it is active again.
namespace velto::PreviewRenderSchedule {

inline constexpr int switchDelayMs = 250;
inline constexpr int documentDelayMs = 600;
inline constexpr int manuscriptDelayMs = 900;

// One selected document's part of a selection key.
struct SelectedDocument {
    QUuid id;
    QString sectionType;
    bool unnumbered = false;
    bool unlisted = false;
    QString title;
};

struct KeyInputs {
    QStringList bibliographyPaths;
    QString cslPath;
    QString scope;
    QString typstFormatRaw;
    std::optional<QString> compileCardID;
    QString compileRendererRaw;
    quint64 refreshTick = 0;
    bool executeQuarto = false;
    MarkupMode markupMode = MarkupMode::full;
    // Manuscript scope.
    QString manuscriptSignature;
    // Document scope: the selection when it holds more than one document.
    QList<SelectedDocument> selection;
    bool quartoApplies = false;
    quint64 editTick = 0;
    std::optional<QUuid> docID;
    QString text;
    std::optional<QString> headingTitle;
};

QString renderKey(const KeyInputs &inputs);

// The wait of a new key and whether the page is cleared at once.
struct Wait {
    int milliseconds = documentDelayMs;
    bool clearsPage = false;
    friend bool operator==(const Wait &, const Wait &) = default;
};
Wait waitFor(bool manuscriptScope, const std::optional<QUuid> &docID, const std::optional<QUuid> &renderedDocID);

// The keyed render task of one pane, driven by an outside clock: the pane
// calls keyChanged() when its key changes, due() when its timer fires or
// the application's state changes, and finished() after each render.
class Scheduler {
public:
    // Starts the wait of a new key (an unchanged key starts nothing and
    // answers none). The previous wait, if any, is dropped.
    // A change the writer did not make (`extendsWait` false: the edit tick
    // that follows a keystroke, a setting) while a render waits takes the
    // new key without putting the render off, and answers none.
    std::optional<Wait> keyChanged(const QString &key, bool manuscriptScope, const std::optional<QUuid> &docID,
                                   const QDateTime &now, bool extendsWait = true);
    // Whether the waiting render is to start now; when it is, the wait is
    // over (the render runs once).
    bool due(const QDateTime &now, bool applicationActive);
    // The end of the debounce of the waiting render; none when nothing
    // waits. Past it, due() answers true once the application is active.
    std::optional<QDateTime> deadline() const;
    bool isWaiting() const { return m_waiting; }
    // The render for `docID` completed.
    void finished(const std::optional<QUuid> &docID) { m_renderedDocID = docID; }
    const std::optional<QUuid> &renderedDocID() const { return m_renderedDocID; }
    const QString &key() const { return m_key; }
    // Forgets the key, so the next keyChanged() starts a wait (refresh).
    void reset() { m_key.clear(); m_hasKey = false; }

private:
    QString m_key;
    bool m_hasKey = false;
    bool m_waiting = false;
    QDateTime m_deadline;
    std::optional<QUuid> m_renderedDocID;
};

} // namespace velto::PreviewRenderSchedule
