/*
 * Shows the project settings as five tabbed pages over one working copy and writes that copy back
 * only on Save. The constructor loads the draft from the model before it builds the pages, and
 * each page takes a reference to it, so edits on different pages gather in the same object. The
 * tab bar drives the page stack by index. The selected tab is the exception to the working copy:
 * it goes to the preferences on each switch and so survives Cancel.
 */
#include "app/window/settings/ProjectSettingsSheet.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projectsettings/ProjectSettingsSaving.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/settings/CanvasSettingsTab.h"
#include "app/window/settings/CompileSettingsTab.h"
#include "app/window/settings/EditorSettingsTab.h"
#include "app/window/settings/JournalSettingsTab.h"
#include "app/window/settings/WorkflowSettingsTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace velto {

namespace {

// Wraps a page so that it scrolls vertically only. The page follows the width of the viewport,
// which lets its captions wrap, and the scroll area takes ownership of it through setWidget.
QScrollArea *scrolled(QWidget *page, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // These are the widget's own margins and add to those of its layout, which is why a tab can
    // set its layout's margins to zero.
    page->setContentsMargins(20, 20, 20, 20);
    scroll->setWidget(page);
    return scroll;
}

} // namespace

// The order must match the tab labels and the pages added in the constructor, since all three are
// joined by index alone: "canvas" is 2 here, in the bar and in the stack.
const QStringList &ProjectSettingsSheet::tabIdentifiers()
{
    static const QStringList identifiers{QStringLiteral("workflow"), QStringLiteral("editor"), QStringLiteral("canvas"),
                                         QStringLiteral("compile"), QStringLiteral("journal")};
    return identifiers;
}

ProjectSettingsSheet::ProjectSettingsSheet(ProjectModel &model, QWidget *parent)
    : QDialog(parent), m_model(&model), m_draft(ProjectSettingsSaving::load(model))
{
    setWindowTitle(tr("Project Settings"));
    setFixedSize(620, 560);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new QLabel(tr("Project Settings"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 3);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setContentsMargins(16, 16, 16, 6);
    outer->addWidget(title);

    m_tabs = new QTabBar(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    for (const QString &label : {tr("Workflow"), tr("Editor"), tr("Canvas"), tr("Compile"), tr("Journal")})
        m_tabs->addTab(label);
    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(16, 4, 16, 0);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    outer->addLayout(tabRow);
    outer->addWidget(new Divider(this));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(scrolled(new WorkflowSettingsTab(m_draft, this), m_pages));
    m_pages->addWidget(scrolled(new EditorSettingsTab(m_draft, this), m_pages));
    m_pages->addWidget(scrolled(new CanvasSettingsTab(model, m_draft, this), m_pages));
    m_pages->addWidget(scrolled(new CompileSettingsTab(model, m_draft, *this), m_pages));
    m_pages->addWidget(scrolled(new JournalSettingsTab(model, m_draft, this), m_pages));
    outer->addWidget(m_pages, 1);
    outer->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(14, 14, 14, 14);
    footer->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    // Without this, Cancel would become the default button while it has focus, and Enter would
    // press it instead of Save.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    auto *saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &ProjectSettingsSheet::save);
    footer->addWidget(saveButton);
    outer->addLayout(footer);

    // The remembered tab; an unknown one shows the Workflow tab.
    const QString stored =
        model.preferences().stringValue(QString::fromLatin1(tabPreference), QStringLiteral("workflow"));
    // A stored "journal" gives 4; a text not in the list gives -1, which is raised to 0.
    const int index = std::max<int>(0, int(tabIdentifiers().indexOf(stored)));
    m_tabs->setCurrentIndex(index);
    // Set by hand, because the bar's signal is connected only afterwards. That order also keeps
    // restoring the tab from writing the preference again.
    m_pages->setCurrentIndex(index);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        m_pages->setCurrentIndex(tab);
        if (m_model && tab >= 0 && tab < tabIdentifiers().size())
            m_model->preferences().setString(QString::fromLatin1(tabPreference), tabIdentifiers().at(tab));
    });
}

void ProjectSettingsSheet::save()
{
    // A field being edited hands its text over before the copy is saved.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    // The pointer turns null if the model is destroyed while the sheet is open; nothing is written
    // then and the sheet just closes.
    if (m_model)
        ProjectSettingsSaving::save(*m_model, m_draft, m_toolFilesEdited);
    accept();
}

// Returns the sheet without showing it. The window becomes its parent and deletes it along with
// itself if it still exists.
QDialog *ProjectSettingsSheet::create(ProjectModel &model, QWidget *window)
{
    return new ProjectSettingsSheet(model, window);
}

} // namespace velto
