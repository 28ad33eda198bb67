/*
 * Turns a failed assistant request into the sentence shown to the writer. The kind picks the
 * sentence, and the detail, the status or the settings menu path fills its gaps. Replies from a
 * server are first shortened, so that a whole web page or a long dump does not end up in the
 * message.
 */
#include "app/model/assist/AIError.h"

#include "app/model/settings/SettingsPane.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velto {

namespace {

// The first `count` characters (grapheme clusters) of the text.
QString firstCharacters(const QString &text, qsizetype count, bool &cut)
{
    // Counting clusters rather than QString units keeps an accented letter or a joined emoji whole
    // at the cut.
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    cut = clusters.size() > count;
    if (!cut)
        return text;
    // The cluster at index `count` is the first one dropped, so its start is the length to keep.
    // With a count of 1 and an "e" plus combining accent followed by "x", that start is 2 and both
    // units of the accented letter stay. The early return above guarantees the index exists.
    return text.left(clusters.at(count).location);
}

} // namespace

QString AIErrors::summarizeErrorBody(const QString &body)
{
    const QString trimmed = body.trimmed();
    const QString lower = trimmed.toLower();
    // The search anywhere in the body catches pages that put a comment or an XML declaration
    // before the html element. It runs on a lower-case copy; the title is taken from the original,
    // so its capitals survive.
    if (lower.startsWith(u"<!doctype") || lower.startsWith(u"<html") || lower.contains(u"<html")) {
        // The shortest match stops at the first closing tag, and the dot also matches line breaks,
        // so a title spread over several lines is found.
        static const QRegularExpression titleElement(QStringLiteral("<title>.*?</title>"),
                                                     QRegularExpression::CaseInsensitiveOption
                                                         | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression titleTags(QStringLiteral("</?title>"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = titleElement.match(trimmed);
        if (match.hasMatch()) {
            // For example, "<TITLE> 502 Bad Gateway </TITLE>" becomes "502 Bad Gateway". A title
            // of blanks only ends up empty and falls through to the placeholder.
            const QString title = match.captured().remove(titleTags).trimmed();
            if (!title.isEmpty())
                return title;
        }
        return QCoreApplication::translate("AIError", "(the server sent an HTML error page)");
    }
    bool cut = false;
    const QString kept = firstCharacters(trimmed, 300, cut);
    // A body of exactly 300 characters comes back unchanged; one of 301 gives the first 300 and
    // the ellipsis. An empty body stays empty.
    return cut ? kept + QStringLiteral("\u2026") : kept;
}

// The switch has no default, so a compiler that checks enum switches can point out a new kind
// without a sentence. The placeholders have to survive translation, since the arguments are filled
// in afterwards.
QString AIError::description() const
{
    const QString preferences = SettingsPanes::menuPath(SettingsPane::assistant);
    switch (kind) {
    case Kind::localUnreachable:
        return QCoreApplication::translate("AIError",
                                           "Couldn't reach the local model \u2014 %1. Is Ollama, LM Studio or Unsloth "
                                           "running?")
            .arg(detail);
    case Kind::appleUnavailable:
        return QCoreApplication::translate("AIError", "The on-device model isn't available: %1").arg(detail);
    // Both values go into a single `arg` call, which replaces them in one pass. Chained calls
    // would search the inserted text again, and a server's reply may itself contain something like
    // "%2". The status is made a string because this form takes only strings.
    case Kind::http:
        return QCoreApplication::translate("AIError", "The model replied with an error (%1). %2")
            .arg(QString::number(status), AIErrors::summarizeErrorBody(detail));
    case Kind::localEmpty:
        return QCoreApplication::translate("AIError", "The local model sent a reply with no text. %1").arg(detail);
    case Kind::appNotInstalled:
        return QCoreApplication::translate("AIError",
                                           "%1 doesn't seem to be installed on this computer. Install it, or choose "
                                           "another provider in %2.")
            .arg(detail, preferences);
    // `%1` stands twice in the text and both places receive the path, so the chmod command can be
    // copied as shown.
    case Kind::launchDenied:
        return QCoreApplication::translate("AIError",
                                           "Linux refused to run %1 (permission denied). Usually one of:\n\u2022 the "
                                           "file isn't executable \u2014 `chmod +x %1` in a terminal;\n\u2022 it lies "
                                           "on a drive mounted without the right to run programs (noexec);\n\u2022 "
                                           "it's a script whose interpreter isn't where the app can see it \u2014 give "
                                           "the full path in %2.")
            .arg(detail, preferences);
    case Kind::disabled:
        return QCoreApplication::translate("AIError", "The writing assistant is off. Turn it on in %1.").arg(preferences);
    case Kind::noKey:
        return QCoreApplication::translate("AIError",
                                           "No API key for that provider. Add one in %1, or switch to the Claude app "
                                           "or a local model.")
            .arg(preferences);
    case Kind::emptyReply:
        return QCoreApplication::translate("AIError", "The model returned nothing.");
    // The 10 minutes are part of the translated text and not taken from a constant, so a change of
    // the time limit has to be repeated here.
    case Kind::localTimedOut:
        return QCoreApplication::translate("AIError",
                                      "The local model didn't finish within 10 minutes. Expanding a long passage on a "
                                      "local model can be slow \u2014 try a shorter selection, a smaller or faster "
                                      "model, or a simpler instruction.");
    case Kind::handoffOnly:
        return QCoreApplication::translate("AIError",
                                      "This provider opens the Claude app instead of answering here \u2014 use Send "
                                      "to Claude.");
    case Kind::handoffFailed:
        return QCoreApplication::translate("AIError", "Couldn't build the link to the Claude app.");
    case Kind::sandboxed:
        return QCoreApplication::translate("AIError",
                                      "This build can't run the Claude command line (the Flatpak sandbox forbids "
                                      "it). Use the Claude app, a local model, or an API key.");
    case Kind::insecureKey:
        return QCoreApplication::translate("AIError",
                                           "Velto Writer won't send the API key over plain http to a server on "
                                           "another computer. Use an https:// address, or remove the key in %1.")
            .arg(preferences);
    // The size is likewise fixed wording; the detail supplies only the command's name.
    case Kind::instructionsTooLong:
        return QCoreApplication::translate("AIError",
                                           "The instructions are too long to hand to the %1 command (more than 128 "
                                           "KB). Shorten the instruction and try again.")
            .arg(detail);
    // The detail is the whole message here, so an empty one leaves the writer with an empty
    // sentence.
    case Kind::other:
        return detail;
    }
    // Reached only by a value that is none of the listed kinds; it also gives every path a return
    // value.
    return detail;
}

} // namespace velto
