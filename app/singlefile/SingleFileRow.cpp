/*
 * Shows one open file in the sidebar and passes clicks, double clicks and menu choices on to the
 * SingleFileSidebar. A call of show() replaces the whole set of facts in m_facts, and the labels,
 * the painting and the menu work from that copy. The rename field follows facts.renaming: its text
 * goes to SingleFileRenaming, and the field closes when a later show() says that the renaming is
 * over. The model is held through a QPointer and checked before use, because a file can go while
 * its row or menu is still there.
 */
#include "app/singlefile/SingleFileRow.h"

#include "app/singlefile/SingleFileSidebar.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/singlefile/SingleFileRenaming.h"
#include "app/panels/PanelWidgets.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

QFont singleFileSidebarFont(const QFont &base, double points, QFont::Weight weight)
{
    // Scales the desktop's font size by points / 13: with a 10 point desktop font, 13 gives 10
    // points and 11 gives about 8.5. A font set in pixels reports a point size of -1, so 10 stands
    // in for it.
    QFont font = base;
    const double ordinary = QGuiApplication::font().pointSizeF() > 0 ? QGuiApplication::font().pointSizeF() : 10;
    font.setPointSizeF(ordinary * points / 13.0);
    font.setWeight(weight);
    return font;
}

RenameLineEdit::RenameLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(tr("Name"));
}

bool RenameLineEdit::event(QEvent *event)
{
    // Qt asks with ShortcutOverride before it looks for a shortcut. Accepting it makes Escape
    // arrive as an ordinary key press, which keyPressEvent turns into cancelled().
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void RenameLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RenameLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}

SingleFileRow::SingleFileRow(SingleFileSidebar &sidebar, ProjectModel &model, QWidget *parent)
    : QWidget(parent), m_sidebar(sidebar), m_model(&model)
{
    setAttribute(Qt::WA_Hover);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 8, 15, 8);
    column->setSpacing(4);
    m_title = new QHBoxLayout;
    m_title->setSpacing(6);
    m_symbol = new SymbolLabel(QStringLiteral("doc.text"), PanelStyle::Tone::secondary, 14, this);
    m_title->addWidget(m_symbol);
    m_name = new QLabel(this);
    m_name->setTextFormat(Qt::PlainText);
    m_title->addWidget(m_name, 1);
    m_title->addSpacing(4);
    m_date = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, this);
    m_title->addWidget(m_date);
    column->addLayout(m_title);
    m_preview = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, this);
    m_preview->setWordWrap(true);
    m_preview->setTextFormat(Qt::PlainText);
    column->addWidget(m_preview);
    m_hint = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::body, this);
    m_hint->setElided(true);
    column->addWidget(m_hint);
    setAccessibleDescription(tr("Open file"));
}

QString SingleFileRow::dateText() const
{
    return m_facts.date ? QLocale().toString(m_facts.date->date(), QLocale::ShortFormat) : QString();
}

void SingleFileRow::show(const Facts &facts)
{
    // Read before m_facts is overwritten: the field opens or closes on the change of this flag, so
    // repeated calls during a renaming leave the typed text alone.
    const bool wasRenaming = m_facts.renaming;
    m_facts = facts;
    const int b = facts.base;
    const int secondary = std::max(b - 2, 10);
    const int preview = std::max(b - 1, 10);
    m_symbol->setSymbol(facts.symbol);
    m_symbol->setTone(facts.current ? PanelStyle::Tone::accent : PanelStyle::Tone::secondary);
    m_name->setFont(singleFileSidebarFont(font(), b, facts.current ? QFont::DemiBold : QFont::Normal));
    // 140 pixels are set aside for the margins, symbol and date, so a row 300 wide gives the name
    // 160. Below a width of 200 the name still gets 60. The tool tip and accessible name keep the
    // full text.
    const QString elided = m_name->fontMetrics().elidedText(facts.name, Qt::ElideMiddle, std::max(60, width() - 140));
    m_name->setText(elided);
    m_date->setFont(singleFileSidebarFont(font(), secondary));
    m_date->setText(dateText());
    m_date->setVisible(facts.date.has_value());
    m_preview->setFont(singleFileSidebarFont(font(), preview));
    m_preview->setText(facts.preview);
    m_hint->setFont(singleFileSidebarFont(font(), secondary));
    m_hint->setText(facts.hint.value_or(QString()));
    m_hint->setVisible(facts.hint.has_value());
    setToolTip(facts.path);
    setAccessibleName(facts.name);
    if (facts.renaming && !wasRenaming)
        openRenameField();
    else if (!facts.renaming && wasRenaming)
        closeRenameField();
    update();
}

void SingleFileRow::openRenameField()
{
    if (m_rename)
        return;
    m_rename = new RenameLineEdit(this);
    m_rename->setFont(m_name->font());
    m_rename->setText(SingleFileRenaming::initialText(m_facts.path));
    m_rename->selectAll();
    m_name->hide();
    // Place 1 is right after the symbol, where the hidden name label was; the stretch of 1 lets
    // the field take over its space.
    m_title->insertWidget(1, m_rename, 1);
    QPointer<ProjectModel> model = m_model;
    QPointer<RenameLineEdit> field = m_rename;
    // Return and the loss of the keyboard share this, so one renaming can reach commit() twice.
    // The guarded pointers cover a model or field that is gone by then.
    const auto commit = [model, field] {
        if (model && field)
            SingleFileRenaming::shared().commit(*model, field->text());
    };
    connect(m_rename, &QLineEdit::returnPressed, this, commit);
    connect(m_rename, &RenameLineEdit::focusLost, this, commit);
    connect(m_rename, &RenameLineEdit::cancelled, this, [] { SingleFileRenaming::shared().cancel(); });
    m_rename->show();
    // The field takes the keyboard once it is on screen.
    QTimer::singleShot(50, m_rename, [field] {
        if (field) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    });
}

void SingleFileRow::closeRenameField()
{
    if (!m_rename)
        return;
    RenameLineEdit *field = m_rename;
    // Cleared before hide(), because hiding the focused field moves the focus and emits focusLost;
    // a call that comes back here then finds no field and returns.
    m_rename = nullptr;
    field->hide();
    // Deleted later rather than at once, since this can run inside a signal of the field itself.
    field->deleteLater();
    m_name->show();
}

void SingleFileRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(5, 0, -5, 0);
    if (m_facts.current) {
        QColor fill = PanelStyle::accent(palette());
        fill.setAlphaF(0.09f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(card, 6, 6);
    }
    QColor hairline = PanelStyle::secondary(palette());
    hairline.setAlphaF(0.14f);
    painter.fillRect(QRectF(card.left() + 12, card.bottom() - 0.5, card.width() - 12, 0.5), hairline);
}

void SingleFileRow::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && m_model)
        m_sidebar.activateFile(*m_model);
}

void SingleFileRow::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && m_model)
        m_sidebar.beginRename(*m_model);
}

void SingleFileRow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_model)
        return;
    // exec() below runs its own event loop, in which the file can close, so the actions hold a
    // guarded pointer and test it when they are chosen.
    QPointer<ProjectModel> model = m_model;
    QMenu menu(this);
    connect(menu.addAction(tr("Rename…")), &QAction::triggered, this, [this, model] {
        if (model)
            m_sidebar.beginRename(*model);
    });
    menu.addSeparator();
    // Copy Path uses the path as it was when the menu opened, while Show in File Manager asks the
    // model again when it is chosen.
    const QString path = m_facts.path;
    QAction *reveal = menu.addAction(tr("Show in File Manager"));
    reveal->setEnabled(!path.isEmpty());
    connect(reveal, &QAction::triggered, this, [this, model] {
        if (model && !model->singleFileURL().isEmpty())
            m_sidebar.revealFile(model->singleFileURL());
    });
    QAction *copy = menu.addAction(tr("Copy Path"));
    copy->setEnabled(!path.isEmpty());
    connect(copy, &QAction::triggered, this, [path] {
        // The plain path, never a file URL.
        QGuiApplication::clipboard()->setText(path);
    });
    menu.addSeparator();
    connect(menu.addAction(tr("Close")), &QAction::triggered, this, [this, model] {
        if (model)
            m_sidebar.closeFile(*model);
    });
    menu.exec(event->globalPos());
}

} // namespace velto
