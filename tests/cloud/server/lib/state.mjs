// What the test server knows: accounts, pending codes, sessions and
// projects. In memory, or also written to state.json in a folder the test
// gives (a new server started on that folder picks it up).
import { randomBytes } from 'node:crypto';
import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const randomToken = (bytes = 16) => randomBytes(bytes).toString('hex');

// Resource bytes survive a restart as base64.
function replace(key, value) {
  if (value && value.type === 'Buffer' && Array.isArray(value.data)) return { __base64: Buffer.from(value.data).toString('base64') };
  return value;
}

function revive(key, value) {
  if (value && typeof value === 'object' && typeof value.__base64 === 'string') return Buffer.from(value.__base64, 'base64');
  return value;
}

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
    if (folder && existsSync(this.file())) Object.assign(this, JSON.parse(readFileSync(this.file(), 'utf8'), revive));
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
    const { folder, devCodes, edition, listeners, ...data } = this;
    writeFileSync(this.file() + '.tmp', JSON.stringify(data, replace));
    renameSync(this.file() + '.tmp', this.file());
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
