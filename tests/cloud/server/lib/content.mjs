// What a project holds on the test server: the manifest and its revision,
// documents, resources (the board among them), server snapshots, the
// recovery key box and comments. The rules the client relies on:
//   - the state's "rev" is the manifest's revision, the same counter as
//     "x-velto-rev";
//   - a document's hash is the SHA-256 (lower-case hex) of the stored text's
//     UTF-8 bytes; in an encrypted project the stored text is the sealed one;
//   - "files" of the state lists resources only, the board included, with
//     an integer mtime that changes on every upload and the SHA-256 (hex)
//     of the stored bytes as "hash".
import { createHash, randomUUID } from 'node:crypto';

import { mergeThree } from './merge.mjs';

export const sha256 = (data) => createHash('sha256').update(data).digest('hex');

// The digest of a stored resource's bytes, worked out once per upload: the
// buffers are never changed in place, and hashing a large file on every
// state request would make the state cost the project's size.
const digests = new WeakMap();
export function bytesDigest(data) {
  let digest = digests.get(data);
  if (digest === undefined) {
    digest = sha256(data);
    digests.set(data, digest);
  }
  return digest;
}

// The manifest a new project of the "blank" template holds, and its one
// document, unless a test set another template.
export function blankTemplate(title) {
  const id = randomUUID().toUpperCase();
  return {
    manifest: JSON.stringify({ title, items: [{ id, title: 'Untitled', isFolder: false, fileName: 'Draft/Untitled.md', children: [] }] }),
    docs: { 'Draft/Untitled.md': '' },
  };
}

// Makes sure a project has its content fields (projects seeded by the
// account tests have none).
export function contentOf(project) {
  if (project.manifest === undefined) project.manifest = JSON.stringify({ title: project.title, items: [] });
  project.docs ??= {};
  project.resources ??= {};
  project.snapshots ??= [];
  project.comments ??= [];
  project.authorship ??= {};
  project.epoch ??= 0;
  project.password ??= null;
  return project;
}

export function docEntry(text) {
  return { text, hash: sha256(Buffer.from(text, 'utf8')) };
}

// The access a request's headers grant: {project, role} or an answer sent.
export function access(ctx, state, { write = false } = {}) {
  const project = state.projects[ctx.params.id];
  if (!project) {
    ctx.send(404, { error: 'No such project.' });
    return null;
  }
  contentOf(project);
  const key = ctx.req.headers['x-velto-key'];
  const tokens = project.tokens;
  const plain = (t) => (typeof t === 'string' ? t.split('.')[0] : null);
  const role = key === plain(tokens.owner) ? 'owner' : key === plain(tokens.edit) ? 'edit' : key === plain(tokens.view) ? 'view' : null;
  if (!role) {
    ctx.send(403, { error: 'This link is not valid for the project.' });
    return null;
  }
  if (project.password !== null && ctx.req.headers['x-velto-pass'] !== project.password) {
    ctx.send(401, { error: 'This project asks for its passcode.', needsPassword: true });
    return null;
  }
  if (write && role === 'view') {
    ctx.send(403, { error: 'This link can only view the project.' });
    return null;
  }
  return { project, role };
}

// PUT /doc: a first save, a save on the current hash, and a save without a
// base are stored as sent (a save without a base may be refused with 409
// instead, to exercise the client's conflict path); a stale base is merged
// line by line, or refused with 409 when both sides changed one stretch. A
// creation ("If-None-Match: *") is stored only while no document exists at
// the path; otherwise it is refused with 409 and the current text, however
// late it arrives.
export function saveDocument(project, path, body, mode, onlyNew = false) {
  const current = project.docs[path];
  const { text, base, baseHash } = body;
  const store = (value) => {
    project.docs[path] = value;
    return docEntry(value);
  };
  if (current === undefined) return { status: 200, body: { hash: store(text).hash } };
  const currentHash = docEntry(current).hash;
  if (onlyNew) return { status: 409, body: { current, hash: currentHash } };
  if (typeof baseHash !== 'string') {
    if (mode.noBase === 'conflict' && current !== text) return { status: 409, body: { current, hash: currentHash } };
    return { status: 200, body: { hash: store(text).hash } };
  }
  if (baseHash === currentHash) return { status: 200, body: { hash: store(text).hash } };
  if (!mode.merge || typeof base !== 'string') return { status: 409, body: { current, hash: currentHash } };
  const merged = mergeThree(base, text, current);
  if (merged.conflict) return { status: 409, body: { current, hash: currentHash } };
  const entry = store(merged.text);
  return { status: 200, body: merged.text === text ? { hash: entry.hash } : { hash: entry.hash, merged: merged.text } };
}

export function stateOf(project, mode) {
  const docs = Object.entries(project.docs)
    .sort(([a], [b]) => (a < b ? -1 : 1))
    .map(([path, text]) => ({ path, hash: docEntry(text).hash, bytes: Buffer.byteLength(text, 'utf8') }));
  const files = Object.entries(project.resources)
    .sort(([a], [b]) => (a < b ? -1 : 1))
    .map(([path, r]) => ({ path, bytes: r.data.length, mtime: r.mtime, hash: bytesDigest(r.data) }));
  const state = { rev: project.rev, title: project.title, docs };
  if (mode.state !== 'omitFiles') state.files = mode.state === 'emptyFiles' ? [] : files;
  return state;
}

let clock = 0;
// An integer that grows with every upload, also within one millisecond.
export function nextMtime() {
  clock = Math.max(clock + 1, Date.now());
  return clock;
}
