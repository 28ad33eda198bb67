/*
 * Stands in for a research file that is not on disk and offers ways to bring it back. Locating
 * asks m_choose for a path, hands it to ResearchRelink::restore for the entry in m_item, then
 * emits recheckRequested; the second button emits the same signal at once. The widget does not
 * look at the disk itself, so its host has to answer the signal by checking again and changing the
 * view.
 */
#include "app/reading/research/MissingFileNote.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/panels/PanelStyle.h"
#include "app/reading/research/ResearchRelink.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

MissingFileNote::MissingFileNote(ProjectModel &model, const QUuid &item, QWidget *parent)
    : QWidget(parent), m_model(model), m_item(item), m_icon(new QLabel(this)),
      m_text(new QLabel(tr("File is missing from the project folder."), this))
{
    setObjectName(QStringLiteral("missingFileNote"));
    // Stays in use until setFileChooser replaces it. An empty string from the chooser counts as
    // cancelled.
    m_choose = [this](const QString &title) { return QFileDialog::getOpenFileName(this, title); };
    m_text->setAlignment(Qt::AlignCenter);
    // In a shared project, why the file is not here when the server has
    // none either.
    if (const std::optional<QString> reason = model.syncHost().notOnServerText(item)) {
        m_text->setText(*reason);
        m_text->setWordWrap(true);
        // A centred label does not grow to its wrapped height by itself.
        m_text->setFixedWidth(400);
        // The text, the wrapping and the width have to be set before this, since the height is
        // worked out from them.
        m_text->setMinimumHeight(m_text->heightForWidth(400));
    }
    auto *locate = new QPushButton(tr("Locate File…"), this);
    locate->setObjectName(QStringLiteral("locateFile"));
    locate->setAutoDefault(false);
    locate->setToolTip(tr("Choose the file on this computer; a copy goes back where this entry expects it"));
    auto *checkAgain = new QPushButton(tr("Downloading? Check Again"), this);
    checkAgain->setObjectName(QStringLiteral("checkAgain"));
    checkAgain->setFlat(true);
    checkAgain->setCursor(Qt::PointingHandCursor);
    checkAgain->setAutoDefault(false);
    checkAgain->setFont(PanelStyle::font(checkAgain->font(), PanelStyle::TextStyle::caption));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(locate, 0, Qt::AlignHCenter);
    column->addWidget(checkAgain, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(locate, &QPushButton::clicked, this, &MissingFileNote::locateFile);
    connect(checkAgain, &QPushButton::clicked, this, &MissingFileNote::recheckRequested);
    applyColours();
}

void MissingFileNote::locateFile()
{
    // The entry may have been deleted while the note was up; then there is no title to show and
    // nothing to restore.
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    if (!item || !m_choose)
        return;
    const QString chosen = m_choose(tr("Locate %1").arg(u'“' + item->title + u'”'));
    if (chosen.isEmpty())
        return;
    // The restore comes before the signal, so the host's new look at the disk happens after it.
    ResearchRelink::restore(m_model, m_item, chosen);
    emit recheckRequested();
}

void MissingFileNote::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

// The icon is a pixmap with its colour drawn in, so a switch between light and dark needs it drawn
// again.
void MissingFileNote::applyColours()
{
    m_icon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("questionmark.folder"), PanelStyle::tertiary(palette()),
                                               36, devicePixelRatioF()));
    PanelStyle::setForeground(m_text, PanelStyle::secondary(palette()));
}

} // namespace velto
