#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Clean-up of Markdown that came from outside (a converter's output): links
// keep only web, mail and relative targets, and embedded data-URL images
// are pulled out as bounded image data with placeholder targets.
namespace velto::PastedMarkdown {

// The most bytes one pasted image may decode to.
inline constexpr qsizetype maximumImageBytes = 32 * 1024 * 1024;

// The text with every link whose target is not http, https, mailto or
// relative reduced to its text, and every such image or autolink
// removed.
QString withSafeLinks(const QString &markdown);

struct Converted {
    QString markdown;
    QList<QByteArray> images; // image i belongs to "velto-paste-image-<i>"
};
// Replaces each valid Base64 "data:image/…" payload by its placeholder
// name, in reading order. A payload that is not Base64 or decodes to more
// than `maximumImageBytes` stays in the text and gives no image.
Converted extractDataURLImages(const QString &markdown, qsizetype maximumBytes = maximumImageBytes);

// The placeholder target of image `index`.
QString placeholder(qsizetype index);

} // namespace velto::PastedMarkdown
