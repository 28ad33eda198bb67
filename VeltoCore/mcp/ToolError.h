#pragma once

#include <QString>

namespace velto {

// A failure of an MCP tool that the assistant should read: one complete
// sentence. The protocol layer turns it into a tool result with isError set,
// never into a JSON-RPC error.
struct ToolError {
    QString message;
};

} // namespace velto
