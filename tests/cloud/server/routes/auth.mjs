// Sign-in by e-mailed code, the session, logout and re-verification.
import { randomToken } from '../lib/state.mjs';

// The first cookie carries a date with a comma, so a client that splits
// folded Set-Cookie headers only at commas misses the session.
const otherCookie = 'other=1; Path=/; Expires=Wed, 21 Oct 2037 07:28:00 GMT';

export function register(router, state) {
  router.route('POST', '/api/auth/request', (ctx) => {
    const email = ctx.json?.email;
    if (typeof email !== 'string' || !email.includes('@'))
      return ctx.send(400, { error: 'Enter a valid email address.' });
    const code = state.newCode();
    state.codes[email] = code;
    state.save();
    const reply = { ok: true, emailed: !state.devCodes };
    if (state.devCodes) reply.devCode = code;
    ctx.send(200, reply);
  });

  router.route('POST', '/api/auth/verify-code', (ctx) => {
    const { email, code } = ctx.json ?? {};
    if (typeof email !== 'string' || typeof code !== 'string' || state.codes[email] !== code)
      return ctx.send(400, { error: 'Invalid code' });
    delete state.codes[email];
    const account = state.accountByEmail(email) ?? state.addAccount({ email });
    const token = randomToken();
    state.sessions[token] = account.id;
    state.save();
    ctx.send(200, { ok: true, email }, {
      'Set-Cookie': [otherCookie, `velto_session=${token}; Path=/; HttpOnly; SameSite=Lax`],
    });
  });

  router.route('GET', '/api/auth/me', (ctx) => {
    const account = state.accountOfSession(ctx.cookie);
    if (!account) return ctx.send(401, { signedIn: false });
    ctx.send(200, { signedIn: true, id: account.id, email: account.email, role: account.role, usage: account.usage });
  });

  router.route('POST', '/api/auth/logout', (ctx) => {
    if (ctx.cookie) delete state.sessions[ctx.cookie];
    state.save();
    ctx.send(200, { ok: true });
  });

  router.route('POST', '/api/auth/reverify/request', (ctx) => {
    const account = state.accountOfSession(ctx.cookie);
    if (!account) return ctx.send(401, { error: 'Sign in first.' });
    const code = state.newCode();
    state.reverifyCodes[account.id] = code;
    state.save();
    const reply = { ok: true, emailed: !state.devCodes };
    if (state.devCodes) reply.devCode = code;
    ctx.send(200, reply);
  });

  router.route('POST', '/api/auth/reverify', (ctx) => {
    const account = state.accountOfSession(ctx.cookie);
    if (!account) return ctx.send(401, { error: 'Sign in first.' });
    const code = ctx.json?.code;
    if (typeof code !== 'string' || state.reverifyCodes[account.id] !== code)
      return ctx.send(400, { error: 'Invalid code' });
    delete state.reverifyCodes[account.id];
    account.reverified = true;
    state.save();
    ctx.send(200, { ok: true });
  });
}
