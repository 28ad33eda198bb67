// A loopback server with the live rooms (live-rooms.mjs) and the other
// writers of the tests: yjs clients on y-websocket's provider for the plain
// rooms, and clients of the encrypted rooms that seal with Node's crypto.
// It listens on 127.0.0.1 on a free port, announces {"port":…} on its
// first line, then answers one JSON request per line (see `handlers`).
// A test socket at /ws/test echoes on request and records how it was
// opened and closed, for the transport's tests.
import http from 'node:http'
import crypto from 'node:crypto'
import zlib from 'node:zlib'
import { createInterface } from 'node:readline'
import WebSocket, { WebSocketServer } from 'ws'
import * as Y from 'yjs'
import { WebsocketProvider } from 'y-websocket'
import * as encoding from 'lib0/encoding'
import * as decoding from 'lib0/decoding'
import { createLiveRooms } from './live-rooms.mjs'

const basePath = process.argv[2] ?? ''
const server = http.createServer((request, response) => {
  response.writeHead(404)
  response.end()
})
const testSockets = new WebSocketServer({ noServer: true })
const testEvents = []
// What a room left when the tests restarted it: its text, and its
// collaborative state when it kept its history.
const kept = new Map()
const keptOf = (project, path) => kept.get(`${project}\n${path}`)
const rooms = createLiveRooms({
  basePath,
  initialText: (project, path) => keptOf(project, path)?.text ?? null,
  initialState: (project, path) => keptOf(project, path)?.state ?? null,
})
server.on('upgrade', (request, socket, head) => {
  if (!request.url.startsWith('/ws/test')) {
    if (!rooms.handleUpgrade(request, socket, head)) socket.destroy()
    return
  }
  testSockets.handleUpgrade(request, socket, head, (ws) => {
    testEvents.push({ event: 'open', headers: request.headers, url: request.url })
    ws.on('message', (data, isBinary) => {
      const text = isBinary ? null : data.toString('utf8')
      testEvents.push({ event: 'message', text, binary: isBinary ? data.toString('hex') : null })
      if (text === 'send text') ws.send('hello')
      else if (text === 'send empty') ws.send(Buffer.alloc(0), { binary: true })
      else if (text === 'close') ws.close(4001, 'bye')
      // A peer gone wrong: many small messages at once, or one too long.
      else if (text.startsWith('send flood ')) for (let i = Number(text.slice(11)); i > 0; i--) ws.send('x')
      else if (text.startsWith('send big ')) ws.send(Buffer.alloc(Number(text.slice(9)), 0x78), { binary: true })
    })
    ws.on('close', (code, reason) => testEvents.push({ event: 'close', code, reason: reason.toString() }))
  })
})

const peers = new Map()
const waitUntil = (ready, ms = 10000) => new Promise((resolve, reject) => {
  const started = Date.now()
  const poll = () => {
    if (ready()) resolve()
    else if (Date.now() - started > ms) reject(new Error('timed out'))
    else setTimeout(poll, 10)
  }
  poll()
})

const keyOf = (fragment) => Buffer.from(fragment, 'base64url')
const sealBytes = (key, bytes) => {
  const nonce = crypto.randomBytes(12)
  const cipher = crypto.createCipheriv('aes-256-gcm', key, nonce)
  const box = Buffer.concat([nonce, cipher.update(zlib.deflateRawSync(Buffer.from(bytes))), cipher.final(), cipher.getAuthTag()])
  return 'e2eeb:v1:' + box.toString('base64url')
}
const openBytes = (key, sealed) => {
  const box = Buffer.from(sealed.slice('e2eeb:v1:'.length), 'base64url')
  const decipher = crypto.createDecipheriv('aes-256-gcm', key, box.subarray(0, 12))
  decipher.setAuthTag(box.subarray(box.length - 16))
  return new Uint8Array(zlib.inflateRawSync(Buffer.concat([decipher.update(box.subarray(12, box.length - 16)), decipher.final()])))
}

// A writer in an encrypted room, as a client of this system would be.
const sealedPeer = async ({ name, project, path, key, userName }) => {
  const secret = keyOf(key)
  const doc = new Y.Doc()
  const text = doc.getText('content')
  const awareness = new Map()
  const clientID = 1 + Math.floor(Math.random() * 1e9)
  let clock = 0
  const url = `ws://127.0.0.1:${server.address().port}${basePath}/ws/edoc/${encodeURIComponent(project)}?path=${encodeURIComponent(path)}&k=k&e=0`
  const ws = new WebSocket(url)
  let joined = false
  const send = (t, bytes) => ws.send(JSON.stringify({ t, b: sealBytes(secret, bytes) }))
  const presence = () => {
    const payload = encoding.createEncoder()
    encoding.writeVarUint(payload, 1)
    encoding.writeVarUint(payload, clientID)
    encoding.writeVarUint(payload, ++clock)
    encoding.writeVarString(payload, JSON.stringify({ user: { name: userName, color: '#123456', colorLight: '#12345655' } }))
    send('a', encoding.toUint8Array(payload))
  }
  doc.on('update', (update, origin) => {
    if (origin !== 'remote') send('u', update)
  })
  ws.on('message', (data) => {
    let frame
    try { frame = JSON.parse(data.toString('utf8')) } catch { return }
    if (frame.t === 'log') {
      for (const item of frame.items ?? []) {
        try { Y.applyUpdate(doc, openBytes(secret, item.b), 'remote') } catch {}
      }
      if (!joined) {
        joined = true
        presence()
      }
    } else if (frame.t === 'u' || frame.t === 's') {
      try { Y.applyUpdate(doc, openBytes(secret, frame.b), 'remote') } catch {}
    } else if (frame.t === 'a') {
      try {
        const decoder = decoding.createDecoder(openBytes(secret, frame.b))
        const count = decoding.readVarUint(decoder)
        for (let i = 0; i < count; i++) {
          const client = decoding.readVarUint(decoder)
          const entryClock = decoding.readVarUint(decoder)
          awareness.set(client, { clock: entryClock, state: JSON.parse(decoding.readVarString(decoder)) })
        }
      } catch {}
    } else if (frame.t === 'full') {
      send('s', Y.encodeStateAsUpdate(doc))
    }
  })
  await waitUntil(() => joined)
  peers.set(name, { doc, text, awareness: () => Object.fromEntries(awareness), close: () => ws.close(1000) })
}

const plainPeer = async ({ name, project, path, key, userName }) => {
  const doc = new Y.Doc()
  const provider = new WebsocketProvider(`ws://127.0.0.1:${server.address().port}${basePath}/ws/doc`, encodeURIComponent(project), doc, {
    WebSocketPolyfill: WebSocket,
    disableBc: true,
    params: { path, k: key, e: '0', name: userName, color: '#654321' }
  })
  provider.awareness.setLocalStateField('user', { name: userName, color: '#654321', colorLight: '#65432155' })
  await waitUntil(() => provider.synced)
  const awareness = () => {
    const out = {}
    for (const [client, state] of provider.awareness.getStates()) {
      if (client !== doc.clientID) out[client] = { state }
    }
    return out
  }
  peers.set(name, { doc, text: doc.getText('content'), awareness, provider, close: () => provider.destroy() })
}

const peer = (name) => {
  const found = peers.get(name)
  if (!found) throw new Error(`no peer ${name}`)
  return found
}

const handlers = {
  upgrades: () => ({ upgrades: rooms.upgrades.map(({ kind, project, query, headers }) => ({ kind, project, query, cookie: headers.cookie ?? null })) }),
  closes: () => ({ closes: rooms.closes }),
  testEvents: () => ({ events: testEvents.splice(0) }),
  plainText: ({ project, path }) => ({ text: rooms.plainText(project, path) }),
  sealedLog: ({ project, path }) => ({ log: rooms.sealedLog(project, path) }),
  requestSnapshot: ({ project, path }) => {
    rooms.requestSnapshot(project, path)
    return {}
  },
  dropAll: () => {
    rooms.dropAll()
    return {}
  },
  // What a plain room holds now is what it starts from after restartRoom
  // (what it takes after this is lost, as on a server that goes before
  // storing it).
  keepRoom: ({ project, path }) => {
    kept.set(`${project}\n${path}`, { text: rooms.plainText(project, path) ?? '', state: rooms.plainState(project, path) })
    return {}
  },
  // Ends the room and its connections. With its history it starts again
  // from what keepRoom kept; without, from its last text alone.
  restartRoom: ({ project, path, history }) => {
    if (!history || !keptOf(project, path)) kept.set(`${project}\n${path}`, { text: rooms.plainText(project, path) ?? '' })
    rooms.dropRoom(project, path)
    return {}
  },
  plainPeer: async (request) => {
    await plainPeer(request)
    return {}
  },
  sealedPeer: async (request) => {
    await sealedPeer(request)
    return {}
  },
  peerInsert: ({ name, index, text, author }) => {
    peer(name).text.insert(index, text, { author })
    return {}
  },
  peerDelete: ({ name, index, length }) => {
    peer(name).text.delete(index, length)
    return {}
  },
  peerText: ({ name }) => ({ text: peer(name).text.toString(), delta: peer(name).text.toDelta() }),
  // Waits until the peer holds this text (or gives up after ten seconds).
  peerWaitText: async ({ name, text }) => {
    await waitUntil(() => peer(name).text.toString() === text).catch(() => {})
    return { text: peer(name).text.toString() }
  },
  peerAwareness: ({ name }) => ({ states: peer(name).awareness() }),
  peerSetCursor: ({ name, anchor, head }) => {
    peer(name).provider.awareness.setLocalStateField('offsetCursor', { anchor, head })
    return { clientID: peer(name).doc.clientID }
  },
  peerClose: ({ name }) => {
    peer(name).close()
    peers.delete(name)
    return {}
  }
}

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(JSON.stringify({ ok: true, port: server.address().port }) + '\n')
})

let queue = Promise.resolve()
const lines = createInterface({ input: process.stdin })
lines.on('line', (line) => {
  queue = queue.then(async () => {
    let answer
    try {
      const request = JSON.parse(line)
      const handler = handlers[request.op]
      if (!handler) throw new Error(`unknown op ${request.op}`)
      answer = { ok: true, ...(await handler(request)) }
    } catch (error) {
      answer = { ok: false, error: String(error && error.stack ? error.stack : error) }
    }
    process.stdout.write(JSON.stringify(answer) + '\n')
  })
})
lines.on('close', () => {
  for (const found of peers.values()) found.close()
  rooms.dropAll()
  server.close()
  setTimeout(() => process.exit(0), 100).unref()
})
