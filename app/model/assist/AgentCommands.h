#pragma once

#include "app/model/assist/AIProvider.h"
#include "app/model/assist/AIReply.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The two command-line agents, claude (Claude Code) and codex (OpenAI's
// Codex), as the assistant runs them: the system text is an argument, the
// user text standard input; what they print becomes the reply or a sentence.
// Pure functions; AgentRun runs the process.
namespace velto::AgentCommands {

enum class Agent { claude, codex };

// The agent of a provider (claudeCode, codexCLI).
Agent agentOf(AIProvider provider);
// "claude" or "codex": the command looked for and named in messages.
QString commandName(Agent agent);
// "The Claude Code command line" or "OpenAI's Codex command line".
QString programName(Agent agent);
QStringList arguments(Agent agent, const QString &system);

// The longest single argument the kernel passes to a program
// (MAX_ARG_STRLEN, 32 pages, the terminating zero included).
constexpr qsizetype longestArgumentBytes = 131072 - 1;
// Whether the system text can travel as one argument.
bool fitsAsArgument(const QString &system);

// The reply of a run that ended with status 0.
AIReply reply(Agent agent, const QByteArray &standardOutput);
// The sentence for a run that ended with another status.
QString failureMessage(Agent agent, const QByteArray &standardOutput, const QByteArray &standardError);
// "The claude command didn't answer within 10 minutes, so it was stopped."
QString timedOutMessage(Agent agent);

} // namespace velto::AgentCommands
