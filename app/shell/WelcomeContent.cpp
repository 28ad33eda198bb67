#include "app/shell/WelcomeContent.h"

#include "app/shell/FilePanels.h"

#include <QLabel>
#include <QPushButton>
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

    auto *subtitle = new QLabel(QStringLiteral("Open a project, or write in a single file."), this);
    subtitle->setAlignment(Qt::AlignHCenter);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(subtitle);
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

QWidget *ShellContentFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    return m_project ? m_project->createProjectContent(model, parent) : nullptr;
}

QWidget *ShellContentFactory::createWelcomeContent(ProjectModel &, QWidget *parent)
{
    return new WelcomeContent(m_panels, parent);
}

} // namespace velto
