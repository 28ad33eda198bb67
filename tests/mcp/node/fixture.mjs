// A small project on disk for the protocol tests, in a private temporary folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const ids = {
  arrival: '2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9',
  letters: '4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B',
  refs: '6E7F8091-A2B3-44C5-D6E7-F8091A2B3C4D',
  old: '7F8091A2-B3C4-45D6-E7F8-091A2B3C4D5E',
};

function doc(id, title, fileName, extra = {}) {
  return { id, title, isFolder: false, fileName, children: [], ...extra };
}

export function velto() {
  const binary = process.env.VELTO_MCP;
  if (!binary) throw new Error('VELTO_MCP must name the velto-mcp program');
  return binary;
}

export function makeProject() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velto-mcp-node-'));
  const project = path.join(root, 'Harbour.velto');
  fs.mkdirSync(project);
  const manifest = {
    title: 'The Harbour',
    authors: 'Test Writer',
    items: [
      {
        id: '11111111-1111-4111-8111-111111111111', title: 'Draft', isFolder: true,
        children: [
          doc(ids.arrival, 'Arrival', 'arrival.md', { synopsis: 'Orla lands.' }),
          doc(ids.letters, 'Letters', 'letters.md'),
        ],
      },
      doc(ids.refs, 'References', 'refs.bib', { includeInCompile: false }),
      {
        id: '22222222-2222-4222-8222-222222222222', title: 'Trash', isFolder: true,
        children: [doc(ids.old, 'Old', 'old.md')],
      },
    ],
  };
  fs.writeFileSync(path.join(project, 'velto.json'), JSON.stringify(manifest, null, 2));
  fs.writeFileSync(path.join(project, 'arrival.md'),
    'The harbour was quiet when Orla arrived.\nGulls circled the {++old ++}pier.\n');
  fs.writeFileSync(path.join(project, 'letters.md'),
    'Dear Tom,\n{==The lamp==}{>>Editor (2024-05-01 10:00): Which lamp?<<} burned all night.\n');
  fs.writeFileSync(path.join(project, 'refs.bib'),
    '@book{orla2020, title={The Harbour Light}, author={Byrne, Orla}, year={2020}}\n');
  fs.writeFileSync(path.join(project, 'old.md'), 'An old harbour draft.\n');
  return { root, project, cleanup: () => fs.rmSync(root, { recursive: true, force: true }) };
}
