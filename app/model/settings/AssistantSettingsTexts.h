#pragma once

#include "app/model/assist/AIProvider.h"

#include <QString>


// The texts of the settings window's Assistant pane that depend on its
// state: the chosen provider, whether a command was found, whether a key
// is stored. Captions may hold `code` spans (shown in code style).
namespace velto::AssistantSettingsTexts {

// The address older versions stored as the local server's default; the
// pane empties it (the default is now no address).
inline const QString formerLocalEndpoint = QStringLiteral("http://127.0.0.1:11434");

QString enableHelp();
QString providerHelp(AIProvider provider);
QString claudeAppHowItWorks();

// The command rows of the two agents.
QString commandHelp(AIProvider agent, bool detected, const QString &detectedPath);
QString commandCaption(AIProvider agent, bool detected);
QString sandboxedCommandLine(AIProvider agent);

QString localURLHelp();
QString localModelHelp();
QString localKeyHelp(bool stored);
QString customURLHelp();
QString customModelHelp();
QString customKeyHelp(bool stored);
QString apiKeyCaption(AIProvider provider, bool stored);
QString apiKeyPlaceholder(AIProvider provider);
// After a save that the keyring did not take.
QString keyringUnavailable();

QString connectionHelp();
QString rewritesTip();
QString promptsHelp();

} // namespace velto::AssistantSettingsTexts
