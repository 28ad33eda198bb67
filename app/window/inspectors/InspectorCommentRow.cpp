/*
 * Shows one comment's text with buttons that resolve, answer or delete it. The row changes nothing
 * itself: the buttons pass a copy of the comment to the project's comments, reached through the
 * model. Replying first asks for the text through askForReply, which opens a modal dialog by
 * default, so the row or the model may be gone when the answer arrives.
 */
#include "app/window/inspectors/InspectorCommentRow.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentActions.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QPointer>
#include <QVBoxLayout>

namespace velto {

namespace {

QToolButton *actionButton(const QString &title, PanelStyle::Tone tone, const QString &tip, QWidget *parent)
{
    auto *button = new SymbolButton(QString(), tone, parent);
    button->setText(title);
    button->setToolTip(tip);
    button->setFont(PanelStyle::font(button->font(), PanelStyle::TextStyle::caption));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

InspectorCommentRow::InspectorCommentRow(ProjectModel &model, const DocComment &comment, const QString &text,
                                         QWidget *parent)
    : QWidget(parent), m_model(model), m_comment(comment)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *label = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, this);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(text);
    column->addWidget(label);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(10);
    m_resolve = actionButton(QStringLiteral("Resolve"), PanelStyle::Tone::link,
                             QStringLiteral("Mark the comment as resolved"), this);
    m_reply = actionButton(QStringLiteral("Reply\u2026"), PanelStyle::Tone::link,
                           QStringLiteral("Answer the comment in its thread"), this);
    m_delete = actionButton(QStringLiteral("Delete"), PanelStyle::Tone::red,
                            QStringLiteral("Remove the comment; its passage stays in the text"), this);
    // A side-file comment keeps no thread: replying to it would change nothing.
    m_reply->setVisible(comment.source == DocComment::Source::inlineMarkup);
    actions->addWidget(m_resolve);
    actions->addWidget(m_reply);
    actions->addWidget(m_delete);
    actions->addStretch(1);
    column->addLayout(actions);

    // The default prompt, held in a member so that another can be put in its place. No value means
    // that there is nothing to send.
    askForReply = [](QWidget *parent, const QString &commentBody) -> std::optional<QString> {
        bool ok = false;
        const QString reply = QInputDialog::getMultiLineText(parent, QStringLiteral("Reply to Comment"),
                                                             commentBody, QString(), &ok);
        // Cancelling and confirming blank text count the same. Other text is returned untrimmed,
        // so " yes " keeps its spaces.
        if (!ok || reply.trimmed().isEmpty())
            return std::nullopt;
        return reply;
    };

    // The handlers capture a guarded model pointer and a copy of the comment instead of the row,
    // so they need nothing from it if the action leads to a rebuild. With the model gone, a click
    // does nothing. The row as context object ends the connections when it is destroyed.
    QPointer<ProjectModel> guarded(&model);
    const DocComment acted = comment;
    // Resolve and Delete make the same call whatever the comment's source is; the source decides
    // just whether Reply is visible.
    connect(m_resolve, &QToolButton::clicked, this, [guarded, acted] {
        if (guarded)
            ProjectReview::of(*guarded).comments().toggleSidecarCommentResolved(acted, true);
    });
    connect(m_delete, &QToolButton::clicked, this, [guarded, acted] {
        if (guarded)
            ProjectReview::of(*guarded).comments().deleteSidecarComment(acted);
    });
    connect(m_reply, &QToolButton::clicked, this, &InspectorCommentRow::reply);
}

void InspectorCommentRow::reply()
{
    // Nothing of this row is touched once the prompt is open: the pane may
    // rebuild its rows meanwhile.
    QPointer<ProjectModel> guarded(&m_model);
    const DocComment acted = m_comment;
    // The function is copied too, because the member would be destroyed with the row while its
    // dialog is still running. The dialog's parent is the window for the same reason: as a child
    // of the row it would be deleted along with it. An empty function acts like a cancelled
    // prompt.
    const auto ask = askForReply;
    const std::optional<QString> text = ask ? ask(window(), acted.body) : std::nullopt;
    // The model is checked after the prompt, not before, since it can be destroyed while the
    // dialog is open. From here on use guarded and acted, not m_model and m_comment.
    if (!text || !guarded)
        return;
    ProjectReview::of(*guarded).comments().performCommentAction(
        CommentActionRequest::Reply{ReviewDocuments::collaboratorName(guarded->preferences()), *text}, acted);
}

} // namespace velto
