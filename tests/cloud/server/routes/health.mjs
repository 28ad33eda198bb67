// GET /api/health: what a probe asks first.
export function register(router, state) {
  router.route('GET', '/api/health', (ctx) => {
    const reply = { ok: true };
    if (state.edition) reply.edition = state.edition;
    ctx.send(200, reply);
  });
}
