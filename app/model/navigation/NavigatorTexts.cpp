#include "app/model/navigation/NavigatorTexts.h"

#include "app/model/project/ProjectModel.h"

namespace velto {

NavigatorTexts::NavigatorTexts(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_runtime(&StorageRuntime::system()),
      m_files(std::make_shared<SearchTextStore>())
{
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"projectURL")
            m_binderStale = true;
    });
}

NavigatorTexts::TextOf NavigatorTexts::reader()
{
    if (!m_model)
        return {};
    // The binder is taken as it is shared, once per change; the open
    // documents' texts (unsaved edits included) at each read.
    if (m_binderStale || !m_binder) {
        m_binder = SearchBinder::of(*m_model);
        m_binderStale = false;
    }
    auto snapshot = std::make_shared<const SearchSnapshot>(SearchSnapshot::take(*m_model, m_binder));
    return [snapshot, files = m_files](const QUuid &id) -> QString {
        if (const auto open = snapshot->openTexts.constFind(id); open != snapshot->openTexts.cend())
            return *open;
        // Every tab reads every document: the files are found once per
        // binder, side by side, not one by one (seconds in a large binder).
        const QString path = snapshot->binder->files().value(id);
        return path.isEmpty() ? QString() : files->fileText(path);
    };
}

} // namespace velto
