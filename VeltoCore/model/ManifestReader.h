#pragma once

#include "VeltoCore/model/ProjectManifest.h"

#include <QByteArrayView>

#include <optional>

// Reads "velto.json" straight from its bytes into a ProjectManifest, without
// building JSON objects in between: the everyday way in, several times
// faster than through QJsonObject on a large binder, and without recursion
// however deep the binder nests.
//
// It gives nothing for anything but a plain, valid manifest (text that is
// not JSON, a value of the wrong type, a key given twice, a sealed
// wrapper, more items than ManifestLimits allows): ProjectManifest::decode
// then reads the file the general way, which accepts or refuses it and
// words the refusal, so both ways take and refuse exactly the same files
// with the same messages.
namespace velto::ManifestReader {

std::optional<ProjectManifest> read(QByteArrayView bytes);

} // namespace velto::ManifestReader
