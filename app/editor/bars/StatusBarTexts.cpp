/*
 * Makes the translated texts for word count, reading time and mode, without keeping any state.
 */
#include "app/editor/bars/StatusBarTexts.h"

#include "app/model/targets/WritingTargets.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace velto::StatusBarTexts {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("velto::StatusBarTexts", text);
}

} // namespace

// Only exactly 1 takes the singular, so 0 gives "0 words"; 1234 in a US English locale gives
// "1,234 words".
QString wordText(qint64 words, const QLocale &locale)
{
    if (words == 1)
        return tr("1 word");
    return locale.toString(words) + tr(" words");
}

qint64 readingMinutes(qint64 words)
{
    return WritingTargets::readingMinutes(words);
}

QString readingTimeText(qint64 words)
{
    if (words < 1)
        return {};
    return QString::number(readingMinutes(words)) + tr(" min read");
}

QString modeText(bool suggesting)
{
    return suggesting ? tr("Suggesting") : tr("Editing");
}

} // namespace velto::StatusBarTexts
