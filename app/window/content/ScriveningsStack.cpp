#include "app/window/content/ScriveningsStack.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/binder/BinderRowPreview.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/state/EditorConfiguration.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QString stackSectionTitle(const BinderItem &item)
{
    return BinderRowPreview::isUntitledDocument(item) ? ScriveningsStack::tr("Untitled") : item.title;
}

bool stackSectionOffersOpenAlone(const BinderItem &item)
{
    return !item.isFolder && !item.isResource && !item.children.isEmpty();
}

} // namespace

ScriveningsStack::ScriveningsStack(ProjectModel &model, Preferences &prefs, QWidget *parent)
    : QScrollArea(parent), m_model(model), m_prefs(prefs), m_content(new QWidget)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    setWidget(m_content);
}

ScriveningsStack::~ScriveningsStack()
{
    dismantle();
}

QList<QUuid> ScriveningsStack::documents() const
{
    QList<QUuid> ids;
    ids.reserve(m_sections.size());
    for (const Section &section : m_sections)
        ids.append(section.id);
    return ids;
}

const ScriveningsStack::Section *ScriveningsStack::section(const QUuid &id) const
{
    for (const Section &section : m_sections) {
        if (section.id == id)
            return &section;
    }
    return nullptr;
}

MarkdownEditor *ScriveningsStack::editorFor(const QUuid &id) const
{
    const Section *found = section(id);
    return found ? found->editor : nullptr;
}

QString ScriveningsStack::titleFor(const QUuid &id) const
{
    const Section *found = section(id);
    return found ? found->title->text() : QString();
}

QToolButton *ScriveningsStack::openAloneButtonFor(const QUuid &id) const
{
    const Section *found = section(id);
    return found ? found->openAlone : nullptr;
}

void ScriveningsStack::showDocuments(const QList<BinderItem> &items)
{
    QList<QUuid> ids;
    ids.reserve(items.size());
    for (const BinderItem &item : items)
        ids.append(item.id);
    if (ids == documents()) {
        // The same documents: titles and buttons follow the binder.
        for (qsizetype i = 0; i < items.size(); ++i)
            refreshSection(m_sections[i], items.at(i));
        return;
    }
    clear();
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    for (const BinderItem &item : items) {
        Section made = makeSection(item, m_sections.isEmpty());
        // Before the trailing stretch, which keeps short stacks at the top.
        layout->insertWidget(layout->count() - 1, made.widget);
        m_sections.append(made);
    }
    verticalScrollBar()->setValue(0);
}

ScriveningsStack::Section ScriveningsStack::makeSection(const BinderItem &item, bool first)
{
    Section section;
    section.id = item.id;
    section.widget = new QWidget(m_content);
    auto *column = new QVBoxLayout(section.widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!first) {
        auto *separator = new QFrame(section.widget);
        separator->setFrameShape(QFrame::NoFrame);
        separator->setFixedHeight(1);
        separator->setAutoFillBackground(true);
        QPalette line = separator->palette();
        QColor colour = line.color(QPalette::PlaceholderText);
        colour.setAlphaF(0.38f);
        line.setColor(QPalette::Window, colour);
        separator->setPalette(line);
        column->addWidget(separator);
    }

    auto *header = new QWidget(section.widget);
    header->setAutoFillBackground(true);
    QPalette band = header->palette();
    QColor tint = band.color(QPalette::PlaceholderText);
    tint.setAlphaF(0.07f);
    band.setColor(QPalette::Window, tint);
    header->setPalette(band);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 8, 12, 8);
    section.title = new QLabel(header);
    QFont bold = section.title->font();
    bold.setWeight(QFont::DemiBold);
    section.title->setFont(bold);
    row->addWidget(section.title);
    row->addStretch(1);
    section.openAlone = new QToolButton(header);
    section.openAlone->setText(tr("Open alone"));
    section.openAlone->setToolTip(tr("Open only this document, without its subdocuments"));
    section.openAlone->setAutoRaise(true);
    const QUuid id = item.id;
    connect(section.openAlone, &QToolButton::clicked, this, [this, id] { emit openAloneRequested(id); });
    row->addWidget(section.openAlone);
    column->addWidget(header);

    // The document opens now, on the selection change, never while laying out.
    m_model.documents().openDocumentText(item.id, m_model.fileURL(item));
    EditorInputs inputs = EditorConfiguration::build(m_prefs, m_model, item);
    inputs.fitsContent = true;
    section.editor = new MarkdownEditor(inputs, section.widget);
    DocumentViews::of(m_model).attach(*section.editor);
    section.editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    CitationTextView *text = section.editor->textView();
    text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The text's height changes with the width as well as with typing.
    connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, text,
            [text](const QSizeF &) {
                text->updateGeometry();
                if (QWidget *host = text->parentWidget())
                    host->updateGeometry();
            });
    section.editor->setAttribute(Qt::WA_Hover);
    section.editor->installEventFilter(this);
    column->addWidget(section.editor);
    refreshSection(section, item);
    return section;
}

void ScriveningsStack::refreshSection(Section &section, const BinderItem &item)
{
    section.title->setText(stackSectionTitle(item));
    section.openAlone->setVisible(stackSectionOffersOpenAlone(item));
}

bool ScriveningsStack::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::HoverLeave) {
        for (const Section &section : std::as_const(m_sections)) {
            if (watched == section.editor) {
                m_model.endQuietTyping();
                break;
            }
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScriveningsStack::clear()
{
    for (Section &section : m_sections) {
        section.editor->dismantle();
        section.widget->hide();
        section.widget->deleteLater();
    }
    m_sections.clear();
}

void ScriveningsStack::applySettings()
{
    for (Section &section : m_sections) {
        if (const std::optional<BinderItem> item = m_model.itemWithID(section.id)) {
            EditorInputs inputs = EditorConfiguration::build(m_prefs, m_model, *item);
            inputs.fitsContent = true;
            section.editor->applyInputs(inputs);
        }
    }
}

void ScriveningsStack::syncTexts()
{
    for (Section &section : m_sections)
        section.editor->syncText();
}

void ScriveningsStack::dismantle()
{
    for (Section &section : m_sections)
        section.editor->dismantle();
}

} // namespace velto
