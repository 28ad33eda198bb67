// The plumbing every route group shares: routes under the base path, JSON
// bodies, the request log the tests read, injected failures and delays,
// and the loopback-only test routes. A route group is a module whose
// `register(router, state)` adds its routes; it never sees the base path.
import { createHash } from 'node:crypto';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function isLoopback(address) {
  return typeof address === 'string'
    && (address.startsWith('127.') || address === '::1' || address.startsWith('::ffff:127.'));
}

export class Router {
  constructor({ basePath = '' } = {}) {
    this.basePath = basePath.replace(/\/+$/, '');
    this.routes = [];
    this.testRoutes = [];
    this.log = [];
    this.failures = new Map(); // "METHOD /pattern" -> [injection, ...]
    this.latencyMs = 0;
    this.streams = []; // the endless answers given: {route, bytes, closed}
    this.holds = new Map(); // hold name -> {released, waiters}
  }

  // A request held under `name` waits until the test releases it (or a
  // minute passes, so a test that fails before releasing cannot hang the
  // server): an order of arrivals a test can count on without a clock.
  hold(name) {
    const entry = this.holds.get(name) ?? { released: false, waiters: [] };
    this.holds.set(name, entry);
    if (entry.released) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(resolve, 60000);
      entry.waiters.push(() => { clearTimeout(timer); resolve(); });
    });
  }

  release(name) {
    const entry = this.holds.get(name) ?? { released: false, waiters: [] };
    entry.released = true;
    for (const wake of entry.waiters.splice(0)) wake();
    this.holds.set(name, entry);
  }

  // `pattern` is a route such as "/api/account/projects/:id/restore".
  route(method, pattern, handler) {
    this.routes.push({ method, pattern, handler, match: compile(pattern) });
  }

  // Routes under "/__test" (never under the base path, never logged,
  // answered only to loopback peers).
  testRoute(method, path, handler) {
    this.testRoutes.push({ method, path, handler });
  }

  inject(failure) {
    const key = failure.route;
    if (typeof key !== 'string' || !key.includes(' ')) throw new Error('route must be "METHOD /pattern"');
    const list = this.failures.get(key) ?? [];
    list.push({ ...failure, count: failure.count ?? 1 });
    this.failures.set(key, list);
  }

  // The first injection of the route that applies to the request: one
  // with a "path" applies only to requests whose query names that path.
  takeFailure(key, url) {
    const list = this.failures.get(key);
    if (!list || list.length === 0) return null;
    const at = list.findIndex((f) => appliesTo(f, url));
    if (at < 0) return null;
    const failure = list[at];
    failure.count -= 1;
    if (failure.count <= 0) list.splice(at, 1);
    return failure;
  }

  // The injected "during" drop of the route a request goes to, taken.
  takeDrop(req, kind) {
    const url = new URL(req.url, 'http://placeholder');
    if (url.pathname.startsWith('/__test/')) return false;
    const path = this.basePath ? url.pathname.slice(this.basePath.length) || '/' : url.pathname;
    for (const route of this.routes) {
      if (route.method !== req.method || !route.match(path)) continue;
      const list = this.failures.get(`${route.method} ${route.pattern}`);
      if (list?.find((f) => appliesTo(f, url))?.drop !== kind) return false;
      this.takeFailure(`${route.method} ${route.pattern}`, url);
      this.log.push({ listener: 'main', method: req.method, path: url.pathname, rawPath: req.url.split('?')[0], query: url.search, dropped: kind });
      return true;
    }
    return false;
  }

  reset() {
    this.failures.clear();
    this.latencyMs = 0;
    for (const name of this.holds.keys()) this.release(name);
    this.holds.clear();
  }

  async handle(req, res, listener) {
    // A connection dropped while the request is still arriving: decided
    // before the body is read, so the client is cut off mid-upload.
    if (this.takeDrop(req, 'during')) {
      req.socket.destroy();
      return;
    }
    const body = await readBody(req);
    const url = new URL(req.url, 'http://placeholder');
    const rawPath = url.pathname;

    if (rawPath.startsWith('/__test/')) {
      if (!isLoopback(req.socket.remoteAddress)) return send(res, 403, { error: 'Test routes answer loopback peers only.' });
      const route = this.testRoutes.find((r) => r.method === req.method && r.path === rawPath);
      if (!route) return send(res, 404, { error: 'No such test route.' });
      try {
        return await route.handler({ req, res, url, json: parseJson(body), send: (s, o) => send(res, s, o) });
      } catch (error) {
        return send(res, 400, { error: String(error.message ?? error) });
      }
    }

    this.log.push({
      listener,
      method: req.method,
      path: rawPath,
      rawPath: req.url.split('?')[0],
      query: url.search,
      rawQuery: req.url.includes('?') ? req.url.slice(req.url.indexOf('?') + 1) : '',
      headers: { ...req.headers },
      ...logged(body),
    });

    if (this.latencyMs > 0) await sleep(this.latencyMs);

    if (this.basePath && !(rawPath === this.basePath || rawPath.startsWith(this.basePath + '/')))
      return sendText(res, 404, '<html><body><h1>Not Found</h1></body></html>', 'text/html');
    const path = this.basePath ? rawPath.slice(this.basePath.length) || '/' : rawPath;

    for (const route of this.routes) {
      if (route.method !== req.method) continue;
      const params = route.match(path);
      if (!params) continue;
      const failure = this.takeFailure(`${route.method} ${route.pattern}`, url);
      if (failure) {
        if (failure.delayMs) await sleep(failure.delayMs);
        if (failure.hold) await this.hold(failure.hold);
        // The request never reaches the route, and no answer comes.
        if (failure.drop === 'before') return req.socket.destroy();
        if (failure.stream) return streamAnswer(req, res, failure, this.streams);
        if (failure.status !== undefined) return answerInjected(res, failure);
      }
      // The route does its work, but its answer is lost on the way.
      const lost = failure?.drop === 'after';
      const ctx = {
        req, res, url, path, params, body, json: parseJson(body),
        cookie: sessionCookie(req),
        send: (status, object, headers) => (lost ? req.socket.destroy() : send(res, status, object, headers)),
        sendText: (status, text, type, headers) => (lost ? req.socket.destroy() : sendText(res, status, text, type, headers)),
      };
      try {
        return await route.handler(ctx);
      } catch (error) {
        return send(res, 500, { error: String(error.message ?? error) });
      }
    }
    return sendText(res, 404, '<html><body><h1>Not Found</h1></body></html>', 'text/html');
  }
}

// An answer that never ends, as a broken or hostile server gives it:
// "forever" writes as fast as the client reads, "trickle" one byte every
// 100 ms (never idle long enough for an idle timeout), "headers" header
// lines without end. With `announce` the
// header claims that many bytes first. It stops when the client goes, or
// after 2 GiB so a client that never stops reading cannot hold the test.
function streamAnswer(req, res, failure, streams) {
  const record = { route: failure.route, bytes: 0, closed: false };
  streams.push(record);
  if (failure.stream === 'headers') return endlessHeaders(req.socket, record);
  const headers = { 'Content-Type': 'application/json', ...(failure.headers ?? {}) };
  if (failure.announce) headers['Content-Length'] = String(failure.announce);
  res.writeHead(failure.status ?? 200, headers);
  const chunk = Buffer.alloc(64 * 1024, 0x20);
  chunk[0] = 0x5b; // "["
  const cap = 2 * 1024 * 1024 * 1024;
  let timer = null;
  res.on('close', () => {
    record.closed = true;
    if (timer) clearInterval(timer);
  });
  if (failure.stream === 'trickle') {
    timer = setInterval(() => {
      if (record.closed) return;
      res.write(' ');
      record.bytes += 1;
    }, 100);
    return;
  }
  const pump = () => {
    while (!record.closed && record.bytes < cap) {
      record.bytes += chunk.length;
      if (!res.write(chunk)) return res.once('drain', pump);
    }
    if (!record.closed) res.end();
  };
  pump();
}

// "headers": a status line, then header lines for ever (written on the
// socket itself, as no HTTP library would), as fast as the client reads.
function endlessHeaders(socket, record) {
  const line = 'X-Filler: ' + 'a'.repeat(100) + '\r\n';
  const block = Buffer.from(line.repeat(600));
  const cap = 2 * 1024 * 1024 * 1024;
  socket.on('close', () => { record.closed = true; });
  socket.on('error', () => { record.closed = true; });
  socket.write('HTTP/1.1 200 OK\r\n');
  const pump = () => {
    while (!record.closed && record.bytes < cap) {
      record.bytes += block.length;
      if (!socket.write(block)) return socket.once('drain', pump);
    }
    if (!record.closed) socket.destroy();
  };
  pump();
}

function appliesTo(failure, url) {
  return failure.path === undefined || url?.searchParams.get('path') === failure.path;
}

// A body as the log keeps it: its text when small, and always its size and
// digest (a large upload is not copied into the log).
function logged(body) {
  const small = body.length <= 1024 * 1024;
  return {
    body: small ? body.toString('utf8') : '',
    bodyBase64: body.length <= 64 * 1024 ? body.toString('base64') : '',
    bodyBytes: body.length,
    bodySha256: createHash('sha256').update(body).digest('hex'),
  };
}

function compile(pattern) {
  const parts = pattern.split('/');
  return (path) => {
    const pieces = path.split('/');
    if (pieces.length !== parts.length) return null;
    const params = {};
    for (let i = 0; i < parts.length; i++) {
      if (parts[i].startsWith(':')) {
        if (pieces[i] === '') return null;
        try {
          params[parts[i].slice(1)] = decodeURIComponent(pieces[i]);
        } catch {
          return null;
        }
      } else if (parts[i] !== pieces[i]) {
        return null;
      }
    }
    return params;
  };
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    req.on('data', (chunk) => chunks.push(chunk));
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

// A body that does not begin as JSON does (a resource's bytes) is not
// decoded as text at all: a large upload would pay for it.
function parseJson(buffer) {
  if (buffer.length === 0) return undefined;
  const first = buffer.find((byte) => byte !== 0x20 && byte !== 0x09 && byte !== 0x0a && byte !== 0x0d);
  if (first === undefined || !'{["-0123456789tfn'.includes(String.fromCharCode(first))) return undefined;
  try {
    return JSON.parse(buffer.toString('utf8'));
  } catch {
    return undefined;
  }
}

// The value of the "velto_session" cookie, exactly as the client sends it.
function sessionCookie(req) {
  const header = req.headers.cookie;
  if (!header) return null;
  for (const piece of header.split(';')) {
    const trimmed = piece.trim();
    if (trimmed.startsWith('velto_session=')) return trimmed.slice('velto_session='.length);
  }
  return null;
}

export function send(res, status, object, headers = {}) {
  const text = JSON.stringify(object);
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text), ...headers });
  res.end(text);
}

export function sendText(res, status, text, type = 'text/plain', headers = {}) {
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(text), ...headers });
  res.end(text);
}

// An injected answer: {status, json?, text?, contentType?, headers?, location?}.
// Without json or text the body is empty.
function answerInjected(res, failure) {
  const headers = { ...(failure.headers ?? {}) };
  if (failure.location) headers.Location = failure.location;
  if (failure.json !== undefined) return send(res, failure.status, failure.json, headers);
  const text = failure.text ?? '';
  if (failure.status === 204 || failure.status === 304) {
    res.writeHead(failure.status, headers);
    return res.end();
  }
  return sendText(res, failure.status, text, failure.contentType ?? (text ? 'text/html' : 'text/plain'), headers);
}
