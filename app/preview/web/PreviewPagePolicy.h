#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The rules that keep the preview page in its place, as plain text
// functions: the page is untrusted (documents come from collaborators), so
// only the program's own scripts run in it, it loads nothing but the
// project's files and data URLs, and it navigates nowhere.
namespace velto::PreviewPagePolicy {

// The URL scheme that serves a preview page and the project files it
// refers to: "velto-preview://<view token>/<path>".
inline constexpr auto scheme = "velto-preview";
// Preview page files: ".velto-preview-<token>-<generation>.html".
inline constexpr auto pagePrefix = ".velto-preview-";

// The Content-Security-Policy of a page: scripts only with `nonce` (none at
// all without one), styles, images, fonts and media only from the preview
// scheme and data URLs, nothing else.
QString contentSecurityPolicy(const QString &nonce);
// The page with the policy as the first element of its head (after the
// "<head>" tag; else after the "<html>" tag; else in front of the text).
QString withPolicy(const QString &html, const QString &nonce);

// The page as a dark window shows it: the engine reports a light
// colour scheme whatever the palette, so the dark rules of the page's
// style sheets are made to apply and the page's colour scheme is dark.
QString forDarkAppearance(const QString &html);

// A number as a script writes it: the shortest form that reads back as the
// same double, with at least one digit after the point ("1.0", "0.25").
QString scriptNumber(double value);
// A text as a script's string literal (JSON).
QString scriptString(const QString &text);

// The script that sets the CSS variable "--zoom" on the root element.
QString zoomScript(double zoom);
// Scrolls the element with that id into view ("smooth" or "auto"); none
// for an empty id.
std::optional<QString> scrollToAnchorScript(const QString &id, bool animated);
// Follows the editor inside the section of one document of an anchored
// page: from its anchor's top to the next anchor (or the page's end).
QString sectionScrollScript(const QString &docID, double fraction);
// Follows the editor through the whole page.
QString pageScrollScript(double fraction);

// The preview test: the view shows the preview when its URL is empty, names
// a preview page file, or is a folder URL (a page loaded from a string
// with a base address).
bool showsPreview(const QUrl &url);

// The inside of `next`'s body when it may take the place of the body of
// `shown` in the document already loaded: both pages are the same up to
// and including the body's opening tag and from its closing tag on, and
// neither body holds a script (a body set in place runs none, and a page's
// own scripts run once per load). None otherwise: the page is loaded.
std::optional<QString> bodyInPlace(const QString &shown, const QString &next);
// Makes the body's inside that of a body parsed from `body`, keeping the
// top-level nodes that are the same at its start and end, and shows the
// page from its top, as a load of the page does.
QString replaceBodyScript(const QString &body);

// A new view's token, the host of its preview URLs. It starts with a
// letter: a host of digits alone is read by the engine as an IPv4 address
// ("41786963" becomes "2.125.158.83"), and the view's files are not found.
QString newViewToken();

// The name of the page file of a view's load generation.
QString pageFileName(const QString &token, quint64 generation);

} // namespace velto::PreviewPagePolicy
