// Two real velto-mcp processes, each driven by the official SDK client,
// writing comments and suggestions into one document at the same time:
// every success either of them reports must be in the file afterwards.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import { makeProject, velto } from './fixture.mjs';

const WORDS = 400;
const word = (i) => `w${String(i).padStart(3, '0')}`;

async function connect(root, author) {
  const transport = new StdioClientTransport({
    command: velto(),
    args: [root],
    env: { ...process.env, VELTO_MCP_AUTHOR: author },
    stderr: 'pipe',
  });
  const client = new Client({ name: `velto-race-${author}`, version: '1.0.0' });
  await client.connect(transport);
  return client;
}

// One writer: every other word, comments and suggestions in turn.
async function write(client, first) {
  const outcomes = [];
  for (let i = first; i < WORDS; i += 2) {
    const w = word(i);
    const call = i % 4 < 2
      ? { name: 'add_comment', arguments: { document: 'Arrival', quote: w, comment: `c-${w}` } }
      : { name: 'suggest_edit', arguments: { document: 'Arrival', find: w, replace: 'zz' } };
    const result = await client.callTool(call);
    outcomes.push({ i, isError: result.isError, text: result.content[0].text });
  }
  return outcomes;
}

test('two server processes racing on one document lose no reported success', async () => {
  const { root, project, cleanup } = makeProject();
  const file = path.join(project, 'arrival.md');
  const words = [];
  for (let i = 0; i < WORDS; i += 1) words.push(word(i) + (i % 10 === 9 ? '\n' : ' '));
  fs.writeFileSync(file, words.join(''));
  const one = await connect(root, 'One');
  const two = await connect(root, 'Two');
  try {
    const [first, second] = await Promise.all([write(one, 0), write(two, 1)]);
    const text = fs.readFileSync(file, 'utf8');
    let succeeded = 0;
    for (const { i, isError, text: answer } of [...first, ...second]) {
      if (isError) {
        // A failure is allowed only as a failure, never as a lost success.
        assert.doesNotMatch(answer, /^(Comment added|Suggested)/);
        continue;
      }
      succeeded += 1;
      const w = word(i);
      const written = i % 4 < 2 ? `{==${w}==}{>>${i % 2 ? 'Two' : 'One'} (` : `{~~${w}~>zz~~}{>>@${i % 2 ? 'Two' : 'One'}<<}`;
      assert.ok(text.includes(written), `${w}: reported "${answer}" but the file lacks ${written}`);
    }
    assert.equal(succeeded, WORDS, 'with the lock both writers get every edit in');
  } finally {
    await one.close();
    await two.close();
    cleanup();
  }
});
