#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// The nine places the writing assistant can send a request to. Eight answer
// inside the program; the Claude app only takes the text handed to it. The
// raw value is what the preferences store under "aiProvider".
enum class AIProvider { claudeApp, claudeCode, codexCLI, local, custom, appleIntelligence, claude, openAI, gemini };

namespace AIProviders {

// The providers this system can answer through, in the order menus list
// them: not the on-device model, which Linux does not have.
const QList<AIProvider> &all();
bool worksHere(AIProvider provider);
QString rawValue(AIProvider provider);
std::optional<AIProvider> fromRawValue(const QString &raw);
// The name every view shows ("Claude API", "Local model", …).
QString title(AIProvider provider);
// False only for the Claude app, which answers elsewhere.
bool isTwoWay(AIProvider provider);
// The text never leaves the computer (the local server and the on-device model).
bool staysOnThisComputer(AIProvider provider);
// The keyring account of the provider's API key; empty for providers without one.
QString keyringAccount(AIProvider provider);
// The key must be there before a request is sent (the three cloud APIs).
bool requiresKey(AIProvider provider);
// A command-line agent run as a child process (claude, codex).
bool isAgent(AIProvider provider);

// The provider chosen in the settings: a missing or unknown value, or one
// that does not work here (an on-device model chosen on another system),
// reads as the Claude app. Read afresh on every use.
AIProvider current(const Preferences &preferences);
void makeCurrent(Preferences &preferences, AIProvider provider);
// The assistant's master switch ("aiEnabled", off until the writer turns it on).
bool isEnabled(const Preferences &preferences);

} // namespace AIProviders
} // namespace velto
