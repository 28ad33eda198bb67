#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Recognises text written mostly in a right-to-left script, with its
// language code and a display font, for compile metadata and HTML pages.
namespace velto::TextDirection {

struct RTLLanguage {
    QString lang;
    QString font;
    friend bool operator==(const RTLLanguage &, const RTLLanguage &) = default;
};

// With skippingTags the text is HTML and characters inside tags are not counted.
std::optional<RTLLanguage> dominantRTL(QStringView text, bool skippingTags);

// Style rules that let each paragraph of an HTML page follow its own direction.
const QString &bidiCSS();

} // namespace velto::TextDirection
