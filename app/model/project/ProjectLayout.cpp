// Window layout and panels, remembered per project.
#include "app/model/project/ProjectModel.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

namespace velto {

namespace {

// Followed by the resolved project path to form the preference key, so each project has its own
// entry. Changing it would leave the stored layouts unfound.
const QString layoutPrefix = QStringLiteral("layout.");

// False means the key holds a value of the wrong type. A missing or null key returns true and
// leaves `out` as it was, so the caller can tell "not stored" from "malformed".
bool readOptionalNumber(const QJsonObject &object, const char *key, std::optional<double> &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool readOptionalString(const QJsonObject &object, const char *key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

} // namespace

// The three panel flags are always written because decode() requires them. An optional field that
// is unset is left out, and decode() reads its absence as unset again.
QByteArray ProjectLayout::encode() const
{
    QJsonObject object;
    object.insert(QStringLiteral("binder"), binder);
    object.insert(QStringLiteral("preview"), preview);
    object.insert(QStringLiteral("inspector"), inspector);
    if (binderWidth)
        object.insert(QStringLiteral("binderWidth"), *binderWidth);
    if (rightPanelWidth)
        object.insert(QStringLiteral("rightPanelWidth"), *rightPanelWidth);
    if (splitDoc)
        object.insert(QStringLiteral("splitDoc"), *splitDoc);
    if (thirdDoc)
        object.insert(QStringLiteral("thirdDoc"), *thirdDoc);
    // Becomes one object with an array of numbers per key, for example {"a":[1,2]}; the order
    // within each array is kept.
    if (paneWeights) {
        QJsonObject weights;
        for (auto it = paneWeights->constBegin(); it != paneWeights->constEnd(); ++it) {
            QJsonArray list;
            for (double w : it.value())
                list.append(w);
            weights.insert(it.key(), list);
        }
        object.insert(QStringLiteral("paneWeights"), weights);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// All or nothing: one field of the wrong type rejects the whole layout, so the caller never gets a
// half-filled one. Unknown keys are ignored.
std::optional<ProjectLayout> ProjectLayout::decode(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ProjectLayout layout;
    // Each key is paired with the address of the field it fills. A missing flag is not a bool
    // either, so {"binder":true,"preview":false} is refused for lack of "inspector".
    for (auto [key, field] : {std::pair{"binder", &layout.binder}, std::pair{"preview", &layout.preview},
                              std::pair{"inspector", &layout.inspector}}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isBool())
            return std::nullopt;
        *field = value.toBool();
    }
    if (!readOptionalNumber(object, "binderWidth", layout.binderWidth)
        || !readOptionalNumber(object, "rightPanelWidth", layout.rightPanelWidth)
        || !readOptionalString(object, "splitDoc", layout.splitDoc)
        || !readOptionalString(object, "thirdDoc", layout.thirdDoc))
        return std::nullopt;
    const QJsonValue weights = object.value(QLatin1String("paneWeights"));
    // Absent or null leaves the weights unset; an empty object gives an empty map, which
    // restoreLayout() treats the same way.
    if (!weights.isUndefined() && !weights.isNull()) {
        if (!weights.isObject())
            return std::nullopt;
        QMap<QString, QList<double>> map;
        const QJsonObject weightsObject = weights.toObject();
        for (auto it = weightsObject.constBegin(); it != weightsObject.constEnd(); ++it) {
            if (!it.value().isArray())
                return std::nullopt;
            QList<double> list;
            for (const QJsonValue &w : it.value().toArray()) {
                if (!w.isDouble())
                    return std::nullopt;
                list.append(w.toDouble());
            }
            map.insert(it.key(), list);
        }
        layout.paneWeights = map;
    }
    return layout;
}

void ProjectModel::setShowBinder(bool value)
{
    m_showBinder = value;
    publish("showBinder");
    saveLayout();
}

void ProjectModel::setShowPreview(bool value)
{
    m_showPreview = value;
    publish("showPreview");
    saveLayout();
}

void ProjectModel::setShowInspector(bool value)
{
    m_showInspector = value;
    publish("showInspector");
    // The flag is already set when the other panels close, and they close through their own
    // setters with false, which do not come back to closeOtherRightPanels().
    if (value)
        closeOtherRightPanels(RightPanel::inspector);
    saveLayout();
}

// This panel is not part of ProjectLayout, so nothing is saved here. Opening it while the
// inspector shows still saves, through setShowInspector(false). The journal, review and
// bibliography setters below work the same way.
void ProjectModel::setShowAssistant(bool value)
{
    m_showAssistant = value;
    publish("showAssistant");
    if (value)
        closeOtherRightPanels(RightPanel::assistant);
}

void ProjectModel::setShowJournal(bool value)
{
    m_showJournal = value;
    publish("showJournal");
    if (value)
        closeOtherRightPanels(RightPanel::journal);
}

void ProjectModel::setShowReview(bool value)
{
    m_showReview = value;
    publish("showReview");
    if (value)
        closeOtherRightPanels(RightPanel::review);
}

void ProjectModel::setShowBibliography(bool value)
{
    m_showBibliography = value;
    publish("showBibliography");
    if (value)
        closeOtherRightPanels(RightPanel::bibliography);
}

// Takes the width as given; the allowed range is applied only in restoreLayout(). The right
// panel's setter does likewise.
void ProjectModel::setBinderColumnWidth(double value)
{
    m_binderColumnWidth = value;
    publish("binderColumnWidth");
    saveLayout();
}

void ProjectModel::setRightPanelWidth(double value)
{
    m_rightPanelWidth = value;
    publish("rightPanelWidth");
    saveLayout();
}

// Observers are told on every call, but the layout is written only when the value changed, so
// setting the same document again costs no preference write.
void ProjectModel::setSplitDocID(const std::optional<QUuid> &value)
{
    const bool differs = value != m_splitDocID;
    m_splitDocID = value;
    publish("splitDocID");
    if (differs)
        saveLayout();
}

void ProjectModel::setThirdDocID(const std::optional<QUuid> &value)
{
    const bool differs = value != m_thirdDocID;
    m_thirdDocID = value;
    publish("thirdDocID");
    if (differs)
        saveLayout();
}

void ProjectModel::setTypingQuietly(bool value)
{
    m_isTypingQuietly = value;
    publish("isTypingQuietly");
}

// While this is true saveLayout() does nothing, so panel changes made during the focus layout do
// not replace the stored layout. Turning it off does not save by itself.
void ProjectModel::setTypingFocusLayoutActive(bool value)
{
    m_isTypingFocusLayoutActive = value;
    publish("isTypingFocusLayoutActive");
}

void ProjectModel::setEditorFocused(bool value)
{
    m_isEditorFocused = value;
    publish("isEditorFocused");
}

// Keeps at most one right panel open. The check of each flag spares panels that are already closed
// a needless publish and, for the inspector, a needless save.
void ProjectModel::closeOtherRightPanels(RightPanel panel)
{
    if (panel != RightPanel::inspector && m_showInspector)
        setShowInspector(false);
    if (panel != RightPanel::assistant && m_showAssistant)
        setShowAssistant(false);
    if (panel != RightPanel::journal && m_showJournal)
        setShowJournal(false);
    if (panel != RightPanel::review && m_showReview)
        setShowReview(false);
    if (panel != RightPanel::bibliography && m_showBibliography)
        setShowBibliography(false);
}

void ProjectModel::saveLayout()
{
    // Three cases must not write: a restore in progress, whose state is still half old and half
    // new; the typing focus layout, which is temporary; and no open project, which has no path to
    // form a key from.
    if (m_paneSeedPaused || m_isTypingFocusLayoutActive || m_projectURL.isEmpty())
        return;
    writeLayout(m_projectURL, currentLayout());
}

ProjectLayout ProjectModel::currentLayout() const
{
    ProjectLayout layout;
    layout.binder = m_showBinder;
    layout.preview = m_showPreview;
    layout.inspector = m_showInspector;
    layout.binderWidth = m_binderColumnWidth;
    layout.rightPanelWidth = m_rightPanelWidth;
    // Written as upper-case text without braces, the form idText() in ProjectFolders.cpp also
    // uses; restoreLayout() turns it back into an id.
    if (m_splitDocID)
        layout.splitDoc = m_splitDocID->toString(QUuid::WithoutBraces).toUpper();
    if (m_thirdDocID)
        layout.thirdDoc = m_thirdDocID->toString(QUuid::WithoutBraces).toUpper();
    if (!m_paneWeights.isEmpty())
        layout.paneWeights = m_paneWeights;
    return layout;
}

void ProjectModel::writeLayout(const QString &projectURL, const ProjectLayout &layout)
{
    const QByteArray data = layout.encode();
    preferences().setString(layoutPrefix + ProjectPaths::resolved(projectURL), QString::fromUtf8(data));
}

// Looks under the current key first. An entry that is missing or does not decode falls through to
// the other resolved forms of the path, and nothing is returned when none of them decodes.
std::optional<ProjectLayout> ProjectModel::loadLayout(const QString &projectURL)
{
    Preferences &prefs = preferences();
    const QString key = layoutPrefix + ProjectPaths::resolved(projectURL);
    if (const auto stored = prefs.string(key)) {
        if (auto layout = ProjectLayout::decode(stored->toUtf8()))
            return layout;
    }
    for (const QString &form : ProjectPaths::uniqueResolvedPaths(projectURL)) {
        const QString olderKey = layoutPrefix + form;
        if (olderKey == key)
            continue;
        const auto stored = prefs.string(olderKey);
        if (!stored)
            continue;
        if (auto layout = ProjectLayout::decode(stored->toUtf8())) {
            // Copies the stored text unchanged to the current key, so the next load finds it at
            // the first lookup. The entry under the other form stays.
            prefs.setString(key, *stored);
            return layout;
        }
    }
    return std::nullopt;
}

void ProjectModel::restoreLayout()
{
    if (m_projectURL.isEmpty())
        return;
    const auto layout = loadLayout(m_projectURL);
    // These values apply when the project has no stored layout: binder shown, preview and
    // inspector hidden, no extra panes.
    bool binder = true;
    bool preview = false;
    bool inspector = false;
    double binderWidth = 230;
    double rightWidth = 340;
    std::optional<QString> splitDoc;
    std::optional<QString> thirdDoc;
    QMap<QString, QList<double>> weights;
    if (layout) {
        binder = layout->binder;
        preview = layout->preview;
        inspector = layout->inspector;
        binderWidth = layout->binderWidth.value_or(230);
        // A layout stored without this width takes the general "rightPanelWidth" preference, and
        // 340 when that is not set either. With no layout at all the 340 above stands.
        rightWidth = layout->rightPanelWidth ? *layout->rightPanelWidth
                                             : preferences().doubleValue(QStringLiteral("rightPanelWidth"), 340);
        splitDoc = layout->splitDoc;
        thirdDoc = layout->thirdDoc;
        weights = layout->paneWeights.value_or(QMap<QString, QList<double>>{});
    }
    // The setters below each call saveLayout(). Without the pause the first of them would write a
    // mixture of the former state and the restored one over the entry just read.
    m_paneSeedPaused = true;
    if (m_showBinder != binder)
        setShowBinder(binder);
    if (m_showPreview != preview)
        setShowPreview(preview);
    if (m_showInspector != inspector)
        setShowInspector(inspector);
    // A stored 500 becomes 420 and a stored 100 becomes 180. The corrected width reaches the
    // preferences only with a later save.
    setBinderColumnWidth(std::clamp(binderWidth, 180.0, 420.0));
    m_paneWeights = weights;
    // Both panes are emptied first, so documents from the former state do not linger; the stored
    // ones come back in deferredPaneRestore().
    setSplitDocID(std::nullopt);
    setThirdDocID(std::nullopt);
    const auto parse = [](const std::optional<QString> &text) -> std::optional<QUuid> {
        if (!text)
            return std::nullopt;
        // Text that is no valid id parses to the null id, which is treated as no document.
        const QUuid id(*text);
        if (id.isNull())
            return std::nullopt;
        return id;
    };
    const auto split = parse(splitDoc);
    const auto third = parse(thirdDoc);
    // The third pane depends on the split: without a valid split id nothing is scheduled, even
    // when a third id was stored.
    if (split) {
        const QString url = m_projectURL;
        // Runs once control is back in the event loop. With `this` as context the call is dropped
        // if the model is destroyed first, and the captured path lets it notice a change of
        // project.
        QTimer::singleShot(0, this, [this, url, split, third] { deferredPaneRestore(url, *split, third); });
    }
    setRightPanelWidth(std::clamp(rightWidth, 260.0, 640.0));
    m_paneSeedPaused = false;
}

// False for an item that no longer exists, a folder, or anything in the trash, since the stored
// ids may be older than the binder.
bool ProjectModel::isRestorableDocument(const QUuid &id)
{
    const auto item = itemWithID(id);
    return item && !item->isFolder && !isInTrash(id);
}

void ProjectModel::deferredPaneRestore(const QString &url, const QUuid &split, const std::optional<QUuid> &third)
{
    // Another project was opened before the timer fired; these ids belong to the former one.
    if (m_projectURL != url)
        return;
    // Paused again because setSplitDocID() would otherwise save a layout that lacks the third
    // document.
    m_paneSeedPaused = true;
    if (isRestorableDocument(split)) {
        setSplitDocID(split);
        // Reached only when the split was restored, so a trashed split document leaves both panes
        // empty. A third id equal to the split is dropped, so one document does not fill both.
        if (third && *third != split && isRestorableDocument(*third))
            setThirdDocID(third);
    }
    m_paneSeedPaused = false;
}

std::optional<QList<double>> ProjectModel::storedPaneWeights(const QString &key, int expectedCount) const
{
    const auto it = m_paneWeights.constFind(key);
    if (it == m_paneWeights.constEnd())
        return std::nullopt;
    // Weights fit only the number of panes they were stored for: three stored weights are no use
    // when expectedCount is 2.
    if (it->size() != expectedCount)
        return std::nullopt;
    for (double w : *it) {
        // Written as a negation so that NaN is refused along with zero and negative weights.
        if (!(w > 0))
            return std::nullopt;
    }
    return *it;
}

// Replaces the weights under this key. They are kept in memory even when saveLayout() declines to
// write, and go out with the next save that does.
void ProjectModel::storePaneWeights(const QString &key, const QList<double> &weights)
{
    m_paneWeights.insert(key, weights);
    saveLayout();
}

void ProjectModel::endQuietTyping()
{
    if (!m_isTypingQuietly)
        return;
    if (m_isTypingFocusLayoutActive && m_typingFocusPointerAnchor && m_services.pointerLocation) {
        // Compares squared distances, so 9 means 3 units. A move of (2, 2) gives 8 and quiet
        // typing goes on; a move of (3, 0) gives 9 and ends it. Without the focus layout, an
        // anchor or a pointer service, it ends at once.
        const QPointF delta = m_services.pointerLocation() - *m_typingFocusPointerAnchor;
        if (delta.x() * delta.x() + delta.y() * delta.y() < 9)
            return;
    }
    setTypingQuietly(false);
}

} // namespace velto
