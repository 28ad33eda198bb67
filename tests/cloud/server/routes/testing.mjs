// The tests' own routes (loopback only, under /__test): inject failures and
// delays, read the request log and the codes, and act as another writer
// (seed accounts, sessions and projects, change them behind the client).
export function register(router, state) {
  router.testRoute('POST', '/__test/fail', ({ json, send }) => {
    for (const failure of Array.isArray(json) ? json : [json]) router.inject(failure);
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/latency', ({ json, send }) => {
    router.latencyMs = Number(json?.ms ?? 0);
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/reset', ({ send }) => {
    router.reset();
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
  // Another writer changes a project: {id, title?, attached?, keyBox?, remove?}.
  router.testRoute('POST', '/__test/project', ({ json, send }) => {
    const project = state.projects[json?.id];
    if (!project) return send(404, { error: 'No such project.' });
    if (json.remove) delete state.projects[project.id];
    for (const key of ['title', 'attached', 'keyBox', 'rev', 'created']) if (key in json) project[key] = json[key];
    state.save();
    send(200, { ok: true });
  });
  router.testRoute('GET', '/__test/state', ({ send }) => {
    const { folder, ...data } = state;
    send(200, data);
  });
}
