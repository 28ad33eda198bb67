#pragma once

// A project of a few documents for the review views, and an editor stand-in
// that carries out the requests the views post (reveal, resolve one change,
// resolve all) on the model's text, as the editor showing the document does.

#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/review/ProjectReview.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace velto::testing {

class ReviewViewsFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        m_editor = QObject::connect(&NotificationBus::instance(), &NotificationBus::posted,
                                    [this](NotificationBus::Name name, const QVariant &object, const QVariantMap &info) {
                                        posted.append({name, object, info});
                                        actAsEditor(name, info);
                                    });
    }
    void TearDown() override
    {
        QObject::disconnect(m_editor);
        ProjectFixture::TearDown();
    }

    BinderItem add(const QString &title, const QString &text)
    {
        writeFile(QStringLiteral("Draft/") + title + QStringLiteral(".md"), text.toUtf8());
        BinderItem item = document(title, title + QStringLiteral(".md"));
        items.append(item);
        return item;
    }
    void openItems() { open(items); }
    ProjectReview &review() { return ProjectReview::of(*model); }
    QString textOf(const BinderItem &item) { return model->documentText(item.id); }

    // Keeps a picture of the widget when VELTO_REVIEW_SCREENSHOTS names a
    // folder, to be looked at; answers whether the widget drew its own ground.
    static QImage picture(QWidget &widget, const QString &name, bool dark)
    {
        if (dark)
            widget.setPalette(darkPalette());
        widget.show();
        QCoreApplication::processEvents();
        const QImage image = widget.grab().toImage();
        const QString folder = qEnvironmentVariable("VELTO_REVIEW_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"))));
        }
        return image;
    }

    struct Post {
        NotificationBus::Name name;
        QVariant object;
        QVariantMap info;
    };
    QList<Post> posted;
    QList<BinderItem> items;
    // Off: requests are recorded but nothing acts on them (an editor that
    // shows another document).
    bool editorActs = true;

private:
    void actAsEditor(NotificationBus::Name name, const QVariantMap &info)
    {
        if (!editorActs)
            return;
        const QUuid doc(info.value(QStringLiteral("doc")).toString());
        if (doc.isNull())
            return;
        const QString text = model->documentText(doc);
        const bool accept = info.value(QStringLiteral("accept")).toBool();
        if (name == NotificationBus::Name::ResolveChange) {
            const auto resolution =
                CriticMarkup::resolveAt(info.value(QStringLiteral("location")).toLongLong(), text, accept);
            if (!resolution)
                return;
            QString next = text;
            next.replace(resolution->range.location, resolution->range.length, resolution->replacement);
            model->setDocumentText(next, doc);
        } else if (name == NotificationBus::Name::ResolveChangesByAuthor) {
            const std::optional<QString> author = info.contains(QStringLiteral("author"))
                ? std::optional(info.value(QStringLiteral("author")).toString())
                : std::nullopt;
            model->setDocumentText(CriticMarkup::resolve(text, author, accept), doc);
        }
    }
    QMetaObject::Connection m_editor;
};

} // namespace velto::testing
