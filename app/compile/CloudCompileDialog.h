#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto {

class CloudCompile;
class ProjectModel;

// "Compile on Velto Cloud": the manuscript compiled by the cloud service
// (a shared project through its own route, another project through the
// signed-in account): the format, the PDF engine, a table of contents,
// numbered sections, the title and authors; Compile, the stage while the
// service works, Cancel, and afterwards where the file went or why it
// failed. Not modal: the writer keeps writing meanwhile.
class CloudCompileDialog final : public QDialog {
    Q_OBJECT
public:
    // Where the finished file goes (a save chooser); empty: not saved.
    using SaveChooser = std::function<QString(const QString &suggestedPath)>;

    CloudCompileDialog(ProjectModel &model, QWidget *parent = nullptr);

    void setSaveChooser(SaveChooser chooser) { m_choose = std::move(chooser); }
    CloudCompile &compile() const { return *m_compile; }
    QString statusText() const;
    QPushButton *compileButton() const { return m_start; }
    QComboBox *formatBox() const { return m_format; }

    void startCompile();

private:
    void updateState();
    void takeResult();

    QPointer<ProjectModel> m_model;
    CloudCompile *m_compile;
    SaveChooser m_choose;
    QComboBox *m_format;
    QComboBox *m_renderer;
    QLabel *m_rendererLabel;
    QCheckBox *m_toc;
    QCheckBox *m_numbered;
    QLineEdit *m_title;
    QLineEdit *m_authors;
    QLabel *m_route;
    QLabel *m_status;
    QPushButton *m_start;
    QPushButton *m_close;
};

} // namespace velto
