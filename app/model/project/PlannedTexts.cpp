#include "app/model/project/PlannedTexts.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"

namespace velto {

QString PlannedText::read() const
{
    if (text)
        return *text;
    return path.isEmpty() ? QString() : readTextFile(path).value_or(QString());
}

PlannedText planText(ProjectModel &model, const BinderItem &item)
{
    PlannedText planned{item.id, item.title, model.documents().text(item.id), QString()};
    if (!planned.text && !item.isResource)
        planned.path = model.fileURL(item);
    return planned;
}

} // namespace velto
