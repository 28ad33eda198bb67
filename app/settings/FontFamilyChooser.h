#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velto {

// The window in which the writer picks any installed font family (the
// editor font menus' "Other…"): a filter field, the families, and a sample
// line. Only the family is chosen, no size or style. One per process; each
// family picked reaches the row that opened it once (picking the same
// family again in a row is not reported twice). Closing it lets go of the
// row: later picks reach no one until a row opens it again.
class FontFamilyChooser final : public QDialog {
    Q_OBJECT
public:
    using Pick = std::function<void(const QString &family)>;

    static FontFamilyChooser &shared();
    // Opens the chooser for one row: `onPick` replaces any earlier row's,
    // the family is selected (the system monospaced font when it is empty
    // or not installed) and the sample drawn at `size` (at least 12).
    static void present(const QString &family, double size, Pick onPick, QWidget *near = nullptr);

    // A family was chosen (as the list reports it).
    void handlePick(const QString &family);
    // Stops reporting (closing does this).
    void detach();
    bool isAttached() const { return bool(m_onPick); }
    QListWidget *families() const { return m_list; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    explicit FontFamilyChooser(QWidget *parent = nullptr);
    void select(const QString &family, double size);
    void filter(const QString &text);

    QLineEdit *m_filter;
    QListWidget *m_list;
    QLabel *m_sample;
    Pick m_onPick;
    std::optional<QString> m_lastFamily;
    double m_size = 13;
};

} // namespace velto
