#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QSet>
#include <QUuid>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace velto {

class AssistantSecrets;
class ExternalServersState;
class Preferences;

// The remote MCP servers the assistant chat can call: the add form (name,
// endpoint, a masked bearer token kept in the keyring), one row per server
// with its enabled box, "Connect & list tools", the outcome and the tools
// found, and removal. The rules are ExternalServersState's.
class ExternalMCPServersView final : public QWidget {
    Q_OBJECT
public:
    ExternalMCPServersView(Preferences &preferences, AssistantSecrets &secrets, QWidget *parent = nullptr);

    ExternalServersState &state() const { return *m_state; }
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *endpointField() const { return m_endpoint; }
    QLineEdit *tokenField() const { return m_token; }
    QPushButton *addButton() const { return m_add; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void scheduleRows();
    void buildRows();
    QWidget *makeRow(int index);

    ExternalServersState *m_state;
    QLineEdit *m_name;
    QLineEdit *m_endpoint;
    QLineEdit *m_token;
    QPushButton *m_add;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rows;
    IdSet m_expanded; // servers whose tools are shown
    bool m_rowsPending = false;
    bool m_appeared = false;
};

} // namespace velto
