/*
 * Shows template categories and templates from a TemplatePicker and turns the writer's choice into
 * a new project. The picker holds the state: selection signals write the category or template ID
 * into it, and showLists() and showTemplates() rebuild the widgets from it, with m_showing holding
 * back the signals a rebuild sets off. Menu actions and imports go through the picker first, and
 * the lists are then rebuilt where their content may have changed. Creating a project or saving to
 * the cloud closes the dialog first and finishes from the event loop, working on copies and
 * guarded pointers because the dialog may be gone by then.
 */
#include "app/templatepicker/TemplatePickerDialog.h"

#include "app/templatepicker/TemplateEditorSheet.h"
#include "app/templatepicker/TemplateImportPanel.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projects/NewProjectDialog.h"
#include "app/model/projects/PanelFolders.h"
#include "app/panels/PanelWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace {

// A badge under a template: its symbol and text on a faint capsule.
class BadgeLabel final : public QWidget {
public:
    BadgeLabel(const TemplatePicker::Badge &badge, QWidget *parent) : QWidget(parent)
    {
        setToolTip(badge.help);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 6, 2);
        row->setSpacing(3);
        row->addWidget(new SymbolLabel(badge.symbol, PanelStyle::Tone::secondary, 10, this));
        auto *text = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, this);
        text->setText(badge.text);
        row->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Read from the palette at each paint, so the capsule follows a change of theme without
        // being told.
        QColor fill = PanelStyle::secondary(palette());
        fill.setAlphaF(0.12f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // A radius of half the height makes both ends half circles: a badge 18 pixels high gets a
        // radius of 9.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
};

// One template: its symbol, name, summary and badges.
QWidget *templateRow(const ProjectTemplate &t, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(10);
    // In the text's own colour: the theme's thin line symbols in the accent
    // colour all but vanish, on the highlight of the chosen row above all.
    auto *symbol = new SymbolLabel(t.systemImage, PanelStyle::Tone::primary, 22, row);
    symbol->setFixedWidth(34);
    symbol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *name = new QLabel(TemplatePicker::shownName(t), row);
    QFont bold = name->font();
    bold.setWeight(QFont::DemiBold);
    name->setFont(bold);
    text->addWidget(name);
    auto *summary = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, row);
    summary->setText(TemplatePicker::shownSummary(t));
    summary->setWordWrap(true);
    text->addWidget(summary);
    const QList<TemplatePicker::Badge> badges = TemplatePicker::badges(t);
    if (!badges.isEmpty()) {
        auto *badgeRow = new QHBoxLayout;
        badgeRow->setContentsMargins(0, 2, 0, 0);
        badgeRow->setSpacing(6);
        for (const TemplatePicker::Badge &badge : badges)
            badgeRow->addWidget(new BadgeLabel(badge, row));
        // Takes up the spare width, so the badges keep their own size and stay at the left.
        badgeRow->addStretch(1);
        text->addLayout(badgeRow);
    }
    layout->addLayout(text, 1);
    // The list paints the selection; the row lets it show through.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    return row;
}

// Returns the path for the new project, or an empty string when cancelled. The NewProjectPanel
// made here for the blank template only supplies the texts, filter, suffix and proposed name for
// the file dialog; createProject() makes another one for the chosen template once the path is
// known.
QString chooseDestinationWithPanel(QWidget *parent)
{
    NewProjectPanel panel(ProjectTemplate::blank(), {});
    QFileDialog dialog(parent, panel.title());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, panel.buttonTitle());
    dialog.setNameFilter(panel.nameFilter());
    dialog.setDefaultSuffix(panel.defaultSuffix());
    // A project is a folder: the panel must not offer to replace one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(PanelFolders::forNewProject());
    dialog.selectFile(panel.proposedName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// Answers true only if the import button itself was clicked. Cancel is the default button, so
// pressing Enter at once, like Escape or closing the box, means no.
bool confirmForeignFiltersWithAlert(QWidget *parent, const QString &name, const QStringList &filters)
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("Import Template"),
                    QObject::tr("“%1” runs Lua filters that are not part of Velto Writer:").arg(name),
                    QMessageBox::NoButton, parent);
    // The template's name becomes part of the text, and plain format shows it literally even if it
    // contains markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(filters.join(u'\n') + QStringLiteral("\n\n")
                           + QObject::tr("Pandoc runs these files as programs each time a project made from the "
                                         "template is compiled. Import it only if you trust where it came from."));
    QPushButton *import = box.addButton(QObject::tr("Import Anyway"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == import;
}

// The selected template's row keeps its own colours: the selection is a
// faint wash of the accent under it, so the symbol and the summary stay
// readable in light and dark.
void softenSelection(QListWidget &list)
{
    // Colours come from the application's palette, because after the first call the list's own
    // Highlight holds an earlier wash and would keep the old accent when the theme changes.
    QPalette palette = list.palette();
    const QPalette application = QApplication::palette(&list);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Both groups start from the active accent and differ only in strength, 0.28 against 0.18,
        // so the chosen row stays visible but weaker in an inactive window.
        QColor wash = application.color(QPalette::Active, QPalette::Highlight);
        wash.setAlphaF(group == QPalette::Active ? 0.28f : 0.18f);
        palette.setColor(group, QPalette::Highlight, wash);
        // The wash is too faint for the theme's usual highlighted text colour, which is often
        // white, so the ordinary text colour is used on it.
        palette.setColor(group, QPalette::HighlightedText, application.color(group, QPalette::Text));
    }
    list.setPalette(palette);
}

} // namespace

// softenSelection() stores fixed colours in the list's palette, so they must be worked out again
// when the application's palette changes, as on a switch from light to dark. The list is tested
// first because an event can arrive before the constructor has made it.
void TemplatePickerDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange && m_templates)
        softenSelection(*m_templates);
}

TemplatePickerDialog::TemplatePickerDialog(ProjectModel &model, Hooks hooks, QWidget *parent)
    : QDialog(parent), m_model(&model), m_hooks(std::move(hooks))
{
    setWindowTitle(tr("New Project"));
    resize(680, 480);
    setMinimumSize(600, 420);
    // The picker's error callback can be called after the model has been destroyed; the guarded
    // pointer is null by then and the error is dropped.
    QPointer<ProjectModel> guarded(&model);
    m_picker = std::make_unique<TemplatePicker>(
        m_hooks.templateFolder.isEmpty() ? TemplateStore() : TemplateStore(m_hooks.templateFolder),
        model.preferences(), [guarded](const QString &error) {
            if (guarded)
                guarded->presentError(error);
        });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = new QLabel(tr("New Project"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setContentsMargins(16, 12, 16, 12);
    column->addWidget(title);
    column->addWidget(new Divider(this));

    auto *lists = new QHBoxLayout;
    lists->setSpacing(0);
    m_categories = new QListWidget(this);
    m_categories->setFixedWidth(185);
    m_categories->setFrameShape(QFrame::NoFrame);
    m_categories->setAccessibleName(tr("Categories"));
    lists->addWidget(m_categories);
    lists->addWidget(new Divider(this, Qt::Vertical));
    m_templates = new QListWidget(this);
    m_templates->setMinimumWidth(380);
    m_templates->setFrameShape(QFrame::NoFrame);
    m_templates->setSpacing(2);
    m_templates->setContextMenuPolicy(Qt::CustomContextMenu);
    m_templates->setAccessibleName(tr("Templates"));
    softenSelection(*m_templates);
    lists->addWidget(m_templates, 1);
    auto *listArea = new QWidget(this);
    listArea->setLayout(lists);
    listArea->setMinimumHeight(360);
    column->addWidget(listArea, 1);
    column->addWidget(new Divider(this));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 10, 16, 10);
    m_import = new QPushButton(tr("Import Template…"), this);
    m_import->setToolTip(tr("Add a .veltotemplate file to My Templates"));
    // Push buttons in a dialog are auto-default, so a focused one would take over Enter. With this
    // off, Enter on the focused button still goes to the default one, "Choose…".
    m_import->setAutoDefault(false);
    connect(m_import, &QPushButton::clicked, this, &TemplatePickerDialog::importTemplates);
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    // Creating in the cloud needs the cloud account, which this build
    // has not: only the local project is offered.
    if (m_hooks.saveToCloud) {
        auto *cloud = new QPushButton(tr("Save to Velto Cloud…"), this);
        cloud->setObjectName(QStringLiteral("templateSaveToCloud"));
        connect(cloud, &QPushButton::clicked, this, &TemplatePickerDialog::saveToCloud);
        buttons->addWidget(cloud);
    }
    m_choose = new QPushButton(tr("Choose…"), this);
    m_choose->setDefault(true);
    connect(m_choose, &QPushButton::clicked, this, &TemplatePickerDialog::createProject);
    buttons->addWidget(m_choose);
    column->addLayout(buttons);

    // Clearing the list or setting its current item raises this signal too, with a null item when
    // nothing is current any more. m_showing tells a rebuild from a choice by the writer; without
    // it a rebuild would write to the picker while still reading from it.
    connect(m_categories, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (m_showing || !item)
            return;
        m_picker->setSelectedCategory(item->data(Qt::UserRole).toString());
        showTemplates();
    });
    // Only the ID is stored. The rows need no rebuild, as nothing in templateRow() depends on
    // which template is selected.
    connect(m_templates, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (!m_showing && item)
            m_picker->setSelected(item->data(Qt::UserRole).toString());
    });
    // The first press of the double click has already made the row current, so the picker knows
    // this template when createProject() asks for it.
    connect(m_templates, &QListWidget::itemDoubleClicked, this, [this] { createProject(); });
    connect(m_templates, &QListWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The menu is for the row under the pointer, which is looked up again by its ID; an empty
        // spot, or an ID the picker does not find, gives no menu. The position is in viewport
        // coordinates, so it is the viewport that maps it to the screen below.
        QListWidgetItem *item = m_templates->itemAt(at);
        const std::optional<ProjectTemplate> t =
            item ? m_picker->templateWithID(item->data(Qt::UserRole).toString()) : std::nullopt;
        if (!t)
            return;
        QMenu menu(this);
        fillMenu(menu, *t);
        menu.exec(m_templates->viewport()->mapToGlobal(at));
    });

    // Comes last because showLists() fills both list widgets and needs them to exist, and reads
    // the categories that the picker has loaded.
    m_picker->reload();
    showLists();
}

TemplatePickerDialog::~TemplatePickerDialog() = default;

// The dialog is returned without being shown. `window` owns it as its Qt parent and later becomes
// the parent of the save panel; with a null window the caller has to delete it.
QDialog *TemplatePickerDialog::create(ProjectModel &model, QWidget *window, Hooks hooks)
{
    return new TemplatePickerDialog(model, std::move(hooks), window);
}

// Rebuilds both lists from the picker, and is the call to make after anything that may add, remove
// or rename templates. showTemplates() alone is enough when just the category has changed.
void TemplatePickerDialog::showLists()
{
    m_showing = true;
    m_categories->clear();
    for (const QString &category : m_picker->categories()) {
        auto *item = new QListWidgetItem(TemplatePicker::shownCategory(category), m_categories);
        // The row shows a display name, while the picker's own key travels in UserRole, so that
        // the selection handler can hand it back unchanged.
        item->setData(Qt::UserRole, category);
        item->setSizeHint(QSize(0, 28));
        if (category == m_picker->selectedCategory())
            m_categories->setCurrentItem(item);
    }
    // Lowered before showTemplates(), which raises and lowers the flag itself. It is a plain flag
    // and not a counter, so a rebuild nested inside another would lower it too early.
    m_showing = false;
    showTemplates();
}

void TemplatePickerDialog::showTemplates()
{
    m_showing = true;
    m_templates->clear();
    for (const ProjectTemplate &t : m_picker->templatesInCategory(m_picker->selectedCategory())) {
        auto *item = new QListWidgetItem(m_templates);
        item->setData(Qt::UserRole, t.id);
        // The item has no text of its own, as a widget draws the row, so screen readers get the
        // name from here.
        item->setData(Qt::AccessibleTextRole, TemplatePicker::shownName(t));
        QWidget *row = templateRow(t, m_templates);
        // An item does not take its size from its widget. Without this hint it would be as high as
        // an empty line of text and cut the row off.
        item->setSizeHint(row->sizeHint());
        m_templates->setItemWidget(item, row);
        if (t.id == m_picker->selected())
            m_templates->setCurrentItem(item);
    }
    m_showing = false;
}

// Offers editing and removal for a template that overrides a built-in one or belongs to the
// writer, and customizing for the others. Each action captures its own copy of `t`, so it does not
// depend on the caller's object while the lists are being rebuilt.
void TemplatePickerDialog::fillMenu(QMenu &menu, const ProjectTemplate &t)
{
    connect(menu.addAction(tr("Duplicate")), &QAction::triggered, this, [this, t] {
        m_picker->duplicate(t);
        showLists();
        // Whether a sheet opens depends on the picker's editing() after the action, not on which
        // action was chosen.
        openEditSheetIfAsked();
    });
    if (t.overridesBuiltIn || t.isUserTemplate()) {
        connect(menu.addAction(tr("Edit…")), &QAction::triggered, this, [this, t] {
            m_picker->setEditing(t);
            openEditSheetIfAsked();
        });
        menu.addSeparator();
        // Both labels lead to the same remove(). The override is tested first, so a template that
        // meets both conditions offers "Reset to Built-in".
        connect(menu.addAction(t.overridesBuiltIn ? tr("Reset to Built-in") : tr("Delete Template")),
                &QAction::triggered, this, [this, t] {
                    m_picker->remove(t);
                    showLists();
                });
    } else {
        connect(menu.addAction(tr("Customize…")), &QAction::triggered, this, [this, t] {
            m_picker->customize(t);
            showLists();
            openEditSheetIfAsked();
        });
    }
}

// Opens the sheet for the template the picker names as being edited. It does nothing when there is
// none or when m_editSheet is already set, so it can follow an action that may or may not have
// started an edit.
void TemplatePickerDialog::openEditSheetIfAsked()
{
    const std::optional<ProjectTemplate> editing = m_picker->editing();
    if (!editing || m_editSheet)
        return;
    auto *sheet = new TemplateEditorSheet(
        *editing,
        [this, t = *editing](const QString &name, const QString &summary, const QString &yaml) {
            // `t` is a copy of the template as it was when the sheet opened. The answer goes back
            // to the sheet, which stays open on false; the lists are rebuilt only when the new
            // values were saved.
            const bool saved = m_picker->saveInfo(t, name, summary, yaml);
            if (saved)
                showLists();
            return saved;
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    // finished() comes after both Save and Cancel, so editing ends either way. If it stayed set, a
    // later call of this method could open a sheet for the same template again.
    connect(sheet, &QDialog::finished, this, [this] { m_picker->setEditing(std::nullopt); });
    m_editSheet = sheet;
    // open() returns at once, unlike exec(), so this method ends while the sheet is still up; that
    // is why the save callback holds its own copy of the template.
    sheet->open();
}

void TemplatePickerDialog::importTemplates()
{
    // A hook, when set, takes the place of the panel. An empty list, as after Cancel, leaves the
    // picker and the lists as they are.
    const QStringList chosen = m_hooks.chooseTemplates ? m_hooks.chooseTemplates(this) : TemplateImportPanel::choose(this);
    if (chosen.isEmpty())
        return;
    QPointer<TemplatePickerDialog> self(this);
    TemplatePicker::ConfirmForeignFilters confirm = m_hooks.confirmForeignFilters;
    // The alert is used only when no hook was given. If the dialog has gone by the time the
    // question comes up, the answer is no and no alert is shown.
    if (!confirm)
        confirm = [self](const QString &name, const QStringList &filters) {
            return self && confirmForeignFiltersWithAlert(self, name, filters);
        };
    m_picker->importTemplates(chosen, confirm);
    showLists();
}

void TemplatePickerDialog::saveToCloud()
{
    // The template and the hooks are copied before accept(), as the dialog that holds them may be
    // deleted before the timer fires. The timer's context is the application object for the same
    // reason: with the dialog as context, deleting it would cancel the call.
    const ProjectTemplate chosen = m_picker->chosenTemplate();
    const Hooks hooks = m_hooks;
    accept();
    // After the sheet has gone, so the prompt stands alone over the window.
    QTimer::singleShot(0, QCoreApplication::instance(), [hooks, chosen] {
        if (hooks.saveToCloud)
            hooks.saveToCloud(chosen);
    });
}

// Works in two stages: this part collects what is needed and closes the dialog, and the timer's
// lambda asks for a path and creates the project. The lambda must not capture `this`; the model
// and the window are held by guarded pointers, since either may be closed in between.
void TemplatePickerDialog::createProject()
{
    const ProjectTemplate chosen = m_picker->chosenTemplate();
    QPointer<ProjectModel> model = m_model;
    QWidget *window = parentWidget();
    QPointer<QWidget> guardedWindow(window);
    const Hooks hooks = m_hooks;
    accept();
    // After the sheet has gone, so the save panel stands alone over the window.
    QTimer::singleShot(0, QCoreApplication::instance(), [model, guardedWindow, hooks, chosen] {
        if (!model)
            return;
        // If the window has gone, guardedWindow is null and the panel opens without a parent.
        const QString path =
            hooks.chooseDestination ? hooks.chooseDestination(guardedWindow) : chooseDestinationWithPanel(guardedWindow);
        // The model is tested again because the panel runs its own event loop, during which the
        // window and its model can go away.
        if (path.isEmpty() || !model)
            return;
        NewProjectPanel panel(chosen, hooks.openProject);
        panel.setChosenPath(path);
        // A value in `failure` is the error text, and no value means success. The text can be
        // shown only if the model is still there after accept().
        if (const std::optional<QString> failure = panel.accept(); failure && model)
            model->presentError(*failure);
    });
}

} // namespace velto
