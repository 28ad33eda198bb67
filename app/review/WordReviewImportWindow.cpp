#include "app/review/WordReviewImportWindow.h"

#include "app/model/review/WordReviewImport.h"
#include "app/panels/PanelStyle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

WordReviewImportWindow::WordReviewImportWindow(WordReviewImport &import, QWidget *parent)
    : QDialog(parent), m_import(&import)
{
    setWindowTitle(tr("Import Review from Word"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 130);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setText(tr("Importing the review in \u201C%1\u201D").arg(import.fileName()));
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    auto *buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // The window opens while the writer may still be pressing keys meant
    // for the file panel: Return and Space never reach Cancel by
    // themselves. Return is no button's, and the window itself takes the
    // focus when it opens; Tab reaches Cancel, Escape cancels.
    m_cancel->setAutoDefault(false);
    m_cancel->setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_title);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // Cancel, Escape and closing the window all stop the import.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_import)
            m_import->cancel();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&import, &WordReviewImport::progressChanged, this, &WordReviewImportWindow::refresh);
    connect(&import, &WordReviewImport::finished, this, &QDialog::close);
    refresh();
}

void WordReviewImportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

QString WordReviewImportWindow::statusText() const { return m_status->text(); }

void WordReviewImportWindow::refresh()
{
    if (!m_import)
        return;
    m_status->setText(m_import->stageText());
    const bool counting = m_import->stage() == WordReviewImport::Stage::placing && m_import->total() > 0;
    m_bar->setRange(0, counting ? int(m_import->total()) : 0);
    if (counting)
        m_bar->setValue(int(m_import->done()));
    m_cancel->setEnabled(m_import->canCancel());
}

} // namespace velto
