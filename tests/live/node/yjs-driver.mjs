// A yjs peer driven by the C++ tests over standard input and output: one
// JSON request per line, one JSON answer per line. Byte values travel as
// hex. It holds any number of documents by id and also answers with lib0
// and y-protocols encodings, so the tests compare ours with theirs byte for
// byte.
import * as Y from 'yjs'
import * as encoding from 'lib0/encoding'
import * as decoding from 'lib0/decoding'
import * as syncProtocol from 'y-protocols/sync'
import * as awarenessProtocol from 'y-protocols/awareness'
import { createInterface } from 'node:readline'
import crypto from 'node:crypto'
import zlib from 'node:zlib'

const docs = new Map()
const hex = (bytes) => Buffer.from(bytes).toString('hex')
const bytesOf = (text) => new Uint8Array(Buffer.from(text ?? '', 'hex'))

const peerOf = (id) => {
  const peer = docs.get(id)
  if (!peer) throw new Error(`no document ${id}`)
  return peer
}

const handlers = {
  new ({ id, clientID }) {
    const doc = new Y.Doc()
    if (clientID !== undefined) doc.clientID = clientID
    const updates = []
    doc.on('update', (update) => updates.push(hex(update)))
    docs.set(id, { doc, text: doc.getText('content'), updates })
    return {}
  },
  drop ({ id }) {
    peerOf(id).doc.destroy()
    docs.delete(id)
    return {}
  },
  insert ({ id, index, text, attrs }) {
    peerOf(id).text.insert(index, text, attrs ?? undefined)
    return {}
  },
  delete ({ id, index, length }) {
    peerOf(id).text.delete(index, length)
    return {}
  },
  format ({ id, index, length, attrs }) {
    peerOf(id).text.format(index, length, attrs)
    return {}
  },
  embed ({ id, index, embed, attrs }) {
    peerOf(id).text.insertEmbed(index, embed, attrs ?? undefined)
    return {}
  },
  // Several edits in one transaction.
  edits ({ id, edits }) {
    const { doc, text } = peerOf(id)
    doc.transact(() => {
      for (const e of edits) {
        if (e.op === 'insert') text.insert(e.index, e.text, e.attrs ?? undefined)
        else text.delete(e.index, e.length)
      }
    })
    return {}
  },
  apply ({ id, update }) {
    try {
      Y.applyUpdate(peerOf(id).doc, bytesOf(update))
      return { applied: true }
    } catch (error) {
      return { applied: false, error: String(error) }
    }
  },
  state ({ id, sv }) {
    const doc = peerOf(id).doc
    return { update: hex(sv ? Y.encodeStateAsUpdate(doc, bytesOf(sv)) : Y.encodeStateAsUpdate(doc)) }
  },
  sv ({ id }) {
    return { sv: hex(Y.encodeStateVector(peerOf(id).doc)) }
  },
  text ({ id }) {
    const { doc, text } = peerOf(id)
    return { text: text.toString(), length: text.length, pending: doc.store.pendingStructs !== null || doc.store.pendingDs !== null }
  },
  delta ({ id }) {
    return { delta: peerOf(id).text.toDelta() }
  },
  updates ({ id }) {
    const peer = peerOf(id)
    const out = peer.updates.splice(0)
    return { updates: out }
  },
  // A history that uses every kind of content and type: the updates of
  // each transaction, and the final state.
  corpus () {
    const doc = new Y.Doc()
    doc.clientID = 7
    const updates = []
    doc.on('update', (update) => updates.push(hex(update)))
    const text = doc.getText('content')
    const map = doc.getMap('meta')
    const list = doc.getArray('list')
    text.insert(0, 'Hello 😀 world, and more', { author: 'A' })
    text.insertEmbed(6, { image: 'x.png' }, { author: 'A' })
    text.format(0, 5, { bold: true })
    text.insert(3, 'ß', { author: 'B', lang: 'de' })
    map.set('title', 'Draft')
    doc.transact(() => {
      map.set('count', 42)
      map.set('ratio', 1.5)
      map.set('big', 2 ** 40)
      map.set('negative', -7)
      map.set('flag', true)
      map.set('nothing', null)
      map.set('nested', { a: [1, 'two', { three: 3 }], b: new Uint8Array([9, 8]) })
    })
    map.set('bytes', new Uint8Array([1, 2, 3]))
    const inner = new Y.Text()
    map.set('innerText', inner)
    inner.insert(0, 'inner text', { x: 1 })
    const innerMap = new Y.Map()
    list.insert(0, [innerMap, 'str', 5, [1, 2], new Uint8Array([4])])
    innerMap.set('k', 'v')
    const innerList = new Y.Array()
    innerMap.set('deep', innerList)
    innerList.insert(0, ['a', 'b', 'c'])
    const xml = doc.getXmlFragment('xml')
    const element = new Y.XmlElement('p')
    xml.insert(0, [element])
    element.setAttribute('class', 'lead')
    const xmlText = new Y.XmlText('words')
    element.insert(0, [xmlText, new Y.XmlHook('hook')])
    map.set('sub', new Y.Doc({ guid: 'sub-guid' }))
    map.set('title', 'Final')
    map.delete('innerText')
    innerList.delete(1, 1)
    list.delete(0, 1)
    text.delete(2, 4)
    xml.delete(0, 1)
    return { updates, state: hex(Y.encodeStateAsUpdate(doc)), sv: hex(Y.encodeStateVector(doc)), text: text.toString(), delta: text.toDelta() }
  },
  // The whole content of a document made from an update, as JSON.
  contentOf ({ update }) {
    const doc = new Y.Doc()
    Y.applyUpdate(doc, bytesOf(update))
    const out = { content: doc.getText('content').toDelta(), meta: doc.getMap('meta').toJSON(), list: doc.getArray('list').toJSON(), xml: doc.getXmlFragment('xml').toString() }
    const state = hex(Y.encodeStateAsUpdate(doc))
    doc.destroy()
    return { json: JSON.stringify(out), state }
  },
  clientID ({ id }) {
    return { clientID: peerOf(id).doc.clientID }
  },
  // lib0 primitives, for byte-for-byte comparison.
  lib0 ({ kind, values }) {
    return {
      encoded: values.map((value) => {
        const encoder = encoding.createEncoder()
        if (kind === 'varuint') encoding.writeVarUint(encoder, Number(value))
        else if (kind === 'varint') encoding.writeVarInt(encoder, Number(value))
        else if (kind === 'varstring') encoding.writeVarString(encoder, value)
        else if (kind === 'uint8array') encoding.writeVarUint8Array(encoder, bytesOf(value))
        return hex(encoding.toUint8Array(encoder))
      })
    }
  },
  lib0decode ({ kind, values }) {
    return {
      decoded: values.map((value) => {
        const decoder = decoding.createDecoder(bytesOf(value))
        if (kind === 'varuint') return String(decoding.readVarUint(decoder))
        if (kind === 'varint') return String(decoding.readVarInt(decoder))
        if (kind === 'varstring') return decoding.readVarString(decoder)
        return hex(decoding.readVarUint8Array(decoder))
      })
    }
  },
  // y-protocols sync frames of a document, as y-websocket frames them.
  syncFrames ({ id, sv }) {
    const doc = peerOf(id).doc
    const step1 = encoding.createEncoder()
    encoding.writeVarUint(step1, 0)
    syncProtocol.writeSyncStep1(step1, doc)
    const step2 = encoding.createEncoder()
    encoding.writeVarUint(step2, 0)
    syncProtocol.writeSyncStep2(step2, doc, sv ? bytesOf(sv) : undefined)
    const update = encoding.createEncoder()
    encoding.writeVarUint(update, 0)
    syncProtocol.writeUpdate(update, Y.encodeStateAsUpdate(doc))
    return { step1: hex(encoding.toUint8Array(step1)), step2: hex(encoding.toUint8Array(step2)), update: hex(encoding.toUint8Array(update)) }
  },
  // An awareness message of one client whose state was set `times` times.
  awarenessFrame ({ clientID, stateText, times }) {
    const state = JSON.parse(stateText)
    const doc = new Y.Doc()
    doc.clientID = clientID
    const awareness = new awarenessProtocol.Awareness(doc)
    for (let i = 1; i < times; i++) awareness.setLocalState({ round: i })
    awareness.setLocalState(state)
    const payload = awarenessProtocol.encodeAwarenessUpdate(awareness, [clientID])
    const frame = encoding.createEncoder()
    encoding.writeVarUint(frame, 1)
    encoding.writeVarUint8Array(frame, payload)
    const clock = awareness.meta.get(clientID).clock
    awareness.destroy()
    doc.destroy()
    return { payload: hex(payload), frame: hex(encoding.toUint8Array(frame)), clock }
  },
  // Reads an awareness payload with y-protocols: the states it holds.
  readAwareness ({ payload }) {
    const doc = new Y.Doc()
    const awareness = new awarenessProtocol.Awareness(doc)
    awarenessProtocol.applyAwarenessUpdate(awareness, bytesOf(payload), 'test')
    const states = {}
    for (const [client, state] of awareness.getStates()) {
      if (client !== doc.clientID) states[client] = { state, clock: awareness.meta.get(client).clock }
    }
    awareness.destroy()
    doc.destroy()
    return { states }
  },
  // Node's own crypto, for the sealed formats.
  seal ({ key, plain, prefix, blob }) {
    const nonce = crypto.randomBytes(12)
    const cipher = crypto.createCipheriv('aes-256-gcm', Buffer.from(key, 'base64url'), nonce)
    const input = blob ? Buffer.from(plain, 'hex') : zlib.deflateRawSync(Buffer.from(plain, 'hex'))
    const box = Buffer.concat([nonce, cipher.update(input), cipher.final(), cipher.getAuthTag()])
    if (blob) return { sealed: hex(Buffer.concat([Buffer.from('E2EEbin1'), box])) }
    return { sealed: prefix + box.toString('base64url') }
  },
  open ({ key, sealed, prefix, blob }) {
    try {
      const box = blob ? Buffer.from(sealed, 'hex').subarray(8) : Buffer.from(sealed.slice(prefix.length), 'base64url')
      const decipher = crypto.createDecipheriv('aes-256-gcm', Buffer.from(key, 'base64url'), box.subarray(0, 12))
      decipher.setAuthTag(box.subarray(box.length - 16))
      const opened = Buffer.concat([decipher.update(box.subarray(12, box.length - 16)), decipher.final()])
      return { plain: hex(blob ? opened : zlib.inflateRawSync(opened)) }
    } catch (error) {
      return { error: String(error) }
    }
  },
  unlockKeyBox ({ box, passphrase, projectID, label }) {
    try {
      const parsed = JSON.parse(box)
      const key = crypto.pbkdf2Sync(Buffer.from(passphrase.trim().normalize('NFKC')), Buffer.from(parsed.salt, 'base64url'), parsed.iter, 32, 'sha256')
      const ct = Buffer.from(parsed.ct, 'base64url')
      const decipher = crypto.createDecipheriv('aes-256-gcm', key, Buffer.from(parsed.iv, 'base64url'))
      decipher.setAAD(Buffer.concat([Buffer.from(label), Buffer.from(projectID)]))
      decipher.setAuthTag(ct.subarray(32))
      return { fragment: Buffer.concat([decipher.update(ct.subarray(0, 32)), decipher.final()]).toString('base64url') }
    } catch (error) {
      return { error: String(error) }
    }
  }
}

const lines = createInterface({ input: process.stdin })
lines.on('line', (line) => {
  let answer
  try {
    const request = JSON.parse(line)
    const handler = handlers[request.op]
    if (!handler) throw new Error(`unknown op ${request.op}`)
    answer = { ok: true, ...handler(request) }
  } catch (error) {
    answer = { ok: false, error: String(error && error.stack ? error.stack : error) }
  }
  process.stdout.write(JSON.stringify(answer) + '\n')
})
lines.on('close', () => process.exit(0))
