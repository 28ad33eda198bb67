#include "app/model/project/ShownNames.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <initializer_list>

namespace velto::ShownNames {

namespace {

// `stored` in the writer's language when it is one of `names` (each marked
// where it is listed, so the translation files hold it).
QString shown(const char *context, std::initializer_list<const char *> names, const QString &stored)
{
    for (const char *name : names) {
        if (stored == QLatin1StringView(name))
            return QCoreApplication::translate(context, name);
    }
    return stored;
}

} // namespace

QString status(const QString &stored)
{
    return shown("ShownNames", {QT_TRANSLATE_NOOP("ShownNames", "To Do"), QT_TRANSLATE_NOOP("ShownNames", "In Progress"),
                                QT_TRANSLATE_NOOP("ShownNames", "First Draft"), QT_TRANSLATE_NOOP("ShownNames", "Revised"),
                                QT_TRANSLATE_NOOP("ShownNames", "Final")},
                 stored);
}

QString labelColour(const QString &colour)
{
    // The colours' names of the project settings' label rows.
    return shown("LabelColours",
                 {QT_TRANSLATE_NOOP("LabelColours", "Red"), QT_TRANSLATE_NOOP("LabelColours", "Orange"),
                  QT_TRANSLATE_NOOP("LabelColours", "Yellow"), QT_TRANSLATE_NOOP("LabelColours", "Green"),
                  QT_TRANSLATE_NOOP("LabelColours", "Blue"), QT_TRANSLATE_NOOP("LabelColours", "Purple"),
                  QT_TRANSLATE_NOOP("LabelColours", "Gray")},
                 colour);
}

QString snapshotLabel(const QString &stored)
{
    return shown("ShownNames",
                 {QT_TRANSLATE_NOOP("ShownNames", "Before restore"), QT_TRANSLATE_NOOP("ShownNames", "Before reviewing restore"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before rebuilding the response"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before Replace in Project"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before recovering conflict copy"),
                  QT_TRANSLATE_NOOP("ShownNames", "Before importing a Word review")},
                 stored);
}

QString sectionType(const QString &stored)
{
    return shown("ShownNames",
                 {QT_TRANSLATE_NOOP("ShownNames", "Section"), QT_TRANSLATE_NOOP("ShownNames", "Text"),
                  QT_TRANSLATE_NOOP("ShownNames", "Heading"), QT_TRANSLATE_NOOP("ShownNames", "Container"),
                  QT_TRANSLATE_NOOP("ShownNames", "Metadata"), QT_TRANSLATE_NOOP("ShownNames", "Notes")},
                 stored);
}

} // namespace velto::ShownNames
