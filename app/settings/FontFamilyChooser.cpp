/*
 * Runs one shared, non-modal font window that reports picks to whichever caller opened it last.
 * present() installs the caller's callback and selects its current family; from then on a change
 * in the list goes through handlePick() to that callback. m_lastFamily keeps the opening selection
 * and repeats from being reported. Closing or dismissing the window drops the callback.
 */
#include "app/settings/FontFamilyChooser.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace velto {

namespace {

QString systemMonospacedFamily() { return QFontDatabase::systemFont(QFontDatabase::FixedFont).family(); }

} // namespace

FontFamilyChooser &FontFamilyChooser::shared()
{
    // QPointer turns null if the window is deleted, and the next call then creates a new one.
    static QPointer<FontFamilyChooser> chooser;
    if (!chooser)
        chooser = new FontFamilyChooser;
    return *chooser;
}

FontFamilyChooser::FontFamilyChooser(QWidget *parent)
    : QDialog(parent), m_filter(new QLineEdit(this)), m_list(new QListWidget(this)), m_sample(new QLabel(this))
{
    setObjectName(QStringLiteral("fontFamilyChooser"));
    setWindowTitle(tr("Fonts"));
    setModal(false);
    resize(340, 460);
    auto *layout = new QVBoxLayout(this);
    m_filter->setPlaceholderText(tr("Filter families"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_list->addItems(QFontDatabase::families());
    layout->addWidget(m_list, 1);
    m_sample->setText(tr("The quick brown fox jumps over the lazy dog"));
    m_sample->setMinimumHeight(40);
    m_sample->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_sample);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    connect(m_filter, &QLineEdit::textChanged, this, &FontFamilyChooser::filter);
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString &family) {
        if (family.isEmpty())
            return;
        QFont sample(family);
        sample.setPointSizeF(m_size);
        m_sample->setFont(sample);
        handlePick(family);
    });
}

void FontFamilyChooser::present(const QString &family, double size, Pick onPick, QWidget *near)
{
    FontFamilyChooser &chooser = shared();
    chooser.m_onPick = std::move(onPick);
    // Forgets the previous caller's family, so that the same family can be reported to the new
    // one.
    chooser.m_lastFamily.reset();
    chooser.m_size = std::max(12.0, size);
    chooser.select(family, chooser.m_size);
    if (near && !chooser.isVisible())
        chooser.move(near->window()->frameGeometry().topRight() + QPoint(12, 0));
    chooser.show();
    chooser.raise();
    chooser.activateWindow();
}

void FontFamilyChooser::select(const QString &family, double size)
{
    const QStringList installed = QFontDatabase::families();
    const QString shown = !family.isEmpty() && installed.contains(family) ? family : systemMonospacedFamily();
    // Unhides rows that an earlier filter text had hidden, or the selected family might not be
    // visible.
    m_filter->clear();
    const QList<QListWidgetItem *> matches = m_list->findItems(shown, Qt::MatchExactly);
    // Selecting the current family is no pick.
    const std::optional<QString> last = m_lastFamily;
    // Must come before setCurrentItem(), whose signal ends in handlePick(); the match makes it
    // return without reporting.
    m_lastFamily = shown;
    if (!matches.isEmpty()) {
        m_list->setCurrentItem(matches.first());
        m_list->scrollToItem(matches.first(), QAbstractItemView::PositionAtCenter);
    }
    // Needed even after selecting: the list emits nothing if the family was already current,
    // though the size may have changed.
    QFont sample(shown);
    sample.setPointSizeF(size);
    m_sample->setFont(sample);
    // Nothing was selected, so a later pick of this family must still count.
    if (matches.isEmpty())
        m_lastFamily = last;
}

void FontFamilyChooser::filter(const QString &text)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}

void FontFamilyChooser::handlePick(const QString &family)
{
    if (family.isEmpty() || m_lastFamily == family)
        return;
    m_lastFamily = family;
    if (m_onPick)
        m_onPick(family);
}

void FontFamilyChooser::detach() { m_onPick = nullptr; }

void FontFamilyChooser::closeEvent(QCloseEvent *event)
{
    detach();
    QDialog::closeEvent(event);
}

// Escape ends here through reject() without reaching closeEvent(), so both have to detach.
// Detaching twice is harmless.
void FontFamilyChooser::done(int result)
{
    detach();
    QDialog::done(result);
}

} // namespace velto
