// The account's project list, removing and restoring, the recovery key box
// and deleting the account.
export function register(router, state) {
  const signedIn = (ctx) => {
    const account = state.accountOfSession(ctx.cookie);
    if (!account) ctx.send(401, { error: 'Sign in first.' });
    return account;
  };
  const ownProject = (ctx, account) => {
    const project = state.projects[ctx.params.id];
    if (!project || project.owner !== account.id) {
      ctx.send(404, { error: 'No such project.' });
      return null;
    }
    return project;
  };

  router.route('GET', '/api/account/projects', (ctx) => {
    const account = signedIn(ctx);
    if (!account) return;
    ctx.send(200, state.projectsOf(account.id).map((p) => state.summary(p)));
  });

  router.route('DELETE', '/api/account/projects/:id', (ctx) => {
    const account = signedIn(ctx);
    const project = account && ownProject(ctx, account);
    if (!project) return;
    project.attached = false;
    state.save();
    ctx.send(200, { ok: true });
  });

  router.route('POST', '/api/account/projects/:id/restore', (ctx) => {
    const account = signedIn(ctx);
    const project = account && ownProject(ctx, account);
    if (!project) return;
    project.attached = true;
    state.save();
    ctx.send(200, { ok: true, title: project.title });
  });

  router.route('GET', '/api/account/projects/:id/keybox', (ctx) => {
    const account = signedIn(ctx);
    const project = account && ownProject(ctx, account);
    if (!project) return;
    if (!project.keyBox) return ctx.send(404, { error: 'No key box.' });
    ctx.send(200, { box: project.keyBox.box, hint: project.keyBox.hint ?? '' });
  });

  router.route('POST', '/api/account/delete', (ctx) => {
    const account = signedIn(ctx);
    if (!account) return;
    if (!account.reverified || ctx.json?.email !== account.email)
      return ctx.send(403, { error: 'Confirm with a fresh code first.' });
    for (const project of state.projectsOf(account.id)) {
      delete state.projects[project.id];
      state.notify(project.id, { type: 'deleted' });
    }
    for (const [token, id] of Object.entries(state.sessions)) if (id === account.id) delete state.sessions[token];
    delete state.accounts[account.id];
    state.save();
    ctx.send(200, { ok: true });
  });
}
