/*
 * Builds one string from the inputs a render depends on, and turns changes of that string into a
 * single waiting render. The scheduler owns no timer: callers pass the time in, keyChanged() sets
 * the deadline, and due() ends the wait once. The length of a wait depends on which document was
 * last reported as rendered, so finished() has to follow each render.
 */
#include "app/model/preview/PreviewRenderSchedule.h"

#include "app/model/preview/PreviewSettings.h"

#include <QHash>

namespace velto::PreviewRenderSchedule {

namespace {

QString markupWord(MarkupMode mode)
{
    switch (mode) {
    case MarkupMode::full: return QStringLiteral("full");
    case MarkupMode::simple: return QStringLiteral("simple");
    case MarkupMode::clean: return QStringLiteral("clean");
    }
    return QStringLiteral("full");
}

QString idText(const std::optional<QUuid> &id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QString();
}

} // namespace

QString renderKey(const KeyInputs &in)
{
    const QString common = QStringList{
        in.bibliographyPaths.join(u';'),
        in.cslPath,
        in.scope,
        in.typstFormatRaw,
        in.compileCardID.value_or(in.compileRendererRaw),
        QString::number(in.refreshTick),
        in.executeQuarto ? QStringLiteral("true") : QStringLiteral("false"),
        markupWord(in.markupMode),
    }.join(u'|');
    const QString tick = QString::number(in.editTick);
    // The edit tick and the text are left out here, so in manuscript scope an edit changes the key
    // only through the manuscript signature.
    if (in.scope == QLatin1String(PreviewSettings::scopeManuscript))
        return QStringLiteral("M|") + common + u'|' + in.manuscriptSignature;
    if (in.selection.size() > 1) {
        QStringList pieces;
        for (const SelectedDocument &document : in.selection) {
            pieces.append(document.id.toString(QUuid::WithoutBraces).toUpper() + u':' + document.sectionType + u':'
                          + (document.unnumbered ? u'1' : u'0') + u':' + (document.unlisted ? u'1' : u'0') + u':'
                          + document.title);
        }
        return QStringLiteral("S|") + common + u'|' + tick + u'|' + pieces.join(u';');
    }
    // With execution on, neither the text nor the edit tick enters the key, so typing does not run
    // the code again; a new refresh tick still does.
    if (in.executeQuarto && in.quartoApplies)
        return QStringLiteral("QD|") + common + u'|' + idText(in.docID);
    // The text enters as its length and hash only, so the key stays short.
    return QStringLiteral("D|") + QString::number(in.text.size()) + u':' + QString::number(qHash(in.text)) + u'|'
        + common + u'|' + tick + u'|' + idText(in.docID) + u'|' + in.headingTitle.value_or(QString());
}

Wait waitFor(bool manuscriptScope, const std::optional<QUuid> &docID, const std::optional<QUuid> &renderedDocID)
{
    if (!manuscriptScope && docID != renderedDocID)
        return {switchDelayMs, true};
    return {manuscriptScope ? manuscriptDelayMs : documentDelayMs, false};
}

std::optional<Wait> Scheduler::keyChanged(const QString &key, bool manuscriptScope,
                                          const std::optional<QUuid> &docID, const QDateTime &now, bool extendsWait)
{
    // The flag tells a forgotten key from an empty one, so after reset() even an equal key starts
    // a wait.
    if (m_hasKey && key == m_key)
        return std::nullopt;
    m_key = key;
    m_hasKey = true;
    // The new key is already stored. With a deadline at 600 ms, a change at 400 ms that does not
    // extend the wait leaves it at 600, not 1000.
    if (m_waiting && !extendsWait)
        return std::nullopt;
    const Wait wait = waitFor(manuscriptScope, docID, m_renderedDocID);
    m_waiting = true;
    m_deadline = now.addMSecs(wait.milliseconds);
    return wait;
}

bool Scheduler::due(const QDateTime &now, bool applicationActive)
{
    if (!m_waiting || now < m_deadline || !applicationActive)
        return false;
    m_waiting = false;
    return true;
}

std::optional<QDateTime> Scheduler::deadline() const
{
    if (!m_waiting)
        return std::nullopt;
    return m_deadline;
}

} // namespace velto::PreviewRenderSchedule
