// The project routes under /api/p/<id>: metadata, state, the manifest with
// its revision, documents with their hashes and merges, renames, file
// deletions and moves, resources and the project archive.
import { execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';

import { access, docEntry, nextMtime, saveDocument, stateOf } from '../lib/content.mjs';

// The largest resource the service takes, as the client's limit.
const maxResourceBytes = 100_000_000;

const revHeader = (project) => ({ 'x-velto-rev': String(project.rev) });

export function register(router, state) {
  const route = (method, suffix, handler, options) =>
    router.route(method, `/api/p/:id${suffix}`, (ctx) => {
      const granted = access(ctx, state, options);
      if (granted) return handler(ctx, granted.project, granted.role);
    });
  const read = (method, suffix, handler) => route(method, suffix, handler, { write: false });
  const write = (method, suffix, handler) => route(method, suffix, handler, { write: true });
  const changed = (project, notice) => {
    state.save();
    state.notify(project.id, notice);
  };

  read('GET', '/meta', (ctx, project, role) => {
    const tokens = role === 'owner' ? project.tokens : role === 'edit' ? { edit: project.tokens.edit, view: project.tokens.view } : { view: project.tokens.view };
    const meta = {
      id: project.id,
      title: project.title,
      role,
      rev: project.rev,
      tokens,
      epoch: project.epoch,
      hasPassword: project.password !== null,
      encrypted: project.encrypted,
      hasKeyBox: project.keyBox !== null,
    };
    // A project in an account: its recovery box is unlocked through the account.
    if (project.owner) meta.accountGated = true;
    if (project.keyBox?.hint) meta.keyBoxHint = project.keyBox.hint;
    ctx.send(200, meta);
  });

  read('GET', '/state', (ctx, project) => ctx.send(200, stateOf(project, state.modes)));

  read('GET', '/manifest', (ctx, project) => {
    ctx.sendText(200, project.manifest, 'application/json', revHeader(project));
  });

  write('PUT', '/manifest', (ctx, project) => {
    const ifMatch = ctx.req.headers['if-match'];
    if (ifMatch !== String(project.rev)) {
      let current = {};
      try {
        current = JSON.parse(project.manifest);
      } catch {
        current = {};
      }
      return ctx.send(409, { manifest: current, rev: project.rev }, revHeader(project));
    }
    project.manifest = ctx.body.toString('utf8');
    project.rev += 1;
    changed(project, { type: 'manifest', rev: project.rev });
    ctx.send(200, { ok: true }, revHeader(project));
  });

  read('GET', '/doc', (ctx, project) => {
    const path = ctx.url.searchParams.get('path');
    const text = project.docs[path];
    if (text === undefined) return ctx.send(404, { error: 'No such document.' });
    ctx.send(200, docEntry(text));
  });

  read('GET', '/authorship', (ctx, project) => {
    const path = ctx.url.searchParams.get('path');
    const text = project.docs[path];
    if (text === undefined) return ctx.send(404, { error: 'No such document.' });
    // Runs a test set, else those of the document's live room (who wrote
    // each stretch, as the writers' programs attributed it), else one run
    // of no known author.
    const runs = project.authorship[path] ?? state.liveAuthorship?.(project.id, path)
      ?? (text.length > 0 ? [{ n: text.length, a: null }] : []);
    ctx.send(200, { runs });
  });

  write('PUT', '/doc', (ctx, project) => {
    const path = ctx.url.searchParams.get('path');
    const body = ctx.json;
    if (!path || typeof body?.text !== 'string') return ctx.send(400, { error: 'A path and a text are required.' });
    if ((body.base === undefined) !== (body.baseHash === undefined)) return ctx.send(400, { error: 'base and baseHash go together.' });
    const answer = saveDocument(project, path, body, state.modes, ctx.req.headers['if-none-match'] === '*');
    if (answer.status === 200) {
      if (!project.encrypted) state.liveSaved?.(project.id, path);
      changed(project, { type: 'doc', rel: path });
    }
    ctx.send(answer.status, answer.body);
  });

  write('POST', '/doc/rename', (ctx, project) => {
    const { from, to } = ctx.json ?? {};
    if (typeof from !== 'string' || typeof to !== 'string') return ctx.send(400, { error: 'from and to are required.' });
    if (project.docs[from] === undefined) return ctx.send(400, { error: 'No such document.' });
    if (project.docs[to] !== undefined) return ctx.send(409, { current: project.docs[to], hash: docEntry(project.docs[to]).hash });
    project.docs[to] = project.docs[from];
    delete project.docs[from];
    changed(project, { type: 'doc', rel: to });
    ctx.send(200, { hash: docEntry(project.docs[to]).hash });
  });

  write('DELETE', '/files', (ctx, project) => {
    const relatives = ctx.json?.relatives;
    if (!Array.isArray(relatives)) return ctx.send(400, { error: 'relatives is required.' });
    for (const path of relatives) {
      if (project.docs[path] !== undefined) {
        delete project.docs[path];
        state.notify(project.id, { type: 'doc', rel: path });
      }
      if (project.resources[path] !== undefined) {
        delete project.resources[path];
        state.notify(project.id, { type: 'file', rel: path, deleted: true });
      }
    }
    state.save();
    ctx.send(200, { ok: true });
  });

  write('POST', '/files/move', (ctx, project) => {
    const { from, to } = ctx.json ?? {};
    const resource = project.resources[from];
    if (typeof to !== 'string' || resource === undefined) return ctx.send(404, { error: 'No such file.' });
    project.resources[to] = { data: resource.data, mtime: nextMtime() };
    delete project.resources[from];
    state.notify(project.id, { type: 'file', rel: from, deleted: true });
    changed(project, { type: 'file', rel: to, deleted: false });
    ctx.send(200, { ok: true });
  });

  write('PUT', '/resource', (ctx, project) => {
    const path = ctx.url.searchParams.get('path');
    if (!path) return ctx.send(400, { error: 'A path is required.' });
    if (ctx.body.length > maxResourceBytes) return ctx.send(413, { error: 'The file is too large.' });
    project.resources[path] = { data: ctx.body, mtime: nextMtime() };
    changed(project, { type: 'file', rel: path, deleted: false });
    ctx.send(200, { ok: true });
  });

  read('GET', '/resource', (ctx, project) => {
    const resource = project.resources[ctx.url.searchParams.get('path')];
    if (resource === undefined) return ctx.send(404, { error: 'No such file.' });
    ctx.res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': resource.data.length });
    ctx.res.end(resource.data);
  });

  // The whole project as a ZIP archive, made by the zip program from a
  // temporary folder.
  read('GET', '/download', async (ctx, project) => {
    const folder = mkdtempSync(join(tmpdir(), 'velto-download-'));
    try {
      const put = (path, data) => {
        const target = join(folder, 'project', path);
        if (!target.startsWith(join(folder, 'project') + '/')) return;
        mkdirSync(dirname(target), { recursive: true });
        writeFileSync(target, data);
      };
      put('velto.json', project.manifest);
      for (const [path, text] of Object.entries(project.docs)) put(path, text);
      for (const [path, r] of Object.entries(project.resources)) put(path, r.data);
      await new Promise((resolve, reject) =>
        execFile('zip', ['-q', '-r', join(folder, 'project.zip'), '.'], { cwd: join(folder, 'project') }, (e) => (e ? reject(e) : resolve())));
      const zip = readFileSync(join(folder, 'project.zip'));
      ctx.res.writeHead(200, { 'Content-Type': 'application/zip', 'Content-Length': zip.length });
      ctx.res.end(zip);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}
