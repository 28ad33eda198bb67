/*
 * Builds a banner with a mode picker over a text browser and fills the browser with HTML made from
 * the document's current text and open suggestions. Everything shown comes from refresh, which
 * runs at the end of construction and again on an edit tick, a suggestion change, a font size or
 * zoom preference, a palette change or a new mode. It reads text and suggestions afresh from the
 * model each time, so the only state of its own is the mode. Done merely clears a flag in the
 * shared window state.
 */
#include "app/review/ReviewDiffView.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/panels/PanelWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velto {

ReviewDiffView::ReviewDiffView(ProjectModel &model, const QUuid &documentID, QWidget *parent)
    : QWidget(parent), m_model(model), m_document(documentID)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("reviewDiffBanner"));
    banner->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    row->addWidget(new SymbolLabel(QStringLiteral("eye"), PanelStyle::Tone::orange, 14, banner));
    auto *note = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, banner);
    note->setText(tr("Reviewing changes \u2014 read-only. Accept or reject in the inspector."));
    row->addWidget(note);
    row->addStretch(1);
    m_picker = new QComboBox(banner);
    // The picker's rows follow allModes, and both directions of the mapping rely on that: the row
    // index is looked up in the list here, and setMode finds the row again with indexOf.
    for (const ReviewDiffText::Mode mode : ReviewDiffText::allModes())
        m_picker->addItem(ReviewDiffText::title(mode));
    m_picker->setToolTip(tr("All Markup shows the diff; No Markup shows the result if accepted; Original "
                                        "shows the text as it reads now."));
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_picker->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    connect(m_picker, &QComboBox::currentIndexChanged, this,
            [this](int index) { setMode(ReviewDiffText::allModes().value(index)); });
    row->addWidget(m_picker);
    auto *done = new QPushButton(tr("Done"), banner);
    done->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    ReviewWindowState *state = &ProjectReview::of(m_model).windowState();
    // The window state is the connection's context object, so the connection ends with it and the
    // captured pointer is not used afterwards. This view is not touched by the handler.
    connect(done, &QPushButton::clicked, state, [state] { state->setReviewingChanges(false); });
    row->addWidget(done);
    column->addWidget(banner);
    column->addWidget(new Divider(this));

    m_text = new QTextBrowser(this);
    m_text->setFrameShape(QFrame::NoFrame);
    // A click on a link must not navigate the browser away from the document's text.
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(16);
    column->addWidget(m_text, 1);

    connect(&m_model.editTicker(), &EditTicker::tickChanged, this, &ReviewDiffView::refresh);
    connect(&ProjectReview::of(m_model).suggestions(), &ProjectSuggestions::suggestionsChanged, this,
            &ReviewDiffView::refresh);
    // Preference keys are matched by part of their name, so a new key that affects the text size
    // has to contain one of these two words to redraw the view.
    connect(&m_model.preferences(), &Preferences::valueChanged, this, [this](const QString &key) {
        if (key.contains(QLatin1String("FontSize")) || key.contains(QLatin1String("Zoom")))
            refresh();
    });
    refresh();
}

// Uses the same selection as refresh. It does not check that a passage can still be found in the
// text, so the view can be wanted for a document in which nothing ends up marked.
bool ReviewDiffView::hasOpenSuggestions(ProjectModel &model, const QUuid &documentID)
{
    return !ReviewDiffText::openSuggestions(ProjectReview::of(model).suggestions().suggestions(), documentID)
                .isEmpty();
}

void ReviewDiffView::setMode(ReviewDiffText::Mode mode)
{
    if (mode == m_mode)
        return;
    // Set before the picker is moved: setCurrentIndex emits currentIndexChanged, which calls
    // setMode again, and that inner call must find the mode already equal and return. When the
    // user made the choice, the picker is on that row already and emits nothing.
    m_mode = mode;
    m_picker->setCurrentIndex(int(ReviewDiffText::allModes().indexOf(mode)));
    refresh();
}

QString ReviewDiffView::shownText() const { return m_text->toPlainText(); }

// Rebuilds colours, font and content in one go. The palettes are set on the child widgets only, so
// this view gets no PaletteChange of its own from here and changeEvent does not call back in a
// loop.
void ReviewDiffView::refresh()
{
    QPalette page = m_text->palette();
    const bool dark = PanelStyle::isDark(palette());
    const QColor ground = dark ? QColor(0x1A, 0x1A, 0x1A) : QColor(0xFC, 0xFC, 0xFC);
    page.setColor(QPalette::Base, ground);
    page.setColor(QPalette::Text, dark ? QColor(0xEC, 0xEC, 0xEC) : QColor(0x1D, 0x1D, 0x1F));
    m_text->setPalette(page);
    // The banner is not kept as a member; it is found by the object name given in the constructor,
    // and the two names must stay the same.
    if (QWidget *banner = findChild<QWidget *>(QStringLiteral("reviewDiffBanner"))) {
        QPalette tinted = banner->palette();
        QColor orange = PanelStyle::orange(palette());
        const QColor window = palette().color(QPalette::Window);
        // Eight parts of orange in a hundred over the window colour, channel by channel: orange
        // 1.0 over window 0.5 gives 0.08 + 0.46 = 0.54. The result is opaque.
        tinted.setColor(QPalette::Window,
                        QColor::fromRgbF(float(orange.redF() * 0.08 + window.redF() * 0.92),
                                         float(orange.greenF() * 0.08 + window.greenF() * 0.92),
                                         float(orange.blueF() * 0.08 + window.blueF() * 0.92)));
        banner->setPalette(tinted);
    }
    QFont font = m_text->font();
    font.setPointSizeF(ReviewDiffText::reviewPointSize(m_model.preferences()));
    m_text->document()->setDefaultFont(font);

    const QString text = m_model.documentText(m_document);
    const QList<Suggestion> open =
        ReviewDiffText::openSuggestions(ProjectReview::of(m_model).suggestions().suggestions(), m_document);
    // Read before setHtml, which replaces the content and returns the view to the top.
    const int scroll = m_text->verticalScrollBar() ? m_text->verticalScrollBar()->value() : 0;
    QString html;
    switch (m_mode) {
    case ReviewDiffText::Mode::allMarkup:
        html = ChangeDiff::richText(ReviewDiffText::markedUp(text, open), page, ground);
        break;
    case ReviewDiffText::Mode::final:
        // Escaping comes before the line breaks are put in; the other way round the break tags
        // would themselves be escaped and show as text.
        html = ReviewDiffText::accepted(text, open).toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
        break;
    case ReviewDiffText::Mode::original:
        html = text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
        break;
    }
    // Lines 4 points apart.
    m_text->setHtml(QStringLiteral("<div style=\"line-height:%1px\">%2</div>")
                        .arg(int(QFontMetricsF(font).height() + 4))
                        .arg(html));
    // Keeps the reader's place across redraws. If the new content is shorter, the scroll bar
    // limits the value to its new maximum.
    m_text->verticalScrollBar()->setValue(scroll);
}

void ReviewDiffView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

} // namespace velto
