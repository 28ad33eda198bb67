#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The rules of the cloud account panel and of the projects list's inline
// sign-in: which block shows, when a button acts, and the sentences that
// depend on the account's state.
namespace velto::CloudAccountRules {

// The server editor's choice.
enum class ServerChoice { veltoCloud, custom };

// The panel's state block, the first that holds.
enum class Block { communityNotice, emailEntry, codeEntry, deletion, signedIn };
Block block(bool communityServer, bool signedIn, bool codePending, bool deleting);

// Spaces and tabs trimmed (line breaks stay).
QString trimSpacesAndTabs(const QString &text);

bool canSendCode(const QString &email, bool busy);
// At least 4 characters after trimming spaces and tabs, of any kind.
bool canSignIn(const QString &code, bool busy);
// The code as the rule above, and the typed e-mail (trimmed, any case)
// equal to the session's, lower-cased.
bool canDeleteAccount(const QString &code, const QString &typedEmail, const QString &sessionEmail, bool busy);

bool isServerAddressValid(ServerChoice choice, const QString &typed);
// The orange caption under the address field: a non-blank text that is no
// server address.
bool showsAddressProblem(ServerChoice choice, const QString &typed);
// Where "Use This Server" / "Use Velto Cloud" switches to; none when the
// typed address is unusable.
std::optional<QUrl> target(ServerChoice choice, const QString &typed, const QUrl &defaultBaseURL);

// "New here? … sends only your email address to <host>."
QString signInCaption(const QUrl &activeBaseURL);
QString codeSentText(const QString &email);
QString inlineCodeSentText(const QString &email);
QString devCodeText(const QString &code);
QString serverLine(const QUrl &activeBaseURL);
// The panel's e-mail: the account's, else the session's, else empty.
QString shownEmail(const std::optional<QString> &accountEmail, const std::optional<QString> &sessionEmail);

// Without a keyring the session is kept only until the program quits.
QString thisRunOnlyNotice();
// The same when a share link was joined: the project's key lasts this run.
QString sharedProjectThisRunOnlyNotice();

} // namespace velto::CloudAccountRules
