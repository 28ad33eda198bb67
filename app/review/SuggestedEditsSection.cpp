/*
 * Lists the open suggestions of one document as cards and passes the writer's decision on each to
 * the project's suggestions. What is shown comes from refresh, which reads the records and the
 * document text, keeps the present cards when ids and text match those they were drawn for, and
 * otherwise builds them all again. It runs at once when the records change and after a short pause
 * when the text does. Reject and Accept both go through resolve, and a refusal comes back as a
 * sentence for tell.
 */
#include "app/review/SuggestedEditsSection.h"

#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/Suggestions.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/ReviewSheetParts.h"
#include "app/review/ReviewDiffText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace {

// A rounded, outlined card on the text background.
class SuggestedEditCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The pen is centred on the path, so the shape is inset by 1 to keep the whole outline inside
    // the widget.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        painter.fillPath(shape, palette().color(QPalette::Base));
        painter.setPen(QPen(PanelStyle::separator(palette()), 1));
        painter.drawPath(shape);
    }
};

// QList::value gives null for an index out of range, so such an index ends in a null button. The
// search goes by caption through all the card's descendants.
QPushButton *buttonOf(const QList<QWidget *> &cards, int card, const QString &title)
{
    if (!cards.value(card))
        return nullptr;
    for (QPushButton *button : cards.value(card)->findChildren<QPushButton *>())
        if (button->text() == title)
            return button;
    return nullptr;
}

} // namespace

SuggestedEditsSection::SuggestedEditsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent)
    : QWidget(parent), m_model(model), m_document(documentID)
{
    // A modal box until another handler is assigned; resolve also copes with an empty one and then
    // says nothing.
    tell = [this](const QString &sentence) {
        QMessageBox box(QMessageBox::Information, tr("Suggested Edit"), sentence, QMessageBox::Ok, window());
        box.exec();
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_heading = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    m_heading->setWordWrap(true);
    column->addWidget(m_heading);
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(8);
    column->addLayout(m_cards);

    // Drawn again after edits settle, not on every keystroke.
    auto *timer = new QTimer(this);
    // Each tick restarts the wait: ticks at 0, 50 and 100 ms lead to one refresh at about 220 ms.
    timer->setSingleShot(true);
    timer->setInterval(120);
    connect(timer, &QTimer::timeout, this, &SuggestedEditsSection::refresh);
    connect(&m_model.editTicker(), &EditTicker::tickChanged, timer, qOverload<>(&QTimer::start));
    connect(&ProjectReview::of(m_model).suggestions(), &ProjectSuggestions::suggestionsChanged, this,
            &SuggestedEditsSection::refresh);
    refresh();
}

QPushButton *SuggestedEditsSection::acceptButton(int card) const
{
    // The caption is looked up in the ReviewSheetParts translation context, not this class's, and
    // must equal the text on the button exactly.
    return buttonOf(m_cardWidgets, card, QCoreApplication::translate("ReviewSheetParts", "Accept"));
}

QPushButton *SuggestedEditsSection::rejectButton(int card) const
{
    return buttonOf(m_cardWidgets, card, QCoreApplication::translate("ReviewSheetParts", "Reject"));
}

void SuggestedEditsSection::resolve(const QUuid &id, bool accept)
{
    // An empty result means the decision went through; a value is the reason it was refused.
    if (const std::optional<QString> refused = ProjectReview::of(m_model).suggestions().resolve(id, accept)) {
        if (tell)
            tell(*refused);
    }
}

void SuggestedEditsSection::refresh()
{
    const QList<Suggestion> open =
        ReviewDiffText::openSuggestions(ProjectReview::of(m_model).suggestions().suggestions(), m_document);
    const QString text = m_model.documentText(m_document);
    QList<QUuid> ids;
    for (const Suggestion &s : open)
        ids.append(s.id);
    setVisible(!open.isEmpty());
    // The text counts as well as the ids, because an edit can remove or bring back a passage and
    // so switch Accept off or on while the same records stay open.
    if (ids == m_shown && text == m_shownFor && m_cardWidgets.size() == open.size())
        return;
    m_shown = ids;
    m_shownFor = text;
    m_heading->setText(tr("%n suggested edit(s) kept beside the text", nullptr, int(open.size())));
    // A click on a card's own button can lead back here through suggestionsChanged, so the cards
    // are deleted later, not while that button is still emitting.
    for (QWidget *card : std::as_const(m_cardWidgets))
        card->deleteLater();
    m_cardWidgets.clear();
    for (const Suggestion &suggestion : open) {
        auto *card = new SuggestedEditCard(this);
        auto *inside = new QVBoxLayout(card);
        inside->setContentsMargins(9, 9, 9, 9);
        inside->setSpacing(5);
        inside->addWidget(ReviewSheetParts::changeDiffLabel(suggestion.quote, suggestion.replacement, card));
        if (!suggestion.rationale.isEmpty()) {
            auto *why = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, card);
            why->setWordWrap(true);
            why->setMaximumLines(3);
            why->setText(suggestion.rationale);
            inside->addWidget(why);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        if (!suggestion.author.isEmpty()) {
            auto *author = new QLabel(suggestion.author, card);
            QFont medium = PanelStyle::font(font(), PanelStyle::TextStyle::caption2);
            medium.setWeight(QFont::Medium);
            author->setFont(medium);
            PanelStyle::setForeground(author, QColor(TrackedDiff::authorColorHex(suggestion.author)));
            author->setToolTip(tr("Suggested by %1").arg(suggestion.author));
            row->addWidget(author);
        }
        row->addStretch(1);
        const auto [reject, accept] = ReviewSheetParts::decisionButtons(card, row);
        const bool found = SuggestionFile::passageIn(text, suggestion).has_value();
        accept->setEnabled(found);
        accept->setToolTip(found ? tr("Write the proposal in place of the passage")
                                 : tr("The passage is no longer in the text"));
        reject->setToolTip(tr("Leave the text as it is"));
        // Copied for the handlers, which outlive this loop and the list it walks.
        const QUuid id = suggestion.id;
        connect(reject, &QPushButton::clicked, this, [this, id] { resolve(id, false); });
        connect(accept, &QPushButton::clicked, this, [this, id] { resolve(id, true); });
        inside->addLayout(row);
        m_cards->addWidget(card);
        m_cardWidgets.append(card);
    }
}

void SuggestedEditsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // With the same ids and text, refresh would keep the cards built under the old palette;
        // forgetting the text of a non-empty document makes it build them again.
        m_shownFor.clear();
        refresh();
    }
}

} // namespace velto
