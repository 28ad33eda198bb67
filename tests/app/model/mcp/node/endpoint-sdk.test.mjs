// The MCP TypeScript SDK's Streamable HTTP client against the application's
// local MCP endpoint, run by a small headless host with the project open as
// a window holds it: initialize, list the tools, call every tool, see an
// assistant's comment reach the open document while the writer types, and
// the refusals of a bad token, a foreign Host and a foreign Origin.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';
import readline from 'node:readline';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import os from 'node:os';

// The sample project, copied into a private temporary folder.
const ids = {
  arrival: '2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9',
  letters: '4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B',
};
function makeProject() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velto-endpoint-node-'));
  const project = path.join(root, 'Sample.velto');
  fs.cpSync(path.join(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname),
    '../../../../../examples/Sample.velto'), project, { recursive: true });
  return { root, project, cleanup: () => fs.rmSync(root, { recursive: true, force: true }) };
}

function startHost(args) {
  const binary = process.env.VELTO_ENDPOINT_HOST;
  if (!binary) throw new Error('VELTO_ENDPOINT_HOST must name the endpoint host program');
  const child = spawn(binary, args, { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  const waiting = [];
  const seen = [];
  lines.on('line', (line) => {
    const message = JSON.parse(line);
    seen.push(message);
    for (const wait of [...waiting]) {
      if (wait.test(message)) {
        waiting.splice(waiting.indexOf(wait), 1);
        wait.resolve(message);
      }
    }
  });
  const next = (testMessage, what) => new Promise((resolve, reject) => {
    const found = seen.find(testMessage);
    if (found) return resolve(found);
    const timer = setTimeout(() => reject(new Error(`no ${what} from the host`)), 20000);
    waiting.push({ test: testMessage, resolve: (m) => { clearTimeout(timer); resolve(m); } });
  });
  const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
  return {
    child,
    ready: next((m) => 'port' in m || 'error' in m, 'start'),
    next,
    type: (id, text) => child.stdin.write(`type ${id} ${JSON.stringify(text)}\n`),
    stop: async () => { child.stdin.end(); return exited; },
  };
}

async function connect(port, token) {
  const transport = new StreamableHTTPClientTransport(new URL(`http://127.0.0.1:${port}/mcp`), {
    requestInit: { headers: { Authorization: `Bearer ${token}` } },
  });
  const client = new Client({ name: 'velto-endpoint-test', version: '1.0.0' });
  await client.connect(transport);
  return client;
}

function text(result) {
  assert.equal(result.content.length, 1);
  return result.content[0].text;
}

function post(port, headers, body = '{"jsonrpc":"2.0","id":1,"method":"ping"}') {
  return new Promise((resolve, reject) => {
    const request = http.request({
      host: '127.0.0.1', port, path: '/mcp', method: 'POST',
      headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body), ...headers },
    }, (response) => {
      let data = '';
      response.on('data', (chunk) => { data += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body: data, headers: response.headers }));
    });
    request.on('error', reject);
    request.end(body);
  });
}

test('SDK client over HTTP: every tool, and a comment that reaches the open document while the writer types', async () => {
  const { root, project, cleanup } = makeProject();
  const host = startHost(['--allow-edits', '--open', project, root]);
  try {
    const { port, token, error } = await host.ready;
    assert.equal(error, undefined);
    assert.equal(token.length, 44);
    const client = await connect(port, token);
    assert.equal(client.getServerVersion().name, 'velto-mcp');

    const { tools } = await client.listTools();
    assert.deepEqual(tools.map((t) => t.name), [
      'list_projects', 'get_binder', 'read_document', 'search_project',
      'list_comments', 'search_bibliography', 'add_comment', 'suggest_edit',
    ]);

    // The writer's unsaved typing is what the assistant reads.
    host.type(ids.arrival, '\nThe tide turned.');
    await host.next((m) => m.changed === ids.arrival && m.text.includes('The tide turned.'), 'typed text');
    assert.match(text(await client.callTool({ name: 'list_projects', arguments: {} })), /Sample/);
    assert.match(text(await client.callTool({ name: 'get_binder', arguments: {} })), /Arrival/);
    const read = text(await client.callTool({ name: 'read_document', arguments: { document: 'Arrival', view: 'raw' } }));
    assert.match(read, /The tide turned\./);
    assert.match(text(await client.callTool({ name: 'search_project', arguments: { query: 'tide turned' } })), /Arrival/);
    assert.match(text(await client.callTool({ name: 'list_comments', arguments: {} })), /Check the tide tables/);
    assert.match(text(await client.callTool({ name: 'search_bibliography', arguments: { query: 'northern coasts' } })), /@marlow2019/);

    // The assistant comments while the writer keeps typing on another line.
    const commenting = client.callTool({
      name: 'add_comment', arguments: { document: 'Letters', quote: 'forty-one letters', comment: 'Nice.' },
    });
    host.type(ids.letters, '\nP.S. Write soon.');
    const commented = await commenting;
    assert.equal(commented.isError, false, text(commented));
    const merged = await host.next((m) => m.changed === ids.letters && m.text.includes('{>>MCP')
      && m.text.includes('P.S. Write soon.'), 'the comment beside the typing');
    assert.match(merged.text, /\{==forty-one letters==\}\{>>MCP \(\d{4}-\d\d-\d\d \d\d:\d\d\): Nice\.<<\}/);

    const suggested = await client.callTool({
      name: 'suggest_edit', arguments: { document: 'Arrival', find: 'on the quay', replace: 'at the quay' },
    });
    assert.equal(suggested.isError, false, text(suggested));
    const arrival = await host.next((m) => m.changed === ids.arrival && /\{~~on( the quay)?~>at( the quay)?~~\}/.test(m.text), 'suggestion');
    assert.match(arrival.text, /The tide turned\./);

    assert.deepEqual(await client.ping(), {});
    await client.close();
  } finally {
    assert.equal(await host.stop(), 0);
    cleanup();
  }
});

test('SDK client over HTTP: read-only unless edits are allowed; bad token, foreign Host and Origin refused', async () => {
  const { root, project, cleanup } = makeProject();
  const host = startHost(['--open', project, root]);
  try {
    const { port, token } = await host.ready;
    const client = await connect(port, token);
    const { tools } = await client.listTools();
    assert.equal(tools.length, 6);
    const refused = await client.callTool({ name: 'add_comment', arguments: { document: 'Arrival', quote: 'x', comment: 'y' } });
    assert.equal(refused.isError, true);
    await client.close();

    await assert.rejects(connect(port, 'A'.repeat(43) + '='), (error) => error.code === 401);
    const wrongHost = await post(port, { Host: `localhost:${port}`, Authorization: `Bearer ${token}` });
    assert.equal(wrongHost.status, 403);
    assert.equal(wrongHost.body, '');
    const crossSite = await post(port, { Origin: 'https://evil.example', Authorization: `Bearer ${token}` });
    assert.equal(crossSite.status, 403);
    const badToken = await post(port, { Authorization: 'Bearer nope' });
    assert.equal(badToken.status, 401);
    assert.equal(badToken.headers['www-authenticate'], 'Bearer');
    const answered = await post(port, { Authorization: `Bearer ${token}` });
    assert.equal(answered.status, 200);
    assert.deepEqual(JSON.parse(answered.body), { jsonrpc: '2.0', id: 1, result: {} });
  } finally {
    assert.equal(await host.stop(), 0);
    cleanup();
  }
});

test('SDK client over HTTP: answered at once beside 64 idle or half-sent connections', async () => {
  const { root, project, cleanup } = makeProject();
  const host = startHost(['--open', project, root]);
  const idlers = [];
  try {
    const { port, token } = await host.ready;
    // Half send their first header lines and then nothing, half nothing at all.
    await Promise.all(Array.from({ length: 64 }, (_, i) => new Promise((resolve, reject) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        if (i % 2 === 0) socket.write(`POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n`);
        resolve();
      });
      socket.on('error', () => {});
      socket.once('error', reject);
      idlers.push(socket);
    })));
    const started = performance.now();
    const client = await connect(port, token);
    const { tools } = await client.listTools();
    assert.equal(tools.length, 6);
    const listed = await client.callTool({ name: 'list_projects', arguments: {} });
    assert.notEqual(listed.isError, true);
    const elapsed = performance.now() - started;
    console.log(`connect, list tools and one tool call beside 64 idle connections: ${elapsed.toFixed(0)} ms`);
    // Well below the idle connections' deadline (5 s), let alone the 30 s
    // they once held every place for.
    assert.ok(elapsed < 4500, `took ${elapsed} ms`);
    await client.close();
    // The idle ones are closed by their deadline.
    await Promise.all(idlers.map((socket) => new Promise((resolve) => {
      if (socket.destroyed || socket.readyState === 'closed') return resolve();
      const timer = setTimeout(resolve, 15000);
      socket.once('close', () => { clearTimeout(timer); resolve(); });
    })));
    assert.ok(idlers.every((socket) => socket.destroyed || socket.readyState === 'closed'));
  } finally {
    for (const socket of idlers) socket.destroy();
    assert.equal(await host.stop(), 0);
    cleanup();
  }
});
