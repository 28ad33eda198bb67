// The live document rooms, <base>/ws/doc/<id>?path=&k=&e=[&name=&color=][&p=]
// (plain: the y-websocket protocol on @y/websocket-server) and
// <base>/ws/edoc/<id>?path=&k=&e=[&p=] (encrypted: a relay that stores and
// passes on sealed frames it cannot read), from tests/live/node. A plain
// room starts from the document the project stores and stores every change
// back, as the service keeps a live document's text (no notice is sent: the
// writers of the room have it already). A wrong key is refused with 403, a
// missing or wrong passcode with 401, an unknown project with 404. A view
// key joins a room read-only, as the service's rooms take it: it receives
// the document and the others' presence, and what it sends that would
// change the document is dropped.
//
// The rooms outlive the server: a plain room's collaborative state is stored
// beside its text (in one write, so the two agree), an encrypted room's
// frames as they are, and a server started again on the same folder starts
// its rooms from them (a plain one only while the stored text is still the
// state's). Writers that come back meet in the history they knew.
//
// Test routes:
//   GET /__test/live?id=&path=   {text} of a plain room (null: no room),
//                                {log} of an encrypted one,
//                                {refusedWrites} of every room, and
//                                {connections}: the clients it holds now
//   POST /__test/live/hold {hold} true: the rooms' changes stop reaching
//                                the stored project (as a server's last
//                                changes that never reached its disk, lost
//                                when it goes); false: stored again
import { contentOf } from '../lib/content.mjs';
import { createLiveRooms } from '../../../live/node/live-rooms.mjs';

// Where a project keeps its rooms' history.
const roomsOf = (project) => {
  project.liveRooms ??= { states: {}, logs: {} };
  return project.liveRooms;
};

export function register(router, state, channels) {
  let pendingSave = null;
  let holding = false;
  const held = new Map(); // "id\npath" -> [kind, id, path]: changes a hold kept back
  let rooms = null;
  // The room's text and state go to the project together, so that a
  // stored state is always the stored text's.
  const store = (kind, id, path) => {
    const project = state.projects[id];
    if (!project) return;
    if (kind === 'doc') {
      const collaborative = rooms.plainState(id, path);
      if (!collaborative) return;
      contentOf(project).docs[path] = rooms.plainText(id, path);
      roomsOf(project).states[path] = Buffer.from(collaborative).toString('base64');
    } else {
      roomsOf(project).logs[path] = rooms.sealedLog(id, path).slice();
    }
  };
  const changed = (kind, id, path) => {
    if (holding) {
      held.set(`${kind}\n${id}\n${path}`, [kind, id, path]);
      return;
    }
    store(kind, id, path);
    saveSoon();
  };
  const save = () => state.save();
  const saveSoon = () => {
    if (pendingSave) return;
    pendingSave = setTimeout(() => {
      pendingSave = null;
      save();
    }, 100);
  };
  rooms = createLiveRooms({
    basePath: channels.basePath,
    initialText: (id, path) => {
      const project = state.projects[id];
      return project ? contentOf(project).docs[path] ?? null : null;
    },
    initialState: (id, path) => {
      const project = state.projects[id];
      const stored = project ? roomsOf(project).states[path] : undefined;
      return typeof stored === 'string' ? new Uint8Array(Buffer.from(stored, 'base64')) : null;
    },
    onPlainText: (id, path) => changed('doc', id, path),
    initialLog: (id, path) => {
      const project = state.projects[id];
      return project ? roomsOf(project).logs[path] ?? null : null;
    },
    onSealedLog: (id, path) => changed('edoc', id, path),
  });

  const plain = (t) => (typeof t === 'string' ? t.split('.')[0] : null);
  const isViewKey = (project, key) =>
    key === plain(project.tokens.view) && key !== plain(project.tokens.owner) && key !== plain(project.tokens.edit);
  const accept = ({ url, projectID }) => {
    const project = state.projects[projectID];
    if (!project) return 404;
    contentOf(project);
    const key = url.searchParams.get('k');
    const tokens = project.tokens;
    if (![tokens.owner, tokens.edit, tokens.view].map(plain).includes(key)) return 403;
    if (project.password !== null && url.searchParams.get('p') !== project.password) return 401;
    return null;
  };
  // A save through the REST routes of a document whose plain room is open
  // goes into the room as the room's own edit (the save was merged with the
  // stored text, which is the room's): its writers see it, and the room's
  // next store keeps it instead of writing its older text over it.
  state.liveSaved = (id, path) => {
    const project = state.projects[id];
    const text = project ? contentOf(project).docs[path] : undefined;
    if (typeof text === 'string') rooms.setPlainText(id, path, text);
  };
  // The authorship of a plain room's text: each stretch with the author its
  // writer's program gave it, neighbours of one author joined (a sealed
  // room's text is unreadable here).
  state.liveAuthorship = (id, path) => rooms.plainAuthorship(id, path);

  for (const kind of ['doc', 'edoc']) {
    channels.add(kind, (ws, { req, url, projectID }) => {
      ws.on('error', () => {});
      const project = state.projects[projectID];
      const readOnly = Boolean(project) && isViewKey(project, url.searchParams.get('k'));
      rooms.connect(ws, req, kind, projectID, url.searchParams.get('path') ?? '', { readOnly });
    }, { accept });
  }

  router.testRoute('POST', '/__test/live/hold', ({ json, send }) => {
    holding = Boolean(json?.hold);
    if (!holding) {
      for (const [kind, id, path] of held.values()) store(kind, id, path);
      held.clear();
      saveSoon();
    }
    send(200, { ok: true });
  });

  router.testRoute('GET', '/__test/live', ({ url, send }) => {
    const id = url.searchParams.get('id') ?? '';
    const path = url.searchParams.get('path') ?? '';
    send(200, {
      text: rooms.plainText(id, path),
      log: rooms.sealedLog(id, path),
      refusedWrites: rooms.refusedWrites(),
      connections: rooms.connections(id, path),
    });
  });

  return () => {
    if (pendingSave) {
      clearTimeout(pendingSave);
      pendingSave = null;
      save();
    }
  };
}
