#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// Where an item sits: the identifier of the node whose children hold it and
// its position there.
struct ItemLocation {
    QUuid parentID;
    qsizetype index = 0;
    friend bool operator==(const ItemLocation &, const ItemLocation &) = default;
};

// The stretch of a whole-text replacement that changed, in UTF-16 code
// units: where it starts (in both texts), how much of the old text it
// replaced and how much new text took its place.
struct ChangedRange {
    qint64 location = 0;
    qint64 oldLength = 0;
    qint64 newLength = 0;
    bool isEmpty() const { return oldLength == 0 && newLength == 0; }
    friend bool operator==(const ChangedRange &, const ChangedRange &) = default;
};

// A short confirmation shown in the window for a moment. Every notice has
// its own identifier, so the same text shown twice is a new notice.
struct TransientNotice {
    QUuid id;
    QString text;
    QString systemImage;
    friend bool operator==(const TransientNotice &, const TransientNotice &) = default;
};

// The right-hand panels of a project window, of which at most one is open.
enum class RightPanel { inspector, assistant, journal, review, bibliography };

// The stored layout of a project window ("layout." + project path).
struct ProjectLayout {
    bool binder = true;
    bool preview = false;
    bool inspector = false;
    std::optional<double> binderWidth;
    std::optional<double> rightPanelWidth;
    std::optional<QString> splitDoc;
    std::optional<QString> thirdDoc;
    std::optional<QMap<QString, QList<double>>> paneWeights;
    friend bool operator==(const ProjectLayout &, const ProjectLayout &) = default;

    QByteArray encode() const;
    // Nothing when a required flag is missing or a value has the wrong type.
    static std::optional<ProjectLayout> decode(const QByteArray &data);
};

// The cached summary of one document file.
struct PersistedDocumentSummary {
    QDateTime modified;
    qint64 byteCount = 0;
    int wordCount = 0;
    QString openingText;
    friend bool operator==(const PersistedDocumentSummary &, const PersistedDocumentSummary &) = default;
};

// One document the warm pass looks at, with the summary held for it.
struct DocumentSummaryTarget {
    QUuid id;
    QString path;
    std::optional<PersistedDocumentSummary> cached;
};

struct DocumentSummaryResult {
    QUuid id;
    PersistedDocumentSummary summary;
};

} // namespace velto
