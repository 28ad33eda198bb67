/*
 * Builds the formatting row from two fixed tables, one for the paragraph menu and one for the
 * buttons. A click or a menu choice ends in postFormat(), which sends the entry's action string
 * over the notification bus, so the bar holds no pointer to an editor and keeps no formatting
 * state. Adding a control means adding a table row whose action the receiver understands.
 */
#include "app/editor/bars/FormatBar.h"

#include "app/model/core/NotificationBus.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace velto {

namespace {

// The single way out of the bar: the action string is the whole message, so its spelling is a
// contract with whoever listens for Format.
void postFormat(const QString &action)
{
    NotificationBus::instance().post(NotificationBus::Name::Format, action);
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(18);
    line->setContentsMargins(4, 0, 4, 0);
    return line;
}

} // namespace

// The order here is the order on screen. Entries of one group must stay next to each other,
// because the constructor draws a separator wherever the group differs from the entry before.
// QT_TRANSLATE_NOOP only marks the help texts for translation; the look-up happens when the
// tooltip is set.
const QList<FormatBar::Control> &FormatBar::controls()
{
    static const QList<Control> table{
        {"inline", "format-text-bold", "B", QT_TRANSLATE_NOOP("velto::FormatBar", "Bold (Ctrl+B)"), "bold"},
        {"inline", "format-text-italic", "I", QT_TRANSLATE_NOOP("velto::FormatBar", "Italic (Ctrl+I)"), "italic"},
        {"inline", "format-text-underline", "U", QT_TRANSLATE_NOOP("velto::FormatBar", "Underline (Ctrl+U)"), "underline"},
        {"inline", "format-text-strikethrough", "S", QT_TRANSLATE_NOOP("velto::FormatBar", "Strikethrough (Ctrl+Alt+U)"), "strikethrough"},
        {"inline", "format-text-highlight", "H", QT_TRANSLATE_NOOP("velto::FormatBar", "Highlight (Alt+Shift+U)"), "highlight"},
        {"inline", "format-text-subscript", "x₂", QT_TRANSLATE_NOOP("velto::FormatBar", "Subscript (Alt+-)"), "subscript"},
        {"inline", "format-text-superscript", "x²", QT_TRANSLATE_NOOP("velto::FormatBar", "Superscript (Alt+=)"), "superscript"},
        {"block", "format-list-unordered", "•", QT_TRANSLATE_NOOP("velto::FormatBar", "Bulleted list (Ctrl+Shift+7)"), "bullet"},
        {"block", "format-list-ordered", "1.", QT_TRANSLATE_NOOP("velto::FormatBar", "Numbered list (Ctrl+Shift+9)"), "numbered"},
        {"block", "checkbox", "☑", QT_TRANSLATE_NOOP("velto::FormatBar", "Task list (Ctrl+Shift+8)"), "task"},
        {"block", "format-text-blockquote", "❝", QT_TRANSLATE_NOOP("velto::FormatBar", "Blockquote (Ctrl+Shift+.)"), "blockquote"},
        {"insert", "insert-link", "↗", QT_TRANSLATE_NOOP("velto::FormatBar", "Add link (Ctrl+K)"), "link"},
        {"insert", "format-text-footnote", "¹", QT_TRANSLATE_NOOP("velto::FormatBar", "Add footnote (Alt+Shift+K)"), "footnote"},
        {"insert", "format-text-code", "</>", QT_TRANSLATE_NOOP("velto::FormatBar", "Code (Ctrl+J)"), "code"},
    };
    return table;
}

// Each action is posted as it stands when its menu item is chosen, while the title is only shown.
const QList<FormatBar::ParagraphStyle> &FormatBar::paragraphStyles()
{
    static const QList<ParagraphStyle> table{
        {"body", tr("Body")},          {"h1", tr("Heading 1")}, {"h2", tr("Heading 2")}, {"h3", tr("Heading 3")},
        {"h4", tr("Heading 4")},       {"h5", tr("Heading 5")}, {"h6", tr("Heading 6")},
    };
    return table;
}

// The stretches at both ends keep the controls centred when the bar is wider than they need.
FormatBar::FormatBar(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(4);
    row->addStretch(1);

    auto *paragraph = new QToolButton(this);
    paragraph->setText(tr("Paragraph"));
    paragraph->setIcon(QIcon::fromTheme(QStringLiteral("format-text-larger")));
    paragraph->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    paragraph->setPopupMode(QToolButton::InstantPopup);
    paragraph->setAutoRaise(true);
    // Each button needs its own focus policy, since the one set on the bar does not pass to its
    // children. With the default, tabbing could move the focus out of the text.
    paragraph->setFocusPolicy(Qt::NoFocus);
    paragraph->setToolTip(tr("Paragraph style \u2014 Body or a heading level (Alt+0–6)"));
    QFont paragraphFont = paragraph->font();
    paragraphFont.setPixelSize(14);
    paragraph->setFont(paragraphFont);
    auto *styles = new QMenu(paragraph);
    for (const ParagraphStyle &style : paragraphStyles()) {
        QAction *item = styles->addAction(style.title);
        item->setData(style.action);
        // The action is copied into the handler, so it does not depend on the loop's reference.
        connect(item, &QAction::triggered, this, [action = style.action] { postFormat(action); });
    }
    paragraph->setMenu(styles);
    row->addWidget(paragraph);

    QString group;
    for (const Control &control : controls()) {
        // The group starts empty, so the first control gets a separator too, which sets it apart
        // from the paragraph button. The groups inline, block and insert thus give three
        // separators.
        if (control.group != group) {
            row->addWidget(separator(this));
            group = control.group;
        }
        auto *button = new QToolButton(this);
        // The action doubles as the object name, so a button can be found by it with findChild().
        button->setObjectName(control.action);
        const QIcon icon = QIcon::fromTheme(control.icon);
        // A theme without this icon gives a null one, and the button would be blank without the
        // short text.
        if (icon.isNull())
            button->setText(control.fallback);
        else
            button->setIcon(icon);
        QFont font = button->font();
        font.setPixelSize(15);
        button->setFont(font);
        // A fixed size keeps the row even whether a button shows an icon or fallback text.
        button->setFixedSize(28, 26);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // tr() takes a C string, so the marked source text is turned back into UTF-8 to look up
        // its translation.
        button->setToolTip(tr(control.help.toUtf8().constData()));
        connect(button, &QToolButton::clicked, this, [action = control.action] { postFormat(action); });
        row->addWidget(button);
    }
    row->addStretch(1);
}

} // namespace velto

namespace velto {

// The frame paints first, so that the line lies on top of it. The colour comes from the palette at
// each painting and follows a theme change.
void FormatBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
}

} // namespace velto
