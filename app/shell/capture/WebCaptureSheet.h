#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velto {

class ProjectModel;
class WebPageCapture;

// Asks for the address of a web page and saves a readable copy of it into
// Research; the sheet closes when the capture has finished, and the project
// window, not the closing sheet, tells how it went (a failure as an alert
// there). Cancel, or closing the sheet, stops the capture for good.
class WebCaptureSheet final : public QDialog {
    Q_OBJECT
public:
    WebCaptureSheet(ProjectModel &model, QWidget *parent = nullptr);
    static QDialog *create(ProjectModel &model, QWidget *parent);

    QLineEdit *addressField() const { return m_address; }
    QPushButton *captureButton() const { return m_capture; }
    bool isCapturing() const { return m_capturing; }
    void capture();
    void paste();
    void reject() override;

private:
    void updateControls();

    QPointer<ProjectModel> m_model;
    QLineEdit *m_address;
    QPushButton *m_paste;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QPushButton *m_capture;
    QPointer<WebPageCapture> m_running;
    bool m_capturing = false;
};

} // namespace velto
