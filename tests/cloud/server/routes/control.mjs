// The project's control channel, <base>/ws/control/<id>?k=&name=&color=&client=[&p=]:
// the server only talks. On every change of a project it sends each of the
// project's sockets a notice ({"type": "doc", "rel"}, {"type": "file", "rel",
// "deleted"}, {"type": "manifest", "rev"}, {"type": "comments"}), the
// writer's own client included (the client recognises its own echo), and
// the roster ({"type": "roster", "users": [{name, color, role}]}) whenever
// someone joins or leaves. A wrong key is refused with 403, a missing or
// wrong passcode with 401; the sockets of a project that is deleted are
// closed (and it is refused with 404 afterwards).
//
// Test routes:
//   POST /__test/notice {id, notice, binary?}  sends a raw notice (an object,
//        or a text sent as it is) to the project's sockets
//   POST /__test/flood {id, count, docs?, bytes?} sends `count` notices at once
//        (manifest notices with a growing rev, or with `docs` a notice for
//        each of `count` documents), or one text message of `bytes` bytes
//   POST /__test/drop-ws {id?}                 closes the control sockets (all, or one project's)
//   POST /__test/refuse-upgrade {count, status?} the next upgrades fail
//   GET  /__test/control?id=                   {sockets, users, connections, buffered}
import { contentOf } from '../lib/content.mjs';

export function register(router, state, channels) {
  const rooms = new Map(); // project id -> Set of {ws, user}
  let connections = 0; // upgrades accepted, for the tests

  const roomOf = (id) => {
    if (!rooms.has(id)) rooms.set(id, new Set());
    return rooms.get(id);
  };
  const sendTo = (id, payload, binary = false) => {
    for (const member of rooms.get(id) ?? []) {
      if (member.ws.readyState === 1) member.ws.send(binary ? Buffer.from(payload) : payload);
    }
  };
  const roster = (id) => {
    const users = [...(rooms.get(id) ?? [])].map((m) => m.user);
    sendTo(id, JSON.stringify({ type: 'roster', users }));
  };

  const roleOf = (project, key) => {
    const plain = (t) => (typeof t === 'string' ? t.split('.')[0] : null);
    const tokens = project.tokens;
    return key === plain(tokens.owner) ? 'owner' : key === plain(tokens.edit) ? 'edit' : key === plain(tokens.view) ? 'view' : null;
  };

  channels.add('control', (ws, { url, projectID }) => {
    const project = contentOf(state.projects[projectID]);
    const q = url.searchParams;
    const member = { ws, user: { name: q.get('name') ?? '', color: q.get('color') ?? '', role: roleOf(project, q.get('k')) } };
    connections += 1;
    roomOf(projectID).add(member);
    roster(projectID);
    ws.on('close', () => {
      rooms.get(projectID)?.delete(member);
      roster(projectID);
    });
    ws.on('error', () => {});
  }, {
    accept: ({ url, projectID }) => {
      const project = state.projects[projectID];
      if (!project) return 404;
      contentOf(project);
      if (!roleOf(project, url.searchParams.get('k'))) return 403;
      if (project.password !== null && url.searchParams.get('p') !== project.password) return 401;
      return null;
    },
  });

  state.onNotice((projectID, notice) => {
    // A deleted project's sockets are closed, as the service closes them;
    // a client that comes back is refused with 404.
    if (notice.type === 'deleted') {
      for (const member of rooms.get(projectID) ?? []) member.ws.terminate();
      return;
    }
    sendTo(projectID, JSON.stringify(notice));
  });

  router.testRoute('POST', '/__test/notice', ({ json, send }) => {
    const payload = typeof json?.notice === 'string' ? json.notice : JSON.stringify(json?.notice ?? {});
    sendTo(json?.id, payload, json?.binary === true);
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/flood', ({ json, send }) => {
    const members = [...(rooms.get(json?.id) ?? [])].filter((m) => m.ws.readyState === 1);
    if (json?.bytes) {
      const big = '"'.padEnd(Number(json.bytes), 'x');
      for (const member of members) member.ws.send(big);
    } else {
      const count = Number(json?.count ?? 1);
      const notice = json?.docs ? (i) => `{"type":"doc","rel":"D/${i}.md"}` : (i) => `{"type":"manifest","rev":${i}}`;
      for (const member of members) {
        for (let i = 1; i <= count; i++) member.ws.send(notice(i));
      }
    }
    send(200, { ok: true, sockets: members.length });
  });
  router.testRoute('POST', '/__test/drop-ws', ({ json, send }) => {
    for (const [id, room] of rooms) {
      if (json?.id && json.id !== id) continue;
      for (const member of room) member.ws.terminate();
    }
    send(200, { ok: true });
  });
  router.testRoute('POST', '/__test/refuse-upgrade', ({ json, send }) => {
    channels.refuse('control', Number(json?.count ?? 1), Number(json?.status ?? 503));
    send(200, { ok: true });
  });
  router.testRoute('GET', '/__test/control', ({ url, send }) => {
    const room = rooms.get(url.searchParams.get('id')) ?? new Set();
    const buffered = [...room].reduce((sum, m) => sum + m.ws.bufferedAmount, 0);
    send(200, { sockets: room.size, users: [...room].map((m) => m.user), connections, buffered });
  });
}
