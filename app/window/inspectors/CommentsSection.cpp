/*
 * Shows one document's comments as cards, open ones first and resolved ones behind a toggle, and
 * passes the writer's actions on to the project's comments. refresh() reads the list and splits
 * it; rebuild() compares a key of what is shown and remakes the cards only when it differs. A card
 * keeps a copy of its comment and calls back into the section, which performs the change and
 * updates the cards. Which comment is being edited lives in the window's review state, while the
 * open reply belongs to this section. Edits in the document arrive through a delayed refresh.
 */
#include "app/window/inspectors/CommentsSection.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/health/HealthTexts.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentActions.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/inspectors/InspectorCard.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace velto {

namespace {

// Signals arriving within this span share one refresh. Later signals do not restart the wait, so
// steady typing still refreshes, at most about four times a second.
constexpr int commentsRefreshDelayMs = 250;

QString commentDocText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// The accent bar beside a quoted passage.
class QuoteBar final : public QWidget {
public:
    // A resolved comment passes faint and gets the tertiary colour. The colour is looked up at
    // each paint, so a palette change needs no new card.
    QuoteBar(bool faint, QWidget *parent) : QWidget(parent), m_faint(faint) { setFixedWidth(2); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor color = m_faint ? PanelStyle::tertiary(palette()) : PanelStyle::accent(palette());
        painter.fillRect(rect(), color);
    }

private:
    bool m_faint;
};

// A small text field that grows from one to four lines; Return sends it,
// Shift+Return starts a new line.
QPlainTextEdit *growingField(QWidget *parent, int minimumLines, int maximumLines)
{
    auto *field = new QPlainTextEdit(parent);
    field->setTabChangesFocus(true);
    field->setFrameShape(QFrame::NoFrame);
    field->setBackgroundVisible(false);
    field->viewport()->setAutoFillBackground(false);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field->document()->setDocumentMargin(3);
    // Grows by the lines it shows, wrapped ones included (the plain layout
    // measures its height in lines).
    const auto fit = [field, minimumLines, maximumLines] {
        const int shown = int(std::ceil(field->document()->documentLayout()->documentSize().height()));
        // With bounds of 1 and 4, an empty field takes one line and seven lines take four, the
        // rest being reached by the scroll bar. At a line spacing of 16 that makes 4 * 16 + 10 =
        // 74 pixels.
        const int lines = std::clamp(std::max(shown, field->document()->lineCount()), minimumLines, maximumLines);
        field->setFixedHeight(lines * field->fontMetrics().lineSpacing() + 10);
    };
    // Wrapping alone can change the number of lines, which textChanged does not report, so both
    // signals lead to the same fit.
    QObject::connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, field,
                     fit);
    QObject::connect(field, &QPlainTextEdit::textChanged, field, fit);
    fit();
    return field;
}

} // namespace

// ---- Section ----------------------------------------------------------------

CommentsSection::CommentsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent)
    : QWidget(parent), m_model(model), m_documentID(documentID)
{
    // remove() reads confirm at the time of the call, and an empty one answers no.
    confirm = InspectorPrompts::confirmOver(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_hint = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_hint->setText(hintText());
    m_hint->setWordWrap(true);
    column->addWidget(m_hint);
    m_openCards = new QVBoxLayout;
    m_openCards->setSpacing(8);
    column->addLayout(m_openCards);
    m_resolvedToggle = new QToolButton(this);
    m_resolvedToggle->setAutoRaise(true);
    m_resolvedToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_resolvedToggle->setArrowType(Qt::RightArrow);
    m_resolvedToggle->setFont(PanelStyle::font(m_resolvedToggle->font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(m_resolvedToggle, PanelStyle::secondary(palette()));
    column->addWidget(m_resolvedToggle, 0, Qt::AlignLeft);
    m_resolvedBox = new QWidget(this);
    m_resolvedCards = new QVBoxLayout(m_resolvedBox);
    m_resolvedCards->setContentsMargins(0, 6, 0, 0);
    m_resolvedCards->setSpacing(8);
    column->addWidget(m_resolvedBox);
    connect(m_resolvedToggle, &QToolButton::clicked, this, [this] { setShowResolved(!m_showResolved); });

    ProjectReview &review = ProjectReview::of(m_model);
    // Text edits and side-file changes can alter the list itself and go through the delayed
    // refresh. A changed editing id alters only how cards look, so it rebuilds at once from the
    // lists already read.
    connect(&m_model.editTicker(), &EditTicker::tickChanged, this, &CommentsSection::scheduleRefresh);
    connect(&review.comments(), &ProjectComments::sidecarCommentsChanged, this, &CommentsSection::scheduleRefresh);
    connect(&review.windowState(), &ReviewWindowState::editingCommentIDChanged, this, &CommentsSection::rebuild);
    // Side-file comments follow the current text before they are shown.
    review.comments().reanchorSidecarComments(m_documentID);
    refresh();
}

QString CommentsSection::hintText()
{
    return tr("Select text in the editor and choose %1 (Alt+M).").arg(MenuPaths::path({"Review", "Add Comment…"}));
}

QString CommentsSection::titleFor(const QList<DocComment> &comments)
{
    // Only open comments are counted: three comments with one resolved give "Comments (2)", and
    // none open gives the bare title.
    const auto open = std::count_if(comments.cbegin(), comments.cend(), [](const DocComment &c) { return !c.resolved; });
    return open == 0 ? tr("Comments") : tr("Comments (%1)").arg(open);
}

QString CommentsSection::dateText(const QDateTime &date, const QString &text, const QDateTime &now)
{
    // An invalid date, or one no later than distantPast(), counts as unknown, and the given text
    // is shown unchanged.
    if (date.isValid() && date > DocComments::distantPast())
        return HealthTexts::relativeTime(date, now);
    return text;
}

void CommentsSection::scheduleRefresh()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QPointer<CommentsSection> self(this);
    QTimer::singleShot(commentsRefreshDelayMs, this, [self] {
        if (!self)
            return;
        // Cleared before refresh(), so a signal raised during it queues another run instead of
        // being lost.
        self->m_refreshQueued = false;
        self->refresh();
    });
}

void CommentsSection::refresh()
{
    const QList<DocComment> all = ProjectReview::of(m_model).comments().commentList(m_documentID, true);
    m_open.clear();
    m_resolved.clear();
    for (const DocComment &comment : all)
        (comment.resolved ? m_resolved : m_open).append(comment);
    rebuild();
    // Sent on every refresh, also when rebuild() found the cards up to date.
    emit refreshed();
}

void CommentsSection::rebuild()
{
    // The cards are made again only when something they show changed, so
    // typing elsewhere in the document makes no widget.
    const std::optional<QUuid> editing = ProjectReview::of(m_model).windowState().editingCommentID();
    // State that decides the layout comes first: the comment being edited, the one being replied
    // to, and whether resolved ones are shown. A value newly shown on a card belongs in this key
    // too, or a change to it alone would leave the old card standing.
    QStringList key{editing ? editing->toString() : QString(), m_replyingTo ? m_replyingTo->toString() : QString(),
                    m_showResolved ? QStringLiteral("shown") : QString()};
    for (const QList<DocComment> *list : {&m_open, &m_resolved})
        for (const DocComment &c : *list) {
            key << c.id.toString() << c.body << c.quote << QString::number(c.location) << c.author << c.createdText
                << QString::number(c.commentLocation) << QString::number(c.replies.size())
                << (c.resolved ? QStringLiteral("resolved") : QString());
            for (const DocComment::Reply &reply : c.replies)
                key << reply.author << reply.createdText << reply.text;
        }
    // The separator keeps the fields apart: without it "ab", "c" and "a", "bc" would join into the
    // same key and a change could be missed.
    const QString joined = key.join(QChar(0x1F));
    if (joined == m_shownKey)
        return;
    m_shownKey = joined;
    // takeAt() hands over the layout item, which has to be deleted here. The card itself goes
    // through deleteLater(), because a rebuild can be started by a click or key press inside that
    // very card, whose handler still has to return.
    for (QVBoxLayout *layout : {m_openCards, m_resolvedCards})
        while (QLayoutItem *row = layout->takeAt(0)) {
            if (QWidget *widget = row->widget())
                widget->deleteLater();
            delete row;
        }
    m_hint->setVisible(m_open.isEmpty() && m_resolved.isEmpty());
    for (const DocComment &comment : std::as_const(m_open))
        m_openCards->addWidget(makeCard(comment, this));
    m_resolvedToggle->setVisible(!m_resolved.isEmpty());
    m_resolvedToggle->setText(resolvedToggleText());
    m_resolvedToggle->setArrowType(m_showResolved ? Qt::DownArrow : Qt::RightArrow);
    m_resolvedBox->setVisible(!m_resolved.isEmpty() && m_showResolved);
    // Resolved cards are made only while shown, so a folded list costs no cards, and cards() then
    // returns the open ones alone.
    if (m_showResolved)
        for (const DocComment &comment : std::as_const(m_resolved))
            m_resolvedCards->addWidget(makeCard(comment, m_resolvedBox));
}

CommentCard *CommentsSection::makeCard(const DocComment &comment, QWidget *parent)
{
    const std::optional<QUuid> editing = ProjectReview::of(m_model).windowState().editingCommentID();
    // Only inline comments open for editing or replying, and an unset id matches none. Both can be
    // open at once; the reply field then gets the focus. The focus waits for the next pass of the
    // event loop, when the card already stands in its layout.
    auto *card = new CommentCard(*this, comment, comment.isInline() && editing == comment.id,
                                 comment.isInline() && m_replyingTo == comment.id, m_editingBody, m_model.now(),
                                 parent);
    // The field just opened takes the keyboard.
    if (QPlainTextEdit *field = card->replyField() ? card->replyField() : card->bodyEditor())
        QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    return card;
}

// Asked relative to this section, so the answer holds even while the section itself is not on
// screen.
bool CommentsSection::showsHint() const { return m_hint->isVisibleTo(this); }

void CommentsSection::setShowResolved(bool shown)
{
    m_showResolved = shown;
    rebuild();
}

QString CommentsSection::resolvedToggleText() const { return QStringLiteral("%1 resolved").arg(m_resolved.size()); }

QList<CommentCard *> CommentsSection::cards() const
{
    QList<CommentCard *> cards;
    // Goes through the layouts and not the child widgets, because cards waiting for deleteLater()
    // are still children.
    for (const QVBoxLayout *layout : {m_openCards, m_resolvedCards})
        for (int i = 0; i < layout->count(); ++i)
            if (auto *card = qobject_cast<CommentCard *>(layout->itemAt(i)->widget()))
                cards.append(card);
    return cards;
}

void CommentsSection::reveal(const DocComment &comment)
{
    QVariantMap request{{QStringLiteral("doc"), commentDocText(comment.documentID)}};
    // An inline comment is revealed by its place in the text. Any other is looked up by its quote,
    // sent both as the word and as its context; without a quote, or with a negative location, no
    // request is sent.
    if (comment.isInline()) {
        request.insert(QStringLiteral("commentLocation"), QString::number(comment.commentLocation));
    } else {
        if (comment.quote.isEmpty() || comment.location < 0)
            return; // its passage cannot be found
        request.insert(QStringLiteral("word"), comment.quote);
        request.insert(QStringLiteral("context"), comment.quote);
    }
    if (m_model.primarySelectionID() == comment.documentID) {
        NotificationBus::instance().postFor(&m_model, NotificationBus::Name::RevealInEditor, request);
        return;
    }
    // The document is selected first; its editor takes the request once it
    // shows it (the editor drops a repeat of the same request).
    m_model.setEditorSelection({comment.documentID});
    QPointer<ProjectModel> model(&m_model);
    // Posted twice, so an editor that is not ready at the first delay gets a second chance. The
    // timers hang on the model, not on this section, so they still run if the section is gone by
    // then.
    for (const int delay : {revealDelayMs, 600}) {
        QTimer::singleShot(delay, &m_model, [model, request] {
            if (model)
                NotificationBus::instance().postFor(model, NotificationBus::Name::RevealInEditor, request);
        });
    }
}

void CommentsSection::toggleResolved(const DocComment &comment)
{
    ProjectReview::of(m_model).comments().toggleSidecarCommentResolved(comment, !comment.resolved);
    refresh();
}

void CommentsSection::remove(const DocComment &comment)
{
    // Removing a comment that no editor shows (or one from the side file)
    // cannot be undone: the writer is asked first.
    const InspectorPrompts::Confirm ask = confirm;
    const QString body = comment.body.size() > 80 ? comment.body.left(80) + QChar(0x2026) : comment.body;
    // The question is handed over as a callback, so the call itself decides whether it has to be
    // asked.
    ProjectReview::of(m_model).comments().deleteSidecarComment(comment, [ask, body] {
        return ask && ask(tr("Delete this comment?"),
                          tr("\u201C%1\u201D is removed for good: no editor shows it, so %2 cannot bring it back.")
                              .arg(body, MenuPaths::path({"Edit", "Undo"})),
                          tr("Delete"), true);
    });
    refresh();
}

void CommentsSection::startEditing(const DocComment &comment)
{
    // Set before the id: the id's change signal runs rebuild(), and the new card's editor is
    // filled from this text. In the other order it would open with the text of an earlier edit.
    m_editingBody = comment.body;
    ProjectReview::of(m_model).windowState().setEditingCommentID(comment.id);
}

void CommentsSection::saveEdit(const DocComment &comment, const QString &body)
{
    // Sent exactly as typed, also when emptied.
    m_editingBody = body;
    // m_editingBody already holds the typed text, so a rebuild before the editor closes shows that
    // and not the text the edit began with. The editor is closed next, and refresh() then reads
    // the list anew.
    ProjectReview::of(m_model).comments().performCommentAction(CommentActionRequest::SetBody{body}, comment);
    ProjectReview::of(m_model).windowState().setEditingCommentID(std::nullopt);
    refresh();
}

// No rebuild() here: the id's change signal brings it.
void CommentsSection::cancelEdit() { ProjectReview::of(m_model).windowState().setEditingCommentID(std::nullopt); }

void CommentsSection::startReply(const DocComment &comment)
{
    // One reply is open at a time; starting another moves the field to that comment. No signal
    // announces m_replyingTo, hence the direct rebuild().
    m_replyingTo = comment.id;
    rebuild();
}

void CommentsSection::sendReply(const DocComment &comment, const QString &draft)
{
    const QString text = draft.trimmed();
    // A blank draft sends nothing and leaves the reply field open. Otherwise the trimmed text goes
    // out, so "  yes  " is sent as "yes".
    if (text.isEmpty())
        return;
    ProjectReview::of(m_model).comments().performCommentAction(
        CommentActionRequest::Reply{ReviewDocuments::collaboratorName(m_model.preferences()), text}, comment);
    m_replyingTo.reset();
    refresh();
}

void CommentsSection::cancelReply()
{
    m_replyingTo.reset();
    rebuild();
}

// ---- Card -------------------------------------------------------------------

CommentCard::CommentCard(CommentsSection &section, const DocComment &comment, bool editing, bool replying,
                         const QString &editingBody, const QDateTime &now, QWidget *parent)
    : QWidget(parent), m_section(section), m_comment(comment)
{
    setCursor(Qt::PointingHandCursor);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(9, 9, 9, 9);
    column->setSpacing(5);

    if (!comment.quote.isEmpty()) {
        auto *quoteRow = new QHBoxLayout;
        quoteRow->setSpacing(5);
        quoteRow->addWidget(new QuoteBar(comment.resolved, this));
        auto *quote = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
        // Two lines at most: the passage is cut short.
        const QFontMetrics metrics(quote->font());
        QString shown = comment.quote;
        // Line breaks become spaces, since eliding measures a single line. The width allowed is
        // two lines of 230 pixels, 460 in all; the label then wraps the result, and the height
        // limit holds it to two lines.
        shown.replace(u'\n', u' ');
        quote->setText(metrics.elidedText(shown, Qt::ElideRight, 2 * 230));
        quote->setWordWrap(true);
        quote->setMaximumHeight(2 * metrics.lineSpacing() + 2);
        // A negative location marks a passage that is gone; the line below says so in words as
        // well.
        if (comment.location < 0) {
            QFont struck = quote->font();
            struck.setStrikeOut(true);
            quote->setFont(struck);
        }
        quoteRow->addWidget(quote, 1);
        column->addLayout(quoteRow);
    }

    if (editing) {
        m_bodyEditor = growingField(this, 3, 8);
        m_bodyEditor->setPlainText(editingBody);
        m_bodyEditor->setMinimumHeight(54);
        m_bodyEditor->setAccessibleName(QStringLiteral("Comment"));
        column->addWidget(new InspectorBox(m_bodyEditor, InspectorBox::Look::text, this));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto *cancel = new QPushButton(tr("Cancel"), this);
        auto *save = new QPushButton(tr("Save"), this);
        save->setDefault(true);
        for (QPushButton *button : {cancel, save}) {
            button->setFont(PanelStyle::font(button->font(), PanelStyle::TextStyle::caption));
            button->setAutoDefault(false);
            buttons->addWidget(button);
        }
        column->addLayout(buttons);
        connect(cancel, &QPushButton::clicked, this, [this] { m_section.cancelEdit(); });
        connect(save, &QPushButton::clicked, this,
                [this] { m_section.saveEdit(m_comment, m_bodyEditor->toPlainText()); });
    } else {
        m_body = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, this);
        // A body with characters such as < or & is shown as typed, not read as markup.
        m_body->setTextFormat(Qt::PlainText);
        m_body->setWordWrap(true);
        m_body->setText(comment.body);
        column->addWidget(m_body);
    }

    auto *meta = new QHBoxLayout;
    meta->setSpacing(6);
    auto *author = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, this);
    QFont medium = author->font();
    medium.setWeight(QFont::Medium);
    author->setFont(medium);
    author->setText(comment.author.isEmpty() ? tr("Comment") : comment.author);
    meta->addWidget(author);
    // Collects the same words the labels show, so metaText() can return the line as one string. A
    // legacy comment with no author, no date and a lost passage gives "Comment passage gone
    // legacy".
    QStringList metaParts{author->text()};
    if (!comment.createdText.isEmpty()) {
        auto *date = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
        date->setText(CommentsSection::dateText(comment.created, comment.createdText, now));
        meta->addWidget(date);
        metaParts.append(date->text());
    }
    if (comment.location < 0) {
        meta->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle"), PanelStyle::Tone::orange, 10, this));
        auto *gone = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption2, this);
        gone->setText(tr("passage gone"));
        meta->addWidget(gone);
        metaParts.append(gone->text());
    }
    // The server test comes first, so such a comment is tagged with the cloud name and not as
    // legacy. An inline comment from elsewhere gets no tag.
    if (comment.source == DocComment::Source::server) {
        auto *cloud = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
        cloud->setText(QStringLiteral("Velto Cloud"));
        cloud->setToolTip(tr("Posted on Velto Cloud \u2014 resolving, reopening or deleting it changes it "
                                         "there for everyone."));
        meta->addWidget(cloud);
        metaParts.append(cloud->text());
    } else if (!comment.isInline()) {
        auto *legacy = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
        legacy->setText(tr("legacy"));
        legacy->setToolTip(tr("From the old comments sidecar \u2014 listed read-only. New comments live "
                                          "in the document text and sync with it."));
        meta->addWidget(legacy);
        metaParts.append(legacy->text());
    }
    meta->addStretch(1);
    column->addLayout(meta);
    m_meta = author;
    setProperty("metaText", metaParts.join(u' '));

    for (const DocComment::Reply &reply : comment.replies) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(6, 0, 0, 0);
        row->setSpacing(5);
        row->addWidget(new SymbolLabel(QStringLiteral("arrowshape.turn.up.left"), PanelStyle::Tone::tertiary, 10, this),
                       0, Qt::AlignTop);
        auto *stack = new QVBoxLayout;
        stack->setSpacing(2);
        auto *text = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, this);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setText(reply.text);
        stack->addWidget(text);
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        auto *who = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, this);
        who->setFont(medium);
        who->setText(reply.author);
        line->addWidget(who);
        auto *when = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
        // A date that cannot be parsed becomes an invalid QDateTime, and dateText() then falls
        // back to the reply's own text.
        when->setText(CommentsSection::dateText(InlineComments::parseDate(reply.createdText).value_or(QDateTime()),
                                                reply.createdText, now));
        line->addWidget(when);
        line->addStretch(1);
        stack->addLayout(line);
        row->addLayout(stack, 1);
        column->addLayout(row);
    }

    // An inline comment has three cases: replying shows the field, editing without a reply shows
    // neither field nor button, and otherwise the Reply button appears. Other comments get none of
    // these.
    if (comment.isInline() && replying) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        m_replyField = growingField(this, 1, 4);
        m_replyField->setPlaceholderText(tr("Reply\u2026"));
        m_replyField->setAccessibleName(QStringLiteral("Reply"));
        // Lets the card see Return and Escape before the field does, see eventFilter().
        m_replyField->installEventFilter(this);
        // The field takes the card's whole width, its buttons below it, so
        // a reply reads as it is typed instead of folding into a sliver.
        column->addWidget(new InspectorBox(m_replyField, InspectorBox::Look::text, this));
        row->addStretch(1);
        m_send = new QPushButton(tr("Send"), this);
        auto *cancel = new QPushButton(tr("Cancel"), this);
        for (QPushButton *button : {cancel, m_send}) {
            button->setFont(PanelStyle::font(button->font(), PanelStyle::TextStyle::caption));
            button->setAutoDefault(false);
            row->addWidget(button);
        }
        // The field starts empty and textChanged has not fired yet, so the button is switched off
        // by hand; from then on it follows whether the trimmed text is empty.
        m_send->setEnabled(false);
        connect(m_replyField, &QPlainTextEdit::textChanged, this,
                [this] { m_send->setEnabled(!m_replyField->toPlainText().trimmed().isEmpty()); });
        connect(m_send, &QPushButton::clicked, this,
                [this] { m_section.sendReply(m_comment, m_replyField->toPlainText()); });
        connect(cancel, &QPushButton::clicked, this, [this] { m_section.cancelReply(); });
        column->addLayout(row);
    } else if (comment.isInline() && !editing) {
        m_replyButton = new SymbolButton(QStringLiteral("arrowshape.turn.up.left"), PanelStyle::Tone::secondary, this);
        m_replyButton->setText(tr("Reply"));
        m_replyButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_replyButton->setIconSize(QSize(11, 11));
        m_replyButton->setFont(PanelStyle::font(m_replyButton->font(), PanelStyle::TextStyle::caption));
        connect(m_replyButton, &QToolButton::clicked, this, [this] { m_section.startReply(m_comment); });
        column->addWidget(m_replyButton, 0, Qt::AlignLeft);
    }
}

// No body label is made while the card is being edited, and the text is empty then.
QString CommentCard::bodyText() const { return m_body ? m_body->text() : QString(); }
QString CommentCard::metaText() const { return property("metaText").toString(); }

void CommentCard::fillMenu(QMenu &menu)
{
    const DocComment comment = m_comment;
    CommentsSection &section = m_section;
    menu.addAction(comment.resolved ? tr("Reopen") : tr("Resolve"), &section,
                   [&section, comment] { section.toggleResolved(comment); });
    // Matches the card, which opens its fields for inline comments only; resolving and deleting
    // are offered for every comment.
    if (comment.isInline()) {
        menu.addAction(tr("Edit\u2026"), &section, [&section, comment] { section.startEditing(comment); });
        menu.addAction(tr("Reply\u2026"), &section, [&section, comment] { section.startReply(comment); });
    }
    menu.addSeparator();
    menu.addAction(tr("Delete"), &section, [&section, comment] { section.remove(comment); });
}

QStringList CommentCard::menuTitles() const
{
    // Fills a menu that is never shown and reads it back. The separator counts as an action with
    // an empty title, so an open inline comment gives five entries: Resolve, Edit…, Reply…, an
    // empty one and Delete.
    QMenu menu;
    const_cast<CommentCard *>(this)->fillMenu(menu);
    QStringList titles;
    for (const QAction *action : menu.actions())
        titles.append(action->text());
    return titles;
}

void CommentCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies only to what this painter draws, the fill and the border; the labels paint
    // themselves. A resolved card's fill ends up at 0.05 * 0.7 = 0.035 of the text colour.
    painter.setOpacity(m_comment.resolved ? 0.7 : 1.0);
    QColor fill = palette().color(QPalette::Base);
    if (m_comment.resolved) {
        fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.05);
    }
    painter.setBrush(fill);
    painter.setPen(QPen(PanelStyle::separator(palette()), 1));
    // Half a pixel inwards on each side puts the 1 pixel border on whole pixels and inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void CommentCard::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the card before the release reveals nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_section.reveal(m_comment);
}

void CommentCard::contextMenuEvent(QContextMenuEvent *event)
{
    // The actions reach the card's list, never the card, which the list may
    // make again meanwhile.
    QMenu menu(this);
    fillMenu(menu);
    menu.exec(event->globalPos());
}

bool CommentCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_replyField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true keeps the key from the field, so no line break is typed, even when
        // sendReply() ignored a blank draft. With Shift the key falls through and breaks the line.
        // Other modifiers, such as the keypad's on Enter, still send.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            m_section.sendReply(m_comment, m_replyField->toPlainText());
            return true;
        }
        // Consumed as well, so Escape closes the reply and does not go on to a surrounding dialog.
        if (key->key() == Qt::Key_Escape) {
            m_section.cancelReply();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
