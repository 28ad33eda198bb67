#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QString>
#include <QStringView>

// Which binder items make up the manuscript, what each section type emits
// when compiling, and the system's one word count.
namespace velto::Manuscript {

struct SectionRole {
    bool emitsHeading = true;
    bool emitsBody = true;
    friend bool operator==(const SectionRole &, const SectionRole &) = default;
};

SectionRole role(const QString &sectionType);
bool countsTowardDraft(const BinderItem &item);
// Words over Unicode scalars: each ideograph or kana is a word by itself;
// white space, and punctuation at U+3000 and above, separate words.
qint64 wordCount(QStringView text);

} // namespace velto::Manuscript
