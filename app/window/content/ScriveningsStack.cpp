#include "app/window/content/ScriveningsStack.h"

#include "app/model/project/ShownNames.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/binder/BinderRowPreview.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/state/EditorConfiguration.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velto {

namespace {

// Built ahead of the screen (above and below), in screens; and how far away
// a built section may be before it goes.
constexpr int aheadScreens = 1;
constexpr int keptScreens = 3;
// A document's length when only its word count is known, or nothing.
constexpr double unitsPerWord = 6.0;
constexpr qint64 unknownUnits = 2000;
// Until a section was measured: about 70 characters to a line of 22 pixels,
// with room between paragraphs.
constexpr double guessedPixelsPerUnit = 0.36;
// What a section coming into view may spend laying out its text at once.
constexpr int sectionLayoutBudgetMs = 20;

QString stackSectionTitle(const BinderItem &item, const BinderItem &root)
{
    return BinderRowPreview::isUntitledDocument(item) ? ScriveningsStack::tr("Untitled")
                                                      : ShownNames::binderTitle(item, root);
}

bool stackSectionOffersOpenAlone(const BinderItem &item)
{
    return !item.isFolder && !item.isResource && !item.children.isEmpty();
}

EditorInputs stackEditorInputs(Preferences &prefs, ProjectModel &model, const BinderItem &item)
{
    EditorInputs inputs = EditorConfiguration::build(prefs, model, item);
    inputs.fitsContent = true;
    return inputs;
}

} // namespace

ScriveningsStack::ScriveningsStack(ProjectModel &model, Preferences &prefs, QWidget *parent)
    : QAbstractScrollArea(parent), m_model(model), m_prefs(prefs)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(24);
    // Below a short stack the window shows, as it would under a column.
    viewport()->setBackgroundRole(QPalette::NoRole);
    // A section that is not built yet shows the text it will show once it
    // is: a reveal scrolls there, builds it and asks again.
    connect(&NotificationBus::instance(), &NotificationBus::revealInEditor, this, [this](const QVariant &object) {
        if (!NotificationBus::instance().isFor(&m_model, window() && window()->isActiveWindow()))
            return;
        const QVariantMap request = object.toMap();
        const QUuid id(request.value(QStringLiteral("doc")).toString());
        const int index = indexOf(id);
        if (index < 0 || m_entries.at(index).section.widget || !isVisible())
            return;
        if (!revealDocument(id))
            return;
        QTimer::singleShot(0, this, [this, object] {
            NotificationBus::instance().postFor(&m_model, NotificationBus::Name::RevealInEditor, object);
        });
    });
    // A field of a section taking the keyboard (its find bar, under its
    // text) comes into view, with the caret that marks what it finds.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !viewport()->isAncestorOf(now))
            return;
        for (const Entry &entry : std::as_const(m_entries)) {
            MarkdownEditor *editor = entry.section.editor;
            if (!editor || !editor->isAncestorOf(now))
                continue;
            if (editor->textView()->isAncestorOf(now) || now == editor->textView())
                return;
            // After the section took the bar's height.
            QPointer<MarkdownEditor> guard(editor);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    revealCaret(guard, true);
            });
            return;
        }
    });
}

ScriveningsStack::~ScriveningsStack()
{
    dismantle();
}

QList<QUuid> ScriveningsStack::documents() const
{
    QList<QUuid> ids;
    ids.reserve(m_entries.size());
    for (const BinderItem &item : m_items)
        ids.append(item.id);
    return ids;
}

int ScriveningsStack::indexOf(const QUuid &id) const
{
    // A list that waits for the stack to show has no entries yet.
    if (m_entriesPending)
        return -1;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == id)
            return int(i);
    }
    return -1;
}

int ScriveningsStack::indexOfWidget(const QObject *widget) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).section.widget == widget)
            return int(i);
    }
    return -1;
}

MarkdownEditor *ScriveningsStack::editorFor(const QUuid &id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : m_entries.at(index).section.editor;
}

QString ScriveningsStack::titleFor(const QUuid &id) const
{
    const int index = indexOf(id);
    return index < 0 ? QString() : stackSectionTitle(m_items.at(index), m_model.root());
}

QToolButton *ScriveningsStack::openAloneButtonFor(const QUuid &id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : m_entries.at(index).section.openAlone;
}

int ScriveningsStack::builtSections() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const Entry &entry) { return entry.section.widget != nullptr; }));
}

int ScriveningsStack::sectionWidth() const
{
    return viewport()->width();
}

ScriveningsStack::Scale ScriveningsStack::estimateScale() const
{
    Scale scale;
    scale.fixed = m_fixedPart > 0 ? m_fixedPart : fontMetrics().height() + 17;
    scale.perUnit = m_measuredUnits > 0 ? m_measuredPixels / m_measuredUnits : guessedPixelsPerUnit;
    // Learned at another width: a narrower column takes more lines.
    if (m_estimateWidth > 0 && sectionWidth() > 0 && sectionWidth() != m_estimateWidth)
        scale.perUnit *= double(m_estimateWidth) / double(sectionWidth());
    return scale;
}

int ScriveningsStack::estimateFor(const Entry &entry, const Scale &scale)
{
    return ScriveningsGeometry::estimate(entry.characters, scale.fixed, scale.perUnit);
}

void ScriveningsStack::reestimate()
{
    const Scale scale = estimateScale();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!m_geometry.isMeasured(int(i)))
            m_geometry.setEstimate(int(i), estimateFor(m_entries.at(i), scale));
    }
}

void ScriveningsStack::showDocuments(const HeldItems &items)
{
    if (m_opening != m_model.projectOpenGeneration()) {
        clear();
        m_opening = m_model.projectOpenGeneration();
    }
    if (m_entriesPending) {
        // Listed while hidden and never shown: the new list replaces it.
        m_entriesPending = false;
        m_items = {};
    }
    bool same = items.size() == m_items.size();
    for (qsizetype i = 0; same && i < items.size(); ++i)
        same = items.at(i).id == m_items.at(i).id;
    if (same) {
        // The same documents: titles and buttons follow the binder.
        m_items = items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (m_entries.at(i).section.widget)
                refreshSection(m_entries[i].section, items.at(i));
        }
        return;
    }
    QList<QUuid> ids;
    ids.reserve(items.size());
    for (const BinderItem &item : items)
        ids.append(item.id);
    // Documents added to or taken out of the list shown (a new document in
    // the folder): the others keep their sections, heights and the place
    // looked at, and only a new section on screen is built.
    const std::optional<QList<int>> kept = ScriveningsGeometry::keptInOrder(documents(), ids);
    if (!kept && !isVisible() && items.size() > entriesMadeWithTheShow) {
        // A new long list for a stack not on screen (the window that opens
        // on a large folder, before its content shows): its entries are
        // made on the turn after it shows, not on the one that built the
        // window, and not with the show, which arrives with the rest of
        // what the window's opening left for the next turn.
        clear();
        m_items = items;
        m_entriesPending = true;
        return;
    }
    QList<Entry> before;
    if (kept)
        before = std::exchange(m_entries, {});
    else
        clear();
    m_items = items;
    // Only what is already known: no file is read for a section not shown.
    m_entries.reserve(items.size());
    QList<int> estimates;
    estimates.reserve(items.size());
    const Scale scale = estimateScale();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const BinderItem &item = items.at(i);
        const int old = kept ? kept->at(i) : -1;
        if (old >= 0) {
            Entry entry = std::move(before[old]);
            before[old] = Entry{};
            if (entry.section.widget)
                refreshSection(entry.section, item);
            estimates.append(0);
            m_entries.append(std::move(entry));
            continue;
        }
        Entry entry;
        if (const std::optional<QString> open = m_model.documents().text(item.id))
            entry.characters = open->size();
        else if (const std::optional<int> words = m_model.cachedWordCount(item))
            entry.characters = qint64(*words * unitsPerWord);
        else
            entry.characters = unknownUnits;
        estimates.append(estimateFor(entry, scale));
        m_entries.append(std::move(entry));
    }
    if (kept) {
        for (Entry &gone : before)
            dropSection(gone.section);
        m_geometry.carryOver(*kept, estimates);
        relayout();
    } else {
        m_geometry.reset(estimates);
        m_adjusting = true;
        updateScrollRange();
        verticalScrollBar()->setValue(0);
        m_adjusting = false;
    }
    updateSections();
}

void ScriveningsStack::build(int index)
{
    Entry &entry = m_entries[index];
    const BinderItem &item = m_items.at(index);
    Section section;
    section.id = item.id;
    section.widget = new QWidget(viewport());
    auto *column = new QVBoxLayout(section.widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (index > 0) {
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

    // The document opens now, as its section comes into view, never while
    // laying out or painting.
    m_model.documents().openDocumentText(item.id, m_model.fileURL(item));
    section.editor = new MarkdownEditor(stackEditorInputs(m_prefs, m_model, item), section.widget);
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
    // The caret stays on screen as the writer types or moves it.
    QPointer<MarkdownEditor> guard(section.editor);
    connect(text, &QTextEdit::cursorPositionChanged, this, [this, guard] {
        QTimer::singleShot(0, this, [this, guard] {
            if (guard)
                revealCaret(guard);
        });
    });
    section.editor->setAttribute(Qt::WA_Hover);
    section.editor->installEventFilter(this);
    column->addWidget(section.editor);
    refreshSection(section, item);
    entry.section = section;
    entry.characters = text->editorText().size();

    section.widget->setGeometry(0, m_geometry.top(index) - verticalScrollBar()->value(), sectionWidth(),
                                m_geometry.height(index));
    section.widget->show();
    section.widget->installEventFilter(this);
    // Laid out at its width now, so that its first height is its own, not
    // an estimate; a long text finishes on idle and is measured again.
    section.widget->layout()->activate();
    text->editorLayout()->layoutPendingBlocks(sectionLayoutBudgetMs);
    measure(index);
}

void ScriveningsStack::measure(int index)
{
    Entry &entry = m_entries[index];
    QWidget *widget = entry.section.widget;
    if (!widget)
        return;
    const int width = sectionWidth();
    if (widget->width() != width)
        widget->resize(width, widget->height());
    const int height = widget->sizeHint().height();
    const int fixed = height - entry.section.editor->sizeHint().height();
    if (!m_geometry.isMeasured(index)) {
        // What this section teaches about the others' heights.
        if (index > 0)
            m_fixedPart = fixed;
        if (m_estimateWidth != width) {
            m_estimateWidth = width;
            m_measuredUnits = 0;
            m_measuredPixels = 0;
        }
        m_measuredUnits += double(std::max<qint64>(entry.characters, 1));
        m_measuredPixels += double(std::max(height - fixed, 0));
    }
    m_geometry.setMeasured(index, height);
}

void ScriveningsStack::refreshSection(Section &section, const BinderItem &item)
{
    section.title->setText(stackSectionTitle(item, m_model.root()));
    section.openAlone->setVisible(stackSectionOffersOpenAlone(item));
}

bool ScriveningsStack::mayRelease(const Entry &entry) const
{
    const Section &section = entry.section;
    if (!section.widget)
        return false;
    if (section.widget->isAncestorOf(QApplication::focusWidget()))
        return false;
    CitationTextView *text = section.editor->textView();
    // Its edits stay undoable, and a composition is never cut short.
    return !text->canUndo() && !text->canRedo() && !text->hasMarkedText();
}

void ScriveningsStack::release(int index)
{
    dropSection(m_entries[index].section);
    // Its last height stays the guess for it.
    m_geometry.forgetMeasure(index);
}

void ScriveningsStack::dropSection(Section &section)
{
    if (!section.widget)
        return;
    section.editor->dismantle();
    section.widget->removeEventFilter(this);
    section.widget->hide();
    section.widget->deleteLater();
    section = Section{};
}

void ScriveningsStack::updateScrollRange()
{
    const int page = viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(std::max(page, 1));
    bar->setRange(0, std::max(0, m_geometry.total() - page));
}

void ScriveningsStack::placeSections()
{
    const int scroll = verticalScrollBar()->value();
    const int width = sectionWidth();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        QWidget *widget = m_entries.at(i).section.widget;
        if (!widget)
            continue;
        const QRect wanted(0, m_geometry.top(int(i)) - scroll, width, m_geometry.height(int(i)));
        if (widget->geometry() != wanted)
            widget->setGeometry(wanted);
    }
}

void ScriveningsStack::relayout()
{
    m_adjusting = true;
    updateScrollRange();
    verticalScrollBar()->setValue(m_geometry.anchoredPosition(viewport()->height()));
    m_adjusting = false;
    placeSections();
}

void ScriveningsStack::updateSections()
{
    if (!isVisible() || m_entries.isEmpty() || viewport()->height() <= 0)
        return;
    const int page = viewport()->height();
    // Each section built may change the heights, and with them what the
    // screen meets: build until it is all there.
    for (int round = 0; round < 64; ++round) {
        const int scroll = verticalScrollBar()->value();
        const auto [first, last] = m_geometry.sectionsMeeting(scroll, scroll + page);
        int missing = -1;
        for (int i = first; i <= last && missing < 0; ++i) {
            if (!m_entries.at(i).section.widget)
                missing = i;
        }
        if (missing < 0)
            break;
        build(missing);
        relayout();
    }
    const int scroll = verticalScrollBar()->value();
    const auto [keepFirst, keepLast] =
        m_geometry.sectionsMeeting(scroll - keptScreens * page, scroll + page + keptScreens * page);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if ((i < keepFirst || i > keepLast) && mayRelease(m_entries.at(i)))
            release(int(i));
    }
    if (!m_aheadQueued) {
        m_aheadQueued = true;
        // After the events waiting now (the next keys, the next scroll step).
        QTimer::singleShot(0, this, [this] {
            m_aheadQueued = false;
            buildAhead();
        });
    }
}

void ScriveningsStack::buildAhead()
{
    if (!isVisible() || m_entries.isEmpty())
        return;
    const int page = viewport()->height();
    const int scroll = verticalScrollBar()->value();
    const auto [first, last] =
        m_geometry.sectionsMeeting(scroll - aheadScreens * page, scroll + page + aheadScreens * page);
    // One section a turn, nearest the screen first (below before above).
    const int below = m_geometry.indexAt(scroll + page - 1);
    for (int distance = 0; distance <= std::max(last - below, below - first); ++distance) {
        for (const int i : {below + distance, below - distance - 1}) {
            if (i < first || i > last || m_entries.at(i).section.widget)
                continue;
            build(i);
            relayout();
            if (!m_aheadQueued) {
                m_aheadQueued = true;
                QTimer::singleShot(0, this, [this] {
                    m_aheadQueued = false;
                    buildAhead();
                });
            }
            return;
        }
    }
}

void ScriveningsStack::scrollContentsBy(int, int)
{
    if (m_adjusting)
        return;
    m_geometry.anchorAt(verticalScrollBar()->value());
    placeSections();
    updateSections();
}

void ScriveningsStack::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_entries.isEmpty())
        return;
    reestimate();
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        measure(int(i));
    relayout();
    updateSections();
}

void ScriveningsStack::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (!m_entriesPending) {
        updateSections();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_entriesPending || !isVisible())
                return;
            const HeldItems items = m_items;
            m_entriesPending = false;
            m_items = {};
            showDocuments(items);
        },
        Qt::QueuedConnection);
}

bool ScriveningsStack::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::HoverLeave) {
        for (const Entry &entry : std::as_const(m_entries)) {
            if (watched == entry.section.editor) {
                m_model.endQuietTyping();
                break;
            }
        }
    } else if (type == QEvent::LayoutRequest) {
        // Before the section lays itself out: its new height first, so its
        // editor is never squeezed into the old one.
        const int index = indexOfWidget(watched);
        if (index >= 0) {
            const int before = m_geometry.height(index);
            measure(index);
            if (m_geometry.height(index) != before)
                relayout();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void ScriveningsStack::revealCaret(MarkdownEditor *editor, bool fieldFirst)
{
    // The writer is in this section: its text, or its find bar, whose
    // matches move the caret while the field keeps the keyboard.
    const QWidget *focus = QApplication::focusWidget();
    CitationTextView *text = editor->textView();
    if (!focus || !editor->isAncestorOf(focus) || !viewport()->isAncestorOf(editor))
        return;
    const QRect caret = text->cursorRect();
    const QPoint top = text->viewport()->mapTo(viewport(), caret.topLeft());
    const ScriveningsGeometry::Span caretSpan{top.y(), top.y() + caret.height()};
    constexpr int margin = 24;
    QScrollBar *bar = verticalScrollBar();
    if (focus == text || text->isAncestorOf(focus)) {
        bar->setValue(ScriveningsGeometry::positionShowing(bar->value(), viewport()->height(), margin, caretSpan));
        return;
    }
    const int fieldTop = focus->mapTo(viewport(), QPoint(0, 0)).y();
    const ScriveningsGeometry::Span field{fieldTop, fieldTop + focus->height()};
    bar->setValue(fieldFirst
                      ? ScriveningsGeometry::positionShowing(bar->value(), viewport()->height(), margin, field, caretSpan)
                      : ScriveningsGeometry::positionShowing(bar->value(), viewport()->height(), margin, caretSpan, field));
}

MarkdownEditor *ScriveningsStack::revealDocument(const QUuid &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return nullptr;
    verticalScrollBar()->setValue(m_geometry.top(index));
    if (!m_entries.at(index).section.widget) {
        if (!isVisible())
            return nullptr;
        m_geometry.anchorAt(m_geometry.top(index));
        build(index);
        relayout();
        updateSections();
    }
    return m_entries.at(index).section.editor;
}

void ScriveningsStack::clear()
{
    for (Entry &entry : m_entries)
        dropSection(entry.section);
    m_entries.clear();
    m_items = {};
    m_entriesPending = false;
    m_geometry.reset({});
    m_adjusting = true;
    updateScrollRange();
    m_adjusting = false;
}

void ScriveningsStack::applySettings()
{
    bool built = false;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (!entry.section.widget)
            continue;
        if (const std::optional<BinderItem> item = m_model.itemWithID(m_items.at(i).id)) {
            entry.section.editor->applyInputs(stackEditorInputs(m_prefs, m_model, *item));
            built = true;
        }
    }
    if (!built)
        return;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        measure(int(i));
    relayout();
}

void ScriveningsStack::syncTexts()
{
    for (Entry &entry : m_entries) {
        if (entry.section.editor)
            entry.section.editor->syncText();
    }
}

void ScriveningsStack::dismantle()
{
    for (Entry &entry : m_entries) {
        if (entry.section.editor)
            entry.section.editor->dismantle();
    }
}

} // namespace velto
