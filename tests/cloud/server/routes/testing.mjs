// The tests' own routes (loopback only, under /__test): inject failures and
// delays, read the request log and the codes, and act as another writer
// (seed accounts, sessions and projects, change them behind the client).
import { bytesDigest, contentOf, docEntry, nextMtime } from '../lib/content.mjs';

export function register(router, state) {
  const projectOf = (json, send) => {
    const project = state.projects[json?.id];
    if (!project) send(404, { error: 'No such project.' });
    return project ? contentOf(project) : null;
  };

  // {merge?: bool, noBase?: "lww"|"conflict", state?: "normal"|"omitFiles"|"emptyFiles"}
  router.testRoute('POST', '/__test/modes', ({ json, send }) => {
    for (const key of ['merge', 'noBase', 'state']) if (json && key in json) state.modes[key] = json[key];
    send(200, state.modes);
  });
  // The documents new projects get ({docs: {path: text}}; null: the blank template's).
  router.testRoute('POST', '/__test/template', ({ json, send }) => {
    state.templateDocs = json?.docs ?? null;
    send(200, { ok: true });
  });
  // Another writer saves a document: {id, path, text}.
  router.testRoute('POST', '/__test/edit', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    project.docs[json.path] = json.text;
    state.save();
    state.notify(project.id, { type: 'doc', rel: json.path });
    send(200, docEntry(json.text));
  });
  // Who wrote which stretch of a document, as the service reports it:
  // {id, path, runs: [{n, a}]} (no runs: the default of one unattributed run).
  router.testRoute('POST', '/__test/authorship', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    if (Array.isArray(json.runs)) project.authorship[json.path] = json.runs;
    else delete project.authorship[json.path];
    state.save();
    send(200, { ok: true });
  });
  // Another writer saves the manifest: {id, manifest: object or text}.
  router.testRoute('POST', '/__test/manifest', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    project.manifest = typeof json.manifest === 'string' ? json.manifest : JSON.stringify(json.manifest);
    project.rev += 1;
    state.save();
    state.notify(project.id, { type: 'manifest', rev: project.rev });
    send(200, { rev: project.rev });
  });
  // A binder of `documents` documents (folders of a thousand in "Draft"),
  // made here so a test need not send it: {id, documents, title?,
  // synopsisBytes?, colliding?} (each document's synopsis that long). Their
  // files are on no disk and listed nowhere; identifiers follow the count,
  // so two calls make the same binder. With `colliding` the words of every
  // identifier fold to one value under Qt's own hash of a QUuid (the first
  // word and the last four bytes carry the count).
  router.testRoute('POST', '/__test/huge-manifest', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    const count = Math.max(0, Math.min(Number(json.documents) || 0, 1000000));
    const hex = (n, width) => n.toString(16).toUpperCase().padStart(width, '0');
    const id = json.colliding
      ? (n) => `${hex(n, 8)}-9DAD-41D1-80B4-00C0${hex(n, 8)}`
      : (n) => `00000000-0000-4000-8000-${hex(n, 12)}`;
    const synopsis = 'x'.repeat(Math.max(0, Math.min(Number(json.synopsisBytes) || 0, 1 << 20)));
    const item = (title, n, folder, fileName, children) => ({
      id: id(n), title, isFolder: folder, isResource: false, children: children ?? [],
      ...(fileName ? { fileName } : {}), ...(fileName && synopsis ? { synopsis } : {}),
    });
    let serial = 1;
    const folders = [];
    for (let first = 0; first < count; first += 1000) {
      const name = `Part ${String(folders.length + 1).padStart(3, '0')}`;
      const scenes = [];
      for (let s = first; s < Math.min(count, first + 1000); s += 1)
        scenes.push(item(`Scene ${s + 1}`, serial++, false, `Draft/${name}/Scene ${s + 1}.md`));
      folders.push(item(name, serial++, true, null, scenes));
    }
    project.manifest = JSON.stringify({
      title: json.title ?? 'Huge', formatVersion: 1, items: [item('Draft', serial++, true, null, folders)],
    });
    project.rev += 1;
    state.save();
    state.notify(project.id, { type: 'manifest', rev: project.rev });
    send(200, { rev: project.rev, bytes: project.manifest.length });
  });
  // Another writer stores a resource: {id, path, base64}.
  router.testRoute('POST', '/__test/resource', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    project.resources[json.path] = { data: Buffer.from(json.base64 ?? '', 'base64'), mtime: nextMtime() };
    state.save();
    state.notify(project.id, { type: 'file', rel: json.path, deleted: false });
    send(200, { ok: true });
  });
  // Another writer deletes a document or resource: {id, path}.
  router.testRoute('POST', '/__test/delete-file', ({ json, send }) => {
    const project = projectOf(json, send);
    if (!project) return;
    const wasResource = json.path in project.resources;
    delete project.docs[json.path];
    delete project.resources[json.path];
    state.save();
    state.notify(project.id, wasResource ? { type: 'file', rel: json.path, deleted: true } : { type: 'doc', rel: json.path });
    send(200, { ok: true });
  });
  // What a project holds: {manifest, rev, docs: {path: {text, hash}}, resources: {path: {bytes, sha256, base64?}}, ...}.
  router.testRoute('GET', '/__test/content', ({ url, send }) => {
    const project = projectOf({ id: url.searchParams.get('id') }, send);
    if (!project) return;
    const docs = Object.fromEntries(Object.entries(project.docs).map(([p, t]) => [p, docEntry(t)]));
    const resources = Object.fromEntries(Object.entries(project.resources).map(([p, r]) => [p, {
      bytes: r.data.length, sha256: bytesDigest(r.data), mtime: r.mtime,
      base64: r.data.length <= 1024 * 1024 ? r.data.toString('base64') : '',
    }]));
    send(200, { id: project.id, title: project.title, rev: project.rev, manifest: project.manifest, docs, resources,
      snapshots: project.snapshots, comments: project.comments, keyBox: project.keyBox, encrypted: project.encrypted });
  });

  router.testRoute('POST', '/__test/fail', ({ json, send }) => {
    for (const failure of Array.isArray(json) ? json : [json]) router.inject(failure);
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/release', ({ json, send }) => {
    router.release(String(json?.hold ?? ''));
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/latency', ({ json, send }) => {
    router.latencyMs = Number(json?.ms ?? 0);
    send(200, { ok: true });
  });
  router.testRoute('GET', '/__test/streams', ({ send }) => send(200, { streams: router.streams }));
  router.testRoute('POST', '/__test/reset', ({ send }) => {
    router.reset();
    state.modes = { merge: true, noBase: 'lww', state: 'normal' };
    state.templateDocs = null;
    router.log.length = 0;
    send(200, { ok: true });
  });
  router.testRoute('GET', '/__test/log', ({ send }) => send(200, router.log));
  router.testRoute('POST', '/__test/log/clear', ({ send }) => {
    router.log.length = 0;
    send(200, { ok: true });
  });
  router.testRoute('GET', '/__test/codes', ({ url, send }) => {
    const email = url.searchParams.get('email');
    const account = email ? state.accountByEmail(email) : null;
    send(200, { code: state.codes[email] ?? null, reverify: account ? state.reverifyCodes[account.id] ?? null : null });
  });
  router.testRoute('POST', '/__test/edition', ({ json, send }) => {
    state.edition = json?.edition ?? null;
    send(200, { ok: true });
  });
  // {accounts: [{id, email, role, usage}], sessions: [{token, account}], projects: [{...}]}
  router.testRoute('POST', '/__test/seed', ({ json, send }) => {
    for (const account of json?.accounts ?? []) state.addAccount(account);
    for (const { token, account } of json?.sessions ?? []) state.sessions[token] = account;
    const projects = (json?.projects ?? []).map((p) => state.addProject(p));
    state.save();
    send(200, { ok: true, projects: projects.map((p) => state.summary(p)) });
  });
  // Another writer changes a project: {id, title?, attached?, keyBox?, rev?,
  // created?, password?, epoch?, encrypted?, remove?}.
  router.testRoute('POST', '/__test/project', ({ json, send }) => {
    const project = state.projects[json?.id];
    if (!project) return send(404, { error: 'No such project.' });
    if (json.remove) {
      delete state.projects[project.id];
      state.notify(project.id, { type: 'deleted' });
    }
    contentOf(project);
    for (const key of ['title', 'attached', 'keyBox', 'rev', 'created', 'password', 'epoch', 'encrypted'])
      if (key in json) project[key] = json[key];
    state.save();
    send(200, { ok: true });
  });
  // Bytes are told by their size and digest: spelled out, a few hundred
  // megabytes of resources make a text longer than JavaScript can hold.
  const described = (value) => {
    if (Buffer.isBuffer(value)) return { bytes: value.length, sha256: bytesDigest(value) };
    if (Array.isArray(value)) return value.map(described);
    if (value && typeof value === 'object') return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, described(v)]));
    return value;
  };
  router.testRoute('GET', '/__test/state', ({ send }) => {
    const { folder, listeners, blobs, ...data } = state;
    send(200, described(data));
  });
}
