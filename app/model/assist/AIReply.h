#pragma once

#include "app/model/assist/AIError.h"

#include <QString>
#include <optional>

namespace velto {

// What an assistant request gave: the reply text, or the failure.
struct AIReply {
    QString text;
    std::optional<AIError> error;

    static AIReply success(QString text) { return AIReply{std::move(text), std::nullopt}; }
    static AIReply failure(AIError error) { return AIReply{QString(), std::move(error)}; }
    bool ok() const { return !error.has_value(); }
    // The reply, or the failure's sentence.
    QString message() const { return error ? error->description() : text; }
};

} // namespace velto
