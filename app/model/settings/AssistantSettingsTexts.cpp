#include "app/model/settings/AssistantSettingsTexts.h"

#include <QCoreApplication>

namespace velto::AssistantSettingsTexts {

QString enableHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "Off by default. Nothing is ever sent automatically \u2014 every request is a command you "
                          "choose, and every suggestion is shown before it changes a word.");
}

QString providerHelp(AIProvider provider)
{
    switch (provider) {
    case AIProvider::claudeApp:
        break;
    case AIProvider::claudeCode:
        return QCoreApplication::translate("AssistantSettingsTexts", "Uses the Claude account already signed in on this computer, through the Claude Code "
                              "command line \u2014 no API key, no per-token bill, and answers come straight back into "
                              "Velto.");
    case AIProvider::codexCLI:
        return QCoreApplication::translate("AssistantSettingsTexts", "Uses the ChatGPT account already signed in to OpenAI's Codex command line on this "
                              "computer \u2014 no API key, no per-token bill, and answers come straight back into "
                              "Velto.");
    case AIProvider::local:
        return QCoreApplication::translate("AssistantSettingsTexts", "Ollama, LM Studio, Unsloth or any OpenAI-compatible server running on this computer. "
                              "Nothing leaves the machine; works offline. An API key is optional \u2014 only for "
                              "servers that require one.");
    case AIProvider::custom:
        return QCoreApplication::translate("AssistantSettingsTexts", "Any OpenAI-compatible API endpoint. Velto Writer only sends text when you request it, "
                              "using the server URL, model, and optional key you provide.");
    case AIProvider::appleIntelligence:
        return QCoreApplication::translate("AssistantSettingsTexts", "Linux has no on-device system model. Choose \u201cLocal model\u201d to run one on this "
                              "computer through a server such as Ollama or llama.cpp.");
    case AIProvider::claude:
        return QCoreApplication::translate("AssistantSettingsTexts", "Anthropic's API, using your own key. Text you act on is sent to Anthropic, and billed "
                              "per token.");
    case AIProvider::openAI:
        return QCoreApplication::translate("AssistantSettingsTexts", "OpenAI's API, using your own key. Text you act on is sent to OpenAI, and billed per "
                              "token.");
    case AIProvider::gemini:
        return QCoreApplication::translate("AssistantSettingsTexts", "Google's Gemini API, using your own key. Text you act on is sent to Google, and billed "
                              "per token.");
    }
    return QCoreApplication::translate("AssistantSettingsTexts", "Opens the Claude app with your text and the instruction already written \u2014 no API "
                          "key, no extra cost, using the plan you have. The answer appears in Claude; paste it back "
                          "to review it here.");
}

QString claudeAppHowItWorks()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "Velto Writer opens Claude with your text and the instruction already written \u2014 press "
                          "Return there to send it. Copy the answer, come back, and Paste it: Velto Writer shows it "
                          "as a diff against your own words before anything is replaced.\n\nA link can carry a "
                          "request but not a reply, so each send starts a new chat and results don't return "
                          "automatically. For that, use a local model or an API key.");
}

QString commandHelp(AIProvider agent, bool detected, const QString &detectedPath)
{
    if (detected)
        return QCoreApplication::translate("AssistantSettingsTexts", "Detected automatically at %1. Leave this field blank to keep "
                                           "auto-detecting, or enter a different command path.")
            .arg(detectedPath);
    return agent == AIProvider::codexCLI
        ? QCoreApplication::translate("AssistantSettingsTexts", "Leave blank to auto-detect. Enter a full command path only when Codex is installed "
                         "somewhere unusual.")
        : QCoreApplication::translate("AssistantSettingsTexts", "Leave blank to auto-detect. Enter a full command path only when Claude Code is installed "
                         "somewhere unusual.");
}

QString commandCaption(AIProvider agent, bool detected)
{
    if (agent == AIProvider::codexCLI) {
        return detected ? QCoreApplication::translate("AssistantSettingsTexts", "Signed in as whoever you are in Codex (`codex login` uses your ChatGPT "
                                         "account) \u2014 no key, no per-token bill, and answers come back into Velto. "
                                         "Leave blank to keep auto-detecting.")
                        : QCoreApplication::translate("AssistantSettingsTexts", "Install OpenAI's Codex CLI (`npm install -g @openai/codex`), run "
                                         "`codex login`, or give the full path to the `codex` binary \u2014 "
                                         "`which codex` in a terminal will tell you.");
    }
    return detected ? QCoreApplication::translate("AssistantSettingsTexts", "Signed in as whoever you are in Claude Code \u2014 no key, no per-token bill, "
                                     "and answers come back into Velto. Leave blank to keep auto-detecting.")
                    : QCoreApplication::translate("AssistantSettingsTexts", "Install Claude Code (`npm install -g @anthropic-ai/claude-code`) and sign in, "
                                     "or give the full path to the `claude` binary \u2014 `which claude` in a terminal "
                                     "will tell you.");
}

QString sandboxedCommandLine(AIProvider agent)
{
    return agent == AIProvider::codexCLI
        ? QCoreApplication::translate("AssistantSettingsTexts", "This Flatpak build can't launch the Codex command line itself \u2014 use another provider.")
        : QCoreApplication::translate("AssistantSettingsTexts", "This Flatpak build can't launch the Claude command line itself \u2014 use another provider.");
}

QString localURLHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "The address of your local OpenAI-compatible server. Ollama normally uses port 11434; LM "
                          "Studio uses 1234; Unsloth Studio shows its port in Settings \u25b8 API.");
}

QString localModelHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "The exact model name reported by your server, such as llama3.1, qwen2.5, or mistral.");
}

QString localKeyHelp(bool stored)
{
    return stored ? QCoreApplication::translate("AssistantSettingsTexts", "This key is stored in your keyring and sent only to this local server as a bearer "
                                   "token.")
                  : QCoreApplication::translate("AssistantSettingsTexts", "Optional. Ollama needs no key. Unsloth issues one per app in Settings \u25b8 API, "
                                   "and LM Studio can require one. Velto Writer stores it in your keyring and sends "
                                   "it only to this server.");
}

QString customURLHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "The base URL for an OpenAI-compatible API. For example https://api.example.com/v1. "
                          "Include /v1 when your provider specifies it; Velto Writer uses its chat-completions "
                          "endpoint.");
}

QString customModelHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "The model identifier from your provider's documentation or dashboard, for example: "
                          "provider-model-name.");
}

QString customKeyHelp(bool stored)
{
    return stored ? QCoreApplication::translate("AssistantSettingsTexts", "This key is stored in your keyring and sent only to this API endpoint.")
                  : QCoreApplication::translate("AssistantSettingsTexts", "Optional for APIs that accept requests without a key. If required, Velto Writer "
                                   "sends it as an Authorization bearer token and keeps it in your keyring.");
}

QString apiKeyCaption(AIProvider provider, bool stored)
{
    return stored ? QCoreApplication::translate("AssistantSettingsTexts", "A key for %1 is stored in your keyring.")
                        .arg(AIProviders::title(provider))
                  : QCoreApplication::translate("AssistantSettingsTexts", "Stored in your keyring, never in the project or in settings. Each provider keeps "
                                   "its own key.");
}

QString apiKeyPlaceholder(AIProvider provider)
{
    switch (provider) {
    case AIProvider::claude:
        return QStringLiteral("sk-ant-\u2026");
    case AIProvider::openAI:
        return QStringLiteral("sk-\u2026");
    case AIProvider::gemini:
        return QStringLiteral("AIza\u2026");
    default:
        return QString();
    }
}

QString keyringUnavailable()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "No keyring is running, so the key can't be stored. Start your desktop's keyring (GNOME "
                          "Keyring or KWallet) and save it again.");
}

QString connectionHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "Sends a tiny real request to check the handshake \u2014 most useful for a local model, the "
                          "Claude command line, or an API key.");
}

QString rewritesTip()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "When on, Rewrite Selection defaults to Suggest Edits \u2014 the AI's changes arrive as "
                          "tracked suggestions you accept or reject, rather than replacing your text outright");
}

QString promptsHelp()
{
    return QCoreApplication::translate("AssistantSettingsTexts", "Quick instructions offered in Rewrite Selection. Add, edit, or delete them here.");
}

} // namespace velto::AssistantSettingsTexts
