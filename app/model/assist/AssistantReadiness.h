#pragma once

#include "app/model/assist/AIProvider.h"

#include <QString>
#include <optional>

// Why the chosen provider cannot be used right now, as the sentence the
// assistant's views show instead of sending; nothing when it can. The
// Claude app, the local and the custom server are never refused here (a
// wrong address shows when sending).
namespace velto::AssistantReadiness {

struct Facts {
    bool enabled = false;
    AIProvider provider = AIProvider::claudeApp;
    bool sandboxed = false;
    // Whether the agent's command was found (agents only).
    bool commandFound = false;
    // Whether a key is stored for the provider (the cloud APIs only).
    bool keyStored = false;
};

std::optional<QString> problem(const Facts &facts);

// The sentences of the on-device model on Linux.
QString onDeviceReadiness();
QString onDeviceUnavailableReason();

} // namespace velto::AssistantReadiness
