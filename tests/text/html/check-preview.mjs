// Reads every .html file of the folder given as the only argument with a real
// HTML5 parser (parse5, the algorithm browsers use) and checks that the tree
// holds only what the preview renderer writes: its own elements, each with
// its own attributes, and link and image addresses of the kinds it lets
// through. A document that makes the parser see any other element or
// attribute (an onerror, say) has escaped its text. Prints one line per
// problem and exits with 1 when there is any.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parse } from 'parse5';

// Elements and the attributes each may carry. "html", "head" and "body" are
// the page skeleton; the rest are the body's blocks, inline markup, the title
// page, the references list and math spans.
const allowed = {
  html: ['dir'],
  head: [],
  body: [],
  meta: ['charset', 'name', 'content'],
  link: ['rel', 'href'],
  style: [],
  script: ['defer', 'src'],
  p: ['class', 'id'],
  h1: ['class', 'id'],
  h2: ['class', 'id'],
  h3: [],
  h4: [],
  h5: [],
  h6: [],
  hr: [],
  br: [],
  pre: [],
  code: ['class'],
  blockquote: [],
  table: [],
  thead: [],
  tbody: [],
  tr: [],
  th: [],
  td: [],
  ul: ['class'],
  ol: [],
  li: ['class', 'id'],
  input: ['type', 'disabled', 'checked'],
  figure: [],
  figcaption: [],
  img: ['alt', 'src', 'style'],
  a: ['href', 'class', 'title'],
  strong: [],
  em: [],
  del: [],
  span: ['class', 'title'],
  sup: [],
  div: ['class'],
  header: ['class'],
  section: ['class'],
};

// Addresses the renderer lets through: http, https, mailto, relative paths
// and anchors. Browsers ignore blanks and control characters in a scheme.
function safeAddress(value) {
  const bare = value.replace(/[\u0000-\u0020\u007f]/g, '');
  const end = bare.search(/[/?#]/);
  const head = end < 0 ? bare : bare.slice(0, end);
  const colon = head.indexOf(':');
  if (colon < 0) return true;
  return ['http', 'https', 'mailto'].includes(head.slice(0, colon).toLowerCase());
}

function check(node, file, problems, scripts) {
  if (node.tagName !== undefined) {
    const attributes = allowed[node.tagName];
    if (attributes === undefined) {
      problems.push(`${file}: element <${node.tagName}> was not written by the renderer`);
    } else {
      for (const { name, value } of node.attrs) {
        if (!attributes.includes(name)) {
          problems.push(`${file}: <${node.tagName} ${name}="${value}"> was not written by the renderer`);
        } else if ((name === 'href' || name === 'src') && !safeAddress(value)) {
          problems.push(`${file}: <${node.tagName} ${name}="${value}"> points at an unsafe address`);
        } else if (name === 'style' && !/^width:[0-9.e+-]+(%|in|cm|mm|px|pt|em)$/.test(value)) {
          problems.push(`${file}: <${node.tagName} style="${value}"> is not a figure width`);
        }
      }
    }
    if (node.tagName === 'script') scripts.push(node);
  }
  for (const child of node.childNodes ?? []) check(child, file, problems, scripts);
  if (node.content) check(node.content, file, problems, scripts);
}

const folder = process.argv[2];
const problems = [];
let pages = 0;
for (const name of readdirSync(folder).sort()) {
  if (!name.endsWith('.html')) continue;
  pages += 1;
  const scripts = [];
  check(parse(readFileSync(join(folder, name), 'utf8')), name, problems, scripts);
  // The page has exactly its start-up script, plus KaTeX's when asked for.
  const inline = scripts.filter((s) => !s.attrs.some((a) => a.name === 'src'));
  if (inline.length !== 1) problems.push(`${name}: ${inline.length} inline scripts instead of 1`);
}
for (const problem of problems) console.log(problem);
console.log(`${pages} pages checked, ${problems.length} problems`);
process.exit(problems.length === 0 && pages > 0 ? 0 : 1);
