// Compile jobs: submitted, polled, fetched and cancelled. A job compiles at
// once in the background; a test may script the reports the polls get
// instead ({statuses: ["queued", "queued", {status: "done"}], ...}), each
// poll taking the next one and the last one repeating.
import { randomUUID } from 'node:crypto';

import { compile } from './pandoc.mjs';

export class Jobs {
  constructor() {
    this.jobs = new Map();
    this.script = null; // the reports of the next job's polls
  }

  submit(body, options) {
    const id = randomUUID().toUpperCase();
    const job = { id, status: 'queued', stage: 'converting', started: Date.now(), result: null, polls: 0, script: this.script, cancelled: false };
    this.script = null;
    this.jobs.set(id, job);
    job.running = compile(body, options).then((result) => {
      job.result = result;
      if (job.cancelled) return;
      job.status = result.ok ? 'done' : 'failed';
    });
    return job;
  }

  report(job) {
    job.polls += 1;
    const base = { job: job.id, stage: job.stage, elapsedSeconds: Math.floor((Date.now() - job.started) / 1000) };
    if (job.script) {
      const entry = job.script[Math.min(job.polls, job.script.length) - 1];
      const scripted = typeof entry === 'string' ? { status: entry } : entry;
      return { ...base, ...scripted };
    }
    const report = { ...base, status: job.status };
    if (job.status === 'failed') {
      if (job.result?.diagnostics) report.diagnostics = job.result.diagnostics;
      if (job.result?.error) report.error = job.result.error;
    }
    return report;
  }

  cancel(id) {
    const job = this.jobs.get(id);
    if (!job) return false;
    job.cancelled = true;
    job.status = 'cancelled';
    return true;
  }
}
