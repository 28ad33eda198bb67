// The live rooms of the cloud test server, for any HTTP server to mount: its
// 'upgrade' listener hands each request to handleUpgrade, which takes the
// live channels and answers false for anything else.
//
//   <basePath>/ws/doc/<project>?path=…   plain rooms on @y/websocket-server,
//                                        the standard backend of the
//                                        y-websocket protocol, one Y.Doc per
//                                        (project, path);
//   <basePath>/ws/edoc/<project>?path=…  encrypted rooms: a relay that cannot
//                                        read what it carries. It keeps the
//                                        "u" and "s" frames of a document
//                                        (dropping what a snapshot replaces),
//                                        sends them as {"t":"log","items":…}
//                                        first to every client that joins,
//                                        and passes u, s and a frames on to
//                                        the other clients.
//
// Every upgrade is recorded (path, query, headers) and so is every close a
// client makes (code and reason), for the tests to read.
//
// A room that starts again (its server restarted) keeps its history when
// the host kept it: a plain room starts from its stored collaborative state
// (plainState) when that state's text is the stored text, an encrypted one
// from its stored log. Writers that come back then meet in the history they
// knew and give the room what it lacks; a room rebuilt from the text alone
// has a history of its own.
import { WebSocketServer } from 'ws'
import * as Y from 'yjs'
import { setupWSConnection, getYDoc, docs as plainDocs } from '@y/websocket-server/utils'

// A host that keeps documents of its own may give `initialText(project,
// path)` (what a plain room starts from: the stored text, or null),
// `initialState(project, path)` (the room's stored state, or null),
// `onPlainText(project, path, text)` (told every change of a plain room),
// `initialLog(project, path)` (an encrypted room's stored frames, or null)
// and `onSealedLog(project, path, log)` (told every change of them).
export const createLiveRooms = ({
  basePath = '', initialText = null, initialState = null, onPlainText = null, initialLog = null, onSealedLog = null,
} = {}) => {
  const sockets = new WebSocketServer({ noServer: true })
  const upgrades = []
  const closes = []
  const sealedRooms = new Map()

  const sealedRoom = (project, path) => {
    const name = `${project}\n${path}`
    if (!sealedRooms.has(name)) {
      const stored = initialLog ? initialLog(project, path) : null
      sealedRooms.set(name, { log: Array.isArray(stored) ? stored.slice() : [], clients: new Set() })
    }
    return sealedRooms.get(name)
  }

  // Starts a new plain room from its stored state, when that is the stored
  // text's; false leaves the room empty.
  const startFromState = (doc, state, text) => {
    if (!(state instanceof Uint8Array) || state.length === 0) return false
    const scratch = new Y.Doc()
    try {
      Y.applyUpdate(scratch, state)
    } catch {
      return false
    }
    if (initialText && scratch.getText('content').toString() !== text) return false
    Y.applyUpdate(doc, state)
    return true
  }

  // Writes a read-only connection sent and the room did not take.
  let refusedWrites = 0

  // A plain room's sync messages that change the document: sync step 2
  // and updates (message type 0, then its sub type 1 or 2). Step 1 (asking
  // for what one lacks) and awareness change nothing.
  const changesDocument = (data) => {
    const bytes = data instanceof ArrayBuffer ? new Uint8Array(data) : new Uint8Array(data.buffer ?? data, data.byteOffset ?? 0, data.byteLength ?? data.length)
    return bytes.length >= 2 && bytes[0] === 0 && (bytes[1] === 1 || bytes[1] === 2)
  }

  const joinSealed = (socket, project, path, readOnly) => {
    const room = sealedRoom(project, path)
    room.clients.add(socket)
    socket.send(JSON.stringify({ t: 'log', items: room.log }))
    socket.on('message', (data, isBinary) => {
      if (isBinary) return
      let frame
      try { frame = JSON.parse(data.toString('utf8')) } catch { return }
      if (!frame || typeof frame.t !== 'string' || typeof frame.b !== 'string') return
      if (readOnly && frame.t !== 'a') {
        refusedWrites += 1
        return
      }
      if (frame.t === 's') room.log = [{ t: 's', b: frame.b }]
      else if (frame.t === 'u') room.log.push({ t: 'u', b: frame.b })
      else if (frame.t !== 'a') return
      if (frame.t !== 'a' && onSealedLog) onSealedLog(project, path, room.log)
      const text = JSON.stringify({ t: frame.t, b: frame.b })
      for (const other of room.clients) if (other !== socket && other.readyState === 1) other.send(text)
    })
    socket.on('close', () => room.clients.delete(socket))
  }

  // Joins a connection that is already upgraded to a room. A read-only
  // one (a view key) receives the document and the others' presence, and
  // what it sends that would change the document is dropped.
  const connect = (ws, request, kind, project, documentPath, { readOnly = false } = {}) => {
    ws.on('close', (code, reason) => closes.push({ kind, code, reason: reason.toString() }))
    const name = `${project}\n${documentPath}`
    if (kind !== 'doc') return joinSealed(ws, project, documentPath, readOnly)
    if (readOnly) {
      const emit = ws.emit.bind(ws)
      ws.emit = (event, ...args) => {
        if (event === 'message' && changesDocument(args[0])) {
          refusedWrites += 1
          return false
        }
        return emit(event, ...args)
      }
    }
    if (!plainDocs.has(name)) {
      const doc = getYDoc(name, true)
      const text = initialText ? initialText(project, documentPath) : null
      const state = initialState ? initialState(project, documentPath) : null
      let started = startFromState(doc, state, text)
      if (!started && typeof text === 'string' && text.length > 0) {
        doc.getText('content').insert(0, text)
        started = true
      }
      if (onPlainText) {
        const told = () => onPlainText(project, documentPath, doc.getText('content').toString())
        doc.on('update', told)
        if (started) told() // the history the room starts with is kept from the start
      }
    }
    setupWSConnection(ws, request, { docName: name, gc: true })
  }

  const handleUpgrade = (request, socket, head) => {
    const url = new URL(request.url, 'http://localhost')
    const match = url.pathname.startsWith(basePath + '/ws/')
      ? /^\/ws\/(doc|edoc)\/([^/]+)$/.exec(url.pathname.slice(basePath.length))
      : null
    if (!match) return false
    const [, kind, project] = match
    const documentPath = url.searchParams.get('path') ?? ''
    upgrades.push({ kind, project: decodeURIComponent(project), query: url.search.slice(1), headers: request.headers })
    sockets.handleUpgrade(request, socket, head, (ws) => connect(ws, request, kind, decodeURIComponent(project), documentPath))
    return true
  }
  return {
    handleUpgrade,
    connect,
    upgrades,
    closes,
    // The text a plain room holds.
    refusedWrites: () => refusedWrites,
    // [{n, a}] runs over a plain room's text (lengths in UTF-16 code
    // units), or null when there is no such room.
    plainAuthorship: (project, path) => {
      const doc = plainDocs.get(`${project}\n${path}`)
      if (!doc) return null
      const runs = []
      for (const piece of doc.getText('content').toDelta()) {
        if (typeof piece.insert !== 'string' || piece.insert.length === 0) continue
        const author = typeof piece.attributes?.author === 'string' ? piece.attributes.author : null
        const last = runs[runs.length - 1]
        if (last && last.a === author) last.n += piece.insert.length
        else runs.push({ n: piece.insert.length, a: author })
      }
      return runs
    },
    plainText: (project, path) => plainDocs.get(`${project}\n${path}`)?.getText('content').toString() ?? null,
    // Makes a plain room's text this one, as one edit of the room's own
    // (what a save through the REST routes stored while the room was open:
    // its writers see it, and the room's next store keeps it). The edit is
    // the span between the common start and end, never cutting a pair of
    // surrogates. False when there is no such room.
    setPlainText: (project, path, text) => {
      const doc = plainDocs.get(`${project}\n${path}`)
      if (!doc) return false
      const content = doc.getText('content')
      const old = content.toString()
      if (old === text) return true
      let start = 0
      while (start < old.length && start < text.length && old[start] === text[start]) start++
      let oldEnd = old.length
      let newEnd = text.length
      while (oldEnd > start && newEnd > start && old[oldEnd - 1] === text[newEnd - 1]) { oldEnd--; newEnd-- }
      const high = (c) => c >= 0xd800 && c <= 0xdbff
      const low = (c) => c >= 0xdc00 && c <= 0xdfff
      if (start > 0 && high(old.charCodeAt(start - 1))) start--
      if (oldEnd < old.length && low(old.charCodeAt(oldEnd))) { oldEnd++; newEnd++ }
      doc.transact(() => {
        if (oldEnd > start) content.delete(start, oldEnd - start)
        if (newEnd > start) content.insert(start, text.slice(start, newEnd))
      }, 'rest')
      return true
    },
    // How many clients a room holds now, plain or encrypted.
    connections: (project, path) => {
      const name = `${project}\n${path}`
      return (plainDocs.get(name)?.conns.size ?? 0) + (sealedRooms.get(name)?.clients.size ?? 0)
    },
    // Its collaborative state, for a host to keep with the text.
    plainState: (project, path) => {
      const doc = plainDocs.get(`${project}\n${path}`)
      return doc ? Y.encodeStateAsUpdate(doc) : null
    },
    // What an encrypted room stores.
    sealedLog: (project, path) => sealedRoom(project, path).log,
    // Asks every client of an encrypted room for a snapshot.
    requestSnapshot: (project, path) => {
      for (const client of sealedRoom(project, path).clients) client.send(JSON.stringify({ t: 'full' }))
    },
    // Ends a room and its connections, as a server that goes away does; the
    // next client to join starts it again from what the host kept.
    dropRoom: (project, path) => {
      const name = `${project}\n${path}`
      const doc = plainDocs.get(name)
      if (doc) {
        plainDocs.delete(name)
        for (const conn of doc.conns.keys()) conn.terminate()
      }
      const sealed = sealedRooms.get(name)
      if (sealed) {
        sealedRooms.delete(name)
        for (const client of sealed.clients) client.terminate()
      }
    },
    // Ends every connection of a room, as a server that goes away does.
    dropAll: () => {
      for (const client of sockets.clients) client.terminate()
    }
  }
}
