#pragma once

#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Newline-delimited JSON-RPC over a byte stream, without the stream itself:
// the program reads the lines and writes the replies, this decides what a
// line means and how a reply is written.
namespace velto::JsonRpcLines {

// The line with tab and the Unicode space separators trimmed from both ends
// (line breaks are kept). Bytes that are not UTF-8 stop the trimming.
QByteArrayView trimmed(QByteArrayView line);

// Handles one input line (its line ending already removed): nothing for a
// blank line, the parse-error reply for anything that is not a JSON object or
// array, each request of a batch in order, nothing for a batch holding a
// non-object. Replies go to `reply` one by one, as soon as they are made.
void handleLine(QByteArrayView line, const VeltoMCPWorkspace &workspace,
                const VeltoMCPWorkspace::ReplyCallback &reply);

// A reply as one compact JSON line ending in "\n", or nothing when it cannot
// be written as JSON.
std::optional<QByteArray> serializedReply(const QJsonObject &reply);

// The text printed for "--help" and "-h".
QByteArray usageText();

} // namespace velto::JsonRpcLines
