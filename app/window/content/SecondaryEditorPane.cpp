/*
 * Shows one binder item at a time in a stacked body that holds an editor, a blank widget and, for
 * a research file, a reading pane. showDocument() records the identifier and the project opening;
 * applySettings() then looks the item up and switches page, bars, editor inputs, title and header
 * together. A settings change and a new document therefore take the same path.
 */
#include "app/window/content/SecondaryEditorPane.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/reading/view/ReadingPane.h"
#include "app/window/content/EditorBars.h"
#include "app/window/state/EditorConfiguration.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

SecondaryEditorPane::SecondaryEditorPane(ProjectModel &model, Preferences &prefs, const Clock &clock,
                                         FormatBarPlacement placementDefault, const QString &closeHelp,
                                         QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(prefs), m_header(new QWidget(this)), m_title(new QLabel(m_header)),
      m_body(new QStackedWidget(this)), m_editor(new MarkdownEditor(EditorInputs{}, m_body))
{
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(10, 5, 10, 5);
    headerLayout->setSpacing(6);
    QFont titleFont = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    titleFont.setWeight(QFont::Medium);
    m_title->setFont(titleFont);
    m_title->setTextFormat(Qt::PlainText);
    // The ignored width keeps a long title from widening the pane; the label takes what the close
    // button leaves.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *close = new QToolButton(m_header);
    close->setAutoRaise(true);
    close->setIcon(QIcon::fromTheme(QStringLiteral("dialog-close")));
    close->setToolTip(closeHelp);
    close->setAccessibleName(closeHelp);
    connect(close, &QToolButton::clicked, this, &SecondaryEditorPane::closeRequested);
    headerLayout->addWidget(m_title, 1);
    headerLayout->addWidget(close);
    m_header->setAutoFillBackground(true);
    m_header->setObjectName(QStringLiteral("secondaryPaneHeader"));

    DocumentViews::of(model).attach(*m_editor);
    // Order matters: applySettings() selects these two pages by index, 0 for the editor and 1 for
    // the blank widget.
    m_body->addWidget(m_editor);
    m_body->addWidget(new QWidget(m_body)); // a missing document leaves the pane empty

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    m_bars = new EditorBars(model, prefs, clock, placementDefault, *layout, *m_body, *this);
    updateHeaderColour();
}

QString SecondaryEditorPane::title() const
{
    return m_title->text();
}

void SecondaryEditorPane::showDocument(const QUuid &id)
{
    // The same identifier counts as already shown only within one project opening.
    if (id == m_document && m_opening == m_model.projectOpenGeneration())
        return;
    m_document = id;
    m_opening = m_model.projectOpenGeneration();
    applySettings();
}

void SecondaryEditorPane::setQuoteTarget(const std::optional<QUuid> &document)
{
    // Kept even without a reading pane, since applySettings() hands it to the next one it creates.
    m_quoteTarget = document;
    if (m_reading)
        m_reading->setTargetDocument(document);
}

void SecondaryEditorPane::applySettings()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    // A research file is read here: the reading pane brings its own header
    // with its close button.
    if (item && item->isResource && !item->isFolder) {
        // Empties the editor and its bars behind the reading pane, so neither stays with the
        // previous document.
        m_bars->showDocument(std::nullopt);
        m_editor->applyInputs(EditorInputs{});
        m_title->setText(item->title);
        // A settings change on the same file keeps the pane there is; a different item gets a new
        // one.
        if (!m_reading || m_reading->item() != item->id) {
            delete m_reading;
            ReadingPane::Options options;
            options.targetDocument = m_quoteTarget;
            options.close = [this] { emit closeRequested(); };
            m_reading = new ReadingPane(m_model, item->id, std::move(options), m_body);
            m_body->addWidget(m_reading);
        }
        m_body->setCurrentWidget(m_reading);
        m_header->hide();
        return;
    }
    m_header->show();
    if (m_reading) {
        // Deferred deletion lets the reading pane finish a handler of its own that may have led
        // here; the pointer is cleared at once, so the next research file gets a new pane.
        m_reading->deleteLater();
        m_reading = nullptr;
    }
    // Research files have returned above, so what arrives here is a missing item or a folder; only
    // the folder has a title to show.
    if (!item || item->isFolder || item->isResource) {
        m_bars->showDocument(std::nullopt);
        m_title->setText(item ? ShownNames::binderTitle(*item, m_model.root()) : QString());
        m_editor->applyInputs(EditorInputs{});
        m_body->setCurrentIndex(1);
        return;
    }
    m_title->setText(item->title);
    m_editor->applyInputs(EditorConfiguration::build(m_prefs, m_model, *item));
    m_bars->showDocument(item);
    m_body->setCurrentIndex(0);
}

void SecondaryEditorPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        updateHeaderColour();
}

void SecondaryEditorPane::updateHeaderColour()
{
    // The pane's own palette tells the appearance; the header's holds the bar colour.
    const QPalette &appearance = palette();
    const QColor bar = PanelStyle::editorBar(appearance);
    QPalette header = m_header->palette();
    // Sets the palette only when the colour differs, so repeated palette or style events don't
    // restyle the header for nothing.
    if (header.color(QPalette::Window) != bar) {
        header.setColor(QPalette::Window, bar);
        m_header->setPalette(header);
    }
    PanelStyle::setForeground(m_title, PanelStyle::secondary(appearance));
}

} // namespace velto
