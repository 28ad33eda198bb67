// Server snapshots of binder documents and the recovery key box of a
// project, under /api/p/<id>.
import { randomUUID } from 'node:crypto';

import { access } from '../lib/content.mjs';

const wordCount = (text) => (text.match(/\S+/g) ?? []).length;
const secondsISO = (date) => date.toISOString().replace(/\.\d{3}Z$/, 'Z');

export function register(router, state) {
  const route = (method, suffix, handler, write) =>
    router.route(method, `/api/p/:id${suffix}`, (ctx) => {
      const granted = access(ctx, state, { write });
      if (granted) return handler(ctx, granted.project);
    });

  route('GET', '/snapshots', (ctx, project) => {
    const item = ctx.url.searchParams.get('item');
    ctx.send(200, project.snapshots.filter((s) => s.itemId === item).map(({ text, itemId, ...entry }) => entry));
  }, false);

  route('POST', '/snapshots', (ctx, project) => {
    const { itemId, text, label, id, date, wordCount: words } = ctx.json ?? {};
    if (typeof itemId !== 'string' || typeof text !== 'string' || typeof label !== 'string')
      return ctx.send(400, { error: 'itemId, text and label are required.' });
    const entry = {
      id: typeof id === 'string' ? id : randomUUID().toUpperCase(),
      date: typeof date === 'string' ? date : secondsISO(new Date()),
      label,
      wordCount: Number.isInteger(words) ? words : wordCount(text),
    };
    entry.fileName = `${entry.id}.md`;
    project.snapshots.push({ ...entry, itemId, text });
    state.save();
    ctx.send(200, entry);
  }, true);

  route('GET', '/snapshots/read', (ctx, project) => {
    const item = ctx.url.searchParams.get('item');
    const file = ctx.url.searchParams.get('file');
    const snapshot = project.snapshots.find((s) => s.itemId === item && s.fileName === file);
    if (!snapshot) return ctx.send(404, { error: 'No such snapshot.' });
    ctx.send(200, { text: snapshot.text });
  }, false);

  route('PUT', '/keybox', (ctx, project) => {
    const { box, hint } = ctx.json ?? {};
    if (typeof box !== 'string' || typeof hint !== 'string') return ctx.send(400, { error: 'box and hint are required.' });
    project.keyBox = { box, hint };
    state.save();
    ctx.send(200, { ok: true });
  }, true);

  route('GET', '/keybox', (ctx, project) => {
    if (!project.keyBox) return ctx.send(404, { error: 'No key box.' });
    ctx.send(200, { box: project.keyBox.box, hint: project.keyBox.hint ?? '' });
  }, false);

  route('DELETE', '/keybox', (ctx, project) => {
    if (!project.keyBox) return ctx.send(404, { error: 'No key box.' });
    project.keyBox = null;
    state.save();
    ctx.send(200, { ok: true });
  }, true);
}
