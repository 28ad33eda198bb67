/*
 * Asks for the values of a template's placeholders with a modal alert, and reads the clipboard's
 * text. Both questions work alike: the caller's function builds its control, hands it to a shared
 * alert, runs the alert to its end and reads the control afterwards. A cancelled alert gives no
 * value, which callers can tell from an empty one.
 */
#include "app/shell/TemplatePromptDialogs.h"

#include "app/panels/alerts/AlertKeyGuard.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// An alert holding the question, one control under it, and OK and Cancel.
class PlaceholderAlert final : public QDialog {
public:
    PlaceholderAlert(const QString &question, QWidget *control, QWidget *window) : QDialog(window)
    {
        setWindowTitle(QGuiApplication::applicationDisplayName());
        auto *layout = new QVBoxLayout(this);
        auto *text = new QLabel(question, this);
        // Markup in a question is shown as typed: "<b>Name</b>" appears with its tags.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(text);
        // The alert owns the control from here on. As the alert lives on its caller's stack, the
        // control goes when that function returns, so its value is read before then.
        control->setParent(this);
        layout->addWidget(control);
        auto *buttons = new QDialogButtonBox(this);
        buttons->addButton(QDialogButtonBox::Ok)->setDefault(true);
        buttons->addButton(QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        setWindowModality(Qt::ApplicationModal);
        AlertKeyGuard::install(*this);
        control->setFocus();
    }
};

} // namespace

std::optional<QString> TemplatePromptDialogs::promptForValue(const QString &question, const QString &defaultValue)
{
    auto *field = new QLineEdit(defaultValue);
    field->setObjectName(QLatin1String(fieldName));
    field->setFixedWidth(260);
    field->selectAll();
    PlaceholderAlert alert(question, field, m_window);
    if (alert.exec() != QDialog::Accepted)
        return std::nullopt;
    // An emptied field confirmed with OK answers an empty string, not nullopt.
    return field->text();
}

std::optional<QString> TemplatePromptDialogs::chooseValue(const QString &question, const QStringList &options)
{
    auto *choice = new QComboBox;
    choice->setObjectName(QLatin1String(choiceName));
    choice->setFixedWidth(260);
    choice->addItems(options);
    PlaceholderAlert alert(question, choice, m_window);
    // With no options the index stays -1, so even OK answers nothing.
    if (alert.exec() != QDialog::Accepted || choice->currentIndex() < 0)
        return std::nullopt;
    return choice->currentText();
}

QString TemplatePromptDialogs::clipboardText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace velto
