/*
 * Builds a fixed-width dialog around one address field and hands the address to a WebPageCapture
 * job parented to the project model. The flag m_capturing decides which controls are usable and
 * blocks a second start, while m_running points at the job so that reject() can cancel it. The
 * job's finished signal closes the sheet, after success and failure alike, and a failure text then
 * goes on to the model.
 */
#include "app/shell/capture/WebCaptureSheet.h"

#include "app/model/capture/WebPageCapture.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

WebCaptureSheet::WebCaptureSheet(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Capture Web Page"));
    setFixedWidth(440);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    auto *title = new QLabel(tr("Capture Web Page"), this);
    QFont heading = PanelStyle::font(font(), PanelStyle::TextStyle::headline);
    heading.setPointSizeF(heading.pointSizeF() * 1.15);
    title->setFont(heading);
    auto *about = new QLabel(tr("Saves a readable snapshot of the page's text into Research, with the source link and "
                                "capture date — safe from link rot, searchable like any note."),
                             this);
    about->setWordWrap(true);
    about->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
    PanelStyle::setForeground(about, PanelStyle::secondary(palette()));
    m_address = new QLineEdit(this);
    m_address->setPlaceholderText(QStringLiteral("https://…"));
    m_address->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
    connect(m_address, &QLineEdit::textChanged, this, &WebCaptureSheet::updateControls);
    // Return also reaches the dialog's default button, Capture; once m_capturing is set that
    // button is disabled, so one key press does not start two jobs.
    connect(m_address, &QLineEdit::returnPressed, this, &WebCaptureSheet::capture);
    layout->addWidget(title);
    layout->addWidget(about);
    layout->addWidget(m_address);

    auto *row = new QHBoxLayout;
    m_paste = new QPushButton(tr("Paste"), this);
    // Push buttons in a dialog are auto-default: without this, Paste would become the default
    // while focused and Return would press it instead of Capture.
    m_paste->setAutoDefault(false);
    connect(m_paste, &QPushButton::clicked, this, &WebCaptureSheet::paste);
    m_progress = new QProgressBar(this);
    // An empty range, 0 to 0, makes Qt draw a moving busy bar instead of a percentage.
    m_progress->setRange(0, 0);
    m_progress->setFixedWidth(80);
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_capture = new QPushButton(tr("Capture"), this);
    m_capture->setDefault(true);
    connect(m_capture, &QPushButton::clicked, this, &WebCaptureSheet::capture);
    row->addWidget(m_paste);
    row->addStretch(1);
    row->addWidget(m_progress);
    row->addWidget(m_cancel);
    row->addWidget(m_capture);
    layout->addLayout(row);

    // A single-line link on the clipboard is the likely page.
    const QString clip = QApplication::clipboard()->text().trimmed();
    // The text was trimmed first, so a link copied with its trailing newline still counts as one
    // line, while two links on two lines are ignored.
    if (clip.startsWith(QStringLiteral("http")) && !clip.contains(u'\n'))
        m_address->setText(clip);
    // Without a link on the clipboard textChanged has not fired yet, so this call is what turns
    // Capture off for the empty field.
    updateControls();
}

QDialog *WebCaptureSheet::create(ProjectModel &model, QWidget *parent)
{
    return new WebCaptureSheet(model, parent);
}

void WebCaptureSheet::paste()
{
    const QString clip = QApplication::clipboard()->text();
    // A null string means the clipboard holds no text, and the address already typed stays.
    if (!clip.isNull())
        m_address->setText(clip.trimmed());
}

void WebCaptureSheet::updateControls()
{
    m_address->setEnabled(!m_capturing);
    m_capture->setEnabled(!m_capturing && !m_address->text().trimmed().isEmpty());
    m_progress->setVisible(m_capturing);
}

void WebCaptureSheet::capture()
{
    // Return in the field gets here without passing the button's enabled state, so the conditions
    // are tested again; m_model is null once the project has been destroyed.
    if (m_capturing || m_address->text().trimmed().isEmpty() || !m_model)
        return;
    m_capturing = true;
    updateControls();
    // The capture belongs to the model, so that closing the sheet does not
    // stop it; it goes when it has finished.
    auto *capture = new WebPageCapture(*m_model, m_model);
    m_running = capture;
    QPointer<WebCaptureSheet> sheet(this);
    QPointer<ProjectModel> model = m_model;
    // The job can outlive the sheet, so the lambda holds guarded pointers; with the job as context
    // object, the connection ends together with it.
    connect(capture, &WebPageCapture::finished, capture, [capture, sheet, model](bool, const QString &failure) {
        // Deleted later because the job is still emitting its signal here; m_running turns null by
        // itself when it goes.
        capture->deleteLater();
        if (sheet) {
            sheet->m_capturing = false;
            sheet->accept();
        }
        // Told once the sheet is gone, so that the alert is the window's.
        if (!failure.isEmpty() && model) {
            QMetaObject::invokeMethod(
                model.data(),
                [model, failure] {
                    if (model)
                        model->presentError(failure);
                },
                Qt::QueuedConnection);
        }
    });
    capture->start(m_address->text());
}

// QDialog also routes Escape and the window's close button here, so they cancel a running job just
// as the Cancel button does.
void WebCaptureSheet::reject()
{
    // Cancel is final: nothing is filed after it, however far it got.
    if (m_running)
        m_running->cancel();
    QDialog::reject();
}

} // namespace velto
