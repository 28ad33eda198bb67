#pragma once

#include "app/model/binder/CiteKeyNaming.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto {

// "Name by Citation Key": the project's references ranked against a Research
// file, a search over them, the file name the chosen key gives, and
// "Rename" (enabled once a reference is chosen) and "Cancel".
class CiteKeyNamingDialog final : public QDialog {
    Q_OBJECT
public:
    CiteKeyNamingDialog(const QString &title, const std::optional<QString> &fileName, const QList<BibEntry> &references,
                        QWidget *parent = nullptr);

    std::optional<QString> chosenKey() const { return m_chosen; }
    // More of what the file is known by (a PDF's own title, author and first
    // page, read meanwhile): the references are ranked again, and the best
    // one is chosen when nothing is chosen yet.
    void addToHint(const QString &text);
    // The name the chosen key gives; empty without a choice.
    QString proposedName() const;

    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QLabel *newNameLabel() const { return m_newName; }
    QPushButton *renameButton() const { return m_rename; }

private:
    void fillList();
    void showChoice();

    std::optional<QString> m_fileName;
    QList<BibEntry> m_references;
    QString m_hint;
    QList<CiteKeyNaming::Match> m_ranked;
    std::optional<QString> m_chosen;
    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_newName = nullptr;
    QPushButton *m_rename = nullptr;
};

} // namespace velto
