#pragma once

#include "app/cloud/CloudDialogs.h"
#include "app/model/cloud/CloudProjectRows.h"
#include "app/model/cloud/CloudProjectsList.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velto {

class CloudServices;

// The welcome window's cloud column: the account's cloud projects with
// where each stands on this computer and what can be done with it, the
// account row (Account…, Sign Out), and while nobody is signed in a small
// sign-in by e-mailed code.
class CloudProjectsSection final : public QWidget {
    Q_OBJECT
public:
    CloudProjectsSection(CloudServices &services, CloudProjectsList::Host host,
                         std::function<void()> openAccountWindow, QWidget *parent = nullptr);

    CloudProjectsList &list() { return *m_list; }
    // The attached projects, one row each: the symbol, the title and where
    // it stands on this computer. Double-click (or Return) does the row's
    // first action; its menu (the button beside the first action, or a
    // right-click) holds them all.
    QListView *projectsList() const { return m_projects; }
    QPushButton *primaryActionButton() const { return m_primary; }
    QToolButton *actionsButton() const { return m_more; }
    QLabel *offlineNotice() const { return m_offline; }
    // A row's menu: its status line, then its actions (tests read it).
    void fillProjectMenu(QMenu &menu, const CloudProjectSummary &project, const CloudProjectRows::TitleTwins &twins);
    // The project of the selected row.
    std::optional<CloudProjectSummary> selectedProject() const;

signals:
    // The working copies on this computer changed (the host hides them
    // from its recent projects).
    void localCopiesChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void update();
    void rebuildRows();
    void rebuildRemoved();
    void updateRowActions();
    std::optional<CloudProjectSummary> projectAt(const QModelIndex &index) const;
    void runPrimary(const CloudProjectSummary &project);
    QWidget *buildInlineSignIn();

    CloudServices &m_services;
    CloudDialogs m_dialogs;
    std::unique_ptr<CloudProjectsList> m_list;
    std::function<void()> m_openAccount;
    bool m_showRemoved = false;

    QWidget *m_busy;
    QPushButton *m_refresh;
    QWidget *m_signIn;
    QWidget *m_emailPart;
    QWidget *m_codePart;
    QLabel *m_signInServer;
    QLineEdit *m_email;
    QPushButton *m_sendCode;
    QWidget *m_sendBusy;
    QLabel *m_codeSent;
    QLabel *m_devCode;
    QLineEdit *m_code;
    QPushButton *m_signInButton;
    QPushButton *m_sendAgain;
    QLabel *m_signInError;
    QWidget *m_account;
    QLabel *m_email2;
    QPushButton *m_signOut;
    QLabel *m_server;
    QLabel *m_thisRunOnly;
    QLabel *m_offline;
    QLabel *m_listError;
    QLabel *m_empty;
    QLabel *m_openHeading;
    QListView *m_projects;
    QStandardItemModel *m_rows;
    QWidget *m_rowActions;
    QPushButton *m_primary;
    QToolButton *m_more;
    QString m_rowsKey;
    QLabel *m_cached;
    QPushButton *m_removedToggle;
    QWidget *m_removed;
    QVBoxLayout *m_removedRows;
};

} // namespace velto
