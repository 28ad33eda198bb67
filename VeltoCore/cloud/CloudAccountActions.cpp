// The account store's actions on one project, signing in, re-verification
// and account deletion.
#include "VeltoCore/cloud/CloudAccountStore.h"

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

namespace velto {

namespace {

// Store actions report texts, not errors, so this gives them the same sentence the client's
// signedOut error has.
QString signedOutMessage()
{
    return CloudAccountError::signedOut().description();
}

// White space only, not line breaks, as a typed code is trimmed.
QString trimSpaces(const QString &text)
{
    // Both ends move inward until they meet, so a text of spaces only gives an empty one. Inner
    // spaces stay: " 12 34 " becomes "12 34". A line break stops the trimming, so "123 \n" is
    // returned unchanged. The tab is named because it is a control character, not a space
    // separator.
    qsizetype start = 0;
    qsizetype end = text.size();
    auto isSpace = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

// One project.

void CloudAccountStore::deleteProject(const QString &projectID, MessageDone done)
{
    // The callback may be empty; the wrapper lets every path below call finish without testing for
    // that.
    auto finish = [done](const std::optional<QString> &message) {
        if (done)
            done(message);
    };
    if (!m_session)
        return finish(signedOutMessage());
    auto api = m_api;
    api->deleteProject(*m_session, projectID, this, [this, api, projectID, finish](const CloudDone &outcome) {
        if (!outcome)
            return finish(outcome.error().description());
        // The entry is marked as not attached at once instead of being removed, and the refresh
        // then asks for the list again. The caller hears of success only after the refresh, whose
        // callback carries no result, so its outcome doesn't change the message.
        setProjectAttached(projectID, false);
        refreshProjects([finish] { finish(noMessage()); });
    });
}

void CloudAccountStore::restoreProject(const QString &projectID, MessageDone done)
{
    auto finish = [done](const std::optional<QString> &message) {
        if (done)
            done(message);
    };
    if (!m_session)
        return finish(signedOutMessage());
    auto api = m_api;
    api->restoreProject(*m_session, projectID, this,
                        [this, api, projectID, finish](const CloudOutcome<QString> &outcome) {
                            if (!outcome)
                                return finish(outcome.error().description());
                            // The mirror of deleteProject. The title in the answer isn't used; the
                            // entry already in the list is only marked as attached again.
                            setProjectAttached(projectID, true);
                            refreshProjects([finish] { finish(noMessage()); });
                        });
}

void CloudAccountStore::setProjectAttached(const QString &projectID, bool attached)
{
    // With no list loaded there is nothing to mark, and no local change is announced.
    if (!m_projects)
        return;
    // Changes a copy and hands it to setProjects, so the new list is set in one step. An id that
    // isn't listed leaves the entries as they are, but the list is still set and announced.
    QList<CloudProjectSummary> projects = *m_projects;
    for (CloudProjectSummary &project : projects) {
        if (project.id == projectID)
            project.attached = attached;
    }
    setProjects(std::move(projects));
    projectsChangedLocally();
}

void CloudAccountStore::deleteFromCloud(const CloudProjectSummary &project, MessageDone done)
{
    auto finish = [done](const std::optional<QString> &message) {
        if (done)
            done(message);
    };
    if (!m_session)
        return finish(signedOutMessage());
    // A list read from the disk carries no owner keys; sending an empty key
    // could only be refused.
    if (project.ownerToken.isEmpty())
        return finish(tr("The project's owner key isn't known yet; refresh the list first."));
    // The link takes the server's origin and its base path as separate values, so the active
    // address is split first.
    const auto split = ServerProjectLink::splitBase(activeBaseURL());
    const ServerProjectLink link(split.origin, project.id, project.ownerToken, split.basePath);
    // `project` is a reference that may be gone when the answer arrives, so the callback keeps its
    // own copy of the id.
    const QString id = project.id;
    // The project's own route, with its owner key; the session cookie goes
    // along only to the account's own server.
    const ServerAPI api(link, std::nullopt, ServerAPI::newClientID(), m_projectSession);
    api.deleteProject().then(this, [this, id, finish](const ServerOutcome<ServerNothing> &deleted) {
        if (!deleted)
            return finish(deleted.failure().description());
        // Filters the list as it is when the answer arrives, not as it was at the request, so
        // changes made in between are kept. Unlike deleteProject, this drops the entry altogether.
        if (m_projects) {
            QList<CloudProjectSummary> projects;
            for (const CloudProjectSummary &listed : *m_projects) {
                if (listed.id != id)
                    projects.append(listed);
            }
            setProjects(std::move(projects));
        }
        projectsChangedLocally();
        refreshProjects([finish] { finish(noMessage()); });
    });
}

void CloudAccountStore::upsertProject(const CloudProjectSummary &project)
{
    // The given project goes first and an older entry with its id is left out, so it can't be
    // listed twice: updating p2 in p1, p2, p3 passes p2, p1, p3 on. Without a loaded list the
    // result is a list of one.
    QList<CloudProjectSummary> projects{project};
    for (const CloudProjectSummary &listed : m_projects.value_or(QList<CloudProjectSummary>())) {
        if (listed.id != project.id)
            projects.append(listed);
    }
    setProjects(std::move(projects));
    projectsChangedLocally();
}

// Signing in.

void CloudAccountStore::requestSignInCode(const QString &email, BoolDone done)
{
    auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    // Sign-in, re-verification and account deletion share this flag, so only one of them runs at a
    // time. A second one gets false and leaves the last error untouched.
    if (m_isBusy)
        return finish(false);
    const QString address = email.trimmed();
    setBusy(true);
    auto api = m_api;
    api->requestCode(address, this, [this, api, address, finish](const CloudOutcome<CloudAccountAPI::CodeRequest> &outcome) {
        if (!outcome) {
            setLastError(outcome.error().description());
            setBusy(false);
            return finish(false);
        }
        // Kept only after the server has accepted the request, and in its trimmed form, so
        // verifySignInCode sends the same address the code was requested for.
        setPendingEmail(address);
        setDevCode(outcome->devCode);
        setLastError(std::nullopt);
        // Cleared before finish, because a callback that starts the next step at once would
        // otherwise be turned away as busy.
        setBusy(false);
        finish(true);
    });
}

void CloudAccountStore::verifySignInCode(const QString &code, BoolDone done)
{
    auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    if (m_isBusy)
        return finish(false);
    // The address comes from an earlier successful requestSignInCode; without it there is nothing
    // to check the code against.
    if (!m_pendingEmail) {
        setLastError(tr("Enter your email first."));
        return finish(false);
    }
    setBusy(true);
    auto api = m_api;
    api->verifyCode(*m_pendingEmail, trimSpaces(code), this,
                    [this, api, finish](const CloudOutcome<CloudSession> &outcome) {
                        if (!outcome) {
                            setLastError(outcome.error().description());
                            setBusy(false);
                            return finish(false);
                        }
                        // The session is stored and set before the pending email and the code are
                        // cleared. A failed check returns above and leaves the pending email in
                        // place, so the user can try another code.
                        m_deps.storage->save(outcome.value());
                        setSession(outcome.value());
                        setPendingEmail(std::nullopt);
                        setDevCode(std::nullopt);
                        setLastError(std::nullopt);
                        // The store stays busy until the account refresh ends, so no other sign-in
                        // action can start in between and the caller hears of success only then.
                        refreshAccount([this, finish] {
                            setBusy(false);
                            finish(true);
                        });
                    });
}

void CloudAccountStore::requestReverification(BoolDone done)
{
    auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    if (m_isBusy)
        return finish(false);
    // Needs a session, not a pending email: the code is requested for the account already signed
    // in.
    if (!m_session) {
        setLastError(signedOutMessage());
        return finish(false);
    }
    setBusy(true);
    auto api = m_api;
    api->requestReverify(*m_session, this, [this, api, finish](const CloudOutcome<CloudAccountAPI::CodeRequest> &outcome) {
        if (!outcome) {
            setLastError(outcome.error().description());
            setBusy(false);
            return finish(false);
        }
        setDevCode(outcome->devCode);
        setLastError(std::nullopt);
        setBusy(false);
        finish(true);
    });
}

void CloudAccountStore::deleteAccount(const QString &code, BoolDone done)
{
    auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    if (m_isBusy)
        return finish(false);
    if (!m_session) {
        setLastError(signedOutMessage());
        return finish(false);
    }
    setBusy(true);
    // Both requests use this copy, so the account that was verified is the one deleted even if the
    // store's session changes between them. The captured api likewise keeps both on one client.
    const CloudSession session = *m_session;
    auto api = m_api;
    // Deletion is sent only from the success branch of the verification, so a wrong code ends here
    // with the account untouched.
    api->reverify(session, trimSpaces(code), this, [this, api, session, finish](const CloudDone &verified) {
        if (!verified) {
            setLastError(verified.error().description());
            setBusy(false);
            return finish(false);
        }
        api->deleteAccount(session, this, [this, api, finish](const CloudDone &deleted) {
            if (!deleted) {
                setLastError(deleted.error().description());
                setBusy(false);
                return finish(false);
            }
            setDevCode(std::nullopt);
            setLastError(std::nullopt);
            // The session is forgotten only once the server has confirmed the deletion; after a
            // failure the user is still signed in and can try again.
            forgetSession();
            setBusy(false);
            finish(true);
        });
    });
}

} // namespace velto
