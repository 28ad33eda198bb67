// Review comments of a project, under /api/p/<id>/comments.
import { randomUUID } from 'node:crypto';

import { access } from '../lib/content.mjs';

export function register(router, state) {
  const route = (method, suffix, handler, write) =>
    router.route(method, `/api/p/:id${suffix}`, (ctx) => {
      const granted = access(ctx, state, { write });
      if (granted) return handler(ctx, granted.project);
    });
  const changed = (project) => {
    state.save();
    state.notify(project.id, { type: 'comments' });
  };

  route('GET', '/comments', (ctx, project) => ctx.send(200, project.comments), false);

  route('POST', '/comments', (ctx, project) => {
    const { documentID, quote, location, body, author } = ctx.json ?? {};
    if (![documentID, quote, body, author].every((v) => typeof v === 'string') || !Number.isInteger(location))
      return ctx.send(400, { error: 'documentID, quote, location, body and author are required.' });
    const comment = { id: randomUUID().toUpperCase(), documentID, quote, location, body, author, created: new Date().toISOString(), resolved: false };
    project.comments.push(comment);
    changed(project);
    ctx.send(200, comment);
  }, true);

  route('PATCH', '/comments/:comment', (ctx, project) => {
    const comment = project.comments.find((c) => c.id === ctx.params.comment);
    if (!comment) return ctx.send(404, { error: 'No such comment.' });
    const changes = ctx.json ?? {};
    if (typeof changes.body === 'string') comment.body = changes.body;
    if (typeof changes.resolved === 'boolean') comment.resolved = changes.resolved;
    if (Number.isInteger(changes.location)) comment.location = changes.location;
    changed(project);
    ctx.send(200, { ok: true });
  }, true);

  route('DELETE', '/comments/:comment', (ctx, project) => {
    const index = project.comments.findIndex((c) => c.id === ctx.params.comment);
    if (index < 0) return ctx.send(404, { error: 'No such comment.' });
    project.comments.splice(index, 1);
    changed(project);
    ctx.res.writeHead(204);
    ctx.res.end();
  }, true);
}
