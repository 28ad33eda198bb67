#pragma once

#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/model/preview/PreviewSettings.h"

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// Which outside tools the preview can use, found off the main thread (the
// search asks the file system and, the first time, the login shell).
struct PreviewTools {
    bool pandoc = false;
    bool quarto = false;
    bool typst = false;
    QStringList pdfEngines;
    friend bool operator==(const PreviewTools &, const PreviewTools &) = default;
};

// What one preview pane shows, and how: the current document (its text as
// the editor holds it), the scope, the settings, the tools at hand and what
// the project's trust allows. The derived values below answer the pane's
// questions from it and the project.
struct PreviewSubject {
    QString scope = QString::fromLatin1(PreviewSettings::scopeDocument);
    std::optional<QUuid> docID;
    QString text;
    PreviewSettings::Values settings;
    PreviewTools tools;
    // The writer's own Lua filters that exist ("compileLuaFilters").
    QStringList luaFilterCache;
    // What the project's trust decision allows (built-in filters only
    // until the writer trusts the project).
    ApprovedToolSettings approved;
    // The renderer of a compile card's built-in profile ("pandoc",
    // "quarto", "typst"), none for a text that names no card (unset: the
    // built-in export cards).
    std::function<std::optional<QString>(const QString &cardID)> cardRenderer;

    bool isManuscript() const { return scope == QLatin1String(PreviewSettings::scopeManuscript); }
};

namespace PreviewDerived {

// In document scope, the selected documents when more than one is
// selected; otherwise none.
std::optional<QList<BinderItem>> multiSelectionItems(ProjectModel &model, const PreviewSubject &subject);
// In document scope, the current document's binder item when it exists.
std::optional<BinderItem> currentItem(ProjectModel &model, const PreviewSubject &subject);
bool currentDocumentIs(ProjectModel &model, const PreviewSubject &subject,
                       const std::function<bool(const BinderItem &)> &test);
// In document scope, the current item's title unless its section type is
// "text" or "container" (any letter case).
std::optional<QString> documentHeadingTitle(ProjectModel &model, const PreviewSubject &subject);
// The front-matter document's YAML; in document scope without the author
// keys, none when nothing is left.
std::optional<QString> frontMatterYAML(ProjectModel &model, const PreviewSubject &subject);

QString previewTitle(ProjectModel &model, const PreviewSubject &subject);
// "manuscript" or "document", for the header's help texts.
QString scopeWord(const PreviewSubject &subject);
bool usesTypst(ProjectModel &model, const PreviewSubject &subject);
bool pdfPreviewAvailable(ProjectModel &model, const PreviewSubject &subject);
bool showsInlinePDF(ProjectModel &model, const PreviewSubject &subject);
// "PDF" or "HTML".
QString formatLabel(ProjectModel &model, const PreviewSubject &subject);
// The page holds several documents, each behind its own anchor.
bool syncAnchors(ProjectModel &model, const PreviewSubject &subject);
bool hasNothingToPreview(ProjectModel &model, const PreviewSubject &subject);
// Whether the Quarto switch is offered, and whether a document's render
// key leaves out its text.
bool quartoApplicable(ProjectModel &model, const PreviewSubject &subject);
// The cross-reference pattern Quarto resolves ("@fig-x" …).
bool hasQuartoCrossReference(const QString &text);
// Whether the project's compile choice names Quarto.
bool quartoRendererChosen(ProjectModel &model, const PreviewSubject &subject);
// The renderer of a built-in export card's profile; none for another text.
std::optional<QString> builtInCardRenderer(const QString &cardID);

// The source to reveal for a double-click in the page: a bibliography
// entry's key with "{" + key as context, a title-page field's key with
// key + ":", else the text and context as given.
std::pair<QString, QString> doubleClickTarget(const QString &word, const QString &context, const QString &anchor);

} // namespace PreviewDerived

} // namespace velto
