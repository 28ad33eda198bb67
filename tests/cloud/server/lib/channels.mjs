// WebSocket channels under <base path>/ws/<kind>/<project id>. A route group
// registers a kind with `channels.add(kind, onConnection)`; an upgrade to a
// kind nobody registered is refused with 404.
import { WebSocketServer } from 'ws';

export class Channels {
  constructor({ basePath = '' } = {}) {
    this.basePath = basePath.replace(/\/+$/, '');
    this.kinds = new Map();
    this.wss = new WebSocketServer({ noServer: true });
  }

  add(kind, onConnection) {
    this.kinds.set(kind, onConnection);
  }

  attach(server, router, listener) {
    server.on('upgrade', (req, socket, head) => {
      const url = new URL(req.url, 'http://placeholder');
      router.log.push({ listener, method: 'UPGRADE', path: url.pathname, query: url.search, headers: { ...req.headers }, body: '' });
      const prefix = `${this.basePath}/ws/`;
      const rest = url.pathname.startsWith(prefix) ? url.pathname.slice(prefix.length).split('/') : [];
      const onConnection = rest.length === 2 ? this.kinds.get(rest[0]) : undefined;
      if (!onConnection) {
        socket.end('HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n');
        return;
      }
      this.wss.handleUpgrade(req, socket, head, (ws) => onConnection(ws, { req, url, projectID: decodeURIComponent(rest[1]) }));
    });
  }
}
