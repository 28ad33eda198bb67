#pragma once

#include <QSize>
#include <QToolButton>

namespace velto {

class Preferences;

// Where the assistant sends text, and the place to change it: the current
// provider's name behind a lock (stays on this computer) or an orange arrow
// (leaves it); its menu lists the nine providers with the current one
// checked. The provider is application-wide, so every window's menu follows.
class AssistantProviderMenu final : public QToolButton {
    Q_OBJECT
public:
    explicit AssistantProviderMenu(Preferences &preferences, QWidget *parent = nullptr);

    void refresh();

signals:
    // After the writer picked a provider.
    void providerChosen();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillMenu();

    Preferences &m_preferences;
};

// How an assistant panel is sized: filling its host when embedded, else at
// its sheet's fixed size (the assistant panel 600 × 520, the chat 620 × 560).
namespace PanelFrame {
inline constexpr QSize assistantPanel{600, 520};
inline constexpr QSize chatPanel{620, 560};
void apply(QWidget *panel, QSize sheet, bool embedded);
} // namespace PanelFrame

} // namespace velto
