#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>
#include <optional>

// UUIDs as the project files write them: 36 characters, 8-4-4-4-12
// hexadecimal digits, read in either case, written in upper case. Braces,
// missing hyphens and other lengths are refused. The all-zero UUID is valid.
namespace velto::UuidText {

std::optional<QUuid> parse(QStringView text);
QString format(const QUuid &uuid);
QUuid create();
QString createText();

} // namespace velto::UuidText
