#pragma once

// A project of a few documents for the review model's tests, made with the
// project model fixture: `add` writes a document and puts it in the binder.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/review/ProjectReview.h"

namespace velto::testing {

class ReviewFixture : public ProjectFixture {
protected:
    // A document with the given text in Draft/, appended to `items`.
    BinderItem add(const QString &title, const QString &text)
    {
        const QString file = title + QStringLiteral(".md");
        writeFile(QStringLiteral("Draft/") + file, text.toUtf8());
        BinderItem item = document(title, file);
        items.append(item);
        return item;
    }
    void openItems() { open(items); }
    ProjectReview &review() { return ProjectReview::of(*model); }
    QString textOf(const BinderItem &item) { return model->documentText(item.id); }

    QList<BinderItem> items;
};

} // namespace velto::testing
