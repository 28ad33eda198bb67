#pragma once

#include <QFileDialog>
#include <QStringList>

namespace velto {

// The Import Template… panel: several single-file templates at once, or one
// template package (a ".veltotemplate" folder) chosen as a whole, whether
// it is opened by a double click or its path is typed into the name field
// and confirmed; any other folder is entered as usual.
class TemplateImportPanel final : public QFileDialog {
    Q_OBJECT
public:
    explicit TemplateImportPanel(QWidget *parent = nullptr);

    // What the writer chose: the package, else the files.
    QStringList chosen() const;

    // Shows the panel and waits; empty when cancelled.
    static QStringList choose(QWidget *parent);

public slots:
    void accept() override;

private:
    void choosePackage(const QString &folder);

    QString m_package;
};

} // namespace velto
