// The official MCP TypeScript SDK client against the real velto-mcp:
// connect, list tools, call every tool, ping and close.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import { ids, makeProject, velto } from './fixture.mjs';

async function connect(args, env = {}) {
  const transport = new StdioClientTransport({
    command: velto(),
    args,
    env: { ...process.env, ...env },
    stderr: 'pipe',
  });
  const client = new Client({ name: 'velto-sdk-test', version: '1.0.0' });
  await client.connect(transport);
  return { client, transport, child: transport._process };
}

async function closeAndWait(client, child) {
  const exited = new Promise((resolve) => {
    if (child.exitCode !== null) resolve(child.exitCode);
    else child.once('exit', (code) => resolve(code));
  });
  await client.close();
  return exited;
}

function text(result) {
  assert.equal(result.content.length, 1);
  assert.equal(result.content[0].type, 'text');
  return result.content[0].text;
}

test('SDK client: connect, list, call every tool, ping, close', async () => {
  const { root, project, cleanup } = makeProject();
  try {
    const { client, child } = await connect([root], { VELTO_MCP_AUTHOR: 'Reviewer' });
    assert.equal(client.getServerVersion().name, 'velto-mcp');
    assert.equal(client.getServerVersion().version, '0.1.0');
    assert.match(client.getInstructions(), /^Velto Writer projects/);

    const { tools } = await client.listTools();
    assert.deepEqual(tools.map((t) => t.name), [
      'list_projects', 'get_binder', 'read_document', 'search_project',
      'list_comments', 'search_bibliography', 'add_comment', 'suggest_edit',
    ]);

    const listed = await client.callTool({ name: 'list_projects', arguments: {} });
    assert.equal(listed.isError, false);
    assert.equal(text(listed), `- Harbour \u2014 \u201CThe Harbour\u201D, 2 documents \u2014 ${project}`);

    const binder = text(await client.callTool({ name: 'get_binder', arguments: {} }));
    assert.match(binder, /^Project: The Harbour\nAuthors: Test Writer\nWords in compiled documents: 19\n\n/);
    assert.match(binder, / {2}- \[doc\] Arrival {2}\(id 2a3b4c5d, 12 words\)\n {4}synopsis: Orla lands\./);
    assert.doesNotMatch(binder, /Old/);

    const read = text(await client.callTool({
      name: 'read_document', arguments: { document: 'arrival', view: 'raw', offset: 4, max_chars: 7 },
    }));
    assert.equal(read, '# Draft / Arrival\n(id 2a3b4c5d-6e7f-4081-9283-a4b5c6d7e8f9, view: raw, 75 characters)\n\n'
      + 'harbour\n\n[Truncated at character 11 of 75. Call again with offset 11 for the rest.]');

    const found = text(await client.callTool({ name: 'search_project', arguments: { query: ' HARBOUR ' } }));
    assert.equal(found, '2 match(es) in 2 document(s):\n\nDraft / Arrival (id 2a3b4c5d, line 1): '
      + 'The harbour was quiet when Orla arrived.\nReferences (id 6e7f8091, line 1): '
      + '@book{orla2020, title={The Harbour Light}, author={Byrne, Orla}, year={2020}}');

    const comments = text(await client.callTool({ name: 'list_comments', arguments: {} }));
    assert.match(comments, /## Draft \/ Arrival \(id 2a3b4c5d\)\n- Suggested insertion: \u201Cold \u201D/);
    assert.match(comments, /- Comment by Editor, 2024-05-01 10:00 on \u201CThe lamp\u201D: Which lamp\?/);

    const refs = text(await client.callTool({ name: 'search_bibliography', arguments: { query: '2020 harbour' } }));
    assert.match(refs, /^1 of 1 reference\(s\)\. Cite one in the text as \[@key\]\.\n\n- @orla2020 \u2014 /);

    const commented = await client.callTool({
      name: 'add_comment', arguments: { document: ids.letters.slice(0, 8), quote: 'burned all night', comment: 'Nice.' },
    });
    assert.equal(commented.isError, false, text(commented));
    assert.match(fs.readFileSync(path.join(project, 'letters.md'), 'utf8'),
      /\{==burned all night==\}\{>>Reviewer \(\d{4}-\d\d-\d\d \d\d:\d\d\): Nice\.<<\}/);

    const suggested = await client.callTool({
      name: 'suggest_edit', arguments: { document: 'Arrival', find: 'was quiet', replace: 'was still' },
    });
    assert.equal(text(suggested), 'Suggested change recorded in \u201CArrival\u201D as Reviewer. The text itself is '
      + 'unchanged until it is accepted in Velto Writer (Review); rejecting it restores the original.');
    assert.match(fs.readFileSync(path.join(project, 'arrival.md'), 'utf8'),
      /^The harbour was \{~~quiet~>still~~\}\{>>@Reviewer<<\} when/);

    const refused = await client.callTool({ name: 'suggest_edit', arguments: { document: 'Old', find: 'a', replace: 'b' } });
    assert.equal(refused.isError, true);
    assert.equal(text(refused), 'That document is in the Trash.');

    assert.deepEqual(await client.ping(), {});
    assert.equal(await closeAndWait(client, child), 0);
  } finally {
    cleanup();
  }
});

test('SDK client: a read-only server lists six tools and refuses writing', async () => {
  const { root, cleanup } = makeProject();
  try {
    const { client, child } = await connect(['--read-only', root]);
    const { tools } = await client.listTools();
    assert.equal(tools.length, 6);
    const refused = await client.callTool({ name: 'add_comment', arguments: { document: 'Arrival', quote: 'x', comment: 'y' } });
    assert.equal(refused.isError, true);
    assert.equal(text(refused), 'Unknown tool \u201Cadd_comment\u201D.');
    assert.equal(await closeAndWait(client, child), 0);
  } finally {
    cleanup();
  }
});

test('SDK client: a document over the size limit is listed with its size, never read', async () => {
  const { root, project, cleanup } = makeProject();
  try {
    // Sparse: 65 MiB as far as the file system says, nothing on disk.
    const handle = fs.openSync(path.join(project, 'arrival.md'), 'r+');
    fs.ftruncateSync(handle, 65 * 1024 * 1024);
    fs.closeSync(handle);
    const { client, child } = await connect([root]);
    const binder = text(await client.callTool({ name: 'get_binder', arguments: {} }));
    assert.match(binder, /- \[doc\] Arrival {2}\(id 2a3b4c5d, arrival\.md: too large to read, 65\.0 MB; the limit for one document is 64\.0 MB\)/);
    assert.match(binder, /- \[doc\] Letters {2}\(id 4c5d6e7f, \d+ words\)/);
    const found = text(await client.callTool({ name: 'search_project', arguments: { query: 'lamp' } }));
    assert.equal(found, '1 match(es) in 1 document(s):\n\nDraft / Letters (id 4c5d6e7f, line 2): The lamp burned all night.'
      + '\n\nNot searched, too large to read (the limit for one document is 64.0 MB): Draft / Arrival (id 2a3b4c5d, 65.0 MB).');
    const read = await client.callTool({ name: 'read_document', arguments: { document: 'Arrival' } });
    assert.equal(read.isError, true);
    assert.equal(text(read), '\u201CArrival\u201D is too large to read here (65.0 MB; the limit for one document is 64.0 MB).');
    assert.equal(await closeAndWait(client, child), 0);
  } finally {
    cleanup();
  }
});
