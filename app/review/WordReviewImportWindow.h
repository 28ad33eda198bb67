#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velto {

class WordReviewImport;

// Follows one Word review import: the file, what it is doing now, a bar
// (busy while pandoc converts, counting while the passages are found) and
// Cancel. Not modal: the writer keeps writing while it runs; it closes
// itself when the import ends, whose outcome the window's alert tells.
class WordReviewImportWindow final : public QDialog {
    Q_OBJECT
public:
    WordReviewImportWindow(WordReviewImport &import, QWidget *parent);

    QString statusText() const;
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void showEvent(QShowEvent *event) override;
    void refresh();

    QPointer<WordReviewImport> m_import;
    QLabel *m_title = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace velto
