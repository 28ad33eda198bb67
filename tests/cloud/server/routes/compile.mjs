// Server compiles: a linked project's manuscript (/api/p/<id>/compile and
// its jobs) and uploaded packages (/api/compile/package: a ZIP of a whole
// project, unpacked by unzip, which refuses absolute names and strips
// ".." from entry names; a package compiles with its files at hand).
import { execFile } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { access } from '../lib/content.mjs';
import { Jobs } from '../lib/jobs.mjs';
import { answer, compile } from '../lib/pandoc.mjs';

const maxPackageBytes = 80 * 1024 * 1024;

export function register(router, state) {
  const jobs = new Jobs();
  const packages = new Map(); // pkg -> folder

  const jobRoutes = (prefix, resolve) => {
    router.route('POST', `${prefix}/jobs`, async (ctx) => {
      const scope = await resolve(ctx);
      if (!scope) return;
      if (typeof ctx.json?.format !== 'string') return ctx.send(400, { error: 'format is required.' });
      const job = jobs.submit(ctx.json, scope);
      ctx.send(200, { job: job.id });
    });
    router.route('GET', `${prefix}/jobs/:job`, async (ctx) => {
      if (!(await resolve(ctx))) return;
      const job = jobs.jobs.get(ctx.params.job);
      if (!job) return ctx.send(404, { error: 'No such job.' });
      ctx.send(200, jobs.report(job));
    });
    router.route('GET', `${prefix}/jobs/:job/result`, async (ctx) => {
      if (!(await resolve(ctx))) return;
      const job = jobs.jobs.get(ctx.params.job);
      if (!job) return ctx.send(404, { error: 'No such job.' });
      await job.running;
      answer(ctx, job.result);
    });
    router.route('DELETE', `${prefix}/jobs/:job`, async (ctx) => {
      if (!(await resolve(ctx))) return;
      if (!jobs.cancel(ctx.params.job)) return ctx.send(404, { error: 'No such job.' });
      ctx.send(200, { ok: true });
    });
  };

  // Project compiles.
  const project = async (ctx) => (access(ctx, state) ? {} : null);
  router.route('POST', '/api/p/:id/compile', async (ctx) => {
    if (!(await project(ctx))) return;
    answer(ctx, await compile(ctx.json));
  });
  jobRoutes('/api/p/:id/compile', project);

  // Package compiles: signed-in accounts only (any caller on a community
  // server).
  const signedIn = (ctx) => {
    if (state.edition === 'community' || state.accountOfSession(ctx.cookie)) return true;
    ctx.send(401, { error: 'Sign in first.' });
    return false;
  };
  const pkg = async (ctx) => {
    if (!signedIn(ctx)) return null;
    const folder = packages.get(ctx.params.pkg);
    if (!folder) {
      ctx.send(404, { error: 'No such package.' });
      return null;
    }
    return { cwd: folder };
  };

  router.route('POST', '/api/compile/package', async (ctx) => {
    if (!signedIn(ctx)) return;
    if (ctx.body.length > maxPackageBytes) return ctx.send(413, { error: 'The package is too large.' });
    const folder = mkdtempSync(join(tmpdir(), 'velto-package-'));
    const zip = join(folder, 'package.zip');
    writeFileSync(zip, ctx.body);
    const unpacked = join(folder, 'files');
    const code = await new Promise((resolve) =>
      execFile('unzip', ['-qq', '-o', zip, '-d', unpacked], (error) => resolve(error ? error.code ?? 1 : 0)));
    if (code !== 0 && code !== 1) {
      rmSync(folder, { recursive: true, force: true });
      return ctx.send(422, { error: 'The package is not a ZIP archive.' });
    }
    const id = randomUUID().toUpperCase();
    packages.set(id, unpacked);
    ctx.send(200, { pkg: id, expiresInSeconds: 900 });
  });
  router.route('POST', '/api/compile/package/:pkg', async (ctx) => {
    const scope = await pkg(ctx);
    if (scope) answer(ctx, await compile(ctx.json, scope));
  });
  jobRoutes('/api/compile/package/:pkg', pkg);
  router.route('DELETE', '/api/compile/package/:pkg', (ctx) => {
    if (!signedIn(ctx)) return;
    const folder = packages.get(ctx.params.pkg);
    if (!folder) return ctx.send(404, { error: 'No such package.' });
    packages.delete(ctx.params.pkg);
    rmSync(join(folder, '..'), { recursive: true, force: true });
    ctx.send(200, { ok: true });
  });

  router.testRoute('POST', '/__test/job-script', ({ json, send }) => {
    jobs.script = Array.isArray(json?.statuses) ? json.statuses : null;
    send(200, { ok: true });
  });
}
