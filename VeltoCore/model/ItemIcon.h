#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace velto {

// What the icon of a binder item shows, as data the application draws: a
// symbol name, optionally the unnumbered badge in one corner, or the draft
// folder's own picture.
struct ItemIcon {
    BinderItem item;
    bool isDraft = false;

    enum class BadgeCorner { BottomLeading, TopLeading };

    struct Badge {
        BadgeCorner corner = BadgeCorner::BottomLeading;
        QString symbol = QStringLiteral("minus.circle.fill");
        double backgroundScale = 0.9; // the background circle behind the symbol
        double scale = 0.55;          // about the corner it is aligned to
        QPointF offset;               // points; positive is right and down
    };

    struct Appearance {
        // The draft folder: the "folder" symbol only reserves the space and
        // the "DraftMark" picture, tinted as a template, fills 0.8 of it.
        bool draftMark = false;
        QString symbol;
        std::optional<Badge> badge;
        QString accessibilityLabel;
    };

    static const QString &draftMarkImage(); // "DraftMark"

    Appearance body() const;
};

} // namespace velto
