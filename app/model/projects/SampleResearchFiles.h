#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The three files the example project's Research folder shows when it is
// built without its archive: a chart, a sketch and a one-page paper, drawn
// here. Each gives none when drawing or encoding failed. Needs a
// QGuiApplication (fonts).
namespace SampleResearchFiles {

struct SampleFile {
    QString name;
    std::optional<QByteArray> (*make)();
};

std::optional<QByteArray> sampleFigurePNG();
std::optional<QByteArray> crystalSketchPNG();
std::optional<QByteArray> sampleResearchPDF();

// In the order they are written: "sample-figure.png",
// "crystal-sketch.png", "sample-paper.pdf".
const QList<SampleFile> &files();

} // namespace SampleResearchFiles

} // namespace velto
