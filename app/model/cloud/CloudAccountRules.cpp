/*
 * Answers what a cloud sign-in view asks, such as which block to show, whether a button may act or
 * which sentence to print, from the arguments alone. Nothing is stored or changed here, so the
 * functions can be called in any order and as often as the fields change. The checks build on one
 * another: deleting an account needs what signing in needs, and the address caption appears when
 * the address check fails on a text that isn't blank.
 */
#include "app/model/cloud/CloudAccountRules.h"

#include "VeltoCore/cloud/CloudServer.h"

#include <QCoreApplication>

namespace velto::CloudAccountRules {

// The order of the tests is the rule, as several flags may be true at once: a community server
// hides even a signed-in account, and deleting counts only once signed in. With signedIn false,
// codePending true and deleting true the result is codeEntry.
Block block(bool communityServer, bool signedIn, bool codePending, bool deleting)
{
    if (communityServer)
        return Block::communityNotice;
    if (!signedIn)
        return codePending ? Block::codeEntry : Block::emailEntry;
    if (deleting)
        return Block::deletion;
    return Block::signedIn;
}

// Narrows the half-open range from start to end. For a tab, "ab" and a space, start stops at 1 and
// end at 3, so two characters are kept. In an all-blank text start reaches end, the second loop
// doesn't run and the result is empty.
QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool canSendCode(const QString &email, bool busy)
{
    return !busy && email.contains(u'@');
}

// Inner blanks count: "12 34" has five characters and passes, while " 123 " trims to three and
// doesn't.
bool canSignIn(const QString &code, bool busy)
{
    return !busy && trimSpacesAndTabs(code).size() >= 4;
}

bool canDeleteAccount(const QString &code, const QString &typedEmail, const QString &sessionEmail, bool busy)
{
    return canSignIn(code, busy) && trimSpacesAndTabs(typedEmail).toLower() == sessionEmail.toLower();
}

bool isServerAddressValid(ServerChoice choice, const QString &typed)
{
    return choice == ServerChoice::veltoCloud || CloudServer::normalizeBaseURL(typed).has_value();
}

bool showsAddressProblem(ServerChoice choice, const QString &typed)
{
    return choice == ServerChoice::custom && !trimSpacesAndTabs(typed).isEmpty()
           && !isServerAddressValid(choice, typed);
}

std::optional<QUrl> target(ServerChoice choice, const QString &typed, const QUrl &defaultBaseURL)
{
    if (choice == ServerChoice::veltoCloud)
        return defaultBaseURL;
    return CloudServer::normalizeBaseURL(typed);
}

// Names the host alone, without scheme, port or path. An address with no host gets a whole
// sentence of its own, so that translators needn't join fragments.
QString signInCaption(const QUrl &activeBaseURL)
{
    if (activeBaseURL.host().isEmpty())
        return QCoreApplication::translate("CloudAccountRules", "New here? The same step creates your account. Signing in sends only your email address to the "
                 "server.");
    return QCoreApplication::translate("CloudAccountRules", "New here? The same step creates your account. Signing in sends only your email address to %1.")
        .arg(activeBaseURL.host());
}

QString codeSentText(const QString &email)
{
    return QCoreApplication::translate("CloudAccountRules", "We emailed a 6-digit code to %1. Enter it here \u2014 or open the link in that message on any device.")
        .arg(email);
}

QString inlineCodeSentText(const QString &email)
{
    return QCoreApplication::translate("CloudAccountRules", "We emailed a 6-digit code to %1.").arg(email);
}

QString devCodeText(const QString &code)
{
    return QCoreApplication::translate("CloudAccountRules", "Development server \u2014 your code is %1.").arg(code);
}

QString serverLine(const QUrl &activeBaseURL)
{
    return QCoreApplication::translate("CloudAccountRules", "Server: %1").arg(CloudServer::displayName(activeBaseURL));
}

// An account e-mail that is present but empty still wins over the session's, because the test is
// for presence.
QString shownEmail(const std::optional<QString> &accountEmail, const std::optional<QString> &sessionEmail)
{
    if (accountEmail)
        return *accountEmail;
    return sessionEmail.value_or(QString());
}

QString thisRunOnlyNotice()
{
    return QCoreApplication::translate("CloudAccountRules", "No keyring on this computer can keep your sign-in, so it is kept for this session only "
                          "\u2014 you'll sign in again after Velto Writer quits.");
}

QString sharedProjectThisRunOnlyNotice()
{
    return QCoreApplication::translate("CloudAccountRules", "No keyring on this computer can keep this project's key, so it is kept for this session "
                          "only \u2014 after Velto Writer quits, the project stops syncing until you open its share "
                          "link again.");
}

} // namespace velto::CloudAccountRules
