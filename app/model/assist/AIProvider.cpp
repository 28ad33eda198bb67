/*
 * Describes the assistant's providers through one constant table and a few predicates, and reads
 * and writes the chosen one in the preferences. Names are found by using the enum value as an
 * index, the reverse lookup scans the table for the stored string, and the menu list is the table
 * filtered by what works here. Storing and reading a choice meet in the raw string, so changing
 * one makes choices already stored unreadable.
 */
#include "app/model/assist/AIProvider.h"

#include "app/model/core/Preferences.h"

#include <QCoreApplication>

namespace velto::AIProviders {

namespace {

struct ProviderRow {
    AIProvider provider;
    const char *raw;
    // Untranslated source text, marked for translators; title() looks it up at run time under the
    // same "AIProviders" context.
    const char *title;
    const char *account;
};

// One row per provider, in menu order.
const ProviderRow providerRows[] = {
    {AIProvider::claudeApp, "claudeApp", QT_TRANSLATE_NOOP("AIProviders", "Claude app — send only"), ""},
    {AIProvider::claudeCode, "claudeCode", QT_TRANSLATE_NOOP("AIProviders", "Claude Code on this computer"), ""},
    {AIProvider::codexCLI, "codexCLI", QT_TRANSLATE_NOOP("AIProviders", "ChatGPT (Codex) on this computer"), ""},
    {AIProvider::local, "local", QT_TRANSLATE_NOOP("AIProviders", "Local model"), "local-api-key"},
    {AIProvider::custom, "custom", QT_TRANSLATE_NOOP("AIProviders", "Custom OpenAI-compatible API"), "custom-api-key"},
    {AIProvider::appleIntelligence, "appleIntelligence", QT_TRANSLATE_NOOP("AIProviders", "On-device model"), ""},
    {AIProvider::claude, "claude", QT_TRANSLATE_NOOP("AIProviders", "Claude API"), "anthropic-api-key"},
    {AIProvider::openAI, "openAI", QT_TRANSLATE_NOOP("AIProviders", "OpenAI API"), "openai-api-key"},
    {AIProvider::gemini, "gemini", QT_TRANSLATE_NOOP("AIProviders", "Gemini API"), "gemini-api-key"},
};

const ProviderRow &rowOf(AIProvider provider)
{
    // The rows must stand in the order of the enum: gemini has the value 8 and reads the ninth
    // row. A provider added to the enum without a row would read past the end.
    return providerRows[int(provider)];
}

} // namespace

bool worksHere(AIProvider provider)
{
    // Linux has no language model built into the system.
    return provider != AIProvider::appleIntelligence;
}

const QList<AIProvider> &all()
{
    // Filled on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<AIProvider> providers = [] {
        QList<AIProvider> list;
        for (const ProviderRow &row : providerRows)
            if (worksHere(row.provider))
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

QString title(AIProvider provider)
{
    return QCoreApplication::translate("AIProviders", rowOf(provider).title);
}

bool isTwoWay(AIProvider provider) { return provider != AIProvider::claudeApp; }

bool staysOnThisComputer(AIProvider provider)
{
    return provider == AIProvider::local || provider == AIProvider::appleIntelligence;
}

QString keyringAccount(AIProvider provider) { return QString::fromLatin1(rowOf(provider).account); }

bool requiresKey(AIProvider provider)
{
    // The local and custom providers have a keyring account but are not listed here: their key is
    // optional.
    return provider == AIProvider::claude || provider == AIProvider::openAI || provider == AIProvider::gemini;
}

bool isAgent(AIProvider provider) { return provider == AIProvider::claudeCode || provider == AIProvider::codexCLI; }

AIProvider current(const Preferences &preferences)
{
    const std::optional<AIProvider> stored = fromRawValue(preferences.get(Prefs::aiProvider));
    // The stored value is left alone, so a choice that does not work here survives until
    // makeCurrent replaces it.
    return stored && worksHere(*stored) ? *stored : AIProvider::claudeApp;
}

void makeCurrent(Preferences &preferences, AIProvider provider) { preferences.set(Prefs::aiProvider, rawValue(provider)); }

bool isEnabled(const Preferences &preferences) { return preferences.get(Prefs::aiEnabled); }

} // namespace velto::AIProviders
