/*
 * Decides how this copy of the program gets its updates and which text to show for it. The build's
 * configuration is reduced to a yes or no, which the channel choice combines with the environment
 * and the executable's path; the channel then selects the message. Nothing here contacts the
 * network.
 */
#include "app/model/about/VeltoUpdater.h"

#include <QCoreApplication>

namespace velto::VeltoUpdater {

bool isConfigured(const QString &feed, const QString &publicKey)
{
    const QString key = publicKey.trimmed();
    // The feed must match the fixed address exactly once trimmed. A key such as "$(KEY)" is
    // refused, as the build never filled it in.
    return feed.trimmed() == QLatin1String(feedAddress) && !key.isEmpty() && !key.contains(QLatin1String("$("));
}

bool isConfigured()
{
#if defined(VELTO_UPDATE_FEED) && defined(VELTO_UPDATE_PUBLIC_KEY)
    return isConfigured(QStringLiteral(VELTO_UPDATE_FEED), QStringLiteral(VELTO_UPDATE_PUBLIC_KEY));
#else
    return false;
#endif
}

Channel channel(const QString &executable, const QProcessEnvironment &environment, bool configured)
{
    // Only the variable's presence counts, not its value, and it is tested before the path.
    if (environment.contains(QStringLiteral("FLATPAK_ID")))
        return Channel::flatpak;
    // Installed into the system's folders: by the package manager.
    if (executable.startsWith(QLatin1String("/usr/")) || executable.startsWith(QLatin1String("/opt/")))
        return Channel::packageManager;
    // The configuration matters only outside the system folders: "/usr/local/bin/x" yields
    // packageManager even when configured is true.
    return configured ? Channel::selfUpdating : Channel::notSetUp;
}

Message message(Channel channel)
{
    switch (channel) {
    case Channel::packageManager:
        return {QCoreApplication::translate("VeltoUpdater", "Check for Updates"),
                QCoreApplication::translate("VeltoUpdater", "Velto Writer is updated by your package manager. To get the newest version, run "
                   "“sudo apt update && sudo apt upgrade”, or use your desktop's software updater.")};
    case Channel::flatpak:
        return {QCoreApplication::translate("VeltoUpdater", "Check for Updates"),
                QCoreApplication::translate("VeltoUpdater", "Velto Writer is updated by Flatpak. To get the newest version, run “flatpak update”, "
                   "or use your desktop's software updater.")};
    case Channel::selfUpdating:
    case Channel::notSetUp:
        break;
    }
    return {QCoreApplication::translate("VeltoUpdater", "Software Updates Aren’t Set Up Yet"),
            QCoreApplication::translate("VeltoUpdater", "This build was not installed by a package manager and has no update feed configured, so it "
               "cannot check for updates itself. The latest version can still be downloaded from "
               "https://velto.app.")};
}

} // namespace velto::VeltoUpdater
