// The yjs side of bench/live/compare.py: the same trace, the same phases,
// the same report (see LiveCrdtBench.cpp). Run with --expose-gc so the heap
// figures are taken after a full collection.
import { createRequire } from 'node:module'
import { readFileSync } from 'node:fs'
import { createHash } from 'node:crypto'

const require = createRequire(new URL('../../tests/live/node/package.json', import.meta.url))
const Y = require('yjs')

const [path, flag] = process.argv.slice(2)
const authored = flag === '--authored'
// Read in a function of its own, so that nothing of the file's text stays
// reachable when the heap is measured.
const readTrace = (file) => {
  const out = []
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (!line) continue
    const parts = line.split(' ')
    out.push(parts[0] === 'i' ? { insert: true, index: Number(parts[1]), unit: String.fromCharCode(Number(parts[2])) } : { insert: false, index: Number(parts[1]) })
  }
  return out
}
const operations = readTrace(path)
const heap = () => {
  global.gc()
  global.gc()
  return process.memoryUsage().heapUsed
}
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16)
const attributes = authored ? { author: 'Writer' } : undefined

const heapBefore = heap()
let doc = new Y.Doc()
doc.clientID = 1
let text = doc.getText('content')
let start = performance.now()
for (const operation of operations) {
  if (operation.insert) text.insert(operation.index, operation.unit, attributes)
  else text.delete(operation.index, 1)
}
const applyMs = performance.now() - start
const heapApplied = heap() - heapBefore
start = performance.now()
const update = Y.encodeStateAsUpdate(doc)
const encodeMs = performance.now() - start
const finalText = text.toString()
const structs = [...doc.store.clients.values()].reduce((sum, list) => sum + list.length, 0)
doc.destroy()
doc = null
text = null

const heapBeforeLoad = heap()
let loaded = new Y.Doc()
loaded.clientID = 2
start = performance.now()
Y.applyUpdate(loaded, update)
const loadMs = performance.now() - start
const heapLoaded = heap() - heapBeforeLoad
const same = loaded.getText('content').toString() === finalText
process.stdout.write(JSON.stringify({
  applyMs: Number(applyMs.toFixed(1)), encodeMs: Number(encodeMs.toFixed(2)), loadMs: Number(loadMs.toFixed(2)), heapApplied, heapLoaded,
  length: finalText.length, updateBytes: update.length, structs, operations: operations.length, textDigest: digest(Buffer.from(finalText, 'utf8')),
  updateDigest: digest(update), loadedSame: same
}) + '\n')
loaded = null
