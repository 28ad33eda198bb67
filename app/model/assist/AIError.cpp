#include "app/model/assist/AIError.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QRegularExpression>

namespace velto {

namespace {

// The first `count` characters (grapheme clusters) of the text.
QString firstCharacters(const QString &text, qsizetype count, bool &cut)
{
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    cut = clusters.size() > count;
    if (!cut)
        return text;
    return text.left(clusters.at(count).location);
}

} // namespace

QString AIErrors::summarizeErrorBody(const QString &body)
{
    const QString trimmed = body.trimmed();
    const QString lower = trimmed.toLower();
    if (lower.startsWith(u"<!doctype") || lower.startsWith(u"<html") || lower.contains(u"<html")) {
        static const QRegularExpression titleElement(QStringLiteral("<title>.*?</title>"),
                                                     QRegularExpression::CaseInsensitiveOption
                                                         | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression titleTags(QStringLiteral("</?title>"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = titleElement.match(trimmed);
        if (match.hasMatch()) {
            const QString title = match.captured().remove(titleTags).trimmed();
            if (!title.isEmpty())
                return title;
        }
        return QStringLiteral("(the server sent an HTML error page)");
    }
    bool cut = false;
    const QString kept = firstCharacters(trimmed, 300, cut);
    return cut ? kept + QStringLiteral("\u2026") : kept;
}

QString AIError::description() const
{
    switch (kind) {
    case Kind::localUnreachable:
        return QStringLiteral("Couldn't reach the local model \u2014 ") + detail
            + QStringLiteral(". Is Ollama, LM Studio or Unsloth running?");
    case Kind::appleUnavailable:
        return QStringLiteral("The on-device model isn't available: ") + detail;
    case Kind::http:
        return QStringLiteral("The model replied with an error (") + QString::number(status) + QStringLiteral("). ")
            + AIErrors::summarizeErrorBody(detail);
    case Kind::localEmpty:
        return QStringLiteral("The local model sent a reply with no text. ") + detail;
    case Kind::appNotInstalled:
        return detail
            + QStringLiteral(" doesn't seem to be installed on this computer. Install it, or choose another provider "
                             "in Preferences \u25b8 Assistant.");
    case Kind::launchDenied:
        return QStringLiteral("Linux refused to run ") + detail
            + QStringLiteral(" (permission denied). Usually one of:\n\u2022 the file isn't executable \u2014 `chmod +x ")
            + detail
            + QStringLiteral("` in a terminal;\n\u2022 it lies on a drive mounted without the right to run programs "
                             "(noexec);\n\u2022 it's a script whose interpreter isn't where the app can see it \u2014 "
                             "give the full path in Preferences \u25b8 Assistant.");
    case Kind::disabled:
        return QStringLiteral("The writing assistant is off. Turn it on in Preferences \u25b8 Assistant.");
    case Kind::noKey:
        return QStringLiteral("No API key for that provider. Add one in Preferences \u25b8 Assistant, or switch to the "
                              "Claude app or a local model.");
    case Kind::emptyReply:
        return QStringLiteral("The model returned nothing.");
    case Kind::localTimedOut:
        return QStringLiteral("The local model didn't finish within 10 minutes. Expanding a long passage on a local "
                              "model can be slow \u2014 try a shorter selection, a smaller or faster model, or a "
                              "simpler instruction.");
    case Kind::handoffOnly:
        return QStringLiteral("This provider opens the Claude app instead of answering here \u2014 use Send to "
                              "Claude.");
    case Kind::handoffFailed:
        return QStringLiteral("Couldn't build the link to the Claude app.");
    case Kind::sandboxed:
        return QStringLiteral("This build can't run the Claude command line (the Flatpak sandbox forbids it). Use "
                              "the Claude app, a local model, or an API key.");
    case Kind::insecureKey:
        return QStringLiteral("Velto Writer won't send the API key over plain http to a server on another computer. "
                              "Use an https:// address, or remove the key in Preferences \u25b8 Assistant.");
    case Kind::instructionsTooLong:
        return QStringLiteral("The instructions are too long to hand to the ") + detail
            + QStringLiteral(" command (more than 128 KB). Shorten the instruction and try again.");
    case Kind::other:
        return detail;
    }
    return detail;
}

} // namespace velto
