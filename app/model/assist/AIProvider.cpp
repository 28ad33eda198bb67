#include "app/model/assist/AIProvider.h"

#include "app/model/core/Preferences.h"

namespace velto::AIProviders {

namespace {

struct ProviderRow {
    AIProvider provider;
    const char *raw;
    const char *title;
    const char *account;
};

// One row per provider, in menu order.
const ProviderRow providerRows[] = {
    {AIProvider::claudeApp, "claudeApp", "Claude app \u2014 send only", ""},
    {AIProvider::claudeCode, "claudeCode", "Claude Code on this computer", ""},
    {AIProvider::codexCLI, "codexCLI", "ChatGPT (Codex) on this computer", ""},
    {AIProvider::local, "local", "Local model", "local-api-key"},
    {AIProvider::custom, "custom", "Custom OpenAI-compatible API", "custom-api-key"},
    {AIProvider::appleIntelligence, "appleIntelligence", "On-device model", ""},
    {AIProvider::claude, "claude", "Claude API", "anthropic-api-key"},
    {AIProvider::openAI, "openAI", "OpenAI API", "openai-api-key"},
    {AIProvider::gemini, "gemini", "Gemini API", "gemini-api-key"},
};

const ProviderRow &rowOf(AIProvider provider)
{
    return providerRows[int(provider)];
}

} // namespace

const QList<AIProvider> &all()
{
    static const QList<AIProvider> providers = [] {
        QList<AIProvider> list;
        for (const ProviderRow &row : providerRows)
            list.append(row.provider);
        return list;
    }();
    return providers;
}

QString rawValue(AIProvider provider) { return QString::fromLatin1(rowOf(provider).raw); }

std::optional<AIProvider> fromRawValue(const QString &raw)
{
    for (const ProviderRow &row : providerRows) {
        if (raw == QLatin1String(row.raw))
            return row.provider;
    }
    return std::nullopt;
}

QString title(AIProvider provider) { return QString::fromUtf8(rowOf(provider).title); }

bool isTwoWay(AIProvider provider) { return provider != AIProvider::claudeApp; }

bool staysOnThisComputer(AIProvider provider)
{
    return provider == AIProvider::local || provider == AIProvider::appleIntelligence;
}

QString keyringAccount(AIProvider provider) { return QString::fromLatin1(rowOf(provider).account); }

bool requiresKey(AIProvider provider)
{
    return provider == AIProvider::claude || provider == AIProvider::openAI || provider == AIProvider::gemini;
}

bool isAgent(AIProvider provider) { return provider == AIProvider::claudeCode || provider == AIProvider::codexCLI; }

AIProvider current(const Preferences &preferences)
{
    return fromRawValue(preferences.get(Prefs::aiProvider)).value_or(AIProvider::claudeApp);
}

void makeCurrent(Preferences &preferences, AIProvider provider) { preferences.set(Prefs::aiProvider, rawValue(provider)); }

bool isEnabled(const Preferences &preferences) { return preferences.get(Prefs::aiEnabled); }

} // namespace velto::AIProviders
