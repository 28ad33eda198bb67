// What the test server knows: accounts, pending codes, sessions and
// projects. In memory, or also written to a folder the test gives (a new
// server started on that folder picks it up): state.json, and beside it
// the folder blobs/ with every resource's bytes and every long text, each
// in a file named by its SHA-256 and written once. state.json refers to
// them by name, so a change rewrites what it changed and a short record,
// not every byte the server holds.
import { createHash, randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { bytesDigest } from './content.mjs';

export const randomToken = (bytes = 16) => randomBytes(bytes).toString('hex');

// Texts at least this long are kept as blobs.
const longText = 4096;

export class State {
  constructor({ folder = null, devCodes = true, edition = null } = {}) {
    this.folder = folder;
    this.devCodes = devCodes;
    this.edition = edition;
    this.accounts = {}; // id -> {id, email, role, usage, reverified}
    this.sessions = {}; // token -> account id
    this.codes = {}; // email -> sign-in code
    this.reverifyCodes = {}; // account id -> code
    this.projects = {}; // id -> {id, title, owner, tokens, encrypted, rev, created, attached, keyBox}
    this.nextAccount = 1;
    // How the project routes behave; the tests switch them (/__test/modes).
    this.modes = { merge: true, noBase: 'lww', state: 'normal' };
    this.templateDocs = null; // {path: text} of new projects, when a test set them
    this.listeners = [];
    this.blobs = { written: new Set(), texts: new Map() }; // blob names on disk; text -> digest of the last save
    if (folder && existsSync(this.file())) Object.assign(this, JSON.parse(readFileSync(this.file(), 'utf8'), this.reviver()));
  }

  // A change another client should hear of: {type: 'doc'|'file'|'manifest'|'comments', ...}.
  // Route groups that keep live channels listen with onNotice.
  notify(projectID, notice) {
    for (const listener of this.listeners) listener(projectID, notice);
  }

  onNotice(listener) {
    this.listeners.push(listener);
  }

  file() {
    return join(this.folder, 'state.json');
  }

  save() {
    if (!this.folder) return;
    const { folder, devCodes, edition, listeners, blobs, ...data } = this;
    const texts = new Map();
    // A copy of the record with blob names in place of the large contents,
    // made before JSON.stringify (which would have each Buffer spell out
    // every byte as a number).
    const stored = (value) => {
      if (Buffer.isBuffer(value)) return { __blob: this.writeBlob(value, bytesDigest(value)), kind: 'bytes' };
      if (typeof value === 'string' && value.length >= longText) {
        const digest = blobs.texts.get(value) ?? createHash('sha256').update(value, 'utf8').digest('hex');
        texts.set(value, digest);
        return { __blob: this.writeBlob(value, digest), kind: 'text' };
      }
      if (Array.isArray(value)) return value.map(stored);
      if (value && typeof value === 'object') return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, stored(v)]));
      return value;
    };
    const text = JSON.stringify(stored(data));
    blobs.texts = texts;
    writeFileSync(this.file() + '.tmp', text);
    renameSync(this.file() + '.tmp', this.file());
  }

  blobFile(name) {
    return join(this.folder, 'blobs', name);
  }

  // Writes the content under its digest unless it is there already.
  writeBlob(content, digest) {
    if (this.blobs.written.has(digest)) return digest;
    const file = this.blobFile(digest);
    if (!existsSync(file)) {
      mkdirSync(join(this.folder, 'blobs'), { recursive: true });
      writeFileSync(file + '.tmp', content);
      renameSync(file + '.tmp', file);
    }
    this.blobs.written.add(digest);
    return digest;
  }

  reviver() {
    return (key, value) => {
      if (value && typeof value === 'object' && typeof value.__blob === 'string') {
        const bytes = readFileSync(this.blobFile(value.__blob));
        this.blobs.written.add(value.__blob);
        return value.kind === 'text' ? bytes.toString('utf8') : bytes;
      }
      // A state file of an earlier server kept resource bytes inline.
      if (value && typeof value === 'object' && typeof value.__base64 === 'string') return Buffer.from(value.__base64, 'base64');
      return value;
    };
  }

  accountOfSession(token) {
    if (!token) return null;
    const id = this.sessions[token];
    return id ? this.accounts[id] ?? null : null;
  }

  accountByEmail(email) {
    return Object.values(this.accounts).find((a) => a.email === email) ?? null;
  }

  addAccount({ id, email, role = 'user', usage } = {}) {
    const account = {
      id: id ?? `u${this.nextAccount++}`,
      email,
      role,
      usage: usage ?? { projects: 0, maxProjects: 10, bytes: 0, maxBytes: 100000000 },
      reverified: false,
    };
    this.accounts[account.id] = account;
    this.save();
    return account;
  }

  newCode() {
    return String(100000 + (randomBytes(4).readUInt32BE(0) % 900000));
  }

  addProject({ id, title = '', owner, encrypted = false, rev = 0, created, attached = true, keyBox = null, tokens } = {}) {
    const project = {
      id: id ?? `p${randomToken(6)}`,
      title,
      owner,
      tokens: tokens ?? { owner: randomToken(), edit: randomToken(), view: randomToken() },
      encrypted,
      rev,
      created: created ?? new Date().toISOString(),
      attached,
      keyBox,
    };
    this.projects[project.id] = project;
    this.save();
    return project;
  }

  projectsOf(accountId) {
    return Object.values(this.projects).filter((p) => p.owner === accountId);
  }

  // The row of the account's project list.
  summary(project) {
    return {
      id: project.id,
      title: project.title,
      ownerToken: project.tokens.owner,
      encrypted: project.encrypted,
      rev: project.rev,
      created: project.created,
      attached: project.attached,
      hasKeyBox: project.keyBox !== null,
    };
  }
}
