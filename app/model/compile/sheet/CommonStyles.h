#pragma once

#include <QList>
#include <QString>

// The common citation styles the compile window's style menu offers, by
// the name the writer sees and the file name in the public style
// repository.
namespace velto::CommonStyles {

struct Style {
    QString name;
    QString file;
};

const QList<Style> &all();

} // namespace velto::CommonStyles
