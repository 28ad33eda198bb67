// The editor's formula typesetter. Reads one JSON request per line on
// stdin ({"id", "tex", "display", "size", "color"}) and answers one JSON line
// per request on stdout: {"id", "svg", "width", "height", "depth"} in pixels
// of a `size`-pixel font, or {"id", "error"} when the TeX does not typeset.
// The colour "currentColor" keeps the SVG in the colour of the text around
// it (pictures put into an HTML page).
// It stays alive between requests, so MathJax is loaded once.
'use strict';

const readline = require('readline');
const {mathjax} = require('mathjax-full/js/mathjax.js');
const {TeX} = require('mathjax-full/js/input/tex.js');
const {SVG} = require('mathjax-full/js/output/svg.js');
const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');
const {AllPackages} = require('mathjax-full/js/input/tex/AllPackages.js');

// Longest formula accepted, and how many macro expansions and how much
// expanded text one formula may produce: a recursive \def stops with an
// error instead of running away.
const MAX_TEX_LENGTH = 4000;
const MAX_MACROS = 1000;
const MAX_BUFFER = 16 * 1024;

// Packages that load code or reach outside the formula, and those that turn
// errors into coloured output (a failing formula must fail).
const LEFT_OUT = new Set(['require', 'autoload', 'html', 'noerrors', 'noundefined']);

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const tex = new TeX({
  packages: AllPackages.filter((name) => !LEFT_OUT.has(name)),
  maxMacros: MAX_MACROS,
  maxBuffer: MAX_BUFFER,
  formatError: (jax, error) => { throw error; },
});
const svg = new SVG({fontCache: 'none'});
const html = mathjax.document('', {InputJax: tex, OutputJax: svg});

const EX_PER_EM = 0.5; // MathJax measures in ex of half an em

function exToPixels(value, size) {
  const number = parseFloat(value);
  return Number.isFinite(number) ? number * EX_PER_EM * size : 0;
}

function typeset(request) {
  const source = String(request.tex ?? '');
  if (source.length === 0 || source.length > MAX_TEX_LENGTH)
    throw new Error('formula empty or too long');
  const size = Number(request.size) > 0 ? Number(request.size) : 16;
  const color = request.color === 'currentColor' || /^#[0-9a-fA-F]{6}$/.test(request.color) ? request.color
                                                                                             : '#000000';
  const node = html.convert(source, {display: Boolean(request.display), em: size, ex: size * EX_PER_EM});
  const element = adaptor.firstChild(node);
  const width = exToPixels(adaptor.getAttribute(element, 'width'), size);
  const height = exToPixels(adaptor.getAttribute(element, 'height'), size);
  const style = adaptor.getAttribute(element, 'style') || '';
  const align = /vertical-align:\s*(-?[0-9.]+)ex/.exec(style);
  const depth = align ? -exToPixels(align[1], size) : 0;
  const text = adaptor.outerHTML(element).replace(/currentColor/g, color);
  return {svg: text, width, height, depth};
}

// Loaded: the requests sent meanwhile are answered from here on.
process.stdout.write(JSON.stringify({ready: true}) + '\n');
const input = readline.createInterface({input: process.stdin, crlfDelay: Infinity});
input.on('line', (line) => {
  let request;
  try {
    request = JSON.parse(line);
  } catch (error) {
    return; // not a request: nothing to answer
  }
  let answer;
  try {
    answer = {id: request.id, ...typeset(request)};
  } catch (error) {
    answer = {id: request.id, error: String(error && error.message ? error.message : error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
});
input.on('close', () => process.exit(0));
