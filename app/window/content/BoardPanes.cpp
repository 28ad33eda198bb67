#include "app/window/content/BoardPanes.h"

#include "app/board/rules/CorkboardRules.h"
#include "app/board/view/CorkboardZoomBar.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/rename/RenameField.h"
#include "app/window/state/BoardHeaderRules.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace velto {

namespace {

// The bar colour above a corkboard: 0x212121 in the dark, 0xEDEDEB in the light.
QColor barBackground(const QPalette &palette)
{
    return PanelStyle::isDark(palette) ? QColor(0x21, 0x21, 0x21) : QColor(0xED, 0xED, 0xEB);
}

QToolButton *linkButton(const QString &text, bool primary, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(text);
    QFont font = button->font();
    if (primary)
        font.setWeight(QFont::DemiBold);
    else
        font.setUnderline(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 1px 2px; }"));
    if (!primary)
        PanelStyle::setForeground(button, PanelStyle::secondary(button->palette()));
    return button;
}

} // namespace

BoardHeader::BoardHeader(ProjectModel &model, Rename rename, QWidget *parent)
    : QWidget(parent), m_model(model), m_rename(std::move(rename)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("boardHeader"));
    m_row->setContentsMargins(10, 5, 8, 5);
    m_row->setSpacing(3);
    setMinimumHeight(30);
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"projectURL")
            rebuild();
    });
    rebuild();
}

void BoardHeader::showContainer(const std::optional<QUuid> &id)
{
    if (m_container == id)
        return;
    m_container = id;
    m_renaming = false;
    rebuild();
}

void BoardHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The links took their colours from the palette they were made in.
    if (event->type() == QEvent::PaletteChange && !m_renaming)
        rebuild();
}

void BoardHeader::rebuild()
{
    while (QLayoutItem *item = m_row->takeAt(0)) {
        // Hidden at once: a late deletion would show the old path under the new.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_renameField = nullptr;
    const QUuid root = m_model.root().id;
    const std::optional<BinderItem> folder =
        m_container && *m_container != root ? m_model.itemWithID(*m_container) : std::nullopt;
    if (!folder) {
        auto *name = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
        name->setText(m_model.projectName());
        m_row->addWidget(name);
        m_row->addStretch(1);
        return;
    }
    const QList<BinderItem> path = m_model.pathToItem(m_model.root(), {}, folder->id).value_or(QList<BinderItem>{*folder});
    const int count = int(path.size());
    for (int position = 0; position < count; ++position) {
        const BinderItem &item = path.at(position);
        const BoardHeaderRules::PathEntry entry =
            BoardHeaderRules::pathEntry(position, count, item.title, item.isFolder, m_renaming, false);
        if (entry.separatorBefore) {
            auto *separator = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::callout, this);
            separator->setText(QStringLiteral("▸"));
            m_row->addWidget(separator);
        }
        if (entry.kind == BoardHeaderRules::PathEntry::Kind::renameField) {
            m_renameField = new RenameField(item.title, this);
            m_renameField->setObjectName(QStringLiteral("boardHeaderRename"));
            m_renameField->setMinimumWidth(80);
            m_renameField->setMaximumWidth(260);
            connect(m_renameField, &RenameField::committed, this, &BoardHeader::finishRename);
            m_row->addWidget(m_renameField);
            continue;
        }
        const bool last = entry.kind == BoardHeaderRules::PathEntry::Kind::titleButton;
        QToolButton *button = linkButton(item.title, last, this);
        button->setToolTip(entry.help);
        const QUuid id = item.id;
        if (last)
            connect(button, &QToolButton::clicked, this, &BoardHeader::beginRename);
        else
            connect(button, &QToolButton::clicked, this, [this, id] {
                if (openAncestor)
                    openAncestor(id);
                else
                    m_model.setEditorSelection({id});
            });
        m_row->addWidget(button);
    }
    m_row->addStretch(1);
}

void BoardHeader::beginRename()
{
    if (!m_container || *m_container == m_model.root().id)
        return;
    m_renaming = true;
    rebuild();
}

void BoardHeader::finishRename(const QString &text, bool changed)
{
    const std::optional<QUuid> id = m_container;
    m_renaming = false;
    // A blank title keeps the old one.
    if (changed && id && !text.trimmed().isEmpty() && m_rename)
        m_rename(*id, text);
    rebuild();
}

QStringList BoardHeader::texts() const
{
    QStringList list;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget *widget = m_row->itemAt(i)->widget();
        if (auto *label = qobject_cast<QLabel *>(widget))
            list.append(label->text());
        else if (auto *button = qobject_cast<QToolButton *>(widget))
            list.append(button->text());
        else if (auto *field = qobject_cast<RenameField *>(widget))
            list.append(field->text());
    }
    return list;
}

void BoardHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), barBackground(palette()));
    p.fillRect(QRect(0, height() - 1, width(), 1), PanelStyle::separator(palette()));
}

CorkboardPane::CorkboardPane(ProjectModel &model, CorkboardViewOptions options, BoardHeader::Rename rename,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("corkboardPane"));
    m_header = new BoardHeader(model, std::move(rename), this);
    m_board = new CorkboardView(model, std::move(options), this);
    auto *column = tightColumn(this);
    column->addWidget(m_header);
    column->addWidget(m_board, 1);
    setMinimumWidth(320);
    const auto follow = [this] {
        const QUuid container = m_board->containerItem().id;
        m_header->showContainer(container);
    };
    connect(m_board, &CorkboardView::containerChanged, this, follow);
    follow();
}

CardSizeSwitcher::CardSizeSwitcher(CorkboardView &board, QWidget *parent)
    : QWidget(parent), m_board(board), m_slider(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("cardSizeSwitcher"));
    m_slider->setRange(CorkboardZoomBar::sliderMin, CorkboardZoomBar::sliderMax);
    m_slider->setFixedWidth(78);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setAccessibleName(tr("Card size"));
    m_slider->installEventFilter(this);
    setToolTip(tr("Card size (double-click to reset)"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(5);
    auto *small = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, this);
    small->setText(QStringLiteral("□"));
    auto *large = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, this);
    large->setText(QStringLiteral("□"));
    row->addWidget(small);
    row->addWidget(m_slider);
    row->addWidget(large);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { m_board.setCardScale(value / 100.0); });
    board.prefs().observe(QString::fromLatin1(CorkboardRules::Keys::cardScale), this, [this] { refresh(); });
    refresh();
}

void CardSizeSwitcher::mouseDoubleClickEvent(QMouseEvent *)
{
    m_board.resetCardScale();
}

void CardSizeSwitcher::refresh()
{
    const int value = int(std::round(m_board.cardScale() * 100));
    if (m_slider->value() != value && !m_slider->isSliderDown()) {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(value);
    }
}

void CardSizeSwitcher::paintEvent(QPaintEvent *)
{
    paintFloatingCapsule(*this);
}

bool CardSizeSwitcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonDblClick) {
        m_board.resetCardScale();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
