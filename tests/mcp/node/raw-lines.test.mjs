// A raw line harness for what the SDK never sends: batches, parse errors,
// CR LF, blank lines, a last line without a newline, --help, and a reader
// that goes away.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { makeProject, velto } from './fixture.mjs';

// Runs the program with the given input bytes and returns its output lines,
// standard error and exit status.
function run(args, input, env = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(velto(), args, { env: { ...process.env, ...env }, stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (code, signal) => resolve({
      stdout: Buffer.concat(out).toString('utf8'),
      stderr: Buffer.concat(err).toString('utf8'),
      code,
      signal,
    }));
    child.stdin.end(input);
  });
}

const parseError = '{"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"}';

test('--help prints the usage and reads nothing', async () => {
  for (const args of [['--help'], ['some/path', '-h'], ['--', '--help']]) {
    const result = await run(args, '{"id":1,"method":"ping"}\n');
    assert.equal(result.code, 0);
    assert.equal(result.stderr, '');
    const lines = result.stdout.split('\n');
    assert.equal(lines.length, 9);
    assert.equal(lines[0], 'velto-mcp 0.1.0 \u2014 MCP server for Velto Writer projects');
    assert.equal(lines[2], 'usage: velto-mcp [--read-only] <project.velto | folder of projects> \u2026');
    assert.equal(lines[7], 'VELTO_MCP_AUTHOR sets the name on comments and suggestions (default: Claude).');
    assert.equal(lines[8], '');
  }
});

test('an unknown option or a path that does not exist is refused at the start with a sentence', async () => {
  const notHelp = await run(['--helpful'], '{"jsonrpc":"2.0","id":1,"method":"ping"}\n');
  assert.equal(notHelp.stdout, '');
  assert.equal(notHelp.code, 2);
  assert.equal(notHelp.stderr,
    '[velto-mcp] Unknown option \u201C--helpful\u201D. velto-mcp takes --read-only and the paths of projects (see --help).\n');
  const { project: dir, cleanup } = makeProject();
  try {
    const bogus = await run(['--bogus', dir], '');
    assert.equal(bogus.code, 2);
    assert.match(bogus.stderr, /Unknown option \u201C--bogus\u201D/);
    const missing = await run([dir + '/nowhere.velto'], '');
    assert.equal(missing.code, 2);
    assert.equal(missing.stderr, '[velto-mcp] \u201C' + dir + '/nowhere.velto\u201D does not exist: give the path of a ' +
      '.velto project, or of a folder that contains projects.\n');
    const inVariable = await run([], '', { VELTO_PROJECTS: dir + ':' + dir + '/gone' });
    assert.equal(inVariable.code, 2);
    assert.match(inVariable.stderr, /\/gone\u201D \(in VELTO_PROJECTS\) does not exist/);
    const fine = await run(['--read-only', dir], '{"jsonrpc":"2.0","id":1,"method":"ping"}\n');
    assert.equal(fine.code, 0);
    assert.match(fine.stdout, /"id":1/);
  } finally {
    cleanup();
  }
});

test('lines: batches, parse errors, blank lines, CR LF and a last line without newline', async () => {
  const input = [
    '{"jsonrpc":"2.0","id":1,"method":"ping"}\r',
    '',
    '   \t ',
    '[]',
    '[1,2]',
    '42',
    '{"jsonrpc":"2.0","id":',
    '[{"jsonrpc":"2.0","id":"a","method":"ping"},{"jsonrpc":"2.0","method":"ping"},{"jsonrpc":"2.0","id":0,"method":"nope"}]',
    '{"jsonrpc":"2.0","method":"notifications/initialized"}',
    '{"jsonrpc":"2.0","id":null,"method":"ping"}',
  ].join('\n') + '\n{"jsonrpc":"2.0","id":9,"method":"ping"}';
  const result = await run([], input);
  assert.equal(result.code, 0);
  assert.equal(result.stderr, '[velto-mcp] started, 0 project(s)\n');
  assert.deepEqual(result.stdout.split('\n'), [
    '{"id":1,"jsonrpc":"2.0","result":{}}',
    parseError,
    parseError,
    '{"id":"a","jsonrpc":"2.0","result":{}}',
    '{"error":{"code":-32601,"message":"Method not found: nope"},"id":0,"jsonrpc":"2.0"}',
    '{"id":null,"jsonrpc":"2.0","result":{}}',
    '{"id":9,"jsonrpc":"2.0","result":{}}',
    '',
  ]);
});

test('start-up log names the projects and the read-only switch', async () => {
  const { root, cleanup } = makeProject();
  try {
    const result = await run(['--read-only'], '', { VELTO_PROJECTS: `::${root}:` });
    assert.equal(result.stderr, '[velto-mcp] started, 1 project(s), read-only\n');
    assert.equal(result.stdout, '');
    assert.equal(result.code, 0);
  } finally {
    cleanup();
  }
});

test('1,000 pipelined pings are answered in order', async () => {
  const lines = [];
  for (let i = 0; i < 1000; i += 1) lines.push(`{"jsonrpc":"2.0","id":${i},"method":"ping"}`);
  const result = await run([], lines.join('\n') + '\n');
  const replies = result.stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
  assert.equal(replies.length, 1000);
  replies.forEach((reply, i) => assert.equal(reply.id, i));
});

test('a large reply is written whole on one line', async () => {
  const { root, project, cleanup } = makeProject();
  try {
    const fs = await import('node:fs');
    const path = await import('node:path');
    fs.writeFileSync(path.join(project, 'arrival.md'), 'x'.repeat(250000));
    const call = { jsonrpc: '2.0', id: 1, method: 'tools/call',
      params: { name: 'read_document', arguments: { document: 'Arrival', max_chars: 500000 } } };
    const result = await run([root], JSON.stringify(call) + '\n');
    const lines = result.stdout.split('\n');
    assert.equal(lines.length, 2);
    const reply = JSON.parse(lines[0]);
    assert.match(reply.result.content[0].text, /\[Truncated at character 200000 of 250000\./);
  } finally {
    cleanup();
  }
});

test('a closed output ends the server with status 0', async () => {
  const child = spawn(velto(), [], { stdio: ['pipe', 'pipe', 'pipe'] });
  child.stdout.destroy();
  const status = await new Promise((resolve) => {
    child.on('close', (code, signal) => resolve({ code, signal }));
    const line = '{"jsonrpc":"2.0","id":1,"method":"ping"}\n';
    // Keep writing until the server notices that nobody reads its replies.
    const pump = () => {
      if (child.exitCode !== null || child.stdin.destroyed) return;
      child.stdin.write(line.repeat(100), () => setTimeout(pump, 5));
    };
    child.stdin.on('error', () => {});
    pump();
  });
  assert.deepEqual(status, { code: 0, signal: null });
});

test('a line over 64 MiB is refused and the next request is answered', async () => {
  const huge = Buffer.alloc(65 * 1024 * 1024, 'x');
  const input = Buffer.concat([
    Buffer.from('{"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":"'),
    huge,
    Buffer.from('"}}\n{"jsonrpc":"2.0","id":2,"method":"ping"}\n'),
  ]);
  const result = await run([], input);
  assert.equal(result.code, 0);
  assert.deepEqual(result.stdout.split('\n'), [
    '{"error":{"code":-32600,"message":"Request too large: a line may hold at most 64 MiB."},"id":null,"jsonrpc":"2.0"}',
    '{"id":2,"jsonrpc":"2.0","result":{}}',
    '',
  ]);
});

test('ids come back exactly as they were sent', async () => {
  const ids = [
    '123456789012345678901234567890',
    '-18446744073709551617',
    '1.50',
    '"\\ud800"',
    '"x\\udfff\\u00e9"',
    '"caf\u00e9"',
    '0',
  ];
  const input = ids.map((id) => `{"jsonrpc":"2.0","id":${id},"method":"ping"}`).join('\n') + '\n';
  const result = await run([], input);
  assert.deepEqual(result.stdout.trimEnd().split('\n'),
    ids.map((id) => `{"id":${id},"jsonrpc":"2.0","result":{}}`));
});
