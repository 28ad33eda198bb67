#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A CRDT document compatible with Yjs (version 1 updates): shared texts with
// formatting attributes, state vectors, updates encoded whole or relative
// to a state vector, and updates applied in any order (structs whose
// dependencies have not arrived wait, and so do deletions of items not yet
// seen). Replicas that have applied the same updates hold the same text.
//
// Text offsets and lengths are UTF-16 code units. A local edit never leaves
// half a surrogate pair in the document: lone surrogates in inserted text
// become U+FFFD, as they would on the wire; a split inside a pair forced by
// another client's edit turns both halves into U+FFFD, as Yjs does.
//
// A document is used from one thread at a time.
namespace velto::crdt {

class DocCore;
struct Type;

// Formatting attributes in the order they are given.
using Attributes = std::vector<std::pair<QString, QJsonValue>>;

// One run of a text's delta: text with the attributes in force, or an
// embedded object (an embed's JSON text, or "{}" for a nested type).
struct DeltaOp {
    QString insert;
    std::optional<QByteArray> embed;
    Attributes attributes;
    friend bool operator==(const DeltaOp &, const DeltaOp &) = default;
};

class Doc;

// One change of a text: `removed` code units at `position` replaced by
// `inserted`. The edits of a transaction come in order, each position in
// the text as the edits before it left it.
struct TextEdit {
    std::uint64_t position = 0;
    std::uint64_t removed = 0;
    QString inserted;
    // What the removed units held.
    QString removedText;
    // Whether inserted text lies right beside text the same transaction put
    // in and took out again (another writer's keys typed and taken back
    // before this copy heard of them).
    bool besideUnseenText = false;
    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};
// A transaction's edits of a text; none when they cannot be told in the
// text's code units (an embedded object changed, another client's edit
// split a surrogate pair, or too much changed at once): the whole text is
// then to be read again.
using TextEdits = std::optional<std::vector<TextEdit>>;

// Where text inserted at an index goes when text deleted there follows
// the character before it: past the deleted text, as a Yjs client puts it,
// or before it, right after that character. A writer's keys typed one after
// another each go right after the one before: past text another writer
// took out after them meanwhile, a key would follow that deleted text as
// any key the other writer typed there does, and the two would be ordered
// by client id, the other's maybe between the writer's keys.
enum class Placement { pastDeletedText, beforeDeletedText };

// A root text of a document, by name.
class Text {
public:
    QString toString() const;
    // Positions, including embedded objects (which toString leaves out).
    std::uint64_t length() const;
    // Inserts `chunk` at `index`, with the attributes given, or without
    // attributes the ones in force there, placed beside text deleted there
    // as `placement` tells. False when index > length().
    bool insert(std::uint64_t index, QStringView chunk, const std::optional<Attributes> &attributes = std::nullopt,
                Placement placement = Placement::pastDeletedText);
    // False when the range passes the end.
    bool remove(std::uint64_t index, std::uint64_t length);
    // Whether the text right before `index` is the latest another client
    // put in: their next key, maybe on its way, goes right there too.
    bool followsAnothersLatest(std::uint64_t index) const;
    // Whether the text right before `index` is the latest this client put
    // in: its writer's next key typed on from it goes right there.
    bool followsOwnLatest(std::uint64_t index) const;
    // Whether the character at `index` is another client's, put in right
    // after their own one before it: their keys going on from their last.
    bool continuesAnothersRun(std::uint64_t index) const;
    // The client that put in the character at `index`.
    std::optional<std::uint64_t> clientAt(std::uint64_t index) const;
    // Whether this client put in the character at `index` (under its id as
    // it is now, or the one raised above the others').
    bool ownAt(std::uint64_t index) const;
    // How many characters right before `index` are this client's, put in
    // at the very place another client's text starting at `index` was put
    // in at once, neither knowing of the other (that text follows them
    // only as the two ids ordered them); 0 when any text between that
    // place and theirs is not this client's, or was put in knowing theirs.
    std::uint64_t ownPutInAtOnceBefore(std::uint64_t index) const;
    std::vector<DeltaOp> delta() const;
    // Called after each transaction that changed this text (one text per
    // document is observed), with its edits and whether it was local.
    void setEditObserver(std::function<void(const TextEdits &edits, bool local)> observer);

private:
    friend class Doc;
    Text(DocCore *core, Type *type) : m_core(core), m_type(type) {}
    DocCore *m_core;
    Type *m_type;
};

class Doc {
public:
    // A random 32-bit client id unless one is given.
    explicit Doc(std::optional<std::uint64_t> clientID = std::nullopt);
    ~Doc();
    Doc(const Doc &) = delete;
    Doc &operator=(const Doc &) = delete;

    // The id this document's edits carry. It changes when an update shows
    // another client using it.
    std::uint64_t clientID() const;
    // Takes an id above every other client's this document holds, for the
    // edits it makes from now on (unless its own is already above them, or
    // no id is left above them). Where two clients insert at one place at
    // once, the lower id's text goes first: a writer who joins a room and
    // starts typing where another writer is typing then never splits the
    // word that writer is in the middle of.
    void takeClientIDAboveOthers();
    // Before a local insertion at `index` of `text`: right after the latest
    // text another client put in, their keys still on their way go there
    // too, and the lower id's first; this document takes an id above theirs
    // so that their run stays whole and the insertion follows it.
    void takeClientIDToFollow(const Text &text, std::uint64_t index);
    // Runs `body` (as a transaction, or in the one running) under this
    // document's id raised above every id a writer takes for their keys,
    // then goes on under its own: what `body` puts in goes after what any
    // writer put in at the same place at once, also one who joined since,
    // while the document's other text keeps its place among theirs as its
    // own id orders it. Two documents' such texts at one place keep the
    // order of their own ids. Both ids are this document's.
    void transactAboveOthers(const std::function<void()> &body);

    // The root text of that name, created when first asked for.
    Text text(const QString &name = QStringLiteral("content"));

    // Runs `body` as one transaction; a call inside a transaction joins it.
    void transact(const std::function<void()> &body);

    QByteArray stateVector() const;
    // The whole state as an update, or what the holder of `stateVector`
    // lacks (with every deletion known); none when the vector can't be read.
    std::optional<QByteArray> encodeStateAsUpdate(QByteArrayView stateVector = {}) const;
    // Applies an update, all or nothing: a truncated or invalid update is
    // refused and leaves the document as it was.
    Status applyUpdate(QByteArrayView update);
    // Structs or deletions that wait for updates not yet applied.
    bool hasPending() const;

    // Called after each transaction that changed something, with the
    // update that carries just that change.
    void setUpdateObserver(std::function<void(const QByteArray &update)> observer);

    // Structs in the store (for measurements).
    std::size_t structCount() const;

private:
    std::unique_ptr<DocCore> m_core;
};

} // namespace velto::crdt
