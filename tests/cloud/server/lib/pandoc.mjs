// Compiles a manuscript the way the service does, with the pandoc on this
// machine: Word files, and PDFs through XeLaTeX. The Debian pandoc (2.17)
// writes no Typst, so a PDF asked of Typst is typeset with LaTeX and says
// so in X-Velto-Renderer, and Typst source is refused with a diagnostic.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// {format, toc, numberSections, title?, authors?, renderer?, headerIncludes?, markdown}
// -> {ok: true, data, renderer} | {ok: false, status, diagnostics}
export async function compile(body, { cwd = null } = {}) {
  const { format, markdown } = body ?? {};
  if (!['pdf', 'docx', 'typ'].includes(format) || typeof markdown !== 'string')
    return { ok: false, status: 400, error: 'format and markdown are required.' };
  if (format === 'typ')
    return { ok: false, status: 422, diagnostics: [{ severity: 'error', message: 'This server cannot write Typst source.' }] };
  const folder = mkdtempSync(join(tmpdir(), 'velto-compile-'));
  const output = join(folder, `out.${format}`);
  const args = ['-f', 'markdown', '-o', output];
  if (body.toc) args.push('--toc');
  if (body.numberSections) args.push('--number-sections');
  if (typeof body.title === 'string') args.push('-M', `title=${body.title}`);
  if (typeof body.authors === 'string') args.push('-M', `author=${body.authors}`);
  if (format === 'pdf') {
    args.push('--pdf-engine=xelatex');
    if (typeof body.headerIncludes === 'string') args.push('-V', `header-includes=${body.headerIncludes}`);
  }
  if (cwd) args.push(`--resource-path=${cwd}`);
  try {
    const { code, stderr } = await run('pandoc', args, markdown, cwd ?? folder);
    if (code !== 0) {
      const message = stderr.trim().split('\n')[0] || `pandoc ended with ${code}`;
      return { ok: false, status: 422, diagnostics: [{ severity: 'error', message }] };
    }
    return { ok: true, data: readFileSync(output), renderer: format === 'pdf' ? 'latex' : null };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function run(program, args, input, cwd) {
  return new Promise((resolve) => {
    const child = spawn(program, args, { cwd, stdio: ['pipe', 'ignore', 'pipe'] });
    let stderr = '';
    const timer = setTimeout(() => child.kill('SIGKILL'), 120_000);
    child.stderr.on('data', (c) => { stderr += c; });
    child.on('error', (error) => { clearTimeout(timer); resolve({ code: -1, stderr: String(error) }); });
    child.on('close', (code) => { clearTimeout(timer); resolve({ code, stderr }); });
    child.stdin.end(input);
  });
}

// Sends a compile's outcome the way the service answers a compile request.
export function answer(ctx, result) {
  if (result.ok) {
    const headers = { 'Content-Type': 'application/octet-stream', 'Content-Length': result.data.length };
    if (result.renderer) headers['X-Velto-Renderer'] = result.renderer;
    ctx.res.writeHead(200, headers);
    return ctx.res.end(result.data);
  }
  if (result.diagnostics) return ctx.send(result.status, { diagnostics: result.diagnostics });
  return ctx.send(result.status, { error: result.error });
}
