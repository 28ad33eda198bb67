#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <variant>

namespace velto {

// One action on an inline comment, handed from the project model to the
// editor that shows the document (as the object of the "veltoCommentAction"
// notification, delivered synchronously): the editor applies it to its own
// text, so it joins its undo history, and sets `handled`. The comment is
// named by where its "{>>" starts and by the passage and body the writer
// acted on: a receiver acts only when the comment there still has them, so
// an action never lands on a neighbour after the comments shifted.
struct CommentActionRequest {
    struct SetResolved {
        bool resolved;
    };
    struct SetBody {
        QString body;
    };
    struct Reply {
        QString author;
        QString text;
    };
    struct Remove {};
    using Action = std::variant<SetResolved, SetBody, Reply, Remove>;

    QUuid documentID;
    qint64 commentLocation = -1;
    Action action;
    QString expectedQuote; // the passage as written, "" for a standalone comment
    QString expectedBody;
    bool handled = false;
};

} // namespace velto

Q_DECLARE_METATYPE(velto::CommentActionRequest *)
