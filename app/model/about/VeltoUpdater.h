#pragma once

#include <QProcessEnvironment>
#include <QString>

// What Help ▸ Check for Updates… does. A program installed by a package
// manager (apt, Flatpak) is updated by it, so the command says how and
// opens nothing. A self-updating build needs a signed version feed and the
// key its archives are signed with, built in at compile time
// (VELTO_UPDATE_FEED, VELTO_UPDATE_PUBLIC_KEY); without both it explains
// that updates are not set up. No build carries them yet: the feed is
// not published.
namespace velto::VeltoUpdater {

inline constexpr auto feedAddress = "https://velto.app/downloads/updates/appcast.xml";

// Whether a feed and a key make a complete configuration: the feed is the
// product's own (white space at the ends aside), the key is not empty and
// holds no unexpanded build variable ("$(").
bool isConfigured(const QString &feed, const QString &publicKey);
// The configuration this build carries.
bool isConfigured();

enum class Channel { packageManager, flatpak, selfUpdating, notSetUp };
// How the program at `executable` is updated.
Channel channel(const QString &executable, const QProcessEnvironment &environment, bool configured);

struct Message {
    QString title;
    QString text;
};
// What the command says for a channel.
Message message(Channel channel);

} // namespace velto::VeltoUpdater
