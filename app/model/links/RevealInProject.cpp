/*
 * Leads from a word or citation key to the place it comes from, in the bibliography or in a
 * document's text. A key the bibliography knows opens it there; an unknown one falls through to
 * the text search. That search picks one document, selects it if needed, and hands the editor a
 * payload through a hook that defaults to the notification bus.
 */
#include "app/model/links/RevealInProject.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QTimer>

namespace velto {

const QList<int> &RevealInProject::repostDelaysMilliseconds()
{
    // All counted from the same moment, not from one another: the receiver may get the same
    // payload four times within a second and must tolerate repeats.
    static const QList<int> delays = {100, 300, 600, 1000};
    return delays;
}

RevealInProject::RevealInProject(ProjectModel &model, Hooks hooks, QObject *parent)
    : QObject(parent), m_model(&model), m_hooks(std::move(hooks))
{
    if (!m_hooks.postRevealInEditor)
        m_hooks.postRevealInEditor = [project = QPointer<ProjectModel>(&model)](const QVariantMap &payload) {
            if (project)
                postOnBus(project, payload);
        };
}

QString RevealInProject::normalizedForSearch(const QString &text)
{
    QString result = text;
    // Replaces one character by one, so typographic and straight quotes compare equal; needle and
    // text must both pass through here.
    result.replace(u'\u2019', u'\'').replace(u'\u2018', u'\'');
    result.replace(u'\u201C', u'"').replace(u'\u201D', u'"');
    return result.toLower();
}

void RevealInProject::postOnBus(const QObject *project, const QVariantMap &payload)
{
    NotificationBus::instance().postFor(project, NotificationBus::Name::RevealInEditor, payload);
}

void RevealInProject::post(const QVariantMap &payload, int delayMilliseconds)
{
    QPointer<RevealInProject> self(this);
    // Even a delay of 0 waits for the event loop, so the model and the hook are checked when the
    // timer fires.
    QTimer::singleShot(delayMilliseconds, this, [self, payload] {
        if (self && self->m_model && self->m_hooks.postRevealInEditor)
            self->m_hooks.postRevealInEditor(payload);
    });
}

void RevealInProject::revealBibliographyEntry(const QString &key)
{
    if (!m_model)
        return;
    const QStringList keys = m_hooks.bibEntryKeys ? m_hooks.bibEntryKeys() : QStringList();
    if (keys.contains(key, Qt::CaseSensitive)) {
        // Handed over before the bibliography is shown, so that whatever showing it triggers can
        // already find the key.
        if (m_hooks.setPendingBibliographyRevealKey)
            m_hooks.setPendingBibliographyRevealKey(key);
        m_model->setShowBibliography(true);
        if (m_hooks.bringWindowToFront)
            m_hooks.bringWindowToFront();
        return;
    }
    // For the key "smith20" the context is "{smith20,", which matches an entry such as
    // "@book{smith20,".
    revealPreviewSource(key, u'{' + key + u',');
}

void RevealInProject::revealPreviewSource(const QString &word, const QString &context)
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;

    QStringList searches;
    for (const QString &text : {context, word}) {
        const QString trimmed = text.trimmed();
        // Two characters or fewer would match almost anywhere.
        if (Unicode::graphemeCount(trimmed) > 2)
            searches.append(normalizedForSearch(trimmed));
    }
    if (searches.isEmpty())
        return;

    QList<QUuid> candidates;
    const std::optional<QUuid> primary = model.primarySelectionID();
    if (primary) {
        const std::optional<BinderItem> item = model.itemWithID(*primary);
        // The selected document goes first, and unlike the others stays a candidate even in the
        // Trash.
        if (item && !item->isFolder && !item->isResource)
            candidates.append(item->id);
    }
    const std::optional<BinderItem> trash = model.trashFolder();
    for (const auto &[item, depth] : model.root().flattened(0)) {
        if (item.isFolder || item.isResource || (primary && item.id == *primary))
            continue;
        if (trash && trash->find(item.id))
            continue;
        candidates.append(item.id);
    }

    std::optional<QUuid> found;
    // Context is the outer loop's first search: a context match in the last document beats a bare
    // word match in the selected one.
    for (const QString &search : std::as_const(searches)) {
        for (const QUuid &id : std::as_const(candidates)) {
            const std::optional<BinderItem> item = model.itemWithID(id);
            if (!item || item->isResource)
                continue;
            // Read, not opened: a search through every document must not
            // open (and watch) each of them.
            const QString text = model.documentText(id);
            if (normalizedForSearch(text).contains(search)) {
                found = id;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found)
        return;

    // Carries the word and context as given, not normalized.
    const QVariantMap payload{{QStringLiteral("word"), word},
                              {QStringLiteral("context"), context},
                              {QStringLiteral("doc"), found->toString(QUuid::WithoutBraces).toUpper()}};
    if (primary && *primary == *found) {
        post(payload, 0);
        return;
    }
    model.setEditorSelection({*found});
    for (int delay : repostDelaysMilliseconds())
        post(payload, delay);
}

} // namespace velto
