/*
 * Chooses the name in a fixed order: a stored preference, the account's e-mail, then the review
 * marks' own fallback. The shorter overload looks up the session's e-mail and leaves the choice to
 * the longer one.
 */
#include "app/model/cloud/CloudAuthor.h"

#include "VeltoCore/cloud/CloudAccountStore.h"
#include "app/model/cloud/CloudServices.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/core/Preferences.h"
#include "app/model/review/ReviewDocuments.h"

namespace velto::CloudAuthor {

QString name(const Preferences &preferences, const std::optional<QString> &accountEmail)
{
    // Trimmed for the test, so a preference of blanks counts as unset.
    const QString stored = preferences.stringValue(Prefs::collaboratorName.key()).trimmed();
    if (!stored.isEmpty())
        return ReviewDocuments::collaboratorName(preferences);
    if (accountEmail && !accountEmail->trimmed().isEmpty())
        return accountEmail->trimmed();
    return ReviewDocuments::collaboratorName(preferences);
}

QString name(const Preferences &preferences)
{
    std::optional<QString> email;
    if (CloudServices *services = CloudServices::started()) {
        if (const std::optional<CloudSession> &session = services->store().session())
            email = session->email;
    }
    return name(preferences, email);
}

} // namespace velto::CloudAuthor
