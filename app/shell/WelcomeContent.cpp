#include "app/shell/WelcomeContent.h"

#include "app/shell/FilePanels.h"
#include "app/model/project/ProjectModel.h"
#include "app/settings/WritingPresetRow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

WelcomeContent::WelcomeContent(FilePanels &panels, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 40);
    layout->setSpacing(10);
    layout->addStretch(2);

    auto *title = new QLabel(QStringLiteral("Velto Writer"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);

    m_subtitle = new QLabel(QStringLiteral("Open a project, or write in a single file."), this);
    m_subtitle->setAlignment(Qt::AlignHCenter);
    updateSubtitleColour();
    layout->addWidget(m_subtitle);
    layout->addSpacing(18);

    const auto addButton = [&](const QString &text, auto action) {
        auto *button = new QPushButton(text, this);
        button->setMinimumWidth(220);
        connect(button, &QPushButton::clicked, this, [this, &panels, action] { (panels.*action)(window()); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    addButton(QStringLiteral("Open Project…"), &FilePanels::presentOpenProjectPanel)->setDefault(true);
    addButton(QStringLiteral("Open File…"), &FilePanels::presentOpenFilePanel);
    addButton(QStringLiteral("New File…"), &FilePanels::presentNewFilePanel);
    layout->addStretch(3);
}

void WelcomeContent::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        updateSubtitleColour();
    QWidget::changeEvent(event);
}

void WelcomeContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        // Once the window is up, so a sheet has a window to stand over.
        QTimer::singleShot(0, this, [this] {
            if (m_shown && isVisible())
                m_shown();
        });
}

// A muted text colour drawn from the window's own text and background: the
// placeholder colour many desktop themes leave unset is unreadable on a
// dark background.
void WelcomeContent::updateSubtitleColour()
{
    const QColor text = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Window);
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    QPalette muted = m_subtitle->palette();
    muted.setColor(QPalette::WindowText, QColor(mix(text.red(), background.red()),
                                                mix(text.green(), background.green()),
                                                mix(text.blue(), background.blue())));
    m_subtitle->setPalette(muted);
}

QWidget *ShellContentFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    return m_project ? m_project->createProjectContent(model, parent) : nullptr;
}

QWidget *ShellContentFactory::createWelcomeContent(ProjectModel &model, QWidget *parent)
{
    auto *content = new WelcomeContent(m_panels, parent);
    // A fresh installation is asked once how the editor should look.
    Preferences *preferences = &model.preferences();
    content->setShownHandler([content, preferences] {
        if (!content->window()->findChild<WritingPresetChooser *>())
            WritingPresetChooser::askIfNeeded(*preferences, content->window());
    });
    return content;
}

} // namespace velto
