/*
 * The sheet is a view over a DOILookupSession, which holds the input, the BibTeX, the status and
 * the Zotero choice. Widget signals write into the session or start its actions, and its changed
 * signal brings control back to refresh, which copies the whole state into the widgets. Since that
 * copying could itself look like an edit, refresh blocks signals or relies on a signal that only
 * user edits emit. The first time it is shown, the sheet offers the clipboard text to the session.
 */
#include "app/panels/references/DOILookupSheet.h"

#include "app/model/bibliography/ReferenceSheets.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/references/ReferenceStatusLine.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

DOILookupSheet::DOILookupSheet(ProjectModel &model, const ReferenceServices &services, QWidget *parent)
    : QDialog(parent), m_session(new DOILookupSession(model, services, this))
{
    setWindowTitle(tr("Add Reference from DOI"));
    setFixedWidth(500);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);
    // Keeps the dialog at its layout's size hint, so it grows and shrinks as the preview box is
    // shown or hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    auto *title = new ToneLabel(Tone::primary, TextStyle::headline, this);
    title->setText(tr("Add Reference from DOI"));
    auto *explanation = new ToneLabel(Tone::secondary, TextStyle::callout, this);
    explanation->setText(m_session->explanation());
    explanation->setWordWrap(true);
    // The sheet's 500 less the two side margins of 18 leaves 464. A fixed width gives the wrapped
    // text a definite height, which the fixed-size layout depends on.
    explanation->setFixedWidth(500 - 36);
    header->addWidget(title);
    header->addWidget(explanation);
    column->addLayout(header);

    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    m_input = new QLineEdit(this);
    m_input->setPlaceholderText(QStringLiteral("10.1029/2023JB027890"));
    m_input->installEventFilter(this);
    m_lookUp = new QPushButton(tr("Look Up"), this);
    // Push buttons in a dialog are auto-default, and one with the focus would take over as the
    // default button; switching that off here and on Close leaves the role to Add to Bibliography.
    m_lookUp->setAutoDefault(false);
    m_spinner = new QProgressBar(this);
    m_spinner->setRange(0, 0); // indeterminate
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(36, 6);
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(m_lookUp);
    inputRow->addWidget(m_spinner);
    column->addLayout(inputRow);

    m_status = new ReferenceStatusLine(this);
    m_status->setFixedWidth(500 - 36);
    column->addWidget(m_status);

    m_previewBox = new QWidget(this);
    auto *previewColumn = new QVBoxLayout(m_previewBox);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->setSpacing(5);
    auto *previewLabel = new ToneLabel(Tone::secondary, TextStyle::caption, m_previewBox);
    QFont semibold = previewLabel->font();
    semibold.setWeight(QFont::DemiBold);
    semibold.setCapitalization(QFont::AllUppercase);
    previewLabel->setFont(semibold);
    previewLabel->setText(tr("Preview"));
    m_preview = new QPlainTextEdit(m_previewBox);
    m_preview->setFont(PanelStyle::monospaced(font(), TextStyle::callout));
    m_preview->setFixedHeight(170);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setTabChangesFocus(true);
    previewColumn->addWidget(previewLabel);
    previewColumn->addWidget(m_preview);
    column->addWidget(m_previewBox);
    stylePreview();

    auto *buttons = new QHBoxLayout;
    m_zotero = new QCheckBox(tr("Also add to Zotero"), this);
    m_zotero->setToolTip(tr("Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ \"Allow other "
                            "applications on this computer to communicate with Zotero\" must be on)"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    m_add = new QPushButton(tr("Add to Bibliography"), this);
    m_add->setDefault(true);
    buttons->addWidget(m_zotero);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(m_add);
    column->addLayout(buttons);

    // textEdited is emitted for typing but not for setText, so refresh can fill the field without
    // writing back into the session.
    connect(m_input, &QLineEdit::textEdited, m_session, &DOILookupSession::setInput);
    connect(m_lookUp, &QPushButton::clicked, m_session, &DOILookupSession::lookUp);
    // Unlike textEdited above, textChanged also fires for changes made in code, which is why
    // refresh blocks the preview's signals when it sets the text.
    connect(m_preview, &QPlainTextEdit::textChanged, this, [this] { m_session->setBibTeX(m_preview->toPlainText()); });
    connect(m_zotero, &QCheckBox::toggled, m_session, &DOILookupSession::setAlsoSendToZotero);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, m_session, &DOILookupSession::addToBibliography);
    connect(m_session, &DOILookupSession::changed, this, &DOILookupSheet::refresh);
    // Puts the widgets into the session's initial state, as no changed signal has reached the
    // sheet yet.
    refresh();
}

QDialog *DOILookupSheet::create(ProjectModel &model, QWidget *window)
{
    // The services are built from the preferences as they stand now, when the sheet is created.
    return new DOILookupSheet(model, ReferenceServices::fromPreferences(model.preferences()), window);
}

void DOILookupSheet::refresh()
{
    // Writing only on a difference matters while the writer is typing: setText would move the
    // cursor to the end of the field.
    if (m_input->text() != m_session->input())
        m_input->setText(m_session->input());
    m_lookUp->setEnabled(m_session->canLookUp());
    m_spinner->setVisible(m_session->isLooking());
    m_status->show(m_session->message(), m_session->isError());
    m_previewBox->setVisible(!m_session->bibtex().isEmpty());
    // setPlainText resets the cursor and the undo history, so text that already matches is left
    // alone. When the writer's own edit leads back here, the two are normally equal and typing
    // goes on undisturbed.
    if (m_preview->toPlainText() != m_session->bibtex()) {
        const QSignalBlocker blocker(m_preview);
        m_preview->setPlainText(m_session->bibtex());
    }
    {
        // Without the blocker, a changed check mark would emit toggled and call the session again
        // in the middle of a refresh.
        const QSignalBlocker blocker(m_zotero);
        m_zotero->setChecked(m_session->alsoSendToZotero());
    }
    m_add->setEnabled(m_session->canAdd());
}

void DOILookupSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A widget can get several show events, for instance after being hidden and shown again. The
    // flag limits the prefill to the first, so later clipboard contents don't replace what was
    // entered.
    if (m_prefilled)
        return;
    m_prefilled = true;
    m_input->setFocus();
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        m_session->prefill(clipboard->text());
}

bool DOILookupSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the field looks up (also while "Look Up" is off); it never
    // reaches "Add to Bibliography".
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_session->lookUp();
            // Returning true consumes the key; otherwise the dialog would go on to press its
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The style sheet contains fixed colour values, so it doesn't follow a switch between light and
// dark and has to be built again.
void DOILookupSheet::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        stylePreview();
}

void DOILookupSheet::stylePreview()
{
    // The text background with a thin outline and rounded corners, in the
    // palette of the moment (light or dark).
    QColor outline = PanelStyle::separator(palette());
    // HexArgb keeps the outline's transparency, which the plain name() used for the background
    // would drop.
    m_preview->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; "
                                            "border-radius: 6px; padding: 6px; }")
                                 .arg(palette().color(QPalette::Base).name(), outline.name(QColor::HexArgb)));
}

} // namespace velto
