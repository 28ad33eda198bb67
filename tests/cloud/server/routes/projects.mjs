// Creating a project (POST /api/projects, with the content of its
// template) and deleting one (DELETE /api/p/<id>). The other project routes
// are in projectRest, snapshots, comments and compile.
import { blankTemplate, contentOf } from '../lib/content.mjs';

export function register(router, state) {
  router.route('POST', '/api/projects', (ctx) => {
    const account = state.accountOfSession(ctx.cookie);
    if (!account && state.edition !== 'community') return ctx.send(401, { error: 'Sign in first.' });
    const { name, template, encrypted } = ctx.json ?? {};
    if (typeof name !== 'string' || typeof template !== 'string' || typeof encrypted !== 'boolean')
      return ctx.send(400, { error: 'name, template and encrypted are required.' });
    const project = contentOf(state.addProject({ title: name, owner: account?.id ?? null, encrypted }));
    const blank = blankTemplate(name);
    project.manifest = blank.manifest;
    project.docs = { ...(state.templateDocs ?? blank.docs) };
    state.save();
    ctx.send(200, { id: project.id, title: project.title, tokens: project.tokens });
  });

  router.route('DELETE', '/api/p/:id', (ctx) => {
    const project = state.projects[ctx.params.id];
    if (!project) return ctx.send(404, { error: 'No such project.' });
    const key = ctx.req.headers['x-velto-key'];
    if (key !== project.tokens.owner.split('.')[0]) return ctx.send(403, { error: 'Only the owner can delete a project.' });
    delete state.projects[project.id];
    state.save();
    state.notify(project.id, { type: 'deleted' });
    ctx.send(200, { ok: true });
  });
}
