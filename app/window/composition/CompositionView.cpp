/*
 * Lays out the writing room: the backdrop with the header, the editor and the bottom bar on it,
 * and the sprint pill above them. The model's signals and the preferences lead to three
 * refreshers: applySettings() gives the editor a fresh configuration, refresh() renews the titles,
 * and refreshTarget() the word count and target. All three read m_docID, so it has to be set
 * before they run. Leaving is only asked for, through leaveRequested; the owner decides what
 * happens.
 */
#include "app/window/composition/CompositionView.h"

#include "app/model/project/ShownNames.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bars/StatusBarTexts.h"
#include "app/editor/bars/TargetGlyph.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/editor/display/GoToMenu.h"
#include "app/model/composition/CompositionBackground.h"
#include "app/model/composition/CompositionRoom.h"
#include "app/model/composition/CompositionSettings.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/WritingStatsStore.h"
#include "app/model/targets/SprintController.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/targets/SprintPill.h"
#include "app/panels/targets/TargetsPopover.h"
#include "app/window/composition/CompositionBackdrop.h"
#include "app/window/composition/CompositionEditorInputs.h"
#include "app/window/composition/CompositionSettingsMenu.h"
#include "app/window/inspectors/InspectorView.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

namespace CS = CompositionSettings;

// A one-line text cut at its head when it does not fit, so the document's
// own title at the end stays in sight.
class HeadElidedLabel final : public ToneLabel {
public:
    using ToneLabel::ToneLabel;
    void setFullText(const QString &text)
    {
        // The full text is kept apart from the one shown, so widening the label can bring back
        // what was cut.
        m_full = text;
        fit();
    }
    const QString &fullText() const { return m_full; }
    // With no minimum width a long path is cut short and does not force the window wider.
    QSize minimumSizeHint() const override { return QSize(0, ToneLabel::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ToneLabel::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        // "Part One, Chapter 3" may become "…Chapter 3". The width is kept from going below zero
        // when the margins are wider than the label.
        const QString shown = fontMetrics().elidedText(m_full, Qt::ElideLeft, std::max(0, contentsRect().width()));
        // Setting the text can start a new layout and another resize, which comes back here, so an
        // unchanged text is not set again.
        if (shown != text())
            setText(shown);
        // The tooltip appears only when something was cut.
        setToolTip(shown == m_full ? QString() : m_full);
    }
    QString m_full;
};

// The line between the writing column and the bar, at 40 % of a divider.
class FaintDivider final : public QWidget {
public:
    explicit FaintDivider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor line = PanelStyle::separator(palette());
        // Scales the divider's own alpha and does not replace it: 0.5 becomes 0.2.
        line.setAlphaF(line.alphaF() * 0.4f);
        QPainter(this).fillRect(rect(), line);
    }
};

QToolButton *barButton(const QString &symbol, const QString &tip, QWidget *parent)
{
    auto *button = new SymbolButton(symbol, PanelStyle::Tone::secondary, parent);
    button->setToolTip(tip);
    // The button shows a symbol and no words, so the tip also serves as its name for screen
    // readers.
    button->setAccessibleName(tip);
    return button;
}

QString imageFilter()
{
    QStringList patterns;
    // The list comes from the image formats Qt can read here, in the form "*.png *.jpg", so the
    // dialog offers what can be loaded.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QObject::tr("Pictures (%1)").arg(patterns.join(u' '));
}

} // namespace

CompositionView::CompositionView(ProjectModel &model, Preferences &prefs, const QUuid &docID, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(prefs), m_docID(docID)
{
    setObjectName(QStringLiteral("compositionRoom"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_backdrop = new CompositionBackdrop(prefs, this);
    outer->addWidget(m_backdrop);

    // The column sits on the backdrop, whose children are drawn over the paper and picture it
    // paints.
    auto *column = new QVBoxLayout(m_backdrop);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new HeadElidedLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, m_backdrop);
    header->setAlignment(Qt::AlignCenter);
    header->setContentsMargins(24, 16, 24, 8);
    // refresh() and headerText() cast m_header back without a check, so it has to remain a
    // HeadElidedLabel.
    m_header = header;
    column->addWidget(m_header);

    QPointer<CompositionView> self(this);
    const auto leave = [self] {
        // The editor calls this from its own Escape handling. Emitting from the event loop lets
        // that call finish before the room is taken down.
        QTimer::singleShot(0, self, [self] {
            if (self)
                emit self->leaveRequested();
        });
    };
    m_editor = new MarkdownEditor(CompositionEditorInputs::build(prefs, model, docID, leave), m_backdrop);
    column->addWidget(m_editor, 1);
    column->addWidget(new FaintDivider(m_backdrop));

    auto *bar = new QWidget(m_backdrop);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 6, 16, 6);
    QPointer<ProjectModel> guarded(&model);
    // The binder is read through the guarded pointer when the button asks for it, so the list is
    // current, and empty once the model is gone.
    m_goTo = new GoToPopUpButton(
        QString(), [guarded] { return guarded ? guarded->root().children : QList<BinderItem>(); },
        [guarded](const QUuid &id) {
            // Picking a document changes only the model's selection. CompositionHost hears of it
            // and calls showDocument(), so the room does not switch by itself.
            if (guarded)
                guarded->setEditorSelection({id});
        },
        bar);
    row->addWidget(m_goTo);
    row->addStretch(1);
    m_words = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, bar);
    m_words->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));
    row->addWidget(m_words);
    row->addSpacing(10);
    m_target = new QToolButton(bar);
    m_target->setAutoRaise(true);
    m_target->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_target->setIconSize(QSize(11, 11));
    m_target->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));
    connect(m_target, &QToolButton::clicked, this, &CompositionView::showTargets);
    row->addWidget(m_target);
    // Tied to the room's zoom key, so zooming here leaves the ordinary editor's setting alone.
    m_zoom = new ZoomControl(prefs, bar, CS::key(CS::Keys::zoom));
    m_zoom->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    row->addWidget(m_zoom);
    m_inspector = barButton(QStringLiteral("info.circle"), tr("Show the inspector"), bar);
    connect(m_inspector, &QToolButton::clicked, this, &CompositionView::showInspector);
    row->addWidget(m_inspector);

    CompositionSettingsMenu::Hooks hooks;
    // Looks the document up at the time of the call, so the menu follows a switch of document. A
    // missing model, room or item gives the default kind.
    hooks.documentKind = [guarded, self] {
        if (!guarded || !self)
            return CS::DocumentKind{};
        const std::optional<BinderItem> item = guarded->itemWithID(self->m_docID);
        return item ? CS::DocumentKind{item->isBib(), item->isMetadata(), item->isTypst()} : CS::DocumentKind{};
    };
    hooks.showTargets = [self] {
        if (self)
            self->showTargets();
    };
    hooks.chooseBackgroundPicture = [self] {
        if (self)
            self->chooseBackgroundPicture();
    };
    hooks.removeBackgroundPicture = [self] {
        if (self)
            self->removeBackgroundPicture();
    };
    m_settings = barButton(QStringLiteral("slider.horizontal.3"), tr("Focus, typewriter, markup, and full screen"), bar);
    m_menu = new CompositionSettingsMenu(prefs, std::move(hooks), m_settings);
    // The menu opens above the button, which stays a plain symbol like its
    // neighbours (a menu of its own would draw an arrow beside it).
    connect(m_settings, &QToolButton::clicked, this, [this] {
        const QSize size = m_menu->sizeHint();
        // Lines up the right edges and puts the menu's foot on the button's top. For a button 24
        // wide and a menu of 260 x 500 the corner is at (-236, -500) from the button.
        const QPoint corner = m_settings->mapToGlobal(QPoint(m_settings->width() - size.width(), -size.height()));
        m_menu->popup(corner);
    });
    // Held by the room too, so the Full Screen shortcut works with the menu closed.
    addAction(m_menu->fullScreenAction());
    row->addWidget(m_settings);
    auto *escape = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, bar);
    escape->setText(tr("esc to exit"));
    row->addWidget(escape);
    column->addWidget(bar);

    // A running writing sprint floats over the room at its foot.
    new SprintPill(SprintController::shared(), this);

    // The first tick starts a wait of 150 ms and the ticks within it are absorbed. The wait is not
    // restarted, so the count also moves on during steady typing, at most once per wait.
    connect(&model.editTicker(), &EditTicker::tickChanged, this, [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(150, this, [this] {
            m_refreshQueued = false;
            refreshTarget();
        });
    });
    // Text that arrives from elsewhere is brought into the editor here; local typing is already in
    // it.
    connect(&model.remoteTextTicker(), &EditTicker::tickChanged, this, [this] {
        if (m_editor)
            m_editor->syncText();
    });
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        // A changed binder can alter both titles and settings, so "root" stands in both tests.
        if (name == u"root" || name == u"projectTarget") {
            refresh();
        }
        if (name == u"isTrackingChanges" || name == u"activeRevisionPass" || name == u"root"
            || name == u"editorSpanStyles")
            applySettings();
    });
    connect(&model.statsStore(), &WritingStatsStore::statsChanged, this, &CompositionView::refreshTarget);
    // Every setting change reaches the room's editor once the change is done.
    connect(&prefs, &Preferences::valueChanged, this, [this] {
        // The first change queues one update, and further changes before it runs find the flag
        // already set and add none.
        if (std::exchange(m_applyQueued, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the update, so a setting changed while it runs queues another
                // one.
                m_applyQueued = false;
                applySettings();
            },
            Qt::QueuedConnection);
    });
    m_backdrop->loadBackgroundImage();
    refresh();
}

CompositionView::~CompositionView()
{
    // The popovers work on this room's document and hang on its buttons, so they are closed before
    // the room goes.
    if (m_targets)
        m_targets->close();
    if (m_inspectorPopover)
        m_inspectorPopover->close();
}

void CompositionView::showDocument(const QUuid &docID)
{
    // CompositionHost calls this on each update while the room shows, also when only the binder
    // changed, so the same document has to cost nothing.
    if (docID == m_docID)
        return;
    m_docID = docID;
    applySettings();
    refresh();
}

void CompositionView::applySettings()
{
    if (!m_editor)
        return;
    QPointer<CompositionView> self(this);
    // applyInputs() gets a complete new configuration, so the leave function has to be given
    // again, or Escape in the editor would lose it. It defers the signal just as the one made in
    // the constructor does.
    m_editor->applyInputs(CompositionEditorInputs::build(m_prefs, m_model, m_docID, [self] {
        QTimer::singleShot(0, self, [self] {
            if (self)
                emit self->leaveRequested();
        });
    }));
}

void CompositionView::refresh()
{
    static_cast<HeadElidedLabel *>(m_header)->setFullText(CompositionRoom::breadcrumb(m_model, m_docID));
    const std::optional<BinderItem> item = m_model.itemWithID(m_docID);
    // A document that is no longer in the binder leaves the button without a title.
    m_goTo->setText(item ? ShownNames::binderTitle(*item, m_model.root()) : QString());
    refreshTarget();
}

void CompositionView::refreshTarget()
{
    // A document without a count is shown as having zero words.
    const qint64 words = m_model.wordCount(m_docID).value_or(0);
    QString count = StatusBarTexts::wordText(words);
    // The dot is added only when there is a reading time to follow it.
    if (const QString reading = StatusBarTexts::readingTimeText(words); !reading.isEmpty())
        count += QStringLiteral(" \u00B7 ") + reading;
    m_words->setText(count);
    const std::optional<CompositionRoom::Target> target = CompositionRoom::currentTarget(m_model, m_docID);
    // Without a target the glyph is drawn at 0.0, and the button invites the user to set one.
    m_target->setIcon(TargetGlyph::icon(target ? CompositionRoom::targetFraction(*target) : 0.0, palette(), 11));
    if (target) {
        m_target->setText(CompositionRoom::targetText(*target));
        PanelStyle::setForeground(m_target, PanelStyle::secondary(palette()));
        m_target->setToolTip(CompositionRoom::targetHelp(*target));
    } else {
        m_target->setText(tr("Set target"));
        PanelStyle::setForeground(m_target, PanelStyle::tertiary(palette()));
        m_target->setToolTip(tr("Set a writing target"));
    }
}

QString CompositionView::headerText() const
{
    return static_cast<const HeadElidedLabel *>(m_header)->fullText();
}

QString CompositionView::targetText() const
{
    return m_target->text();
}

void CompositionView::changeEvent(QEvent *event)
{
    // The icon and the text colour are worked out from the palette when they are set, so they have
    // to be made again when it changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        refreshTarget();
    QWidget::changeEvent(event);
}

void CompositionView::showTargets()
{
    // A second click closes the open popover. It deletes itself on closing, so m_targets has to be
    // null by the next click for a new one to open.
    if (m_targets) {
        m_targets->close();
        return;
    }
    m_targets = new TargetsPopover(m_model, SprintController::shared(), m_target);
    m_targets->setAttribute(Qt::WA_DeleteOnClose);
    m_targets->popUpAbove(QRect(m_target->mapToGlobal(QPoint(0, 0)), m_target->size()));
}

void CompositionView::showInspector()
{
    if (m_inspectorPopover) {
        m_inspectorPopover->close();
        return;
    }
    // As a popup it closes on a click outside, and WA_DeleteOnClose then deletes it.
    auto *popover = new QFrame(m_inspector, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without an item for the document the popover opens empty.
    if (m_model.itemWithID(m_docID))
        layout->addWidget(new InspectorView(m_model, m_docID, std::nullopt, popover));
    popover->setFixedSize(300, 460);
    const QPoint anchor = m_inspector->mapToGlobal(QPoint(m_inspector->width() / 2, 0));
    // Centres the 300 wide popover on the button and leaves 4 pixels above it: 464 is the height
    // of 460 plus the gap. An anchor at (900, 800) puts the corner at (750, 336) and the foot at
    // 796.
    popover->move(anchor.x() - 150, anchor.y() - 464);
    m_inspectorPopover = popover;
    popover->show();
}

void CompositionView::chooseBackgroundPicture()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Choose a picture for the writing room\u2019s background."), QString(), imageFilter());
    // Cancelling returns an empty path and keeps the present picture.
    if (chosen.isEmpty())
        return;
    // What is stored is the path that adopt() returns, not the one chosen. The backdrop does not
    // observe this key, so it has to be told to load.
    m_prefs.setString(CS::key(CS::Keys::backgroundPath), CompositionBackground::adopt(chosen));
    m_backdrop->loadBackgroundImage();
}

void CompositionView::removeBackgroundPicture()
{
    // The old path is read from the preference, so discarding has to come before the preference is
    // emptied.
    CompositionBackground::discard(CS::backgroundPath(m_prefs));
    m_prefs.setString(CS::key(CS::Keys::backgroundPath), QString());
    // Requests the now empty path, so that the backdrop follows the removal.
    m_backdrop->loadBackgroundImage();
}

} // namespace velto
