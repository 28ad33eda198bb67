/*
 * Builds a modal sheet that shows a quoted passage and returns the comment typed under it. The
 * usual way in is the static ask, which puts the sheet on the stack, hooks onCommit to a local
 * variable and blocks in exec. The text box drives the Add button through canAdd, and both the
 * button and Ctrl+Return end in commit, which hands over the text and accepts. Cancel and Escape
 * share cancel, which hands over nothing and rejects.
 */
#include "app/review/NewCommentSheet.h"

#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace {

// The rounded, outlined box on the text background around the comment.
class CommentSheetBox final : public QWidget {
public:
    CommentSheetBox(QWidget *child, QWidget *parent) : QWidget(parent)
    {
        auto *inside = new QVBoxLayout(this);
        inside->setContentsMargins(5, 5, 5, 5);
        inside->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(palette().color(QPalette::Base));
        painter.setPen(QPen(PanelStyle::separator(palette()), 1));
        // A one-pixel pen is centred on its path, so the rectangle is pulled in by half a pixel on
        // each side. For a box 90 high the path runs from 0.5 to 89.5 and the stroke fills exactly
        // 0 to 90; without the inset its outer half would be clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

class CommentQuoteBar final : public QWidget {
public:
    explicit CommentQuoteBar(QWidget *parent) : QWidget(parent) { setFixedWidth(2); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), PanelStyle::accent(palette())); }
};

} // namespace

NewCommentSheet::NewCommentSheet(const QString &quote, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Add Comment"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(380);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);
    auto *title = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, this);
    title->setText(tr("Add Comment"));
    column->addWidget(title);

    m_quoteRow = new QWidget(this);
    auto *quoteRow = new QHBoxLayout(m_quoteRow);
    quoteRow->setContentsMargins(0, 0, 0, 0);
    quoteRow->setSpacing(6);
    quoteRow->addWidget(new CommentQuoteBar(m_quoteRow));
    m_quote = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, m_quoteRow);
    m_quote->setWordWrap(true);
    m_quote->setTextFormat(Qt::PlainText);
    // Three lines at most: a long passage is cut short.
    const QFontMetrics metrics(m_quote->font());
    QString shown = quote;
    // The elision below measures the passage as one run of text, so line breaks become spaces
    // first; a passage of many short lines would otherwise need more than three rows.
    shown.replace(u'\n', u' ');
    // The sheet is 380 wide; less two margins of 18, the bar of 2 and the gap of 6, a row has 336
    // pixels. Counting 330 for each of three rows, 990 in all, leaves a little room for what word
    // wrap wastes at line ends. The height limit below cuts off whatever still spills into a
    // fourth row.
    m_quote->setText(metrics.elidedText(shown, Qt::ElideRight, 3 * 330));
    m_quote->setMaximumHeight(3 * metrics.lineSpacing() + 2);
    quoteRow->addWidget(m_quote, 1);
    m_quoteRow->setVisible(!quote.isEmpty());
    column->addWidget(m_quoteRow);

    m_body = new QPlainTextEdit(this);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setBackgroundVisible(false);
    m_body->viewport()->setAutoFillBackground(false);
    m_body->setTabChangesFocus(true);
    m_body->setAccessibleName(QStringLiteral("Comment"));
    m_body->setFont(PanelStyle::font(m_body->font(), PanelStyle::TextStyle::callout));
    auto *box = new CommentSheetBox(m_body, this);
    box->setFixedHeight(90);
    column->addWidget(box);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // take over Return from Add.
    cancelButton->setAutoDefault(false);
    m_add = new QPushButton(tr("Add"), this);
    m_add->setDefault(true);
    // The body starts empty and textChanged has not fired yet, so the first state is set by hand.
    m_add->setEnabled(false);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_add);
    column->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &NewCommentSheet::cancel);
    connect(m_add, &QPushButton::clicked, this, &NewCommentSheet::commit);
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] { m_add->setEnabled(canAdd(m_body->toPlainText())); });
}

bool NewCommentSheet::canAdd(const QString &body) { return !body.trimmed().isEmpty(); }
// Asks whether the row would show if the sheet did, so the answer is right even before the sheet
// is on screen, when isVisible would be false.
bool NewCommentSheet::showsQuote() const { return m_quoteRow->isVisibleTo(this); }
QString NewCommentSheet::shownQuote() const { return m_quote->text(); }

void NewCommentSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_body->setFocus(Qt::OtherFocusReason);
}

void NewCommentSheet::commit()
{
    // Ctrl+Return comes here without going through the button, so the button's state is checked
    // again and a blank comment is never handed over.
    if (!m_add->isEnabled())
        return;
    if (onCommit)
        onCommit(m_body->toPlainText());
    accept();
}

void NewCommentSheet::cancel()
{
    if (onCancel)
        onCancel();
    reject();
}

void NewCommentSheet::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handling of Escape would call reject directly and onCancel would not run.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    // Ctrl+Return adds (Return starts a new line in the comment).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ControlModifier)) {
        commit();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The answer is filled only by onCommit, so a cancelled sheet leaves it without a value. Capturing
// it by reference is sound because exec does not return until the sheet has closed, and both live
// in this call.
std::optional<QString> NewCommentSheet::ask(const QString &quote, QWidget *parent)
{
    NewCommentSheet sheet(quote, parent);
    std::optional<QString> answer;
    sheet.onCommit = [&answer](const QString &body) { answer = body; };
    sheet.exec();
    return answer;
}

} // namespace velto
