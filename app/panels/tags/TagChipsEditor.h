#pragma once

#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <optional>

class QLineEdit;

namespace velto {

class FlowLayout;
class ProjectModel;

// The stored tags of one binder item as chips, each removable, and a field
// that adds one: a space or a comma typed at the end, or Return, commits
// the typed tag (a leading "#" dropped; a tag the item has in any letter
// case, an empty or a reserved one is not added). While the field holds
// text, up to six of the project's other tags that contain it are offered
// as chips to add. The item's tags are changed through the project model.
class TagChipsEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxSuggestions = 6;

    TagChipsEditor(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    // The tag a commit adds from the field's text: spaces, commas and line
    // breaks trimmed from both ends, then the tag rules.
    static std::optional<QString> committedTag(const QString &typed);
    // Up to six project tags the item lacks (letter case ignored) whose
    // lowercased name holds the query (trimmed, lowercased, one "#" off).
    static QStringList suggestions(const QStringList &projectTags, const QStringList &itemTags, const QString &query);

    QLineEdit *field() const { return m_field; }
    QStringList shownTags() const { return m_tags; }
    QStringList shownSuggestions() const { return m_suggested; }

    // Shows the item's tags as the binder has them now.
    void refresh();
    void addTag(const QString &tag);
    void removeTag(const QString &tag);

private:
    void typed(const QString &text);
    void commit();
    void showSuggestions();

    ProjectModel &m_model;
    QUuid m_itemID;
    QStringList m_tags;
    QStringList m_suggested;
    QWidget *m_chips = nullptr;
    FlowLayout *m_chipFlow = nullptr;
    QLineEdit *m_field = nullptr;
    QWidget *m_offers = nullptr;
    FlowLayout *m_offerFlow = nullptr;
};

} // namespace velto
