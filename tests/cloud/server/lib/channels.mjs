// WebSocket channels under <base path>/ws/<kind>/<project id>. A route group
// registers a kind with `channels.add(kind, onConnection, {accept})`; an
// upgrade to a kind nobody registered is refused with 404, and `accept`
// may refuse one with a status of its own (a wrong key: 403). The tests
// can make the next upgrades of a kind fail (`refuse(kind, count, status)`).
import { WebSocketServer } from 'ws';

export class Channels {
  constructor({ basePath = '' } = {}) {
    this.basePath = basePath.replace(/\/+$/, '');
    this.kinds = new Map();
    this.refusals = new Map(); // kind -> {count, status}
    this.wss = new WebSocketServer({ noServer: true });
  }

  add(kind, onConnection, { accept } = {}) {
    this.kinds.set(kind, { onConnection, accept });
  }

  refuse(kind, count, status = 503) {
    this.refusals.set(kind, { count, status });
  }

  attach(server, router, listener) {
    server.on('upgrade', (req, socket, head) => {
      const url = new URL(req.url, 'http://placeholder');
      router.log.push({ listener, method: 'UPGRADE', path: url.pathname, query: url.search, headers: { ...req.headers }, body: '' });
      const prefix = `${this.basePath}/ws/`;
      const rest = url.pathname.startsWith(prefix) ? url.pathname.slice(prefix.length).split('/') : [];
      const kind = rest.length === 2 ? this.kinds.get(rest[0]) : undefined;
      const refuse = (status) => socket.end(`HTTP/1.1 ${status} Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
      if (!kind) return refuse(404);
      const refusal = this.refusals.get(rest[0]);
      if (refusal && refusal.count > 0) {
        refusal.count -= 1;
        return refuse(refusal.status);
      }
      const projectID = decodeURIComponent(rest[1]);
      const status = kind.accept ? kind.accept({ req, url, projectID }) : null;
      if (status) return refuse(status);
      this.wss.handleUpgrade(req, socket, head, (ws) => kind.onConnection(ws, { req, url, projectID }));
    });
  }
}
