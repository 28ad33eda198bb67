/*
 * Turns facts gathered beforehand into the sentence that explains why a provider can't be used, or
 * into nothing. No lookup happens here: AssistantService::readinessProblem() finds the command or
 * the key first and passes the results in as Facts. The on-device sentences stand apart because
 * AssistantService::send() uses one of them as the detail of its own error.
 */
#include "app/model/assist/AssistantReadiness.h"

#include "app/model/assist/AIError.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>

namespace velto::AssistantReadiness {

QString onDeviceReadiness()
{
    return QCoreApplication::translate("AssistantReadiness", "Linux has no on-device system model. Choose \u201cLocal model\u201d in %1 "
                          "and run a local server such as Ollama or llama.cpp.").arg(SettingsPanes::menuPath(SettingsPane::assistant));
}

QString onDeviceUnavailableReason()
{
    return QCoreApplication::translate("AssistantReadiness", "Linux has no system language model. Choose \u201cLocal model\u201d in %1 "
                          "and run a local server such as Ollama or llama.cpp.").arg(SettingsPanes::menuPath(SettingsPane::assistant));
}

std::optional<QString> problem(const Facts &facts)
{
    // Tested first: with the assistant switched off, the provider doesn't matter and the other
    // facts need not have been looked up.
    if (!facts.enabled)
        return AIError::of(AIError::Kind::disabled).description();
    switch (facts.provider) {
    case AIProvider::claudeApp:
    case AIProvider::local:
    case AIProvider::custom:
        return std::nullopt;
    case AIProvider::claudeCode:
        // Comes before the command test, because in the sandbox no lookup is made and commandFound
        // is still false; the other order would tell the writer to install a command that can't be
        // launched anyway.
        if (facts.sandboxed)
            return QCoreApplication::translate("AssistantReadiness", "This Flatpak build can't launch the Claude command line itself. Use the Claude "
                                  "app, a local model, or an API key.");
        if (!facts.commandFound)
            return QCoreApplication::translate("AssistantReadiness", "Couldn't find the `claude` command. Install Claude Code, or set its path in "
                                  "%1.").arg(SettingsPanes::menuPath(SettingsPane::assistant));
        return std::nullopt;
    case AIProvider::codexCLI:
        if (facts.sandboxed)
            return QCoreApplication::translate("AssistantReadiness", "This Flatpak build can't launch the Codex command line itself. Use a local model "
                                  "or an API key.");
        if (!facts.commandFound)
            return QCoreApplication::translate("AssistantReadiness", "Couldn't find the `codex` command. Install OpenAI's Codex CLI and sign in with "
                                  "`codex login`, or set its path in %1.").arg(SettingsPanes::menuPath(SettingsPane::assistant));
        return std::nullopt;
    case AIProvider::appleIntelligence:
        return onDeviceReadiness();
    case AIProvider::claude:
    case AIProvider::openAI:
    case AIProvider::gemini:
        if (!facts.keyStored)
            return AIError::of(AIError::Kind::noKey).description();
        return std::nullopt;
    }
    // The switch has no default, so compilers that warn about unhandled enumerators point out a
    // provider added without a case. This return only serves a value outside the cases.
    return std::nullopt;
}

} // namespace velto::AssistantReadiness
